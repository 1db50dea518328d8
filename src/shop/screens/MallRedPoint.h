#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Lights its dot while free coins or free bamboo can be had; never on TV, which gives nothing free.
class MallRedPoint : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goRedPoint MEMBER goRedPoint REQUIRED)

private:
    void OnEnable() override;

    QQuickItem* goRedPoint = nullptr;
};

} // namespace UI
