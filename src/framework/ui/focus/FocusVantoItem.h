#pragma once

#include "framework/ui/focus/FocusControlItem.h"
#include "framework/ui/list/SimpleCellView.h"

class SimpleScroller;

/// The focus item that every cell of a list has, so that rows which are only read can be scrolled
/// through as well. It stands back where the cell has a control to take the focus.
class FocusVantoItem : public Tessel::Focus::FocusControlItem, public ISimpleCellView {
    Q_OBJECT

public:
    void UpdateCell(SimpleViewHolder* holder, const std::any& data) override;
    bool IsActive() const override { return FocusControlItem::IsActive() && !HoldsActiveItem(); }
    void OnFocused() override;

private:
    void ScrollToMiddle();

    int index = -1;
    SimpleScroller* scroller = nullptr;
};
