#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Shows one of the main menu's two layouts. It goes by the shape of the window rather than by the edition:
/// a television is always on its side, and a desktop's window can be turned at any time.
class MainBroadAdaptor : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* portrait MEMBER portrait REQUIRED)
    Q_PROPERTY(QQuickItem* landscape MEMBER landscape REQUIRED)

    void Awake() override;
    void Apply();

    QQuickItem* portrait = nullptr;
    QQuickItem* landscape = nullptr;
};

} // namespace UI
