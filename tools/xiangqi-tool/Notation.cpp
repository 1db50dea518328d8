/*
 * Reads a move's name by working backwards: it spells out every playable move of the position and
 * keeps the one whose name equals the text. The result is thus a move the generator offers, and a
 * text that fits none or two is refused.
 */
#include "xiangqi-tool/Notation.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tool {

using namespace Game;
using namespace Game::QiyoUtil;

namespace {

constexpr std::string_view PIECE_LETTERS = "KAEHRCP";

char FileDigit(int sq, int side) {
    // Each side counts files from its own right: the eighth file from the left is '2' for red and
    // '8' for black.
    return CHR('1' + (side == 0 ? QiyoDef::FILE_RIGHT - FILE_X(sq) : FILE_X(sq) - QiyoDef::FILE_LEFT));
}

/// The second half of a move's name: "=5", "+7".
std::string Way(int mv, int side) {
    const int ranksDown = RANK_Y(DST(mv)) - RANK_Y(SRC(mv));
    // Red moves forward towards lower ranks, so -2 is '+' for red and '-' for black.
    const char direction = ranksDown == 0 ? '=' : (ranksDown < 0) == (side == 0) ? '+' : '-';
    return {direction,
            SAME_FILE(SRC(mv), DST(mv)) ? CHR('0' + std::abs(ranksDown)) : FileDigit(DST(mv), side)};
}

bool HasTwinTowards(const QiyoPosition& pos, int sq, int delta) {
    for (int other = sq + delta; IN_BOARD(other); other += delta)
        if (pos.squares[other] == pos.squares[sq])
            return true;
    return false;
}

/// Whether the first half of a move's name, such as "C2" or "+R", fits the piece on `sq`.
bool NamesPiece(const QiyoPosition& pos, std::string_view name, int sq) {
    const char letter = PIECE_LETTERS[PieceType(pos.squares[sq])];
    // The front piece of two has its twin behind it, so '+' searches against the forward step.
    const int forward = SQUARE_FORWARD(sq, pos.sdPlayer) - sq;
    return name == std::string{letter, FileDigit(sq, pos.sdPlayer)} ||
           (name == std::string{'+', letter} && HasTwinTowards(pos, sq, -forward)) ||
           (name == std::string{'-', letter} && HasTwinTowards(pos, sq, forward));
}

} // namespace

int ParseNotation(const QiyoPosition& pos, std::string_view text) {
    int found = 0;
    for (int mv : pos.PlayableMoves()) {
        // The length is tested first, because substr(2) throws on a text shorter than two
        // characters.
        if (text.size() != 4 || text.substr(2) != Way(mv, pos.sdPlayer) ||
            !NamesPiece(pos, text.substr(0, 2), SRC(mv)))
            continue;
        if (found != 0)
            throw std::runtime_error(std::string(text) + " fits more than one piece");
        found = mv;
    }
    if (found == 0)
        throw std::runtime_error(std::string(text) + " is not a legal move for " +
                                 (pos.sdPlayer == 0 ? "red" : "black"));
    return found;
}

} // namespace Tool
