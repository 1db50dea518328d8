#pragma once

#include "toolkit/Component.h"

namespace Tessel::UI {

/// A note in a template that its item, alone or with all below it, is not to be adapted. Nothing acts on it.
class AdaptorMask : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool maskSingle MEMBER MaskSingle)
    Q_PROPERTY(bool maskTotal MEMBER MaskTotal)

public:
    bool MaskSingle = false;
    bool MaskTotal = false;
};

} // namespace Tessel::UI
