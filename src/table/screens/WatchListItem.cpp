/*
 * Fills one row of the list of live desks from the server's JSON and starts watching that desk
 * when pressed. Fill keeps the desk's id and mode, which OnClick later passes to
 * WatchBoard::EnterWatch.
 */
#include "table/screens/WatchListItem.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/Log.h"

namespace UI {

using GameClient::Client;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<WatchListItem> qmlType("WatchListItem");

int WatchListItem::MinutesPlayed(qint64 seconds) {
    // Adding 59 rounds the division up: 60 seconds give 1 minute, 61 give 2. Zero or less gives 0.
    return seconds <= 0 ? 0 : int((seconds + 59) / 60);
}

QString WatchListItem::ModeTitle(Game::OnlineGameMode mode) {
    // The mode is cast from a server number and may lie outside the enum, so anything not between
    // Rank and Friend gets the general online title instead of a text key built from its number.
    if (mode < Game::OnlineGameMode::Rank || mode > Game::OnlineGameMode::Friend)
        return LocalizedUtil::t(LString::GAME_BOARD_TITLE_ONLINE);
    return LocalizedUtil::t(QString("ONLINE_SELECT_BOARD_FILTER_%1").arg(int(mode)));
}

void WatchListItem::Fill(const JObject& row) {
    modeFilter = Game::OnlineGameMode(row["mode"].OptInt());
    id = row["id"].OptInt();
    watchLabel->SetText(LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA, row["watcher"].OptInt()));
    turnLabel->SetText(LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_1, row["steps"].OptInt()));
    timeLabel->SetText(
        LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_2, MinutesPlayed(row["playTime"].OptLong())));
    if (modeLabel)
        modeLabel->SetText(ModeTitle(modeFilter));
    const JArray players = row["players"].OptArray();
    // Goes by the icons, not the players: surplus players are ignored, and an icon without a valid
    // entry is hidden. This also clears a reused row, so with two icons and one player the second
    // disappears.
    for (int i = 0; i < int(playerList.size()); ++i) {
        const std::optional<JObject> player = i < players.Count() ? players[i].GetObject() : std::nullopt;
        playerList[i]->setVisible(player.has_value());
        if (player)
            playerList[i]->SetData(GameClient::PlayerInfo(*player));
    }
}

void WatchListItem::OnClick() {
    WatchBoard::EnterWatch(id, modeFilter);
}

} // namespace UI
