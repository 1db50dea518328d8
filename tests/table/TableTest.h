#pragma once

#include "engine/Moves.h"
#include "game/model/GameInfo.h"
#include "journeys/TableJourney.h"
#include "social/model/ItemType.h"

#include <memory>
#include <optional>
#include <vector>

namespace Testing {

/// The real table, opened straight on a game that the test sets up, so that the controller and its views
/// can be looked at from inside while the board is still played by presses.
class TableTest : public TableJourney {
protected:
    ~TableTest() override { Quit(); }

    /// Starts the app and waits for its main menu.
    void SetUp() override { Begin({.language = "en"}); }

    /// Two players on one device, from `fen` when it is given.
    static std::shared_ptr<Game::GameInfo> Pvp(const QString& fen = {});
    /// Against the computer searching one ply; `aiFirst` gives it red.
    static std::shared_ptr<Game::GameInfo> Ai(bool aiFirst, const QString& fen = {});
    /// Gives the setup a record of `fen` with the record's `moves`.
    static void Record(Game::GameInfo& info, const QString& fen, std::optional<std::vector<int>> moves);

    /// Opens the table on that game, with the moves already played, and waits until it is still.
    static void Open(std::shared_ptr<Game::GameInfo> info, std::optional<std::vector<int>> mvList = {});
    /// Uses cards of that kind until the player has `amount` left; a new player has a few of each.
    void SpendCardsDownTo(GameClient::ItemType type, int amount);
    static int Cards(GameClient::ItemType type);
    static int Coins();
    /// The view that stands on `sq`, or null.
    static Game::QiyoPiece* PieceOn(int sq);
};

} // namespace Testing
