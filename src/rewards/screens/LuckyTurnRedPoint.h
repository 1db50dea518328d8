#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Shows its dot while the wheel's red point is lit: no spin taken today.
class LuckyTurnRedPoint : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goRedPoint MEMBER goRedPoint)

public:
    void IsRedPoint(bool _isShow);

private:
    void OnEnable() override;

    QQuickItem* goRedPoint = nullptr;
};

} // namespace UI
