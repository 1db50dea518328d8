#pragma once

#include "engine/QiyoPosition.h"
#include "game/screens/QiyoBoard.h"
#include "game/screens/QiyoPiece.h"
#include "game/screens/QiyoRes.h"

#include <QQmlComponent>
#include <map>

namespace GameClient {

/// A board that only shows a position: nothing can be played on it.
class EndGamePreviewChess : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* pieceRoot MEMBER PieceRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* piecePrefab MEMBER PiecePrefab REQUIRED)
    Q_PROPERTY(Game::QiyoBoard* board MEMBER Board REQUIRED)
    Q_PROPERTY(Game::QiyoRes* res MEMBER res REQUIRED)

public:
    /// Shows `fen` in place of what it showed. The moves are not played.
    void FromFEN(const QString& fen, const std::optional<std::vector<int>>& mvList = std::nullopt);
    void FlushBoard();
    Game::QiyoPiece* AddPiece(int sq, int pc);

    Game::QiyoPosition Pos;
    QQuickItem* PieceRoot = nullptr;
    QQmlComponent* PiecePrefab = nullptr;
    Game::QiyoBoard* Board = nullptr;
    Game::QiyoRes* res = nullptr;
    std::map<int, Game::QiyoPiece*> PieceMap;
};

} // namespace GameClient
