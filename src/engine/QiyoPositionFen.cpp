// Reading and writing FEN text.
#include "engine/QiyoPosition.h"

#include <algorithm>

namespace Game {

using namespace QiyoDef;
using namespace QiyoUtil;

namespace {

/// Places the pieces and returns what follows the character that ended the board part.
std::string_view ReadBoard(std::string_view fen, QiyoPosition& pos) {
    int x = FILE_LEFT;
    int y = RANK_TOP;
    // An unknown letter still takes its square; letters beyond the end of a rank are dropped.
    const auto place = [&](char upperCase, int side) {
        if (x > FILE_RIGHT)
            return;
        if (const int type = CHAR_TO_PIECE(upperCase); type >= 0)
            pos.AddPiece(COORD_XY(x, y), SIDE_TAG(side) + type, ADD_PIECE);
        ++x;
    };

    while (!fen.empty()) {
        const char c = fen.front();
        fen.remove_prefix(1);
        if (c == ' ' || (c == '/' && y == RANK_BOTTOM))
            break;
        if (c == '/') {
            x = FILE_LEFT;
            ++y;
        } else if (c >= '1' && c <= '9' && x < FILE_RIGHT) {
            x = std::min(x + (c - '0'), FILE_RIGHT);
        } else if (c >= 'A' && c <= 'Z') {
            place(c, 0);
        } else if (c >= 'a' && c <= 'z') {
            place(CHR(ASC(c) - ASC('a') + ASC('A')), 1);
        }
    }
    return fen;
}

} // namespace

void QiyoPosition::ParseFen(std::string_view fen) {
    clearBoard();
    if (ReadBoard(fen, *this).starts_with('b'))
        ChangeSide();
    SetIrrev();
}

std::string QiyoPosition::GenerateFen() const {
    std::string fen;
    for (int y = RANK_TOP; y <= RANK_BOTTOM; ++y) {
        int empty = 0;
        const auto writeEmpty = [&] {
            if (empty > 0)
                fen += CHR(ASC('0') + empty);
            empty = 0;
        };
        for (int x = FILE_LEFT; x <= FILE_RIGHT; ++x) {
            if (const int pc = squares[COORD_XY(x, y)]; pc > 0) {
                writeEmpty();
                fen += FEN_PIECE[pc];
            } else {
                ++empty;
            }
        }
        writeEmpty();
        fen += y < RANK_BOTTOM ? '/' : ' ';
    }
    fen += sdPlayer == 0 ? 'w' : 'b';
    return fen;
}

} // namespace Game
