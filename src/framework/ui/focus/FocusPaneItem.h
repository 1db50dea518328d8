#pragma once

#include "framework/ui/focus/FocusControlItem.h"
#include "toolkit/ScrollView.h"

namespace Tessel::Focus {

/// The focus item of a scroll view that holds nothing but text: up and down page through it, and leave
/// it at its ends. It stands back while all fits, or where there is a control inside.
class FocusPaneItem : public FocusControlItem {
    Q_OBJECT

public:
    bool IsActive() const override;
    FocusItem* Get(FocusDirType dir, const FocusItems& candidates) override;

private:
    Toolkit::ScrollView View() const { return Toolkit::ScrollView(Item()); }
};

} // namespace Tessel::Focus
