#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Shows its dot while a time gift can be taken.
class TimeBoxRedPoint : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goRedPoint MEMBER goRedPoint)

private:
    void OnEnable() override;

    QQuickItem* goRedPoint = nullptr;
};

} // namespace UI
