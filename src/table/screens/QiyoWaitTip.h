#pragma once

#include "toolkit/Node.h"

namespace UI {

/// The table's own sign that a move is on its way to the server. It fades in at once, but shows its
/// visible part only when the answer takes longer than a second.
class QiyoWaitTip : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER CanvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* tip MEMBER Tip REQUIRED)

public:
    void Show();
    void Hide();

    QQuickItem* CanvasGroup = nullptr;
    QQuickItem* Tip = nullptr;

private:
    void OnDisable() override;
};

} // namespace UI
