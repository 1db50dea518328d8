#pragma once

#include "framework/ui/focus/FocusItem.h"

namespace Tessel::Focus {

/// The focus item of the themed controls, which has to suit every screen untuned. Controls differ too
/// much in size for their middles alone to tell which comes next, so it goes by their edges first and
/// leaves only the nearest row or column to the search. It also scrolls itself into view, and keeps the
/// finger off its caption.
class FocusControlItem : public FocusItem {
    Q_OBJECT

public:
    FocusControlItem();

    void OnFocused() override;
    QPointF GetFocusPos(bool ignorePos) const override;

protected:
    FocusItem* Seek(FocusDirType dir, const FocusItems& candidates) override;
    /// Whether a focus item inside its item can take the focus.
    bool HoldsActiveItem() const;

private:
    void GlideIntoView();
};

} // namespace Tessel::Focus
