#include "social/screens/PlayerIconItem.h"

#include "client/core/Defines.h"
#include "framework/text/LString.h"
#include "framework/ui/media/AvatarManager.h"

namespace UI {

namespace Defines = GameClient::Defines;

static const Toolkit::QmlType<PlayerIconItem> qmlType("PlayerIconItemBase");

namespace {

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

void PlayerIconItem::SetDataBasic(const GameClient::PlayerInfo& player) {
    PlayerInfo = player;
    nickname->SetText(player.Name);
    AvatarManager::SetAvatarForImage(avatar, player.Avatar, showMineInfo);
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
