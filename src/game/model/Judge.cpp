#include "game/model/Judge.h"

#include "toolkit/Log.h"

#include <algorithm>

namespace Game {

namespace {

/// Moves without a capture after which the game is drawn.
constexpr size_t NaturalLimit = 100;

bool HasAttackers(const QiyoPosition& pos) {
    for (int sq = 0; sq < 256; ++sq) {
        const int type = QiyoUtil::PieceType(pos.squares[sq]);
        if (QiyoUtil::IN_BOARD(sq) && pos.squares[sq] > 0 && type >= QiyoDef::PIECE_KNIGHT &&
            type <= QiyoDef::PIECE_PAWN)
            return true;
    }
    return false;
}

// The capture history has an entry for each move, after a first one that is none.
bool PassedNaturalLimit(const QiyoPosition& pos) {
    const size_t moves = pos.pcList.size() - 1;
    return moves >= NaturalLimit &&
           std::all_of(pos.pcList.end() - NaturalLimit, pos.pcList.end(), [](int pc) { return pc == 0; });
}

} // namespace

GameResult CheckResult(const QiyoPosition& pos, GameMode mode) {
    // Having no move loses, in check or not, and goes before every draw.
    if (pos.isMate())
        return GameResult::Mate;

    const bool noMovesYet = pos.mvList.size() == 1;
    if (pos.captured() || noMovesYet) {
        if (!HasAttackers(pos)) {
            Toolkit::Log::Info("无进攻棋子");
            return GameResult::Draw;
        }
    } else if (PassedNaturalLimit(pos) && mode != GameMode::DailyEndGame) {
        Toolkit::Log::Info("超过自然限着");
        return GameResult::Draw;
    }

    // Online, the server judges repetitions.
    if (mode != GameMode::OnlinePvp && CheckRep(pos, mode) == 2)
        return GameResult::Draw;
    return GameResult::None;
}

int CheckRep(const QiyoPosition& pos, GameMode mode) {
    // A puzzle is judged by its mate alone.
    if (mode == GameMode::DailyEndGame)
        return 0;
    const int status = pos.repStatus(2);
    if (status == 0)
        return 0;

    Toolkit::Log::Info("======长打判断=====");
    Toolkit::Log::Info("长打判定值：{0}", pos.repValue(status));
    // Only the checks decide. The value above shrinks with the ply counter, which restarts at every
    // search and grows with a long game: past 100 plies it would let a perpetual check pass for a draw.
    const bool ownChecks = status & QiyoPosition::OWN_PERPETUAL_CHECK;
    const bool oppChecks = status & QiyoPosition::OPP_PERPETUAL_CHECK;
    if (ownChecks != oppChecks) {
        Toolkit::Log::Info("单方长打");
        return 1;
    }
    Toolkit::Log::Info("双方长打，不变作和");
    return 2;
}

} // namespace Game
