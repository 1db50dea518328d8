/*
 * Tells a cell the index of its row and its place in the view, both -1 when it is filled without a
 * holder.
 */
#include "framework/ui/list/single_axis/SimpleScroller.h"

namespace SingleAxis {

static const Toolkit::QmlType<SimpleScroller> qmlType("SingleAxisScrollerBase");

void SimpleCellView::UpdateCell(SimpleViewHolder* holder, const std::any& data) {
    SetData(data, holder ? holder->ItemIndex() : -1, holder ? holder->CellIndex() : -1);
}

} // namespace SingleAxis
