#pragma once

#include "framework/ui/stack/EscapeKey.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

/// Makes a click on its item, or the back key, close the top group.
class MenuBackBtn : public EscapeKey, public Toolkit::IPointerClickHandler {
    Q_OBJECT
    // QML keeps the name "destroy" for itself.
    Q_PROPERTY(bool destroyScreen MEMBER destroy)

public:
    void OnPointerClick() override;

    bool destroy = true;
};

} // namespace UI
