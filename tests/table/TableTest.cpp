/*
 * Builds local games for the table tests, opens the real table on them and reads pieces, cards and
 * coins back out. Pvp and Ai make the setup and pass a given FEN on to Record; Open then shows
 * that setup and returns once the table waits for a turn. Cards and coins are read through the
 * running client, so the app has to be started first.
 */
#include "table/TableTest.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"

namespace Testing {

using namespace Game;
using GameClient::Client;
using GameClient::ItemType;

std::shared_ptr<GameInfo> TableTest::Pvp(const QString& fen) {
    std::shared_ptr<GameInfo> info = GameInfo::LocalPvp();
    if (!fen.isEmpty())
        Record(*info, fen, std::nullopt);
    return info;
}

// With aiFirst the player is side 1 and the search depths are 1 for side 0 and 0 for side 1;
// without it they swap.
std::shared_ptr<GameInfo> TableTest::Ai(bool aiFirst, const QString& fen) {
    GameClient::PlayerInfo computer;
    computer.ID = -1;
    computer.Name = "Computer";
    computer.Avatar = 1;
    std::shared_ptr<GameInfo> info = GameInfo::LocalAi(1, computer);
    info->MySide = aiFirst ? 1 : 0;
    info->AiDepth0 = aiFirst ? 1 : 0;
    info->AiDepth1 = aiFirst ? 0 : 1;
    if (!fen.isEmpty())
        Record(*info, fen, std::nullopt);
    return info;
}

void TableTest::Record(GameInfo& info, const QString& fen, std::optional<std::vector<int>> moves) {
    info.Record = std::make_shared<QiyoRecord>(fen, std::move(moves), GameResult::None, -1);
}

void TableTest::Open(std::shared_ptr<GameInfo> info, std::optional<std::vector<int>> mvList) {
    // A table that is open already starts the new game as the table's own restart does.
    if (UI::GameBoard::Group) {
        UI::ModMenu::Ins->BackTo(UI::GameBoard::Group);
        // Has to come before the next call, which moves info away and would leave a null pointer
        // to store here.
        Qiyo::GameInfo = info;
        UI::GameBoard::Ins->RefreshDialog(std::move(info), std::nullopt, std::move(mvList));
    } else {
        UI::GameBoard::Show(std::move(info), std::nullopt, std::move(mvList));
    }
    WaitFor("GameBoard");
    WaitForTurn();
}

void TableTest::SpendCardsDownTo(ItemType type, int amount) {
    const int spent = Cards(type) - amount;
    if (spent <= 0)
        return;
    // The callback writes to this local, so the function must not return before the answer has
    // come.
    bool answered = false;
    Client::Ins->Bag->AcquireItemInfo(type)->Use(spent, {}, {this, [&](bool) { answered = true; }});
    WaitUntil([&] { return answered; });
}

int TableTest::Cards(ItemType type) {
    return Client::Ins->Bag->AcquireItemInfo(type)->Amount;
}

int TableTest::Coins() {
    const GameClient::ItemInfo* coins = Client::Ins->Player->Me.Coin;
    return coins ? coins->Amount : 0;
}

QiyoPiece* TableTest::PieceOn(int sq) {
    // Looking up with find adds no empty entry for a free square, as operator[] would.
    const auto found = Chess().PieceMap.find(sq);
    return found != Chess().PieceMap.end() ? found->second.data() : nullptr;
}

} // namespace Testing
