// How the pieces move: the generator, and the test of a single move.
#include "engine/QiyoPosition.h"

namespace Game {

using namespace QiyoDef;
using namespace QiyoUtil;

namespace {

/// What each piece type takes off the ordering value of its captures.
constexpr int LVA_VALUE[7] = {5, 1, 1, 1, 4, 4, 2};

} // namespace

// `sqSrc` must hold a piece of the side to move; both callers see to that. `vls` is dereferenced
// only when `CapturesOnly` is set, so it may be null otherwise.
template <bool CapturesOnly>
void QiyoPosition::AppendMoves(int sqSrc, MoveList& mvs, MoveList* vls) const {
    const int type = PieceType(squares[sqSrc]);
    const int own = SIDE_TAG(sdPlayer);
    const int enemy = OPP_SIDE_TAG(sdPlayer);

    // The border holds no enemy, so a capture needs no test that it stays on the board.
    const auto capture = [&](int sqDst) {
        // Red pieces carry bit 8 and black ones bit 16, so one mask tells an enemy from an own
        // piece or an empty square.
        if ((squares[sqDst] & enemy) == 0)
            return;
        mvs.push_back(MOVE(sqSrc, sqDst));
        if constexpr (CapturesOnly)
            vls->push_back(MVV_LVA(squares[sqDst], LVA_VALUE[type]));
    };
    const auto step = [&](int sqDst) {
        if constexpr (CapturesOnly)
            capture(sqDst);
        else if (IN_BOARD_[sqDst] && (squares[sqDst] & own) == 0)
            mvs.push_back(MOVE(sqSrc, sqDst));
    };

    switch (type) {
    case PIECE_KING:
    case PIECE_ADVISOR:
        for (int delta : type == PIECE_KING ? KING_DELTA : ADVISOR_DELTA)
            if (IN_FORT_[sqSrc + delta])
                step(sqSrc + delta);
        break;
    case PIECE_BISHOP:
        // The eye also guards the river: a red bishop going from row 8 to row 6 has its eye on row
        // 7, outside red's half.
        for (int delta : ADVISOR_DELTA)
            if (const int eye = sqSrc + delta; HOME_HALF(eye, sdPlayer) && squares[eye] == 0)
                step(eye + delta);
        break;
    case PIECE_KNIGHT:
        // One occupied leg rules out both jumps in that direction, so `KNIGHT_DELTA[i]` has to
        // belong to the leg `KING_DELTA[i]`.
        for (int i = 0; i < 4; ++i)
            if (squares[sqSrc + KING_DELTA[i]] == 0)
                for (int delta : KNIGHT_DELTA[i])
                    step(sqSrc + delta);
        break;
    case PIECE_ROOK:
    case PIECE_CANNON: {
        // For each direction, `first` is where the run of empty squares ends and `second` is the
        // next stop beyond it. The directions must be numbered as in `KING_DELTA`.
        const auto lines = _occupancy.Around(sqSrc);
        for (int i = 0; i < 4; ++i) {
            if constexpr (!CapturesOnly)
                for (int sq = sqSrc + KING_DELTA[i]; sq != lines[i].first; sq += KING_DELTA[i])
                    mvs.push_back(MOVE(sqSrc, sq));
            // A rook takes the first piece it meets; a cannon jumps over that one and takes the
            // next. Quiet moves of a direction precede its capture, which is part of the move
            // order.
            capture(type == PIECE_ROOK ? lines[i].first : lines[i].second);
        }
        break;
    }
    case PIECE_PAWN:
        step(SQUARE_FORWARD(sqSrc, sdPlayer));
        // Sideways steps open up only across the river, and they stay on the same row.
        if (AWAY_HALF(sqSrc, sdPlayer)) {
            step(sqSrc - 1);
            step(sqSrc + 1);
        }
        break;
    }
}

MoveList QiyoPosition::GenerateMoves(MoveList* vls) const {
    MoveList mvs;
    if (vls)
        _pieces[sdPlayer].ForEach([&](int sq) { AppendMoves<true>(sq, mvs, vls); });
    else
        _pieces[sdPlayer].ForEach([&](int sq) { AppendMoves<false>(sq, mvs, vls); });
    return mvs;
}

MoveList QiyoPosition::GeneratePieceMove(int sqSrc, MoveList* vls) const {
    MoveList mvs;
    // The board test must come first, because `HoldsOwnPiece` indexes `squares` with whatever it
    // is given.
    if (!IN_BOARD(sqSrc) || !HoldsOwnPiece(sqSrc))
        return mvs;
    if (vls)
        AppendMoves<true>(sqSrc, mvs, vls);
    else
        AppendMoves<false>(sqSrc, mvs, vls);
    return mvs;
}

bool QiyoPosition::legalMove(int mv) const {
    // From here on both squares are on the board and differ, since the source holds an own piece
    // and the destination does not.
    if (!IsPlausible(mv))
        return false;
    const int sqSrc = SRC(mv);
    const int sqDst = DST(mv);
    switch (PieceType(squares[sqSrc])) {
    case PIECE_KING:
        return IN_FORT(sqDst) && KING_SPAN(sqSrc, sqDst);
    case PIECE_ADVISOR:
        return IN_FORT(sqDst) && ADVISOR_SPAN(sqSrc, sqDst);
    case PIECE_BISHOP:
        // The midpoint is an eye only once the span has matched: from 0xC5 to 0xA7 it is 0xB6.
        return SAME_HALF(sqSrc, sqDst) && BISHOP_SPAN(sqSrc, sqDst) && squares[BISHOP_PIN(sqSrc, sqDst)] == 0;
    case PIECE_KNIGHT: {
        const int leg = KNIGHT_PIN(sqSrc, sqDst);
        return leg != sqSrc && squares[leg] == 0;
    }
    case PIECE_PAWN:
        // Testing the destination's half is enough for a sideways step, as source and destination
        // share a row.
        return sqDst == SQUARE_FORWARD(sqSrc, sdPlayer) ||
               (AWAY_HALF(sqDst, sdPlayer) && (sqDst == sqSrc - 1 || sqDst == sqSrc + 1));
    default:
        return LineMoveIsLegal(sqSrc, sqDst);
    }
}

bool QiyoPosition::LineMoveIsLegal(int sqSrc, int sqDst) const {
    if (!SAME_RANK(sqSrc, sqDst) && !SAME_FILE(sqSrc, sqDst))
        return false;
    // One square along a rank is 1, along a file 16. The loop below ends only because `sqDst` lies
    // on this line and is not `sqSrc`.
    const int delta = (SAME_RANK(sqSrc, sqDst) ? 1 : 16) * (sqDst < sqSrc ? -1 : 1);
    int between = 0;
    for (int sq = sqSrc + delta; sq != sqDst; sq += delta)
        between += squares[sq] != 0;
    // An occupied destination is an enemy here, so a cannon then needs exactly one piece between;
    // every other line move needs none.
    const bool needsScreen = PieceType(squares[sqSrc]) == PIECE_CANNON && squares[sqDst] != 0;
    return between == (needsScreen ? 1 : 0);
}

} // namespace Game
