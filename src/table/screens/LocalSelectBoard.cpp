/*
 * Offers the games on one device and opens the table for the chosen one. Awake fills the three
 * computer opponents and their plates, and EnterLocal turns a button's index into a game against
 * the opponent of that index. EnterBattle needs no opponent and starts a game for two people.
 */
#include "table/screens/LocalSelectBoard.h"
#include "client/menu/MenuEntry.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/model/GameInfo.h"
#include "shop/model/AdsModule.h"
#include "table/screens/GameBoard.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<LocalSelectBoard> qmlType("LocalSelectBoard");
// The entry is built while the program loads its statics, so opening the board is wrapped in a
// function that runs only when the entry is used.
static const MenuEntry menuEntry({.Name = "localGame",
                                  .Place = MenuPlace::Modes,
                                  .Order = 10,
                                  .Key = "MAIN_BOARD_LOCAL",
                                  .NoteKey = "MAIN_BOARD_LOCAL_NOTE",
                                  .Icon = "Piece301/rc",
                                  .Open = [] { LocalSelectBoard::Show(); }});

namespace {

LocalSelectBoard::AIPlayerInfo Opponent(const QString& nameKey, int avatar, int nScore, int rScore,
                                        int depth) {
    LocalSelectBoard::AIPlayerInfo player;
    // No server player: a click on the plate opens no profile.
    player.ID = -1;
    player.Name = LocalizedUtil::t(nameKey);
    player.Avatar = avatar;
    player.NScore = nScore;
    player.RScore = rScore;
    player.AiDepth = depth;
    return player;
}

} // namespace

void LocalSelectBoard::Show() {
    ModMenu::Ins->Cover({"UI/TopPanel", "UI/LocalSelectBoard"});
}

void LocalSelectBoard::Awake() {
    // The order here is the index that EnterLocal receives, so the template's buttons must keep to
    // it. The last number of each row is the search depth: 1, 3 and 5.
    aiPlayers = {Opponent(LString::LOCAL_SELECT_BOARD, 1, 0, 0, 1),
                 Opponent(LString::LOCAL_SELECT_BOARD_1, 2, 420, 1700, 3),
                 Opponent(LString::LOCAL_SELECT_BOARD_2, 3, 2400, 8000, 5)};
    // The loop stops at the shorter list, so a template with fewer plates than opponents is filled
    // as far as it goes.
    for (int i = 0; i < int(opponents.size()) && i < int(aiPlayers.size()); ++i)
        opponents[i]->SetData(aiPlayers[i]);
}

void LocalSelectBoard::OnUIShow() {
    Client::Ins->Ads->HideBanner();
}

// Coming back to this board hides the banner again, since a screen opened above it may have shown
// one.
void LocalSelectBoard::OnUIResume(bool) {
    Client::Ins->Ads->HideBanner();
}

void LocalSelectBoard::EnterLocal(const QString& num) {
    bool ok = false;
    const int index = num.toInt(&ok);
    // Text that is no number and an index outside the list are ignored: "2" opens the third
    // opponent, "3" does nothing.
    if (!ok || index < 0 || index >= int(aiPlayers.size()))
        return;
    const AIPlayerInfo& entry = aiPlayers[index];
    GameBoard::Show(Game::GameInfo::LocalAi(entry.AiDepth, entry), std::nullopt, std::nullopt);
}

void LocalSelectBoard::EnterBattle() {
    GameBoard::Show(Game::GameInfo::LocalPvp(), std::nullopt, std::nullopt);
}

} // namespace UI
