#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/TabBtn.h"
#include "stall/model/StallDeskInfo.h"

namespace UI {

/// The desk master's first choice before a game: the stake, which the coins he holds must cover.
class StallStakeDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> stakes READ Stakes REQUIRED)

public:
    static void show(std::shared_ptr<GameClient::StallDeskInfo> info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallDeskInfo> info);
    void OnCoinClick(bool isOn, const QString& arg);
    Q_INVOKABLE void OnStartStakeClick();

    std::shared_ptr<GameClient::StallDeskInfo> info;
    /// The stake chosen, in coins.
    int Num = 0;

private:
    QQmlListProperty<TabBtn> Stakes() { return {this, &stakes}; }

    QList<TabBtn*> stakes;
};

} // namespace UI
