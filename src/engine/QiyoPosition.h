#pragma once

#include "engine/MoveList.h"
#include "engine/Occupancy.h"
#include "engine/QiyoBook.h"
#include "engine/QiyoUtil.h"
#include "engine/RandomSource.h"
#include "engine/SquareSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// A game as the rules see it: the board, the side to move and the plies that led here. It knows which
/// moves are possible, plays and takes them back, and scores itself for the search.
///
/// Any text, square or move code may be passed to `ParseFen`, `legalMove`, `makeMove` and
/// `GeneratePieceMove`, and any board is safe to play on, with no king or with ninety rooks.
class QiyoPosition {
public:
    /// The FEN letter of each piece code.
    static constexpr std::string_view FEN_PIECE = "        KABNRCP kabnrcp ";

    /// The bits of `repStatus`.
    static constexpr int REPEATED = 1;
    static constexpr int OWN_PERPETUAL_CHECK = 2;
    static constexpr int OPP_PERPETUAL_CHECK = 4;

    // For reading. Only the operations below keep these in step with each other.

    int sdPlayer = 0;               ///< The side to move: 0 red, 1 black.
    std::array<int, 256> squares{}; ///< The piece code on each square.
    std::int32_t zobristKey = 0;    ///< Finds repetitions and picks the transposition table's slot.
    std::int32_t zobristLock = 0;   ///< A second hash: verifies that slot and files the opening book.
    int vlWhite = 0;                ///< Red's material and placement.
    int vlBlack = 0;

    // One entry for each ply since `SetIrrev`, after an entry 0 that is no move.
    std::vector<int> mvList{0};           ///< The move; 0 for a null move.
    std::vector<int> pcList{0};           ///< The piece it captured, or 0.
    std::vector<std::int32_t> keyList{0}; ///< The key before it.
    std::vector<int> chkList{false};      ///< Whether it gave check.

    int distance = 0; ///< Plies since `SetIrrev`, or since the root of the last search.

    /// An empty board.
    QiyoPosition() = default;
    explicit QiyoPosition(std::string_view fen) { ParseFen(fen); }

    bool operator==(const QiyoPosition&) const = default;

    // Setting up

    /// Sets board and side to move and starts a fresh history. Skips what it cannot read.
    void ParseFen(std::string_view fen);
    std::string GenerateFen() const;
    /// Empties the board and gives red the move; leaves the history alone.
    void clearBoard();
    /// Puts `pc` on an empty playable square, or with DEL_PIECE takes it off its square.
    void AddPiece(int sq, int pc, bool bDel);
    void ChangeSide();
    /// Forgets the history: repetitions are counted from here.
    void SetIrrev();

    // Playing

    /// Plays a move that was generated or passed `legalMove`. False, with nothing changed, when it leaves
    /// the mover's king attacked, or does not take an own piece to a playable square free of own pieces.
    bool makeMove(int mv);
    void UndoMakeMove();
    /// Passes the turn.
    void nullMove();
    void undoNullMove();
    /// The board's share of `makeMove`, untested, with the entries of `mvList` and `pcList`.
    void movePiece(int mv);
    void undoMovePiece();

    // Rules

    /// The moves of the side to move, those that leave its king attacked included. With `vls` only the
    /// captures, and `vls` gets the MVV_LVA value of each. The order decides ties in the search.
    MoveList GenerateMoves(MoveList* vls = nullptr) const;
    /// The same for one piece; nothing unless `sqSrc` holds a piece of the side to move.
    MoveList GeneratePieceMove(int sqSrc, MoveList* vls = nullptr) const;
    /// The moves that `makeMove` accepts, in the order of `GenerateMoves`.
    MoveList PlayableMoves() const;
    /// Whether the piece can move that way. The king's safety is left to `makeMove`.
    bool legalMove(int mv) const;
    /// Whether the king of the side to move is attacked or faces the other king.
    bool Checked() const;
    /// `Checked` as remembered from the last ply.
    bool inCheck() const { return chkList.back(); }
    bool captured() const { return pcList.back() > 0; }
    /// No move can be played. That loses, in check or not.
    bool isMate() const { return PlayableMoves().empty(); }
    /// 0 unless this position stood `recur` times before since the last capture; then REPEATED, with a
    /// PERPETUAL_CHECK bit for each side that has checked on every ply since.
    int repStatus(int recur) const;

    // Scores, all for the side to move

    /// Perpetual check loses; any other repetition is a draw.
    int repValue(int vlRep) const;
    int mateValue() const { return distance - QiyoDef::MATE_VALUE; }
    int banValue() const { return distance - QiyoDef::BAN_VALUE; }
    int drawValue() const { return distance % 2 == 0 ? -QiyoDef::DRAW_VALUE : QiyoDef::DRAW_VALUE; }
    int evaluate() const {
        return UnlikeDraw((sdPlayer == 0 ? vlWhite - vlBlack : vlBlack - vlWhite) + QiyoDef::ADVANCED_VALUE);
    }
    /// The search recognises a draw by its score, so any other score steps aside from that number.
    int UnlikeDraw(int vl) const { return vl == drawValue() ? vl - 1 : vl; }
    bool nullOkay() const { return OwnValue() > QiyoDef::NULL_OKAY_MARGIN; }
    bool nullSafe() const { return OwnValue() > QiyoDef::NULL_SAFE_MARGIN; }
    /// The slot of a move's piece and destination in the search's history table.
    int historyIndex(int mv) const { return (squares[QiyoUtil::SRC(mv)] - 8) * 256 + QiyoUtil::DST(mv); }

    // Opening book

    /// A weighted random choice among the rows of this position or its mirror image that pass
    /// `legalMove`; 0 when there is none.
    int bookMove(BookTable table, const RandomSource& random) const;
    /// The index of the first row with the lock `vl`, or -1.
    static int binarySearch(BookTable table, std::int32_t vl);
    /// This position with left and right exchanged, and a fresh history.
    QiyoPosition mirror() const;

private:
    int OwnValue() const { return sdPlayer == 0 ? vlWhite : vlBlack; }
    bool HoldsOwnPiece(int sq) const { return (squares[sq] & QiyoUtil::SIDE_TAG(sdPlayer)) != 0; }
    /// All that `legalMove` and `makeMove` ask of every piece alike.
    bool IsPlausible(int mv) const {
        return QiyoUtil::MoveInBoard(mv) && HoldsOwnPiece(QiyoUtil::SRC(mv)) &&
               !HoldsOwnPiece(QiyoUtil::DST(mv));
    }
    /// What `Checked` would say after a plausible move, found without making it.
    bool ExposesKing(int mv) const;
    /// Whether a king of the side to move on the square `king` is attacked once `mv` (or 0) is made.
    bool IsAttacked(int king, int mv) const;
    bool LineMoveIsLegal(int sqSrc, int sqDst) const;
    template <bool CapturesOnly>
    void AppendMoves(int sqSrc, MoveList& mvs, MoveList* vls) const;

    // Indexes into `squares`, kept by `AddPiece`.
    Occupancy _occupancy;
    std::array<SquareSet, 2> _pieces;
    std::array<SquareSet, 2> _kings;
};

} // namespace Game
