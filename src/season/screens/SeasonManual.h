#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "season/screens/RankRewardItem.h"

#include <QQmlListProperty>

namespace UI {

/// The season's guide: how a season goes, and what each band of scores earns at its end.
class SeasonManual : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::RankRewardItem> rewardItems READ RewardItems)

public:
    static void Show();
    void OnUIShow() override;

private:
    QQmlListProperty<RankRewardItem> RewardItems() { return {this, &rewardItems}; }

    QList<RankRewardItem*> rewardItems;
};

} // namespace UI
