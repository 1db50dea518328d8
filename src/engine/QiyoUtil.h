#pragma once

#include "engine/QiyoDef.h"

#include <string_view>

/// Helpers for squares, moves and pieces. A move code is `source + 256 * destination`; 0 is no move.
/// Codes come from servers and files, so every helper that reads a table accepts any integer.
namespace Game::QiyoUtil {

// clang-format off
constexpr int SRC(int mv) { return mv & 255; }
constexpr int DST(int mv) { return mv >> 8; }
constexpr int MOVE(int sqSrc, int sqDst) { return sqSrc + 256 * sqDst; }

constexpr int FILE_X(int sq) { return sq & 15; }
constexpr int RANK_Y(int sq) { return sq >> 4; }
constexpr int COORD_XY(int x, int y) { return x + 16 * y; }

constexpr bool InMailbox(int sq) { return sq >= 0 && sq < 256; }
constexpr bool IN_BOARD(int sq) { return InMailbox(sq) && QiyoDef::IN_BOARD_[sq]; }
constexpr bool IN_FORT(int sq) { return InMailbox(sq) && QiyoDef::IN_FORT_[sq]; }
constexpr bool MoveInBoard(int mv) { return IN_BOARD(SRC(mv)) && IN_BOARD(DST(mv)); }

/// The same square seen from the other side of the table.
constexpr int SQUARE_FLIP(int sq) { return 254 - sq; }
constexpr int FILE_FLIP(int x) { return 14 - x; }
constexpr int RANK_FLIP(int y) { return 15 - y; }
/// Left for right.
constexpr int MIRROR_SQUARE(int sq) { return COORD_XY(FILE_FLIP(FILE_X(sq)), RANK_Y(sq)); }
constexpr int MIRROR_MOVE(int mv) { return MOVE(MIRROR_SQUARE(SRC(mv)), MIRROR_SQUARE(DST(mv))); }

constexpr int SQUARE_FORWARD(int sq, int sd) { return sq - 16 + 32 * sd; }
constexpr bool HOME_HALF(int sq, int sd) { return (sq & 0x80) != (sd << 7); }
constexpr bool AWAY_HALF(int sq, int sd) { return (sq & 0x80) == (sd << 7); }
constexpr bool SAME_HALF(int a, int b) { return ((a ^ b) & 0x80) == 0; }
constexpr bool SAME_RANK(int a, int b) { return ((a ^ b) & 0xF0) == 0; }
constexpr bool SAME_FILE(int a, int b) { return ((a ^ b) & 0x0F) == 0; }

/// The index of the step from a to b in the span tables; that of no step for squares outside the mailbox.
constexpr int SpanIndex(int a, int b) { return InMailbox(a | b) ? b - a + 256 : 256; }
constexpr bool KING_SPAN(int a, int b) { return QiyoDef::LEGAL_SPAN[SpanIndex(a, b)] == 1; }
constexpr bool ADVISOR_SPAN(int a, int b) { return QiyoDef::LEGAL_SPAN[SpanIndex(a, b)] == 2; }
constexpr bool BISHOP_SPAN(int a, int b) { return QiyoDef::LEGAL_SPAN[SpanIndex(a, b)] == 3; }
/// The bishop's eye.
constexpr int BISHOP_PIN(int a, int b) { return (a + b) >> 1; }
/// The knight's leg; a itself when b is not a knight's jump away.
constexpr int KNIGHT_PIN(int a, int b) { return a + QiyoDef::KNIGHT_PIN_[SpanIndex(a, b)]; }

constexpr int SIDE_TAG(int sd) { return 8 + 8 * sd; }
constexpr int OPP_SIDE_TAG(int sd) { return 16 - 8 * sd; }
constexpr int PieceType(int pc) { return pc & 7; }
constexpr int PieceSide(int pc) { return (pc >> 3) - 1; }
/// Orders captures: most valuable victim first, then least valuable attacker.
constexpr int MVV_LVA(int pc, int lva) { return QiyoDef::MVV_VALUE[PieceType(pc)] - lva; }

constexpr int ASC(char c) { return static_cast<unsigned char>(c); }
constexpr char CHR(int n) { return static_cast<char>(n); }
// clang-format on

/// The piece type of an upper-case FEN letter, or -1. E(lephant) and H(orse) are understood too.
int CHAR_TO_PIECE(char c);

/// The upper-case FEN letter of a piece type, or the character 0.
char PIECE_TO_CHAR(int type);

/// The move code of a text such as "77-47": file (0 to 8 from the left) and row (0 to 9 from the top)
/// of the source, then of the destination. A malformed text gives 0.
int ConvertMV(std::string_view mvStr);

} // namespace Game::QiyoUtil
