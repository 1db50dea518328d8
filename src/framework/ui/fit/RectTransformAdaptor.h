#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"
#include "framework/ui/fit/RectTransformAdaptConfig.h"

namespace Tessel::UI {

/// Gives its item a place, size, turn and scale for each orientation. The item must have no anchors.
class RectTransformAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(Tessel::UI::RectTransformAdaptConfig landscapeConfig MEMBER LandscapeConfig)
    Q_PROPERTY(Tessel::UI::RectTransformAdaptConfig portraitConfig MEMBER PortraitConfig)

public:
    void ApplyConfig() override;

    RectTransformAdaptConfig LandscapeConfig;
    RectTransformAdaptConfig PortraitConfig;

private:
    void Awake() override;
};

} // namespace Tessel::UI
