#include "game/model/Judge.h"
#include "engine/Moves.h"
#include "support/Test.h"

using namespace Game;

namespace Game {
void PrintTo(GameResult result, std::ostream* out) {
    *out << static_cast<int>(result);
}
} // namespace Game

namespace {

std::string Repeated(const std::string& moves, int times) {
    std::string all;
    while (times-- > 0)
        all += moves + " ";
    return all;
}

/// Red's rook takes a pawn with check and then chases black's king between two squares, checking with
/// every move; black never checks.
constexpr const char* CHASE = "3k1a3/9/9/9/9/3pR4/9/9/9/5K3 w";
const std::string TakeAndChase = "45-35 30-40 35-45 40-30 45-35 30-40 35-45 40-30 45-35";
/// A hundred quiet moves on the same board first, so that the ply counter passes 101.
const std::string Waiting = Repeated("45-46 50-41 46-45 41-50", 25);

class JudgeTest : public Testing::Test {
protected:
    /// The lines logged while `judge` ran.
    QStringList Logged(const std::function<void()>& judge) const {
        const qsizetype before = LogLines().size();
        judge();
        return LogLines().mid(before);
    }
};

TEST_F(JudgeTest, TheLastMoveDecidesTheGame) {
    const struct {
        const char* fen;
        std::string moves;
        GameMode mode;
        GameResult result;
        QString line;
    } cases[] = {
        // Having no move loses, also when not in check, also when nothing could attack any more.
        {"3aka3/4b4/9/9/9/9/9/9/4rK3/9 w", "58-48", GameMode::LocalAi, GameResult::Mate, ""},
        {"3aka3/4b4/9/9/9/9/9/9/4K4/9 b", "", GameMode::LocalAi, GameResult::Mate, ""},
        // Nothing left that can give mate.
        {"3k5/9/9/9/9/9/9/9/4r4/4K4 w", "49-48", GameMode::LocalAi, GameResult::Draw, "无进攻棋子"},
        {"3k5/9/9/9/9/9/9/9/9/4K4 w", "", GameMode::OnlinePvp, GameResult::Draw, "无进攻棋子"},
        {CHASE, "45-35", GameMode::LocalAi, GameResult::None, ""},
        // A hundred moves without a capture, but not in the day's puzzle.
        {CHASE, Waiting, GameMode::LocalAi, GameResult::Draw, "超过自然限着"},
        {CHASE, Waiting, GameMode::OnlinePvp, GameResult::Draw, "超过自然限着"},
        {CHASE, Waiting, GameMode::DailyEndGame, GameResult::None, ""},
        {CHASE, Waiting + "45-35 30-40", GameMode::LocalAi, GameResult::None, ""},
        // The third time the same position stands, unless the server judges or it is the day's puzzle.
        {QiyoDef::START_FEN.data(), KNIGHTS_OUT_AND_BACK, GameMode::LocalAi, GameResult::None, ""},
        {QiyoDef::START_FEN.data(), Repeated(KNIGHTS_OUT_AND_BACK, 2), GameMode::LocalAi, GameResult::Draw,
         "双方长打，不变作和"},
        {QiyoDef::START_FEN.data(), Repeated(KNIGHTS_OUT_AND_BACK, 2), GameMode::ViewRecord, GameResult::Draw,
         "双方长打，不变作和"},
        {QiyoDef::START_FEN.data(), Repeated(KNIGHTS_OUT_AND_BACK, 2), GameMode::OnlinePvp, GameResult::None,
         ""},
        {QiyoDef::START_FEN.data(), Repeated(KNIGHTS_OUT_AND_BACK, 2), GameMode::DailyEndGame,
         GameResult::None, ""},
        // Perpetual check by one side goes on.
        {CHASE, TakeAndChase, GameMode::LocalAi, GameResult::None, "单方长打"},
        {CHASE, Waiting + TakeAndChase, GameMode::LocalAi, GameResult::None, "单方长打"},
    };
    for (const auto& [fen, moves, mode, result, line] : cases) {
        QiyoPosition pos(fen);
        Play(pos, moves);
        const QStringList logged = Logged([&] { EXPECT_EQ(CheckResult(pos, mode), result) << fen << moves; });
        if (line.isEmpty())
            EXPECT_THAT(logged, testing::IsEmpty()) << fen << moves;
        else
            EXPECT_THAT(logged, testing::Contains(line)) << fen << moves;
    }
}

TEST_F(JudgeTest, OnlyTheChecksOfTheCycleDecideARepetition) {
    const struct {
        const char* fen;
        std::string moves;
        int rep;
        QString value;
    } cases[] = {
        {QiyoDef::START_FEN.data(), KNIGHTS_OUT_AND_BACK, 0, ""},
        {QiyoDef::START_FEN.data(), Repeated(KNIGHTS_OUT_AND_BACK, 2), 2, "-20"},
        // The side that has just moved checks every time, or the side to move does.
        {CHASE, TakeAndChase, 1, "9891"},
        {CHASE, TakeAndChase + " 30-40", 1, "-9890"},
        // However many plies were played before.
        {CHASE, Waiting + TakeAndChase, 1, "9791"},
        {CHASE, Waiting + TakeAndChase + " 30-40", 1, "-9790"},
    };
    for (const auto& [fen, moves, rep, value] : cases) {
        QiyoPosition pos(fen);
        Play(pos, moves);
        const QStringList logged = Logged([&] { EXPECT_EQ(CheckRep(pos, GameMode::LocalAi), rep) << moves; });
        if (value.isEmpty()) {
            EXPECT_THAT(logged, testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(logged, testing::ElementsAre("======长打判断=====", "长打判定值：" + value,
                                                 rep == 1 ? "单方长打" : "双方长打，不变作和"))
            << moves;
        EXPECT_EQ(CheckRep(pos, GameMode::DailyEndGame), 0);
    }
}

} // namespace
