#pragma once

#include "toolkit/Component.h"

#include <QPointF>

/// Keeps its item moving while it is shown.
class Move : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QPointF speed MEMBER speed)

public:
    QPointF speed; ///< units a second

private:
    void OnEnable() override;
};
