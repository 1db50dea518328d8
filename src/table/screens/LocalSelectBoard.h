#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "social/model/PlayerInfo.h"
#include "social/screens/PlayerIconItem.h"

#include <QQmlListProperty>

#include <array>

namespace UI {

/// Where a game on this device starts: against one of three computer opponents, or between two people.
class LocalSelectBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::PlayerIconItem> opponents READ Opponents REQUIRED)

public:
    /// A computer opponent: a player to show, and how deep it looks.
    struct AIPlayerInfo : GameClient::PlayerInfo {
        int AiDepth = 0;
    };

    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    /// The opponent's index, as the template's buttons pass it.
    Q_INVOKABLE void EnterLocal(const QString& num);
    Q_INVOKABLE void EnterBattle();

    std::array<AIPlayerInfo, 3> aiPlayers;

private:
    void Awake() override;
    QQmlListProperty<PlayerIconItem> Opponents() { return {this, &opponents}; }

    QList<PlayerIconItem*> opponents;
};

} // namespace UI
