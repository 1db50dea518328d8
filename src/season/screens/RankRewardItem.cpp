#include "season/screens/RankRewardItem.h"

#include "client/core/Client.h"
#include "shop/screens/ShopSkinItem.h"
#include "social/model/ItemModule.h"
#include "social/screens/SkinViewDialog.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;
using GameClient::SkinType;

static const Toolkit::QmlType<RankRewardItem> qmlType("RankRewardItemBase");

/// From this score on a band has no end.
constexpr int OpenEnded = 8001;

void RankRewardItem::SetItem(const RankReward& reward) {
    rankScoreText->SetText(reward.MaxRank < OpenEnded
                               ? QString("%1-%2").arg(reward.MinRank).arg(reward.MaxRank)
                               : QString("%1+").arg(reward.MinRank));
    coinCountText->SetText(QString::number(reward.CoinCount));
    // A season whose skin the catalogue lacks gives none, and shows none.
    const bool skin = reward.SkinType != SkinType::None && (*Client::Ins->Item)[reward.SkinId()];
    skinObj->setVisible(skin);
    if (!skin)
        return;
    _type = reward.SkinType;
    _skinId = reward.SkinId();
    ShopSkinItem::SetSkinIcon(skinIcon, boardIcon, _type, _skinId);
}

void RankRewardItem::OnViewClick() {
    if (_type != SkinType::None)
        SkinViewDialog::Show(_type, _skinId);
}

} // namespace UI
