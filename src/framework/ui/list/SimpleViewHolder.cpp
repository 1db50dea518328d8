#include "framework/ui/list/SimpleViewHolder.h"

#include "framework/ui/list/SimpleScroller.h"
#include "toolkit/Guard.h"

static const Toolkit::QmlType<SimpleViewHolder> qmlType("SimpleViewHolder");

int SimpleViewHolder::ItemIndex() const {
    return _scroller->ItemIndexOf(_cellIndex);
}

void SimpleViewHolder::SetCellIndex(int cellIndex) {
    if (std::exchange(_cellIndex, cellIndex) != cellIndex && isComponentComplete())
        Refresh();
}

void SimpleViewHolder::Refresh() {
    for (SimpleCellView* cell : Toolkit::GetComponentsInChildren<SimpleCellView>(this))
        cell->EndOwnedWork();

    // Qt merely stops drawing a pooled item, which could then still take the remote's focus.
    setVisible(ItemIndex() >= 0);
    if (ItemIndex() < 0)
        return;

    // A copy, since a cell may give the list new rows while it is being filled.
    const std::any row = _scroller->Data()[ItemIndex()];
    for (ISimpleCellView* view : Toolkit::GetComponentsInChildren<ISimpleCellView>(this))
        Toolkit::Guard([&] { view->UpdateCell(this, row); });
}
