#include "framework/ui/focus/FocusVantoItem.h"

#include "framework/ui/list/SimpleScroller.h"
#include "toolkit/FrameLoop.h"

static const Toolkit::QmlType<FocusVantoItem> qmlType("FocusVantoItem");

void FocusVantoItem::UpdateCell(SimpleViewHolder* holder, const std::any&) {
    scroller = holder ? holder->Scroller() : nullptr;
    index = holder ? holder->ItemIndex() : -1;
}

void FocusVantoItem::OnFocused() {
    ScrollToMiddle();
    // A list that is still being laid out has other measures a frame later.
    Toolkit::NextFrame({WhileFocused(), [this] { ScrollToMiddle(); }});
}

void FocusVantoItem::ScrollToMiddle() {
    if (scroller)
        scroller->SmoothScrollTo(index, 0.15, 0.5, 0.5);
}
