#pragma once

#include "framework/ui/focus/FocusItem.h"

namespace Tessel::Focus {

/// The registered items of one root, or of none.
struct FocusContainer {
    QPointer<FocusRoot> Root;
    /// In the order in which they are drawn, which for a template is the order in which it reads.
    FocusItems Items = {};

    int PriorityLevel() const { return Root ? Root->PriorityLevel : 0; }
    int RootLayer() const { return Root ? Root->RootLayer : 0; }
};

} // namespace Tessel::Focus
