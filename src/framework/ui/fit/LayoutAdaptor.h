#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"
#include "framework/ui/fit/LayoutAdaptorConfig.h"

namespace Tessel::UI {

/// Gives the `Grid` it is written in a layout for each orientation. In any other item it does nothing.
class LayoutAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(Tessel::UI::LayoutAdaptorConfig landscapeConfig MEMBER LandscapeConfig)
    Q_PROPERTY(Tessel::UI::LayoutAdaptorConfig portraitConfig MEMBER PortraitConfig)

public:
    void ApplyConfig() override;

    LayoutAdaptorConfig LandscapeConfig;
    LayoutAdaptorConfig PortraitConfig;

private:
    void Awake() override;
};

} // namespace Tessel::UI
