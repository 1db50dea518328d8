#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Shows its item only in the TV edition.
class FingerTV : public Toolkit::Component {
    Q_OBJECT

    void Awake() override;
};

} // namespace UI
