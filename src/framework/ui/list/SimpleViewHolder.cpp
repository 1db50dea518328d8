#include "framework/ui/list/SimpleViewHolder.h"

#include "framework/ui/list/SimpleScroller.h"
#include "toolkit/Guard.h"
#include "toolkit/Stage.h"

static const Toolkit::QmlType<SimpleViewHolder> qmlType("SimpleViewHolder");

void SimpleViewHolder::Awake() {
    // Only in the window does it take the scale of the items around it.
    connect(this, &SimpleViewHolder::windowChanged, this, &SimpleViewHolder::pixelsPerUnitChanged);
    connect(Toolkit::Stage::Ins, &Toolkit::Stage::pixelsPerUnitChanged, this,
            &SimpleViewHolder::pixelsPerUnitChanged);
    emit pixelsPerUnitChanged();
    Refresh();
}

qreal SimpleViewHolder::PixelsPerUnit() const {
    return Toolkit::Stage::PixelsPerUnitOf(*this);
}

int SimpleViewHolder::ItemIndex() const {
    return _scroller->ItemIndexOf(_cellIndex);
}

void SimpleViewHolder::SetCellIndex(int cellIndex) {
    if (std::exchange(_cellIndex, cellIndex) != cellIndex && isComponentComplete())
        Refresh();
}

void SimpleViewHolder::Refresh() {
    // A cell's tree is made once, with the holder, so the views in it are looked for until it is there.
    if (_cells.empty()) {
        _cells = Toolkit::GetComponentsInChildren<SimpleCellView>(this);
        _views = Toolkit::GetComponentsInChildren<ISimpleCellView>(this);
    }
    for (SimpleCellView* cell : _cells)
        cell->EndOwnedWork();

    // Qt merely stops drawing a pooled item, which could then still take the remote's focus.
    setVisible(ItemIndex() >= 0);
    if (ItemIndex() < 0)
        return;

    // A copy, since a cell may give the list new rows while it is being filled.
    const std::any row = _scroller->Data()[ItemIndex()];
    for (ISimpleCellView* view : _views)
        Toolkit::Guard([&] { view->UpdateCell(this, row); });
}
