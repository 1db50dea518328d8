/*
 * Decodes a puzzle's solution, answers which move of it comes next, and advances the stored
 * progress after a win. A level whose file has no line gets one from `CalcMove` at the first
 * `NextMove`, and `MoveList` keeps it for later calls. `Win` works with chapter numbers alone and
 * so does not need the chapter object to be alive.
 */
#include "endgame/model/EndGameLevel.h"

#include "endgame/model/EndGameChapter.h"
#include "endgame/model/EndGameChapterInfo.h"
#include "engine/QiyoSearch.h"
#include "engine/QiyoUtil.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "toolkit/Time.h"

#include <algorithm>

namespace Game {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

namespace {

/// The depth and the budget with which a line is worked out, as the computer defends.
constexpr int SolvingDepth = 5;
// The budget applies to each move searched, so a line of 60 plies may add up to ten minutes.
constexpr int SolvingMillis = 10000;

/// A point "XY": file X from the left, row Y from the top, each one digit.
int DecodePoint(const QString& part, const QString& text) {
    const bool digits = !part.isEmpty() && part.size() <= 2 &&
                        std::ranges::all_of(part, [](QChar c) { return c >= '0' && c <= '9'; });
    // The -1 needs its own test below, because -1 / 10 is 0 and would pass as a file. The row
    // needs none, since a last digit is always 0 to 9.
    const int value = digits ? part.toInt() : -1;
    const int file = value / 10;
    if (value < 0 || file > 8)
        throw EndGameFormatError("Move list format error: " + text);
    // Board coordinates start at 3: "00" becomes (3, 3) and "89" becomes (11, 12).
    return QiyoUtil::COORD_XY(file + 3, value % 10 + 3);
}

bool Playable(const QiyoPosition& pos, int mv) {
    const MoveList moves = pos.PlayableMoves();
    return std::ranges::find(moves, mv) != moves.end();
}

} // namespace

EndGameLevel::EndGameLevel(const std::shared_ptr<EndGameChapter>& chapter, int index, QString name,
                           QString fen, const std::optional<JArray>& moveList)
    : QiyoRecord(std::move(fen), DecodeMoveList(moveList), GameResult::Mate, 0), ChapterIndex(chapter->Index),
      Index(index), Name(std::move(name)), _chapter(chapter) {}

std::optional<std::vector<int>> EndGameLevel::DecodeMoveList(const std::optional<JArray>& moveList) {
    // A missing list makes `NextMove` work a line out; an empty one counts as a line and does not.
    if (!moveList)
        return std::nullopt;
    std::vector<int> moves;
    for (const JToken& entry : *moveList) {
        const QString text = entry.OptObject()["v"].OptString();
        const QStringList parts = text.split('-');
        if (parts.size() != 2)
            throw EndGameFormatError("Move list format error: " + text);
        const int from = DecodePoint(parts[0], text);
        const int to = DecodePoint(parts[1], text);
        // No piece moves to where it stands.
        if (from == to)
            throw EndGameFormatError("Move list format error: " + text);
        moves.push_back(QiyoUtil::MOVE(from, to));
    }
    return moves;
}

std::optional<int> EndGameLevel::NextMove(const QiyoPosition& played) {
    if (!MoveList)
        CalcMove();
    const std::optional<int> mv = QiyoRecord::NextMove(played);
    // A file may hold a line that is wrong for its position; the search then answers instead.
    if (mv && !Playable(played, *mv))
        return std::nullopt;
    return mv;
}

bool EndGameLevel::CheckInMove(const QiyoPosition& played) {
    return QiyoRecord::CheckInMove(played);
}

void EndGameLevel::CalcMove() {
    QiyoPosition pos;
    pos.ParseFen(FEN.toStdString());
    QiyoSearch search(pos, 16, {.clock = [] { return Toolkit::Time::Now() * 1000; }});
    std::vector<int> line;
    while (!pos.isMate() && int(line.size()) < MaxSolvingPlies) {
        const int mv = search.searchMain(SolvingDepth, SolvingMillis);
        // Stopping here leaves `pos` without a mate, so the partial line is dropped below.
        if (mv == 0 || !pos.makeMove(mv))
            break;
        line.push_back(mv);
    }
    // The mated side is the one to move, and 1 is black. Red's mate or reaching the ply limit
    // gives the 0 line, which also keeps `NextMove` from searching again.
    const bool blackMated = pos.isMate() && pos.sdPlayer == 1;
    MoveList = blackMated ? line : std::vector<int>{0};
}

bool EndGameLevel::Win() {
    const int current = EndGameChapter::CurrentIndexOf(ChapterIndex);
    // At progress 7, only level 7 counts and stores 8; replaying level 5 changes nothing.
    if (current != Index)
        return false;
    EndGameChapter::SetCurrentIndexOf(ChapterIndex, current + 1);
    if (current == _chapterSize)
        EndGameChapterInfo(ChapterIndex + 1, {}).UnLock();
    return true;
}

QString EndGameLevel::DisplayName() const {
    if (!Name.isEmpty() && Localization::Language() == LanguageEnum::zh)
        return QString::number(Index) + " " + Name;
    return LocalizedUtil::t(LString::END_GAME_LEVEL_SUPER) + QString::number(Index);
}

std::shared_ptr<EndGameLevel> EndGameLevel::NextLevel() const {
    const std::shared_ptr<EndGameChapter> chapter = Chapter();
    return chapter ? chapter->GetLevel(Index + 1) : nullptr;
}

} // namespace Game
