#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The constants and tables of the rules.
///
/// The board is a mailbox of 16 x 16 squares, `x + 16 * y`, with black at the top. The 90 playable
/// squares lie inside a border so wide that no step or jump leaves the array. A piece code is a side
/// tag (8 red, 16 black) plus a type; 0 is an empty square. Side 0 is red, side 1 black.
namespace Game::QiyoDef {

inline constexpr std::string_view START_FEN = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

inline constexpr int MATE_VALUE = 10000;     ///< Mate on the spot.
inline constexpr int BAN_VALUE = 9900;       ///< A win because the other side checks perpetually.
inline constexpr int WIN_VALUE = 9800;       ///< Any score beyond this is a forced win.
inline constexpr int NULL_SAFE_MARGIN = 400; ///< Material above which a null-move cut-off is trusted.
inline constexpr int NULL_OKAY_MARGIN = 200; ///< Material above which a null move is tried.
inline constexpr int DRAW_VALUE = 20;        ///< How much the searching side dislikes a draw.
inline constexpr int ADVANCED_VALUE = 3;     ///< The worth of having the move.

inline constexpr int PIECE_KING = 0;
inline constexpr int PIECE_ADVISOR = 1;
inline constexpr int PIECE_BISHOP = 2;
inline constexpr int PIECE_KNIGHT = 3;
inline constexpr int PIECE_ROOK = 4;
inline constexpr int PIECE_CANNON = 5;
inline constexpr int PIECE_PAWN = 6;

inline constexpr int RANK_TOP = 3;
inline constexpr int RANK_BOTTOM = 12;
inline constexpr int FILE_LEFT = 3;
inline constexpr int FILE_RIGHT = 11;

inline constexpr bool ADD_PIECE = false;
inline constexpr bool DEL_PIECE = true;

/// Up, left, right, down: the king's steps, the lines of rook and cannon, and the knight's legs.
inline constexpr int KING_DELTA[4] = {-16, -1, 1, 16};
inline constexpr int ADVISOR_DELTA[4] = {-17, -15, 15, 17};
/// The two jumps of a knight over the leg KING_DELTA[i].
inline constexpr int KNIGHT_DELTA[4][2] = {{-33, -31}, {-18, 14}, {-14, 18}, {31, 33}};
/// The two squares from which a knight attacks a king over the leg ADVISOR_DELTA[i], seen from the king.
inline constexpr int KNIGHT_CHECK_DELTA[4][2] = {{-33, -18}, {-31, -14}, {14, 31}, {18, 33}};

/// How attractive a piece type is as a victim, for ordering captures.
inline constexpr int MVV_VALUE[8] = {50, 10, 10, 30, 40, 30, 20, 0};

inline constexpr auto IN_BOARD_ = [] {
    std::array<bool, 256> table{};
    for (int y = RANK_TOP; y <= RANK_BOTTOM; ++y)
        for (int x = FILE_LEFT; x <= FILE_RIGHT; ++x)
            table[x + 16 * y] = true;
    return table;
}();

inline constexpr auto IN_FORT_ = [] {
    std::array<bool, 256> table{};
    for (int y : {3, 4, 5, 10, 11, 12})
        for (int x : {6, 7, 8})
            table[x + 16 * y] = true;
    return table;
}();

/// By `sqDst - sqSrc + 256`: 1 for a king's step, 2 for an advisor's, 3 for a bishop's.
inline constexpr auto LEGAL_SPAN = [] {
    std::array<std::int8_t, 512> table{};
    for (int i = 0; i < 4; ++i) {
        table[256 + KING_DELTA[i]] = 1;
        table[256 + ADVISOR_DELTA[i]] = 2;
        table[256 + 2 * ADVISOR_DELTA[i]] = 3;
    }
    return table;
}();

/// By `sqDst - sqSrc + 256`: the offset of the leg for a knight's jump, otherwise 0.
inline constexpr auto KNIGHT_PIN_ = [] {
    std::array<std::int8_t, 512> table{};
    for (int i = 0; i < 4; ++i)
        for (int jump : KNIGHT_DELTA[i])
            table[256 + jump] = static_cast<std::int8_t>(KING_DELTA[i]);
    return table;
}();

} // namespace Game::QiyoDef
