/*
 * Draws a position as pieces that take no input: `FromFEN` removes the old pieces, reads the new
 * position and has `FlushBoard` make one piece for each occupied square.
 */
#include "endgame/screens/EndGamePreviewChess.h"

#include "toolkit/Template.h"

namespace GameClient {

using Game::QiyoPiece;

static const Toolkit::QmlType<EndGamePreviewChess> qmlType("EndGamePreviewChess");

void EndGamePreviewChess::FromFEN(const QString& fen, const std::optional<std::vector<int>>&) {
    for (const auto& [sq, piece] : PieceMap)
        Toolkit::Destroy(piece);
    // The map must be empty before `FlushBoard` runs, since `AddPiece` overwrites an entry without
    // destroying the piece it held.
    PieceMap.clear();
    Pos = Game::QiyoPosition(fen.toStdString());
    FlushBoard();
}

void EndGamePreviewChess::FlushBoard() {
    for (int sq = 0; sq < 256; ++sq) {
        if (Game::QiyoUtil::IN_BOARD(sq) && Pos.squares[sq] > 0)
            AddPiece(sq, Pos.squares[sq]);
    }
}

QiyoPiece* EndGamePreviewChess::AddPiece(int sq, int pc) {
    auto* piece = qobject_cast<QiyoPiece*>(Toolkit::Template::Instantiate(*PiecePrefab, PieceRoot));
    if (!piece)
        throw std::runtime_error("EndGamePreviewChess: the piece template is no QiyoPiece");
    const QPointF at = Board->SqToPos(sq);
    // The square's point is the piece's centre, but an item is placed by its top left corner: a 40
    // by 40 piece at (100, 60) goes to (80, 40).
    piece->setPosition(at - QPointF(piece->width(), piece->height()) / 2);
    piece->SetPiece(pc, sq, res->PieceAtlas());
    // Pieces of the table go by their squares; these are only a picture.
    piece->setObjectName(QString("preview%1").arg(sq));
    piece->setEnabled(false);
    PieceMap[sq] = piece;
    piece->setVisible(true);
    return piece;
}

} // namespace GameClient
