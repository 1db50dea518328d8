#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"

namespace Tessel::UI {

/// Shows one of two layouts, by the orientation. It does nothing unless it has both.
class ScrollAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* landscapeLayout MEMBER LandscapeLayout)
    Q_PROPERTY(QQuickItem* portraitLayout MEMBER PortraitLayout)

public:
    void ApplyConfig() override;

    QQuickItem* LandscapeLayout = nullptr;
    QQuickItem* PortraitLayout = nullptr;
};

} // namespace Tessel::UI
