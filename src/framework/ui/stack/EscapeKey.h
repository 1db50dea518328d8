#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Clicks its item when the back key is released, if the item's screen is the one in front.
class EscapeKey : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool dontRespondToEscapeKey MEMBER dontRespondToEscapeKey)

public:
    bool dontRespondToEscapeKey = false;

private:
    void OnEnable() override;
    bool IsInFront() const;
};

} // namespace UI
