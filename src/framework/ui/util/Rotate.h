#pragma once

#include "toolkit/Component.h"

/// Keeps its item turning while it is shown.
class Rotate : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(qreal eulerAngle MEMBER eulerAngle)

public:
    qreal eulerAngle = 0; ///< degrees a second, clockwise

private:
    void OnEnable() override;
};
