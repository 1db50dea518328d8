/*
 * Plays by the rules on a 256-square array and runs an iterative deepening alpha-beta search over
 * it. Search copies the given position and calls searchRoot once per depth; that goes down through
 * searchFull to searchQuiesc, with MoveSort handing out the moves in the full-width part. Moves
 * are generated or matched without regard to the mover's king, and makeMove refuses those that
 * leave it in check. Each successful makeMove and each nullMove must be undone by its counterpart
 * in reverse order, because the keys and the four history lists step together.
 */
#include "PlainEngine.h"

#include "engine/PieceValues.h"
#include "engine/Zobrist.h"

#include <algorithm>
#include <array>
#include <climits>

namespace Plain {

using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;
using Game::ZOBRIST;

// sdPlayer starts at 0, so ChangeSide is needed only for side 1, and it puts the side into both
// keys. SetIrrev comes last because it tests for check on the finished board.
Position::Position(const Game::QiyoPosition& from) {
    for (int sq = 0; sq < 256; ++sq)
        if (from.squares[sq] > 0)
            AddPiece(sq, from.squares[sq], ADD_PIECE);
    if (from.sdPlayer == 1)
        ChangeSide();
    SetIrrev();
}

// Keeps the board, both keys and the side's score in step. pc must be given on removal too, since
// it picks the table entries to take back; a second XOR undoes the first. Piece 16 uses key row 7,
// right after rows 0 to 6 of the other side, and its value is read from the turned board at 254 -
// sq.
void Position::AddPiece(int sq, int pc, bool bDel) {
    squares[sq] = bDel ? 0 : pc;
    int index;
    if (pc < 16) {
        index = pc - 8;
        vlWhite += bDel ? -PIECE_VALUE[pc - 8][sq] : PIECE_VALUE[pc - 8][sq];
    } else {
        index = pc - 9;
        vlBlack += bDel ? -PIECE_VALUE[pc - 16][254 - sq] : PIECE_VALUE[pc - 16][254 - sq];
    }
    zobristKey ^= ZOBRIST.PreGen_zobristKeyTable[index][sq];
    zobristLock ^= ZOBRIST.PreGen_zobristLockTable[index][sq];
}

void Position::ChangeSide() {
    sdPlayer = 1 - sdPlayer;
    zobristKey ^= ZOBRIST.PreGen_zobristKeyPlayer;
    zobristLock ^= ZOBRIST.PreGen_zobristLockPlayer;
}

// Starts each list with one entry. The move 0 at the bottom stops repStatus at the start, and
// chkList gives inCheck something to read before the first move.
void Position::SetIrrev() {
    mvList = {0};
    pcList = {0};
    keyList = {0};
    chkList = {Checked()};
    distance = 0;
}

void Position::movePiece(int mv) {
    const int pcCaptured = squares[DST(mv)];
    pcList.push_back(pcCaptured);
    // The captured piece must leave before the mover arrives, or its value and keys would stay
    // counted. Undoing goes the other way round, since removing the mover empties the square.
    if (pcCaptured > 0)
        AddPiece(DST(mv), pcCaptured, DEL_PIECE);
    const int pc = squares[SRC(mv)];
    AddPiece(SRC(mv), pc, DEL_PIECE);
    AddPiece(DST(mv), pc, ADD_PIECE);
    mvList.push_back(mv);
}

void Position::undoMovePiece() {
    const int mv = mvList.back();
    mvList.pop_back();
    const int pc = squares[DST(mv)];
    AddPiece(DST(mv), pc, DEL_PIECE);
    AddPiece(SRC(mv), pc, ADD_PIECE);
    const int pcCaptured = pcList.back();
    pcList.pop_back();
    if (pcCaptured > 0)
        AddPiece(DST(mv), pcCaptured, ADD_PIECE);
}

// The key is taken before the move, so keyList[i] belongs to the position from which move i was
// played. Before ChangeSide, Checked looks at the mover's own king, and a refusal leaves keyList,
// chkList and distance untouched; after it, Checked tells whether the move gives check.
bool Position::makeMove(int mv) {
    const std::int32_t key = zobristKey;
    movePiece(mv);
    if (Checked()) {
        undoMovePiece();
        return false;
    }
    keyList.push_back(key);
    ChangeSide();
    chkList.push_back(Checked());
    ++distance;
    return true;
}

void Position::UndoMakeMove() {
    --distance;
    chkList.pop_back();
    ChangeSide();
    keyList.pop_back();
    undoMovePiece();
}

// The recorded move 0 ends repStatus's walk, so no repetition is seen across a pass. The opponent
// has just made a legal move and cannot be in check, hence the plain false.
void Position::nullMove() {
    mvList.push_back(0);
    pcList.push_back(0);
    keyList.push_back(zobristKey);
    ChangeSide();
    chkList.push_back(false);
    ++distance;
}

void Position::undoNullMove() {
    --distance;
    chkList.pop_back();
    ChangeSide();
    keyList.pop_back();
    pcList.pop_back();
    mvList.pop_back();
}

// Walks the squares in rising order and appends to vls without clearing it. The order counts,
// because shellSort starts from it when values are equal.
Moves Position::GenerateMoves(Moves* vls) const {
    const int own = SIDE_TAG(sdPlayer);
    const int enemy = OPP_SIDE_TAG(sdPlayer);
    Moves mvs;
    for (int sqSrc = 0; sqSrc < 256; ++sqSrc) {
        if ((squares[sqSrc] & own) == 0)
            continue;
        const auto take = [&](int sqDst, int lva) {
            const int pcDst = squares[sqDst];
            if (vls == nullptr) {
                if ((pcDst & own) == 0)
                    mvs.push_back(MOVE(sqSrc, sqDst));
            } else if ((pcDst & enemy) != 0) {
                mvs.push_back(MOVE(sqSrc, sqDst));
                vls->push_back(MVV_LVA(pcDst, lva));
            }
        };
        switch (squares[sqSrc] - own) {
        case PIECE_KING:
            for (int delta : KING_DELTA)
                if (IN_FORT(sqSrc + delta))
                    take(sqSrc + delta, 5);
            break;
        case PIECE_ADVISOR:
            for (int delta : ADVISOR_DELTA)
                if (IN_FORT(sqSrc + delta))
                    take(sqSrc + delta, 1);
            break;
        case PIECE_BISHOP:
            for (int delta : ADVISOR_DELTA) {
                // The eye must be empty and on the own half, which turns back a bishop at the
                // river bank.
                const int eye = sqSrc + delta;
                if (IN_BOARD(eye) && HOME_HALF(eye, sdPlayer) && squares[eye] == 0)
                    take(eye + delta, 1);
            }
            break;
        case PIECE_KNIGHT:
            for (int i = 0; i < 4; ++i) {
                if (squares[sqSrc + KING_DELTA[i]] != 0)
                    continue;
                for (int j = 0; j < 2; ++j)
                    if (IN_BOARD(sqSrc + KNIGHT_DELTA[i][j]))
                        take(sqSrc + KNIGHT_DELTA[i][j], 1);
            }
            break;
        case PIECE_ROOK:
            for (int delta : KING_DELTA) {
                int sqDst = sqSrc + delta;
                while (IN_BOARD(sqDst) && squares[sqDst] == 0) {
                    if (vls == nullptr)
                        mvs.push_back(MOVE(sqSrc, sqDst));
                    sqDst += delta;
                }
                if (IN_BOARD(sqDst))
                    take(sqDst, 4);
            }
            break;
        case PIECE_CANNON:
            for (int delta : KING_DELTA) {
                int sqDst = sqSrc + delta;
                while (IN_BOARD(sqDst) && squares[sqDst] == 0) {
                    if (vls == nullptr)
                        mvs.push_back(MOVE(sqSrc, sqDst));
                    sqDst += delta;
                }
                // sqDst stands on the screen, and the first piece beyond it ends the line, whether
                // or not it can be taken. If the line has left the board, this loop does nothing.
                for (sqDst += delta; IN_BOARD(sqDst); sqDst += delta) {
                    if (squares[sqDst] != 0) {
                        if ((squares[sqDst] & enemy) != 0)
                            take(sqDst, 4);
                        break;
                    }
                }
            }
            break;
        case PIECE_PAWN:
            if (IN_BOARD(SQUARE_FORWARD(sqSrc, sdPlayer)))
                take(SQUARE_FORWARD(sqSrc, sdPlayer), 2);
            if (AWAY_HALF(sqSrc, sdPlayer))
                for (int sqDst : {sqSrc - 1, sqSrc + 1})
                    if (IN_BOARD(sqDst))
                        take(sqDst, 2);
            break;
        }
    }
    return mvs;
}

// Tests a move that may come from another position, such as a hash or killer move, against the
// present board. The own king is not looked at, so makeMove must still be asked.
bool Position::legalMove(int mv) const {
    const int sqSrc = SRC(mv), sqDst = DST(mv);
    const int pcSrc = squares[sqSrc], pcDst = squares[sqDst];
    const int own = SIDE_TAG(sdPlayer);
    if ((pcSrc & own) == 0 || (pcDst & own) != 0)
        return false;
    switch (pcSrc - own) {
    case PIECE_KING:
        return IN_FORT(sqDst) && KING_SPAN(sqSrc, sqDst);
    case PIECE_ADVISOR:
        return IN_FORT(sqDst) && ADVISOR_SPAN(sqSrc, sqDst);
    case PIECE_BISHOP:
        return SAME_HALF(sqSrc, sqDst) && BISHOP_SPAN(sqSrc, sqDst) && squares[BISHOP_PIN(sqSrc, sqDst)] == 0;
    case PIECE_KNIGHT: {
        const int leg = KNIGHT_PIN(sqSrc, sqDst);
        return leg != sqSrc && squares[leg] == 0;
    }
    case PIECE_ROOK:
    case PIECE_CANNON: {
        int delta;
        if (SAME_RANK(sqSrc, sqDst))
            delta = sqDst < sqSrc ? -1 : 1;
        else if (SAME_FILE(sqSrc, sqDst))
            delta = sqDst < sqSrc ? -16 : 16;
        else
            return false;
        // A move to its own square was refused above, so the walk ends at sqDst or at a piece
        // before it. On a clear path only the rook may capture; past one piece only the cannon may
        // go on, and only to capture.
        int sq = sqSrc + delta;
        while (sq != sqDst && squares[sq] == 0)
            sq += delta;
        if (sq == sqDst)
            return pcDst == 0 || pcSrc - own == PIECE_ROOK;
        if (pcDst == 0 || pcSrc - own != PIECE_CANNON)
            return false;
        for (sq += delta; sq != sqDst && squares[sq] == 0;)
            sq += delta;
        return sq == sqDst;
    }
    case PIECE_PAWN:
        return sqDst == SQUARE_FORWARD(sqSrc, sdPlayer) ||
               (AWAY_HALF(sqDst, sdPlayer) && (sqDst == sqSrc - 1 || sqDst == sqSrc + 1));
    default:
        return false;
    }
}

// Looks outward from the king of the side to move instead of generating enemy moves. Without that
// king the answer is false.
bool Position::Checked() const {
    int king = 0;
    for (int sq = 0; sq < 256 && king == 0; ++sq)
        if (squares[sq] == SIDE_TAG(sdPlayer) + PIECE_KING)
            king = sq;
    if (king == 0)
        return false;
    const int enemy = OPP_SIDE_TAG(sdPlayer);
    for (int sq : {SQUARE_FORWARD(king, sdPlayer), king - 1, king + 1})
        if (squares[sq] == enemy + PIECE_PAWN)
            return true;
    // The square that blocks a knight lies next to the knight, which is a diagonal neighbour of
    // the king. One empty diagonal opens the knight squares listed under the same i.
    for (int i = 0; i < 4; ++i)
        if (squares[king + ADVISOR_DELTA[i]] == 0)
            for (int delta : KNIGHT_CHECK_DELTA[i])
                if (squares[king + delta] == enemy + PIECE_KNIGHT)
                    return true;
    for (int delta : KING_DELTA) {
        int sq = king + delta;
        while (IN_BOARD(sq) && squares[sq] == 0)
            sq += delta;
        if (!IN_BOARD(sq))
            continue;
        // An enemy king on an open line counts like a rook, which keeps the kings from facing each
        // other.
        if (squares[sq] == enemy + PIECE_ROOK || squares[sq] == enemy + PIECE_KING)
            return true;
        for (sq += delta; IN_BOARD(sq) && squares[sq] == 0;)
            sq += delta;
        if (IN_BOARD(sq) && squares[sq] == enemy + PIECE_CANNON)
            return true;
    }
    return false;
}

// Walks back from the opponent's last move, the sides taking turns, until a capture, a null move
// or the start. Keys are compared only at this side's own moves, where the same side was to move.
// The result is 0, or 1 plus 2 if this side gave check with every move and 4 if the opponent did.
// After 79-67 70-62 67-79 62-70 with recur 1, the fourth entry back has the same key, and 1 comes
// out.
int Position::repStatus(int recur) const {
    bool selfSide = false, perpCheck = true, oppPerpCheck = true;
    for (int i = static_cast<int>(mvList.size()) - 1; mvList[i] > 0 && pcList[i] == 0; --i) {
        if (selfSide) {
            perpCheck = perpCheck && chkList[i];
            if (keyList[i] == zobristKey && --recur == 0)
                return 1 + (perpCheck ? 2 : 0) + (oppPerpCheck ? 4 : 0);
        } else {
            oppPerpCheck = oppPerpCheck && chkList[i];
        }
        selfSide = !selfSide;
    }
    return 0;
}

// Perpetual check loses for the side giving it. At distance 4, status 3 yields 4 - BAN_VALUE and
// status 5 yields BAN_VALUE - 4; with 7 the two cancel and, like 1, give a draw.
int Position::repValue(int vlRep) const {
    const int vl = ((vlRep & 2) != 0 ? banValue() : 0) + ((vlRep & 4) != 0 ? -banValue() : 0);
    return vl == 0 ? drawValue() : vl;
}

// Adding distance makes a later loss less bad, so the winner, who sees the sign turned, prefers
// the shorter mate.
int Position::mateValue() const {
    return distance - MATE_VALUE;
}

int Position::banValue() const {
    return distance - BAN_VALUE;
}

// The sign turns with each ply, so a draw is worth -DRAW_VALUE to the side at the root at any
// distance.
int Position::drawValue() const {
    return distance % 2 == 0 ? -DRAW_VALUE : DRAW_VALUE;
}

int Position::evaluate() const {
    const int vl = (sdPlayer == 0 ? vlWhite - vlBlack : vlBlack - vlWhite) + ADVANCED_VALUE;
    // Steps off the draw's score, because probeHash and recordHash take that number for a draw
    // that depends on the path.
    return vl == drawValue() ? vl - 1 : vl;
}

bool Position::nullOkay() const {
    return (sdPlayer == 0 ? vlWhite : vlBlack) > NULL_OKAY_MARGIN;
}

bool Position::nullSafe() const {
    return (sdPlayer == 0 ? vlWhite : vlBlack) > NULL_SAFE_MARGIN;
}

// Must be read while the piece stands on its source square. Piece 8 starts at 8 * 256 - 2048 = 0;
// piece 20 going to square 100 gets 3172.
int Position::historyIndex(int mv) const {
    return squares[SRC(mv)] * 256 + DST(mv) - 2048;
}

std::uint64_t Perft(Position& pos, int depth) {
    if (depth == 0)
        return 1;
    std::uint64_t count = 0;
    for (int mv : pos.GenerateMoves()) {
        if (pos.makeMove(mv)) {
            count += Perft(pos, depth - 1);
            pos.UndoMakeMove();
        }
    }
    return count;
}

namespace {

constexpr int SHELL_STEP[] = {0, 1, 4, 13, 40, 121, 364, 1093};
constexpr int LIMIT_DEPTH = 8;
constexpr int NULL_DEPTH = 2;
constexpr int HASH_ALPHA = 1, HASH_BETA = 2, HASH_PV = 3;

// Sorts by falling value, moving both lists together. For 14 moves the gaps are 13, 4 and 1; for 0
// or 1 no pass runs.
void shellSort(Moves& mvs, Moves& vls) {
    const int count = static_cast<int>(mvs.size());
    int level = 1;
    while (SHELL_STEP[level] < count)
        ++level;
    for (--level; level > 0; --level) {
        const int gap = SHELL_STEP[level];
        for (int i = gap; i < count; ++i) {
            const int mv = mvs[i], vl = vls[i];
            int j = i - gap;
            while (j >= 0 && vl > vls[j]) {
                mvs[j + gap] = mvs[j];
                vls[j + gap] = vls[j];
                j -= gap;
            }
            mvs[j + gap] = mv;
            vls[j + gap] = vl;
        }
    }
}

struct HashData {
    int depth = 0, flag = 0, vl = 0, mv = 0;
    std::int32_t zobristLock = 0;
};

using Killers = std::vector<std::array<int, 2>>;

struct MoveSort {
    enum { PHASE_HASH, PHASE_KILLER_1, PHASE_KILLER_2, PHASE_GEN_MOVES, PHASE_REST };

    MoveSort(int mvHashGiven, Position& pos, const Killers& killerTable, const std::vector<int>& historyTable)
        : pos(pos), historyTable(historyTable) {
        if (!pos.inCheck()) {
            phase = PHASE_HASH;
            mvHash = mvHashGiven;
            mvKiller1 = killerTable[pos.distance][0];
            mvKiller2 = killerTable[pos.distance][1];
            return;
        }
        // In check, moves are tried out at once, so that only legal ones remain and a single reply
        // can be told. mvHash and the killers stay 0, which keeps next() from leaving any out.
        phase = PHASE_REST;
        for (int mv : pos.GenerateMoves()) {
            if (!pos.makeMove(mv))
                continue;
            pos.UndoMakeMove();
            mvs.push_back(mv);
            vls.push_back(mv == mvHashGiven ? INT_MAX : historyTable[pos.historyIndex(mv)]);
        }
        shellSort(mvs, vls);
        singleReply = mvs.size() == 1;
    }

    // Gives one move per call and 0 at the end. The phase advances before its move is tested, so
    // an unusable move falls through to the next phase. The caller must have taken back the last
    // move, since the board is read as it stands.
    int next() {
        if (phase == PHASE_HASH) {
            phase = PHASE_KILLER_1;
            if (mvHash > 0 && pos.legalMove(mvHash))
                return mvHash;
        }
        if (phase == PHASE_KILLER_1) {
            phase = PHASE_KILLER_2;
            if (mvKiller1 > 0 && mvKiller1 != mvHash && pos.legalMove(mvKiller1))
                return mvKiller1;
        }
        if (phase == PHASE_KILLER_2) {
            phase = PHASE_GEN_MOVES;
            if (mvKiller2 > 0 && mvKiller2 != mvHash && pos.legalMove(mvKiller2))
                return mvKiller2;
        }
        if (phase == PHASE_GEN_MOVES) {
            phase = PHASE_REST;
            mvs = pos.GenerateMoves();
            vls.clear();
            for (int mv : mvs)
                vls.push_back(historyTable[pos.historyIndex(mv)]);
            shellSort(mvs, vls);
            index = 0;
        }
        while (index < static_cast<int>(mvs.size())) {
            const int mv = mvs[index++];
            if (mv != mvHash && mv != mvKiller1 && mv != mvKiller2)
                return mv;
        }
        return 0;
    }

    Position& pos;
    const std::vector<int>& historyTable;
    int phase = PHASE_HASH, mvHash = 0, mvKiller1 = 0, mvKiller2 = 0, index = 0;
    Moves mvs, vls;
    bool singleReply = false;
};

struct Searcher {
    explicit Searcher(Position& pos) : pos(pos) {}

    // Returns -MATE_VALUE when no score can be used, but still hands out the stored move if the
    // lock agrees.
    int probeHash(int vlAlpha, int vlBeta, int depth, int& mv) {
        const HashData& e = hashTable[pos.zobristKey & hashMask];
        if (e.zobristLock != pos.zobristLock) {
            mv = 0;
            return -MATE_VALUE;
        }
        mv = e.mv;
        int vl = e.vl;
        bool mate = false;
        // Mate scores are kept relative to the position: MATE_VALUE - 7 recorded at distance 3 is
        // stored as MATE_VALUE - 4 and read at distance 5 as MATE_VALUE - 9. Ban and draw scores
        // depend on the path and are not reused. A mate holds whatever depth was searched.
        if (vl > WIN_VALUE) {
            if (vl <= BAN_VALUE)
                return -MATE_VALUE;
            vl -= pos.distance;
            mate = true;
        } else if (vl < -WIN_VALUE) {
            if (vl >= -BAN_VALUE)
                return -MATE_VALUE;
            vl += pos.distance;
            mate = true;
        } else if (vl == pos.drawValue()) {
            return -MATE_VALUE;
        }
        if (e.depth < depth && !mate)
            return -MATE_VALUE;
        if (e.flag == HASH_BETA)
            return vl >= vlBeta ? vl : -MATE_VALUE;
        if (e.flag == HASH_ALPHA)
            return vl <= vlAlpha ? vl : -MATE_VALUE;
        return vl;
    }

    // The whole entry or nothing: a score that depends on the way here must not leave a new flag and
    // depth over the old score.
    void recordHash(int flag, int vl, int depth, int mv) {
        HashData& e = hashTable[pos.zobristKey & hashMask];
        if (e.depth > depth)
            return;
        int stored = vl;
        if (vl > WIN_VALUE) {
            // With a move the entry is still written, since probeHash can pass the move on without
            // the score.
            if (mv == 0 && vl <= BAN_VALUE)
                return;
            stored = vl + pos.distance;
        } else if (vl < -WIN_VALUE) {
            if (mv == 0 && vl >= -BAN_VALUE)
                return;
            stored = vl - pos.distance;
        } else if (vl == pos.drawValue() && mv == 0) {
            return;
        }
        e = {depth, flag, stored, mv, pos.zobristLock};
    }

    // Call it once the move is taken back, as historyIndex reads the source square. Depth 4 adds
    // 16. The test against k[0] keeps the two killers different, so MoveSort need not compare
    // them.
    void setBestMove(int mv, int depth) {
        historyTable[pos.historyIndex(mv)] += depth * depth;
        std::array<int, 2>& k = killerTable[pos.distance];
        if (k[0] != mv) {
            k[1] = k[0];
            k[0] = mv;
        }
    }

    int searchQuiesc(int vlAlpha, int vlBeta) {
        ++nodes;
        int vl = pos.mateValue();
        if (vl >= vlBeta)
            return vl;
        if (const int r = pos.repStatus(1); r > 0)
            return pos.repValue(r);
        if (pos.distance == LIMIT_DEPTH)
            return pos.evaluate();
        int vlBest = -MATE_VALUE;
        Moves mvs, vls;
        if (pos.inCheck()) {
            mvs = pos.GenerateMoves();
            for (int mv : mvs)
                vls.push_back(historyTable[pos.historyIndex(mv)]);
            shellSort(mvs, vls);
        } else {
            vl = pos.evaluate();
            if (vl > vlBest) {
                if (vl >= vlBeta)
                    return vl;
                vlBest = vl;
                vlAlpha = std::max(vl, vlAlpha);
            }
            mvs = pos.GenerateMoves(&vls);
            shellSort(mvs, vls);
            // The list is in falling order, and the first capture below 10, or below 20 on the own
            // half, cuts off all that follow. With 30, 15 on the own half and 12 beyond it, only
            // 30 is kept.
            for (std::size_t i = 0; i < mvs.size(); ++i) {
                if (vls[i] < 10 || (vls[i] < 20 && HOME_HALF(DST(mvs[i]), pos.sdPlayer))) {
                    mvs.resize(i);
                    break;
                }
            }
        }
        for (int mv : mvs) {
            if (!pos.makeMove(mv))
                continue;
            vl = -searchQuiesc(-vlBeta, -vlAlpha);
            pos.UndoMakeMove();
            if (vl > vlBest) {
                if (vl >= vlBeta)
                    return vl;
                vlBest = vl;
                vlAlpha = std::max(vl, vlAlpha);
            }
        }
        // Only a side in check can arrive here without a score, as the evaluation fills vlBest
        // otherwise.
        return vlBest == -MATE_VALUE ? pos.mateValue() : vlBest;
    }

    int searchFull(int vlAlpha, int vlBeta, int depth, bool noNull) {
        if (depth <= 0)
            return searchQuiesc(vlAlpha, vlBeta);
        ++nodes;
        int vl = pos.mateValue();
        if (vl >= vlBeta)
            return vl;
        // Repetition is asked before the table, whose entries know nothing of the moves that led
        // here.
        if (const int r = pos.repStatus(1); r > 0)
            return pos.repValue(r);
        int mvHash = 0;
        vl = probeHash(vlAlpha, vlBeta, depth, mvHash);
        if (vl > -MATE_VALUE)
            return vl;
        if (pos.distance == LIMIT_DEPTH)
            return pos.evaluate();
        // If passing still reaches vlBeta, a real move is taken to do so too. noNull stops two
        // passes in a row. Where nullSafe fails, a second search must confirm the result: at depth
        // 5 the reply gets depth 2 and the confirmation 3.
        if (!noNull && !pos.inCheck() && pos.nullOkay()) {
            pos.nullMove();
            vl = -searchFull(-vlBeta, 1 - vlBeta, depth - NULL_DEPTH - 1, true);
            pos.undoNullMove();
            if (vl >= vlBeta &&
                (pos.nullSafe() || searchFull(vlAlpha, vlBeta, depth - NULL_DEPTH, true) >= vlBeta))
                return vl;
        }
        int hashFlag = HASH_ALPHA, vlBest = -MATE_VALUE, mvBest = 0;
        bool first = true;
        MoveSort sort(mvHash, pos, killerTable, historyTable);
        for (int mv = sort.next(); mv > 0; mv = sort.next()) {
            if (!pos.makeMove(mv))
                continue;
            // After makeMove, inCheck speaks of the opponent, so checks and single replies cost no
            // depth. LIMIT_DEPTH still ends such lines, as distance grows with each move.
            const int newDepth = pos.inCheck() || sort.singleReply ? depth : depth - 1;
            if (first) {
                vl = -searchFull(-vlBeta, -vlAlpha, newDepth, false);
                first = false;
            } else {
                // Later moves need only be shown to be no better. With alpha 30 and beta 80 the
                // window is -31 to -30; a 45 is searched again from -80 to -30, while 80 or more
                // cuts off at once.
                vl = -searchFull(-vlAlpha - 1, -vlAlpha, newDepth, false);
                if (vl > vlAlpha && vl < vlBeta)
                    vl = -searchFull(-vlBeta, -vlAlpha, newDepth, false);
            }
            pos.UndoMakeMove();
            if (vl > vlBest) {
                vlBest = vl;
                if (vl >= vlBeta) {
                    hashFlag = HASH_BETA;
                    mvBest = mv;
                    break;
                }
                if (vl > vlAlpha) {
                    vlAlpha = vl;
                    hashFlag = HASH_PV;
                    mvBest = mv;
                }
            }
        }
        if (vlBest == -MATE_VALUE)
            return pos.mateValue();
        recordHash(hashFlag, vlBest, depth, mvBest);
        if (mvBest > 0)
            setBestMove(mvBest, depth);
        return vlBest;
    }

    // mvResult is both the answer and the hash move offered to the next iteration. There is no
    // beta to cut at, so every legal move is searched; without one the score stays -MATE_VALUE.
    int searchRoot(int depth) {
        MoveSort sort(mvResult, pos, killerTable, historyTable);
        int vlBest = -MATE_VALUE;
        bool first = true;
        for (int mv = sort.next(); mv > 0; mv = sort.next()) {
            if (!pos.makeMove(mv))
                continue;
            const int newDepth = pos.inCheck() ? depth : depth - 1;
            int vl;
            if (first) {
                vl = -searchFull(-MATE_VALUE, MATE_VALUE, newDepth, true);
                first = false;
            } else {
                vl = -searchFull(-vlBest - 1, -vlBest, newDepth, false);
                if (vl > vlBest)
                    vl = -searchFull(-MATE_VALUE, -vlBest, newDepth, true);
            }
            pos.UndoMakeMove();
            if (vl > vlBest) {
                mvResult = mv;
                vlBest = vl;
                // The random term is zero here; what is left of it keeps the score off the draw's.
                if (vlBest > -WIN_VALUE && vlBest < WIN_VALUE && vlBest == pos.drawValue())
                    vlBest -= 1;
            }
        }
        if (mvResult > 0)
            setBestMove(mvResult, depth);
        return vlBest;
    }

    Position& pos;
    // The mask turns even a negative key into a slot from 0 to 65535.
    int hashMask = (1 << 16) - 1;
    std::vector<HashData> hashTable = std::vector<HashData>(1 << 16);
    Killers killerTable = Killers(LIMIT_DEPTH, {0, 0});
    std::vector<int> historyTable = std::vector<int>(4096, 0);
    int mvResult = 0;
    std::uint64_t nodes = 0;
};

} // namespace

// One Searcher serves all iterations, so the table, killers and history of shallow ones order the
// moves of deeper ones, and nodes adds up over them. A new one per call keeps earlier searches out
// of the result.
Outcome Search(const Game::QiyoPosition& from, int depth) {
    Position pos(from);
    Searcher searcher(pos);
    Outcome outcome;
    for (int i = 1; i <= depth; ++i) {
        outcome.score = searcher.searchRoot(i);
        // A win or loss by mate or perpetual check ends the deepening, as does a root without
        // legal moves.
        if (outcome.score > WIN_VALUE || outcome.score < -WIN_VALUE)
            break;
    }
    outcome.mv = searcher.mvResult;
    outcome.nodes = searcher.nodes;
    return outcome;
}

} // namespace Plain
