/*
 * Tests the endgame chapters: how levels are built from JSON, how the player's progress decides
 * which level can be won, and how a level offers the next move of its line. Progress is a JSON
 * object keyed by chapter number whose value is the current level. SetProgress puts it into the
 * player object, so a test calls it before it asks a chapter for its state. Winning the current
 * level moves the value on and also writes it to the device.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "endgame/model/EndGameChapter.h"
#include "endgame/model/EndGameChapterInfo.h"
#include "engine/QiyoUtil.h"
#include "framework/store/PrefstoreAES.h"
#include "social/model/PlayerModule.h"

using namespace Game;
using GameClient::Client;

namespace {

/// A mate in one: the rook comes down from 14 to 10.
constexpr char MateInOne[] = "3k1a1c1/2P1N4/3a5/5P3/1R1N5/9/2r3n2/9/7R1/5K3 w";
/// Red to move has nowhere to go: both black rooks hold its palace.
constexpr char RedIsMated[] = "3k5/9/9/9/9/9/9/9/r8/r3K4 w";

// Wraps each text as an object with the member v, the form in which a level's moveList holds its
// moves.
JArray Line(const QStringList& moves) {
    JArray line;
    for (const QString& move : moves)
        line.Add(JObject{{"v", move}});
    return line;
}

/// A chapter of `count` copies of the mate in one.
std::shared_ptr<EndGameChapter> Chapter(int index, int count) {
    JArray levels;
    for (int i = 0; i < count; ++i)
        levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({"14-10"})}});
    return EndGameChapter::Create(index, levels);
}

class EndGameLevelsTest : public Testing::AppTest {
protected:
    void SetUp() override { Start({.language = "en"}); }

    // Replaces the progress of all chapters at once, so a chapter left out of the text counts as
    // having none.
    static void SetProgress(const QString& json) {
        Client::Ins->Player->UnlockedEndGame = JObject::OptParse(json);
    }
    // Reads the device's copy, not the player object, so that a test can tell whether a win was
    // really saved.
    static JObject StoredProgress() {
        return JObject::OptParse(
            Tessel::Security::PrefstoreAES::GetString(GameClient::Defines::SettingEndGame, "{}"));
    }
};

// A value of 0 is locked, 1 to 90 is open and 91 is cleared. The limit is the full size of 90 even
// for a shorter chapter. Text such as "5" is read as a number, and null counts as 0.
TEST_F(EndGameLevelsTest, AChaptersStateAndCurrentLevelFollowItsStoredProgress) {
    const struct {
        const char* progress;
        int chapter, current;
        EndGameChapterInfo::State state;
    } cases[] = {
        {"{}", 1, 1, EndGameChapterInfo::Open},
        {"{}", 2, 0, EndGameChapterInfo::Locked},
        // Chapter 1 can never be locked, so a stored 0 (or worse) is read as its first level.
        {R"({"1":0})", 1, 1, EndGameChapterInfo::Open},
        {R"({"1":-3})", 1, 1, EndGameChapterInfo::Open},
        {R"({"2":0})", 2, 0, EndGameChapterInfo::Locked},
        {R"({"2":1})", 2, 1, EndGameChapterInfo::Open},
        {R"({"2":90})", 2, 90, EndGameChapterInfo::Open},
        {R"({"2":91})", 2, 91, EndGameChapterInfo::Cleared},
        // Past the last level of a short chapter, yet not above the full size: still open.
        {R"({"3":31})", 3, 31, EndGameChapterInfo::Open},
        {R"({"2":"5"})", 2, 5, EndGameChapterInfo::Open},
        {R"({"2":null})", 2, 0, EndGameChapterInfo::Locked},
    };
    for (const auto& [progress, chapter, current, state] : cases) {
        SetProgress(progress);
        EXPECT_EQ(EndGameChapter::CurrentIndexOf(chapter), current) << progress << " chapter " << chapter;
        // The state comes from the progress alone: the info is built with empty data and no
        // chapter is loaded.
        EXPECT_EQ(EndGameChapterInfo(chapter, {}).GetState(), state) << progress << " chapter " << chapter;
    }
}

// In the table, after is the chapter's own current level once Win has been called, and nextAfter
// that of the following chapter. Replaying an earlier level or skipping ahead returns false and
// changes neither.
TEST_F(EndGameLevelsTest, OnlyTheCurrentLevelIsWonAndTheLastOneOpensTheNextChapter) {
    const struct {
        const char* progress;
        int chapter, size, level;
        bool won;
        int after, nextAfter;
    } cases[] = {
        {R"({"2":5})", 2, 90, 3, false, 5, 0},
        {R"({"2":5})", 2, 90, 6, false, 5, 0},
        {R"({"2":5})", 2, 90, 5, true, 6, 0},
        {R"({"2":90})", 2, 90, 90, true, 91, 1},
        // A next chapter already under way keeps its place.
        {R"({"2":90,"3":4})", 2, 90, 90, true, 91, 4},
        // The last chapter of the index opens one that does not exist, which is harmless.
        {R"({"7":90})", 7, 90, 90, true, 91, 1},
        {R"({"4":30})", 4, 30, 30, true, 31, 1},
        // Stored as 0, chapter 1 still starts at its first level and can be won.
        {R"({"1":0})", 1, 90, 1, true, 2, 0},
    };
    for (const auto& [progress, chapter, size, level, won, after, nextAfter] : cases) {
        SetProgress(progress);
        // The last level is the last one the chapter really has, not level 90: with 30 levels,
        // winning level 30 stores 31 and opens the next chapter at 1.
        const std::shared_ptr<EndGameChapter> built = Chapter(chapter, size);
        EXPECT_EQ(built->GetLevel(level)->Win(), won) << progress << " level " << level;
        EXPECT_EQ(built->CurrentIndex(), after) << progress << " level " << level;
        EXPECT_EQ(EndGameChapter::CurrentIndexOf(chapter + 1), nextAfter) << progress << " level " << level;
        // What changed is kept on the device as well.
        if (won) {
            // Checked only after a win, because SetProgress assigns just the player's object and a
            // level that is not won gives no reason to save.
            EXPECT_EQ(StoredProgress()[QString::number(chapter)].OptInt(), after) << progress;
        }
    }
}

TEST_F(EndGameLevelsTest, AMoveTextIsTwoPointsOfTheBoardOrTheWholeChapterFails) {
    // The point 00 is 3 + 16 * 3 = 51 and 09 is 3 + 16 * 12 = 195, so the first move is 51 + 256 *
    // 195 = 49971. In the same way 40-41 is 55 + 256 * 71 = 18231.
    EXPECT_EQ(EndGameLevel::DecodeMoveList(Line({"00-09", "40-41", "14-10"})),
              (std::vector<int>{49971, 18231, QiyoUtil::MOVE(4 + 16 * 7, 4 + 16 * 3)}));
    // A missing list and an empty one must stay distinct: NextMove works out a line for the first
    // and offers nothing for the second.
    EXPECT_EQ(EndGameLevel::DecodeMoveList(std::nullopt), std::nullopt);
    EXPECT_EQ(EndGameLevel::DecodeMoveList(JArray()), std::vector<int>{});

    // No "-", too many, not digits, a file beyond the ninth, more than two digits.
    for (const QString text :
         {"0009", "00-09-19", "", "a0-09", "00-9x", "90-00", "00-95", "-1-00", "100-00", " 0-09", "+1-09"}) {
        try {
            // The valid move in front makes sure that the error quotes the text that failed and
            // not simply the first one.
            EndGameLevel::DecodeMoveList(Line({"40-41", text}));
            ADD_FAILURE() << "decoded " << text.toStdString();
        } catch (const EndGameFormatError& error) {
            EXPECT_EQ(QString(error.what()), "Move list format error: " + text);
        }
        // The first level is sound, so the throw shows that a single bad level stops the whole
        // chapter from being created.
        JArray levels;
        levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({"14-10"})}});
        levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({text})}});
        EXPECT_THROW(EndGameChapter::Create(2, levels), EndGameFormatError) << text.toStdString();
    }
    // A level without a FEN is a format error too, even though its line is valid.
    JArray noPosition;
    noPosition.Add(JObject{{"moveList", Line({"14-10"})}});
    EXPECT_THROW(EndGameChapter::Create(2, noPosition), EndGameFormatError);

    // A chapter that cannot be loaded gives a null pointer and a logged error naming its path,
    // where bad level data given to Create throws.
    EXPECT_EQ(EndGameChapter::Load(99), nullptr);
    ExpectLoggedError("Book/EndGame/99");
}

TEST_F(EndGameLevelsTest, TheLineOffersItsNextMoveOnlyWhileItIsFollowedAndPlayable) {
    JArray levels;
    levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({"14-10"})}});
    // From a point where no piece stands.
    levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({"05-06"})}});
    // The line's second move is red's again, which black can never play.
    levels.Add(JObject{{"FEN", MateInOne}, {"moveList", Line({"14-15", "15-14"})}});
    const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Create(2, levels);

    QiyoPosition pos;
    pos.ParseFen(MateInOne);
    const int mate = QiyoUtil::MOVE(4 + 16 * 7, 4 + 16 * 3);
    // Levels 1 and 2 are asked before any move is made, since pos is changed further down and both
    // need the starting position.
    EXPECT_EQ(chapter->GetLevel(1)->NextMove(pos), mate);
    EXPECT_TRUE(chapter->GetLevel(1)->CheckInMove(pos));
    EXPECT_EQ(chapter->GetLevel(2)->NextMove(pos), std::nullopt);

    const std::shared_ptr<EndGameLevel> third = chapter->GetLevel(3);
    const std::optional<int> first = third->NextMove(pos);
    ASSERT_TRUE(first);
    // CheckInMove looks at the moves played so far, so the position has to get there through
    // makeMove. The line is still being followed afterwards, yet its next move cannot be played.
    ASSERT_TRUE(pos.makeMove(*first));
    EXPECT_TRUE(third->CheckInMove(pos));
    EXPECT_EQ(third->NextMove(pos), std::nullopt) << "black cannot move a red piece";

    // Off the line, nothing is offered.
    QiyoPosition other;
    other.ParseFen(MateInOne);
    // The rook goes from 14 to 13, a legal move, while the line begins with 14-10.
    ASSERT_TRUE(other.makeMove(QiyoUtil::MOVE(4 + 16 * 7, 4 + 16 * 6)));
    EXPECT_FALSE(chapter->GetLevel(1)->CheckInMove(other));
    EXPECT_EQ(chapter->GetLevel(1)->NextMove(other), std::nullopt);
}

TEST_F(EndGameLevelsTest, ALevelWithoutALineWorksOneOutOnceAndAnEmptyLineStaysEmpty) {
    JArray levels;
    levels.Add(JObject{{"FEN", MateInOne}});
    levels.Add(JObject{{"FEN", MateInOne}, {"moveList", JArray()}});
    levels.Add(JObject{{"FEN", RedIsMated}});
    const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Create(2, levels);

    const std::shared_ptr<EndGameLevel> solved = chapter->GetLevel(1);
    // Creating the chapter does not solve anything; the line is worked out by the first NextMove,
    // which also stores it in MoveList.
    EXPECT_EQ(solved->MoveList, std::nullopt);
    QiyoPosition pos;
    pos.ParseFen(MateInOne);
    const std::optional<int> hint = solved->NextMove(pos);
    ASSERT_TRUE(solved->MoveList);
    ASSERT_TRUE(hint);
    EXPECT_EQ(*hint, solved->MoveList->front());
    // The whole line is played from the start, so every move in it has to be legal in turn and the
    // last one has to mate.
    for (const int mv : *solved->MoveList)
        ASSERT_TRUE(pos.makeMove(mv));
    EXPECT_TRUE(pos.isMate());
    EXPECT_EQ(pos.sdPlayer, 1) << "the line ends with black mated";

    const std::shared_ptr<EndGameLevel> empty = chapter->GetLevel(2);
    QiyoPosition start;
    start.ParseFen(MateInOne);
    // An empty line counts as known, so no search replaces it.
    EXPECT_EQ(empty->NextMove(start), std::nullopt);
    EXPECT_EQ(empty->MoveList, std::vector<int>{});

    // A line that cannot end in black's mate is the one move that no game plays.
    const std::shared_ptr<EndGameLevel> lost = chapter->GetLevel(3);
    QiyoPosition mated;
    mated.ParseFen(RedIsMated);
    EXPECT_EQ(lost->NextMove(mated), std::nullopt);
    // The stored 0 means that MoveList is no longer missing, although NextMove still has nothing
    // to offer.
    EXPECT_EQ(lost->MoveList, std::vector<int>{0});
}

TEST_F(EndGameLevelsTest, LevelsAreNumberedNamedAndFollowedWithinTheirChapter) {
    JArray levels;
    // Only level 12 gets a name that is text; the others carry the number 7, which must be
    // ignored.
    for (int i = 1; i <= 12; ++i)
        levels.Add(JObject{{"FEN", MateInOne}, {"name", i == 12 ? JToken("Twelve") : JToken(7)}});
    const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Create(3, levels);

    EXPECT_EQ(chapter->MaxIndex(), 12);
    // Levels count from 1, so both 0 and 13 are outside a chapter of 12 and give null instead of
    // failing.
    EXPECT_EQ(chapter->GetLevel(0), nullptr);
    EXPECT_EQ(chapter->GetLevel(13), nullptr);
    // The full number is chapter * 10000 + level, here 3 * 10000 + 7.
    EXPECT_EQ(chapter->GetLevel(7)->FullLevelNum(), 30007);
    EXPECT_EQ(chapter->GetLevel(7)->NextLevel(), chapter->GetLevel(8));
    EXPECT_EQ(chapter->GetLevel(12)->NextLevel(), nullptr);
    // Only Simplified Chinese shows a level's own name.
    EXPECT_EQ(chapter->GetLevel(12)->DisplayName(), "Level 12");
    EXPECT_EQ(chapter->GetLevel(11)->Name, "") << "a name that is no text is none";

    // The chapter was built under English and is used again here, so DisplayName has to look at
    // the language when it is called. A level without a name falls back to its number.
    Start({.language = "zh"});
    EXPECT_EQ(chapter->GetLevel(12)->DisplayName(), "12 Twelve");
    EXPECT_EQ(chapter->GetLevel(11)->DisplayName(), "关卡 11");
}

TEST_F(EndGameLevelsTest, EveryChapterOfTheFilesLoadsWithItsLevelsAndLines) {
    const std::optional<std::vector<EndGameChapterInfo>> en = EndGameChapterInfo::Load();
    ASSERT_TRUE(en);
    ASSERT_EQ(en->size(), 7u);
    EXPECT_EQ(en->at(2).Index, 3);
    EXPECT_EQ(en->at(2).Name, "Chapter 3");
    for (const EndGameChapterInfo& info : *en) {
        const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Load(info.Index);
        ASSERT_TRUE(chapter) << info.Index;
        EXPECT_EQ(chapter->MaxIndex(), 90);
        // With a line in each level of the files, none of them has to be solved while playing.
        for (const std::shared_ptr<EndGameLevel>& level : chapter->levels)
            EXPECT_TRUE(level->MoveList && !level->MoveList->empty()) << level->FullLevelNum();
    }
    // The chapter list is loaded again because the names in the first one were read under English.
    Start({.language = "zh"});
    EXPECT_EQ(EndGameChapterInfo::Load()->front().Name, "初出茅庐");
}

} // namespace
