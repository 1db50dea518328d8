#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"

namespace Tessel::UI {

/// Shows `bottom` while the screen is upright and `edge` while it is on its side. Either may be left out.
class BorderAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bottom MEMBER bottom)
    Q_PROPERTY(QQuickItem* edge MEMBER edge)

public:
    void ApplyConfig() override;

    QQuickItem* bottom = nullptr;
    QQuickItem* edge = nullptr;
};

} // namespace Tessel::UI
