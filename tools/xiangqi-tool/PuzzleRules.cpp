#include "xiangqi-tool/PuzzleRules.h"

#include <algorithm>
#include <array>

namespace Tool {

using namespace Game;
using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;

namespace {

constexpr std::array<int, 7> MOST_OF_TYPE = {1, 2, 2, 2, 2, 2, 5};

/// File 0 to 8 from the left and row 0 to 9 from the top, seen from the side's own end: row 9 is its back
/// rank, row 5 the bank of the river on its own side.
struct Point {
    int file;
    int row;
};

Point OwnView(int sq, int side) {
    const int row = RANK_Y(sq) - RANK_TOP;
    return {FILE_X(sq) - FILE_LEFT, side == 0 ? row : 9 - row};
}

bool StandsWhereItCan(int type, Point p) {
    const bool inPalace = p.file >= 3 && p.file <= 5 && p.row >= 7;
    switch (type) {
    case PIECE_KING:
        return inPalace;
    case PIECE_ADVISOR:
        return inPalace && (p.file + p.row) % 2 == 0;
    case PIECE_BISHOP:
        return p.row >= 5 && p.file % 2 == 0 && p.row % 2 == 1 && (p.file + p.row) % 4 == 3;
    case PIECE_PAWN:
        // Before the river a pawn only walks straight on from its own file.
        return p.row <= 4 || ((p.row == 5 || p.row == 6) && p.file % 2 == 0);
    default:
        return true;
    }
}

} // namespace

bool CouldArise(const QiyoPosition& pos) {
    std::array<std::array<int, 7>, 2> count{};
    std::array<std::array<int, 9>, 2> pawnsBeforeRiver{};
    for (int sq = 0; sq < 256; ++sq) {
        const int pc = pos.squares[sq];
        if (pc == 0)
            continue;
        const int side = PieceSide(pc);
        const int type = PieceType(pc);
        const Point p = OwnView(sq, side);
        if (!StandsWhereItCan(type, p) || ++count[side][type] > MOST_OF_TYPE[type])
            return false;
        if (type == PIECE_PAWN && p.row >= 5 && ++pawnsBeforeRiver[side][p.file] > 1)
            return false;
    }
    if (count[0][PIECE_KING] != 1 || count[1][PIECE_KING] != 1 || pos.sdPlayer != 0)
        return false;
    QiyoPosition other = pos;
    other.ChangeSide();
    return !pos.Checked() && !other.Checked();
}

std::string ShapeKey(const QiyoPosition& pos) {
    const std::string fen = pos.GenerateFen();
    const std::string mirrored = pos.mirror().GenerateFen();
    return std::min(fen, mirrored);
}

} // namespace Tool
