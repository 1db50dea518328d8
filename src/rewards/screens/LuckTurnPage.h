#pragma once

#include "rewards/screens/BaseActivityPage.h"
#include "rewards/screens/LuckyTurnItem.h"
#include "toolkit/Lifetime.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <QEasingCurve>
#include <QQmlListProperty>

namespace UI {

/// Whether the wheel is still or turning. `Ending` is never entered.
enum class TurnState { Stop = 0, Turning = 1, Ending = 2 };

/// The wheel of the activities screen. The first spin of a day is free; later ones cost a video, or on TV
/// coins that the server charges with the spin. The server draws the slot, and the wheel stops on it.
class LuckTurnPage : public GameClient::BaseActivityPage {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goCircle MEMBER goCircle REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::LuckyTurnItem> items READ ItemList REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTime MEMBER labTime REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprTitle MEMBER sprTitle REQUIRED)
    /// The start button, which takes presses only while spins are left.
    Q_PROPERTY(Toolkit::Button* uiButtonScale MEMBER UiButtonScale REQUIRED)
    Q_PROPERTY(QQuickItem* goLight MEMBER goLight REQUIRED)
    Q_PROPERTY(QQuickItem* goNormal MEMBER goNormal REQUIRED)
    Q_PROPERTY(QQuickItem* goAd MEMBER goAd REQUIRED)
    /// The easing of a spin, one of QML's `Easing` types.
    Q_PROPERTY(int curve MEMBER curve)

public:
    /// Three turns backwards and then to the slot, in this many seconds.
    static constexpr double SpinSeconds = 3;
    static constexpr double SlotDegrees = 45;

    void RefreshUI() override;
    void SetData(bool IsLight);
    Q_INVOKABLE void OnStartClick();

    TurnState state = TurnState::Stop;

private:
    QQmlListProperty<LuckyTurnItem> ItemList() { return {this, &Items}; }
    void OnEnable() override;
    void OnDisable() override;
    void StartTurn();
    void Spin(int index);
    void Claim();
    void Stop(bool light);

    QQuickItem* goCircle = nullptr;
    QList<LuckyTurnItem*> Items;
    Toolkit::Label* labTime = nullptr;
    Toolkit::Image* sprTitle = nullptr;
    Toolkit::Button* UiButtonScale = nullptr;
    QQuickItem* goLight = nullptr;
    QQuickItem* goNormal = nullptr;
    QQuickItem* goAd = nullptr;
    int curve = QEasingCurve::OutCubic;
    /// The spin under way: it ends when the page is hidden.
    Toolkit::Lifetime _spin{this};
};

} // namespace UI
