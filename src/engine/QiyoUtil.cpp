/*
 * Translates between text and the engine's codes for piece types and moves. Bad input is reported
 * through the return value: -1 for a letter, 0 for a move. `ConvertMV` splits at the first dash
 * and accepts the move only if both halves name board squares.
 */
#include "engine/QiyoUtil.h"

namespace Game::QiyoUtil {

using namespace QiyoDef;

namespace {

// A letter's position is its piece type, so the order must follow the `PIECE_` constants.
constexpr std::string_view TYPE_LETTERS = "KABNRCP";

/// The square that one half of a move text names, or 0.
int ParseSquare(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos)
        return 0;
    // A single digit is a row on file 0, so "7" equals "07".
    const int file = digits.size() == 2 ? digits.front() - '0' : 0;
    const int row = digits.back() - '0';
    const int sq = COORD_XY(FILE_LEFT + file, RANK_TOP + row);
    // Two digits can still miss the board: "95" asks for a tenth file.
    return IN_BOARD(sq) ? sq : 0;
}

} // namespace

int CHAR_TO_PIECE(char c) {
    if (c == 'E')
        return PIECE_BISHOP;
    if (c == 'H')
        return PIECE_KNIGHT;
    const auto type = TYPE_LETTERS.find(c);
    return type == TYPE_LETTERS.npos ? -1 : static_cast<int>(type);
}

char PIECE_TO_CHAR(int type) {
    return type >= PIECE_KING && type <= PIECE_PAWN ? TYPE_LETTERS[type] : '\0';
}

int ConvertMV(std::string_view mvStr) {
    const auto dash = mvStr.find('-');
    if (dash == mvStr.npos)
        return 0;
    const int sqSrc = ParseSquare(mvStr.substr(0, dash));
    const int sqDst = ParseSquare(mvStr.substr(dash + 1));
    return sqSrc != 0 && sqDst != 0 ? MOVE(sqSrc, sqDst) : 0;
}

} // namespace Game::QiyoUtil
