#pragma once

#include "framework/json/Json.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "social/model/ItemType.h"
#include "toolkit/widgets/Label.h"

namespace UI {

class PlayerIconItem;

/// The bar at the top of the main menu and of most other boards: who is playing, and what they own.
/// A board opens it together with its own template, as "UI/TopPanel".
class TopPanel : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_MOC_INCLUDE("social/screens/PlayerIconItem.h")
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinCountText MEMBER coinCountText REQUIRED)
    Q_PROPERTY(Toolkit::Label* bambooCountText MEMBER bambooCountText)
    Q_PROPERTY(QQuickItem* coinNode MEMBER coinNode)
    Q_PROPERTY(QQuickItem* redPoint MEMBER redPoint)

public:
    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    /// Whether a feature opens something from the counter of this name.
    Q_INVOKABLE static bool IsPurseButton(const QString& name);
    Q_INVOKABLE void OnPurseClick(const QString& name);

    /// Pays for a rewarded video, if the answer says that it was watched.
    void VideoPlayFinish(const JObject& answer);

    /// Where coins that are won fly to.
    QQuickItem* coinNode = nullptr;

private:
    void OnDisable() override;

    void ShowPlayer();
    void OnCoinChanged() { Count(coinCountText, GameClient::ItemType::Coin); }
    void OnBambooChanged() { Count(bambooCountText, GameClient::ItemType::Bamboo); }
    /// Shows the amount, with a pop if it is news.
    void Count(Toolkit::Label* counter, GameClient::ItemType currency);

    PlayerIconItem* player = nullptr;
    Toolkit::Label* coinCountText = nullptr;
    Toolkit::Label* bambooCountText = nullptr;
    /// For unread feedback.
    QQuickItem* redPoint = nullptr;
};

} // namespace UI
