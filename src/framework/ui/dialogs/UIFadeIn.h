#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Component.h"

namespace UI {

/// Lets its screen come out of black when it is shown, and when the page above it closes.
class UIFadeIn : public Toolkit::Component, public Lumo::IUIStackBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool onlyOnResume MEMBER onlyOnResume)

public:
    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    bool onlyOnResume = false;
};

} // namespace UI
