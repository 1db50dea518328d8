#pragma once

#include "toolkit/Component.h"

namespace Tessel::Focus {

/// Makes the focus items below its item one set, which the arrows do not leave. Every screen group has
/// one; a template adds its own for a pop-up menu or the like.
class FocusRoot : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(int priorityLevel MEMBER PriorityLevel)
    Q_PROPERTY(int rootLayer MEMBER RootLayer)

public:
    /// The highest one has the focus; among equals, the newest.
    int PriorityLevel = 0;
    /// The arrows pass between roots of the same layer, unless it is 0.
    int RootLayer = 0;

private:
    void OnEnable() override;
};

} // namespace Tessel::Focus
