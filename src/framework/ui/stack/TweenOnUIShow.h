#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Component.h"

namespace UI {

/// Plays the animations written beside it, in a screen's root, whenever the screen is shown.
class TweenOnUIShow : public Toolkit::Component, public Lumo::IUIStackBehaviour {
    Q_OBJECT

public:
    void OnUIShow() override;
};

} // namespace UI
