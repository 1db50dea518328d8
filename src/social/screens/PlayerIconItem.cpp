/*
 * Shows a player's avatar, name and, where the template has the labels, rank or online status.
 * SetData and SetDataShowStatus both go through SetDataBasic, which stores the player that a later
 * tap opens.
 */
#include "social/screens/PlayerIconItem.h"

#include "client/core/Defines.h"
#include "client/net/ConnectDialog.h"
#include "framework/text/LString.h"
#include "framework/ui/media/AvatarManager.h"
#include "social/model/PlayerModule.h"
#include "social/screens/UserInfoDialog.h"

namespace UI {

namespace Defines = GameClient::Defines;

static const Toolkit::QmlType<PlayerIconItem> qmlType("PlayerIconItemBase");

namespace {

// The first score that is present wins, even if it is 0. Without a ranked score, a normal one of
// 1200 is named and the season's is not looked at. With none, the empty text clears the label.
QString RankNameOf(const GameClient::PlayerInfo& player) {
    if (player.RScore)
        return Defines::GetRankNameByScore(*player.RScore);
    if (player.NScore)
        return Defines::GetScoreNameByScore(*player.NScore);
    if (player.SScore)
        return Defines::GetSeasonRankNameByScore(*player.SScore);
    return {};
}

} // namespace

// Tappable is computed from both properties and the stored player, so each change is passed on;
// SetDataBasic reports the player's part.
PlayerIconItem::PlayerIconItem() {
    connect(this, &PlayerIconItem::showMineInfoChanged, this, &PlayerIconItem::tappableChanged);
    connect(this, &PlayerIconItem::canClickChanged, this, &PlayerIconItem::tappableChanged);
}

void PlayerIconItem::SetDataBasic(const GameClient::PlayerInfo& player) {
    PlayerInfo = player;
    nickname->SetText(player.Name);
    // showMineInfo is read at this moment, so it has to be set before the data; changing it later
    // does not load the avatar again.
    AvatarManager::SetAvatarForImage(avatar, player.Avatar, showMineInfo);
    emit tappableChanged();
}

bool PlayerIconItem::Tappable() const {
    // Robots and empty seats are numbered 0 and below.
    return canClick && (showMineInfo || (PlayerInfo && PlayerInfo->ID > 0));
}

void PlayerIconItem::OnClick() {
    // Beyond this check, PlayerInfo is sure to hold a value unless showMineInfo is set, which the
    // last line depends on.
    if (!Tappable())
        return;
    if (showMineInfo) {
        // The callback reads Me when it runs, so the card shows the player's data of that moment
        // and not of the tap.
        ConnectDialog::Show({GameClient::Client::Ins->Player,
                             [] { UserInfoDialog::Show(GameClient::Client::Ins->Player->Me); }});
        return;
    }
    UserInfoDialog::Show(*PlayerInfo);
}

void PlayerIconItem::SetData(const GameClient::PlayerInfo& player) {
    SetDataBasic(player);
    if (rankName)
        rankName->SetText(RankNameOf(player));
}

void PlayerIconItem::SetDataShowStatus(const GameClient::FullPlayerInfo& player) {
    SetDataBasic(player);
    if (statusLabel) {
        statusLabel->SetText(LocalizedUtil::t(player.Status
                                                  ? LString::PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS
                                                  : LString::PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1));
    }
}

} // namespace UI
