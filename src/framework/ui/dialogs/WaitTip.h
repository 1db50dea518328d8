#pragma once

#include "toolkit/Node.h"
#include "toolkit/Singleton.h"

namespace UI {

/// The spinner that blocks the screen while the player has to wait.
class WaitTip : public Toolkit::Node, public Singleton<WaitTip> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER CanvasGroup REQUIRED)

public:
    WaitTip() : Singleton(this) {}

    /// With `autoCloseWaitTip` it hides by itself after three seconds, whatever later calls ask for.
    static void Show(bool autoCloseWaitTip = true);
    static void Hide();

private:
    void Awake() override { Hide(); }

    QQuickItem* CanvasGroup = nullptr;
};

} // namespace UI
