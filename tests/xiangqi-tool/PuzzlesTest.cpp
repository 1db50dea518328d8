// The shipped endgame puzzles, read as the game reads them and played through to the end.
#include "engine/QiyoPosition.h"
#include "engine/QiyoSearch.h"
#include "framework/json/Json.h"
#include "xiangqi-tool/CheckMateSolver.h"
#include "xiangqi-tool/Text.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

using namespace Game;
using namespace Game::QiyoUtil;

namespace {

// The number also picks the files that are read, 1.json to 7.json, so index.json and those files
// have to change with it.
constexpr int CHAPTERS = 7;
constexpr int CHAPTER_LEVELS = 90;
constexpr int DAILY_AT_LEAST = 60;

struct Level {
    std::string where; ///< File and level number, for failure messages.
    std::string fen;
    std::vector<int> line;
    // Red plays the first and the last ply, so the length is odd: five plies give (5 + 1) / 2 = 3
    // red moves.
    int RedMoves() const { return static_cast<int>(line.size() + 1) / 2; }
};

// A file that does not parse is recorded as a failure and read as an empty array, so the caller
// goes on without levels instead of reading an empty optional.
JArray ReadArray(const std::string& file) {
    const std::string text = Tool::ReadFile(XQ_ROOT "/assets/Book/EndGame/" + file);
    const auto array = JArray::Parse(QString::fromStdString(text));
    EXPECT_TRUE(array) << file;
    return array.value_or(JArray());
}

/// A move text of the puzzle files, "FR-FR" with file 0 to 8 and row 0 to 9; 0 when it is anything else.
int DecodeMove(const std::string& text) {
    // The board lies inside a 16 by 16 grid with a margin of 3, so "00" becomes 3 + 48 = 51. No
    // real point is 0, which leaves 0 free to mean a bad text.
    const auto square = [&](std::size_t at) {
        const char file = text[at], row = text[at + 1];
        if (file < '0' || file > '8' || row < '0' || row > '9')
            return 0;
        return (file - '0' + 3) + (row - '0' + 3) * 16;
    };
    // The length is tested first because square(3) reads up to text[4].
    if (text.size() != 5 || text[2] != '-' || square(0) == 0 || square(3) == 0)
        return 0;
    // The source square goes in the low byte and the destination in the next: "85-80" is 139 + 59
    // * 256 = 15243.
    return square(0) + square(3) * 256;
}

std::vector<Level> ReadLevels(const std::string& file) {
    std::vector<Level> levels;
    for (const JToken& element : ReadArray(file)) {
        Level level{file + " level " + std::to_string(levels.size() + 1),
                    element["FEN"].AsString().toStdString(),
                    {}};
        for (const JToken& move : element["moveList"].AsArray()) {
            const std::string text = move["v"].AsString().toStdString();
            // A move that cannot be read stays in the line as 0, so the plies after it keep their
            // numbers.
            level.line.push_back(DecodeMove(text));
            EXPECT_NE(level.line.back(), 0) << level.where << ": " << text;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

struct Shelves {
    std::vector<std::vector<Level>> chapters;
    std::vector<Level> daily;

    Shelves() {
        for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
            chapters.push_back(ReadLevels(std::to_string(chapter) + ".json"));
        daily = ReadLevels("Daily.json");
    }
    std::vector<Level> All() const {
        std::vector<Level> all = daily;
        for (const auto& chapter : chapters)
            all.insert(all.end(), chapter.begin(), chapter.end());
        return all;
    }
};

// The files are read once, on the first call, and every test then shares the result. A failure
// while reading is therefore reported by whichever test asks first.
const Shelves& Stored() {
    static const Shelves shelves;
    return shelves;
}

/// Why the position could not come from a game, or nothing. Points are seen from the piece's own side,
/// row 9 being its back rank.
std::string WhyImpossible(const QiyoPosition& pos) {
    using Point = std::pair<int, int>;
    static const std::set<Point> ADVISOR = {{3, 9}, {5, 9}, {4, 8}, {3, 7}, {5, 7}};
    static const std::set<Point> BISHOP = {{2, 9}, {6, 9}, {0, 7}, {4, 7}, {8, 7}, {2, 5}, {6, 5}};
    // Indexed by piece type: king, advisor, bishop, knight, rook, cannon, pawn.
    static const int MOST[7] = {1, 2, 2, 2, 2, 2, 5};
    int count[2][7] = {};
    // Keyed by side and file, so a red and a black pawn at home on the same file do not clash.
    std::set<Point> homePawnFiles;
    for (int sq = 0; sq < 256; ++sq) {
        if (pos.squares[sq] == 0)
            continue;
        const int side = PieceSide(pos.squares[sq]), type = PieceType(pos.squares[sq]);
        // Red's back rank is rank 12 of the grid and black's is rank 3. Both come out as row 9, so
        // one set of tables serves both sides.
        const int file = FILE_X(sq) - 3, row = side == 0 ? RANK_Y(sq) - 3 : 12 - RANK_Y(sq);
        const std::string piece = std::string(1, QiyoPosition::FEN_PIECE[pos.squares[sq]]) + " on " +
                                  std::to_string(file) + std::to_string(RANK_Y(sq) - 3);
        if (++count[side][type] > MOST[type])
            return "one " + piece + " too many";
        // A pawn past the river (row 4 or less) may stand on any file. Before that it cannot step
        // sideways, so it must be on one of its even starting files, on row 5 or 6, and alone
        // there. The file is inserted only for such home pawns, because the earlier conditions cut
        // the expression short.
        const bool ok = type == 0   ? file >= 3 && file <= 5 && row >= 7
                        : type == 1 ? ADVISOR.contains({file, row})
                        : type == 2 ? BISHOP.contains({file, row})
                        : type == 6 ? row <= 4 || (file % 2 == 0 && (row == 5 || row == 6) &&
                                                   homePawnFiles.insert({side, file}).second)
                                    : true;
        if (!ok)
            return piece + " cannot get there";
    }
    // The table above caps the kings at one each; this also catches a missing king.
    if (count[0][0] != 1 || count[1][0] != 1)
        return "not one king each";
    // The check test is made once with each side to move, on a copy since `pos` is const, so that
    // both kings are covered.
    QiyoPosition blackToMove = pos;
    blackToMove.ChangeSide();
    if (pos.sdPlayer != 0 || pos.Checked() || blackToMove.Checked())
        return "red is not to move, or a king is attacked";
    return "";
}

} // namespace

TEST(Puzzles, SevenChaptersOfNinetyAndADailySet) {
    const JArray index = ReadArray("index.json");
    ASSERT_EQ(index.Count(), CHAPTERS);
    for (const JToken& chapter : index)
        EXPECT_FALSE(chapter["name"].AsString().isEmpty());
    for (const auto& chapter : Stored().chapters)
        EXPECT_EQ(chapter.size(), CHAPTER_LEVELS);
    EXPECT_GE(Stored().daily.size(), DAILY_AT_LEAST);
}

TEST(Puzzles, EveryLineMatesBlackWithUnbrokenChecks) {
    for (const Level& level : Stored().All()) {
        QiyoPosition pos(level.fen);
        // The stored text must be exactly what GenerateFen writes, since positions are compared as
        // text here and in the mirror test.
        ASSERT_EQ(pos.GenerateFen(), level.fen) << level.where;
        ASSERT_EQ(level.line.size() % 2, 1u) << level.where;
        // The starting position counts as seen, so a line that returns to it is caught too.
        std::set<std::string> seen{pos.GenerateFen()};
        for (std::size_t ply = 0; ply < level.line.size(); ++ply) {
            const int mv = level.line[ply];
            ASSERT_TRUE(pos.legalMove(mv) && pos.makeMove(mv)) << level.where << ", ply " << ply;
            // Even plies are red's. The move has already been made, so inCheck asks about black.
            if (ply % 2 == 0) {
                ASSERT_TRUE(pos.inCheck()) << level.where << ": red's move " << ply << " gives no check";
            }
            // The game ends a line early on a repetition, or when a capture leaves nothing to attack with.
            ASSERT_TRUE(seen.insert(pos.GenerateFen()).second) << level.where << " repeats at ply " << ply;
            // Types 3 to 6 are knight, rook, cannon and pawn; one of either colour is enough.
            ASSERT_TRUE(
                std::ranges::any_of(pos.squares, [](int pc) { return pc > 0 && PieceType(pc) >= 3; }));
            // The last ply is left out because there the mate has to stand.
            if (ply + 1 < level.line.size()) {
                ASSERT_FALSE(pos.isMate()) << level.where << " ends before its line";
            }
        }
        EXPECT_TRUE(pos.sdPlayer == 1 && pos.inCheck() && pos.isMate()) << level.where;
    }
}

TEST(Puzzles, EveryPositionCouldComeFromAGame) {
    for (const Level& level : Stored().All())
        EXPECT_EQ(WhyImpossible(QiyoPosition(level.fen)), "") << level.where << ": " << level.fen;
}

TEST(Puzzles, NoTwoAreTheSameOrMirrorImages) {
    // Holds every level's position and its mirror image, each with the level it came from, so a
    // later level is caught whichever way round it is stored.
    std::map<std::string, std::string> shapes;
    for (const Level& level : Stored().All()) {
        const QiyoPosition pos(level.fen);
        // emplace keeps an entry that is already there, so on a duplicate `known` names the
        // earlier level.
        const auto [known, added] = shapes.emplace(pos.GenerateFen(), level.where);
        EXPECT_TRUE(added) << level.where << " is " << known->second;
        const std::string mirrored = pos.mirror().GenerateFen();
        // A symmetric position is its own mirror image and was entered just above, so looking it
        // up would report the level against itself.
        if (mirrored != level.fen) {
            EXPECT_FALSE(shapes.contains(mirrored)) << level.where << " mirrors " << shapes[mirrored];
        }
        shapes.emplace(mirrored, level.where);
    }
}

TEST(Puzzles, MatesGrowLongerFromChapterToChapter) {
    const auto& chapters = Stored().chapters;
    for (const Level& level : chapters.front())
        EXPECT_LE(level.RedMoves(), 2) << level.where;
    EXPECT_TRUE(std::ranges::any_of(chapters.front(), [](const Level& l) { return l.RedMoves() == 1; }));
    for (const Level& level : chapters.back())
        EXPECT_GE(level.RedMoves(), 7) << level.where;
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        // Equal lengths may follow each other. The order also makes front() the shortest mate of a
        // chapter, which the comparison below relies on.
        EXPECT_TRUE(std::ranges::is_sorted(chapters[c], {}, &Level::RedMoves)) << "chapter " << c + 1;
        if (c > 0) {
            EXPECT_LT(chapters[c - 1].front().RedMoves(), chapters[c].front().RedMoves())
                << "chapter " << c + 1;
        }
    }
}

// Red's every move is a quickest mate and black's every move a longest defence, and from chapter 2 on
// (and in the daily set) no other first move mates as quickly.
TEST(Puzzles, EveryLineIsTheQuickestMateAgainstTheLongestDefence) {
    for (const Level& level : Stored().All()) {
        const bool inFirstChapter = level.where.starts_with("1.json");
        QiyoPosition pos(level.fen);
        // The solver works on `pos` by reference, so the moves made below decide what it examines
        // next. The budget covers the whole level, not each question.
        Tool::CheckMateSolver solver(pos, 10'000'000);
        int left = solver.MateDistance(9);
        ASSERT_EQ(left, level.RedMoves()) << level.where;
        if (!inFirstChapter) {
            EXPECT_THAT(solver.WinningFirstMoves(left), testing::ElementsAre(level.line.front()))
                << level.where;
        }
        // Stops before the mating ply, which has no reply to examine: a line of five plies is
        // walked at ply 0 and ply 2.
        for (std::size_t ply = 0; ply + 1 < level.line.size(); ply += 2) {
            EXPECT_THAT(solver.WinningFirstMoves(left), testing::Contains(level.line[ply])) << level.where;
            pos.makeMove(level.line[ply]);
            int longest = 0;
            for (int reply : pos.PlayableMoves()) {
                pos.makeMove(reply);
                // Red has used one move, so the mate must now fit in one fewer; 0 means this reply
                // gets away.
                const int distance = solver.MateDistance(left - 1);
                pos.UndoMakeMove();
                EXPECT_NE(distance, 0) << level.where << ": black escapes at ply " << ply + 1;
                longest = std::max(longest, distance);
            }
            pos.makeMove(level.line[ply + 1]);
            left = solver.MateDistance(left - 1);
            // If black's replies leave mates in 1 and 2, `longest` is 2 and the stored reply must
            // leave 2 as well.
            EXPECT_EQ(left, longest) << level.where << ": black gives up early at ply " << ply + 1;
        }
        // A spent budget looks like a missing mate, so this tells the two apart.
        EXPECT_FALSE(solver.OutOfBudget()) << level.where;
    }
}

// Red may not stop checking: black has a mate in reserve, found here as if red had passed.
TEST(Puzzles, BlackThreatensAMateOfItsOwn) {
    for (const Level& level : Stored().All()) {
        // Keeps only the piece placement, up to the first space, and gives black the move. The
        // solver takes the side to move as the attacker.
        QiyoPosition pos(level.fen.substr(0, level.fen.find(' ')) + " b");
        EXPECT_GT(Tool::CheckMateSolver(pos, 1'000'000).MateDistance(3), 0) << level.where;
    }
}

// The computer that defends a puzzle searches at this depth; seeing a mate that is quicker than the
// stored line would mean the line is not the quickest.
TEST(Puzzles, TheGamesSearchSeesNoQuickerMate) {
    for (const Level& level : Stored().All()) {
        QiyoPosition pos(level.fen);
        QiyoSearch search(pos, 16, {});
        search.searchMain(5, std::numeric_limits<int>::max());
        // Only a score above WIN_VALUE stands for a mate. Its distance below MATE_VALUE is counted
        // in plies, so it compares with the line's length and not with RedMoves. Seeing no mate,
        // or a longer one, passes.
        if (search.Score() > QiyoDef::WIN_VALUE) {
            EXPECT_GE(QiyoDef::MATE_VALUE - search.Score(), static_cast<int>(level.line.size()))
                << level.where;
        }
    }
}

TEST(CheckMateSolver, FindsTheOneMateAndKeepsThePosition) {
    // The rook on the second row shuts the king in; only the other rook's check on the back rank mates.
    QiyoPosition pos("4k4/R8/9/9/9/8R/9/9/9/3K5 w");
    // The solver plays its moves on `pos` itself, so a copy is needed to show that each of them
    // was taken back.
    const QiyoPosition before = pos;
    Tool::CheckMateSolver solver(pos, 100000);
    EXPECT_EQ(solver.MateDistance(3), 1);
    EXPECT_THAT(solver.WinningFirstMoves(1), testing::ElementsAre(ConvertMV("85-80")));
    EXPECT_THAT(solver.PrincipalLine(1), testing::ElementsAre(ConvertMV("85-80")));
    EXPECT_EQ(pos, before);
}

TEST(CheckMateSolver, GivesUpOnItsBudget) {
    // The last level of chapter 2 needs more than one red move, so the proof has to visit more
    // than one position.
    const Level& level = Stored().chapters[1].back();
    QiyoPosition pos(level.fen);
    EXPECT_EQ(Tool::CheckMateSolver(pos, 1).MateDistance(9), 0);
    // A new solver is needed, because the count of visited positions is never reset.
    EXPECT_EQ(Tool::CheckMateSolver(pos, 1'000'000).MateDistance(9), level.RedMoves());
}
