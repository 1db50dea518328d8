#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

class Notice;

/// The remote's way into the carousel: on TV, the button that it sits on performs the page in front.
/// Elsewhere the template hides the button, since fingers tap the pages themselves.
class ActivityClickOnTV : public Toolkit::Component, public Toolkit::IPointerClickHandler {
    Q_OBJECT
    Q_MOC_INCLUDE("rewards/screens/Notice.h")
    Q_PROPERTY(UI::Notice* notice MEMBER notice REQUIRED)

public:
    void OnClick();
    void OnPointerClick() override { OnClick(); }

private:
    Notice* notice = nullptr;
};

} // namespace UI
