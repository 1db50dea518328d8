#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"
#include "framework/ui/fit/LayoutElementConfig.h"

namespace Tessel::UI {

/// Takes its item out of the layout it is written in, in one orientation or both. Qt lays out every
/// visible child, so the item moves to the layout's parent for that time.
class LayoutElementAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(Tessel::UI::LayoutElementConfig landscapeConfig MEMBER LandscapeConfig)
    Q_PROPERTY(Tessel::UI::LayoutElementConfig portraitConfig MEMBER PortraitConfig)

public:
    void ApplyConfig() override;

    LayoutElementConfig LandscapeConfig;
    LayoutElementConfig PortraitConfig;

private:
    void ReturnTo(QQuickItem* layout);
};

} // namespace Tessel::UI
