#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Clicks its item when the back key is released, if the item's screen is the one in front.
/// With the remote control it leaves that to a cancel item, which it adds.
class EscapeKey : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool dontRespondToEscapeKey MEMBER dontRespondToEscapeKey)

public:
    bool dontRespondToEscapeKey = false;

private:
    void Awake() override;
    void OnEnable() override;
    bool IsInFront() const;
};

} // namespace UI
