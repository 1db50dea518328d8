#pragma once

#include "framework/ui/stack/UIMod.h"
#include "toolkit/Singleton.h"

namespace UI {

/// The stack on which every screen of the game opens, as far as the framework knows it. The client's
/// `ModMenu` derives from it and adds what lies above this layer.
class MenuStack : public Lumo::UIMod, public Singleton<MenuStack> {
    Q_OBJECT

public:
    MenuStack() : Singleton(this) {}

    /// Refuses to close the last group, which would leave the window empty.
    void Back(bool destroy = true) override;

    /// The shared dialogs ask for the banner advert through these.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

protected:
    /// With the remote control, gives the group a focus root.
    void OnUIGroupCreated(Lumo::UIGroup* uiGroup) override;
};

} // namespace UI
