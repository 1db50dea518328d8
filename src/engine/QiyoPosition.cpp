// Playing and taking back moves, check and repetition.
#include "engine/QiyoPosition.h"

#include "engine/PieceValues.h"
#include "engine/Zobrist.h"

#include <cassert>

namespace Game {

using namespace QiyoDef;
using namespace QiyoUtil;

// Leaves the move history alone. `SetIrrev` starts that afresh and must follow the placing of the
// pieces, since its check entry reads the board.
void QiyoPosition::clearBoard() {
    sdPlayer = 0;
    squares = {};
    zobristKey = zobristLock = 0;
    vlWhite = vlBlack = 0;
    _occupancy = {};
    _pieces = _kings = {};
}

// Keeps squares, occupancy, piece sets, values and both keys in step for one piece. Sets and keys
// are toggled, so adding and then removing a piece restores them exactly, but a call that doesn't
// match the board would corrupt them.
void QiyoPosition::AddPiece(int sq, int pc, bool bDel) {
    assert(IN_BOARD(sq) && squares[sq] == (bDel ? pc : 0));
    assert(FEN_PIECE.at(pc) != ' ');
    const int side = PieceSide(pc);
    const int type = PieceType(pc);

    squares[sq] = bDel ? 0 : pc;
    _occupancy.Toggle(sq);
    _pieces[side].Toggle(sq);
    if (type == PIECE_KING)
        _kings[side].Toggle(sq);

    const int value = PIECE_VALUE[type][side == 0 ? sq : SQUARE_FLIP(sq)];
    (side == 0 ? vlWhite : vlBlack) += bDel ? -value : value;
    zobristKey ^= ZOBRIST.PreGen_zobristKeyTable[Zobrist::Index(pc)][sq];
    zobristLock ^= ZOBRIST.PreGen_zobristLockTable[Zobrist::Index(pc)][sq];
}

void QiyoPosition::ChangeSide() {
    sdPlayer = 1 - sdPlayer;
    zobristKey ^= ZOBRIST.PreGen_zobristKeyPlayer;
    zobristLock ^= ZOBRIST.PreGen_zobristLockPlayer;
}

// Makes the present position the root, so earlier moves can no longer be taken back. Entry 0 of
// each list stands for it, which lets one ply index the same move in all four.
void QiyoPosition::SetIrrev() {
    mvList = {0};
    pcList = {0};
    keyList = {0};
    chkList = {Checked()};
    distance = 0;
}

void QiyoPosition::movePiece(int mv) {
    const int pc = squares[SRC(mv)];
    const int pcCaptured = squares[DST(mv)];
    // The captured piece must leave first: adding the mover on top would toggle the square's
    // occupancy bit off.
    if (pcCaptured > 0)
        AddPiece(DST(mv), pcCaptured, DEL_PIECE);
    AddPiece(SRC(mv), pc, DEL_PIECE);
    AddPiece(DST(mv), pc, ADD_PIECE);
    mvList.push_back(mv);
    pcList.push_back(pcCaptured);
}

void QiyoPosition::undoMovePiece() {
    const int mv = mvList.back();
    const int pcCaptured = pcList.back();
    assert(mv > 0);
    mvList.pop_back();
    pcList.pop_back();
    const int pc = squares[DST(mv)];
    AddPiece(DST(mv), pc, DEL_PIECE);
    AddPiece(SRC(mv), pc, ADD_PIECE);
    if (pcCaptured > 0)
        AddPiece(DST(mv), pcCaptured, ADD_PIECE);
}

// Refuses a move before anything has changed, so only a true result calls for `UndoMakeMove`.
bool QiyoPosition::makeMove(int mv) {
    if (!IsPlausible(mv) || ExposesKing(mv))
        return false;
    // Taken before the move, so `keyList[ply]` is the position in which `mvList[ply]` was played.
    // `chkList[ply]` is filled after the side changes and tells whether that move gave check.
    keyList.push_back(zobristKey);
    movePiece(mv);
    ChangeSide();
    chkList.push_back(Checked());
    ++distance;
    return true;
}

void QiyoPosition::UndoMakeMove() {
    --distance;
    chkList.pop_back();
    ChangeSide();
    keyList.pop_back();
    undoMovePiece();
}

// Passes the turn as move 0, which `undoMovePiece` cannot take back; it needs `undoNullMove`.
void QiyoPosition::nullMove() {
    mvList.push_back(0);
    pcList.push_back(0);
    keyList.push_back(zobristKey);
    ChangeSide();
    chkList.push_back(false);
    ++distance;
}

void QiyoPosition::undoNullMove() {
    assert(mvList.size() > 1 && mvList.back() == 0);
    --distance;
    chkList.pop_back();
    ChangeSide();
    keyList.pop_back();
    pcList.pop_back();
    mvList.pop_back();
}

MoveList QiyoPosition::PlayableMoves() const {
    MoveList playable;
    for (int mv : GenerateMoves())
        if (!ExposesKing(mv))
            playable.push_back(mv);
    return playable;
}

bool QiyoPosition::Checked() const {
    return IsAttacked(_kings[sdPlayer].First(), 0);
}

bool QiyoPosition::ExposesKing(int mv) const {
    if (PieceType(squares[SRC(mv)]) != PIECE_KING)
        return IsAttacked(_kings[sdPlayer].First(), mv);
    // A king's own move is judged at its destination, so the set is shifted there on a copy.
    SquareSet kings = _kings[sdPlayer];
    kings.Toggle(SRC(mv));
    kings.Toggle(DST(mv));
    return IsAttacked(kings.First(), mv);
}

// Inlined so that `Checked` gets a copy with all that concerns the move folded away.
[[gnu::always_inline]] inline bool QiyoPosition::IsAttacked(int king, int mv) const {
    // Square 0 lies in the border and stands for a side without a king.
    if (king == 0)
        return false;
    // A piece that `mv` captures no longer attacks, although it is still in `squares`.
    const auto holdsEnemy = [&, tag = OPP_SIDE_TAG(sdPlayer)](int sq, int type) {
        return squares[sq] == tag + type && (mv == 0 || sq != DST(mv));
    };
    const auto isEmpty = [&](int sq) { return sq == SRC(mv) || (squares[sq] == 0 && sq != DST(mv)); };

    // An enemy pawn beside the king has crossed the river, so it may strike sideways.
    for (int sq : {SQUARE_FORWARD(king, sdPlayer), king - 1, king + 1})
        if (holdsEnemy(sq, PIECE_PAWN))
            return true;

    // The leg is the knight's, not the king's: with the king on 199, a knight on 166 (-33) is
    // blocked by a piece on 182 (-17).
    for (int i = 0; i < 4; ++i)
        for (int delta : KNIGHT_CHECK_DELTA[i])
            if (holdsEnemy(king + delta, PIECE_KNIGHT) && isEmpty(king + ADVISOR_DELTA[i]))
                return true;

    // `Around` already allows for `mv`. A king as first obstacle means the two kings would face
    // each other, and a cannon needs exactly one piece between.
    for (const auto [first, second] : _occupancy.Around(king, mv))
        if (holdsEnemy(first, PIECE_ROOK) || holdsEnemy(first, PIECE_KING) ||
            holdsEnemy(second, PIECE_CANNON))
            return true;
    return false;
}

// Walks back from the last move, which was the opponent's. Keys are compared only at the own
// side's moves, where the same side was to move as now: if both sides step out and back, the match
// comes at the fourth move. `recur` is how many earlier occurrences it takes.
int QiyoPosition::repStatus(int recur) const {
    bool selfSide = false;
    bool perpCheck = true;
    bool oppPerpCheck = true;
    // A capture cannot be undone, and entry 0 stops the walk like a null move.
    for (auto ply = mvList.size() - 1; mvList[ply] > 0 && pcList[ply] == 0; --ply, selfSide = !selfSide) {
        if (!selfSide) {
            oppPerpCheck = oppPerpCheck && chkList[ply];
            continue;
        }
        perpCheck = perpCheck && chkList[ply];
        if (keyList[ply] == zobristKey && --recur == 0)
            return REPEATED | (perpCheck ? OWN_PERPETUAL_CHECK : 0) |
                   (oppPerpCheck ? OPP_PERPETUAL_CHECK : 0);
    }
    return 0;
}

int QiyoPosition::repValue(int vlRep) const {
    // If both sides check perpetually, the two terms cancel and the result is a draw.
    const int vl =
        (vlRep & OWN_PERPETUAL_CHECK ? banValue() : 0) + (vlRep & OPP_PERPETUAL_CHECK ? -banValue() : 0);
    return vl == 0 ? drawValue() : vl;
}

} // namespace Game
