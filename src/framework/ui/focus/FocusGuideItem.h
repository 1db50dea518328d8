#pragma once

#include "framework/ui/focus/FocusItem.h"

namespace Tessel::Focus {

/// A focus item of a guided step: it hears that it has the focus even while clicks are switched off.
class FocusGuideItem : public FocusItem {
    Q_OBJECT

public:
    void OnFocused() override;
};

} // namespace Tessel::Focus
