/*
 * Shows rows through a line model that knows nothing but a count: a line carries `_lanes` cells,
 * and `ItemIndexOf` leads from a cell to its row. `SetRows` stores the rows, lays out the cells
 * and sets the starting position. The scroll methods turn a row or a fraction into a position
 * between 0 and `LastPosition`, and stop any glide or flick first, which would otherwise go on
 * moving the view.
 */
#include "framework/ui/list/SimpleScroller.h"

#include "toolkit/Sequence.h"
#include "toolkit/Stage.h"

static const Toolkit::QmlType<SimpleScroller> qmlType("SimpleScrollerBase");

namespace {

/// A list that wraps around repeats its rows over about this many cells and starts in their middle.
constexpr int loopedCells = 10000;

} // namespace

void SimpleScroller::LineCount::Reset(int count) {
    beginResetModel();
    _count = count;
    endResetModel();
}

void SimpleScroller::SetRows(Rows rows) {
    ClearActive();
    _data = std::move(rows);

    // 30 rows make 333 laps, or 9990 cells, starting at cell 166 * 30 = 4980. 4000 rows still get
    // 3 laps, so there is a whole lap on either side of the start.
    const int laps = _loopItems && Count() > 0 ? std::max(3, loopedCells / Count()) : 1;
    ShowCells(Count() * laps, Count() * (laps / 2));
}

void SimpleScroller::ShowCells(int count, int firstInView) {
    _cellCount = count;
    // Rounds up, so that 10 cells in 3 lanes get 4 lines, the last one partly filled.
    _lines.Reset((count + _lanes - 1) / _lanes);
    // The view would otherwise wait for the next frame to be drawn.
    QMetaObject::invokeMethod(_view, "forceLayout");
    const int firstLine = firstInView / _lanes;
    SetPosition(std::min(firstLine * LineLength(), LastPosition()));
}

int SimpleScroller::ItemIndexOf(int cellIndex) const {
    // The range test also guards the division: an empty list has no valid cell, so it answers -1
    // before taking a remainder by 0.
    return cellIndex >= 0 && cellIndex < _cellCount ? cellIndex % Count() : -1;
}

void SimpleScroller::TakeRowsFrom(SimpleScroller& other) {
    // `FirstCellInView` needs at least one cell, because its upper bound is `_cellCount - 1`.
    if (other._cellCount > 0) {
        SetRows(other._data);
        ScrollTo(other.ItemIndexOf(other.FirstCellInView()));
    } else {
        ClearActive();
        _data = other._data;
    }
    other.ClearActive();
}

void SimpleScroller::ClearActive() {
    StopMovement();
    // Qt frees the cells later, but their work has to end now.
    _cellCount = 0;
    Refresh();
    _lines.Reset(0);
}

void SimpleScroller::Refresh() {
    for (SimpleViewHolder* holder : Toolkit::GetComponentsInChildren<SimpleViewHolder>(_view)) {
        // A cell may contain a list of its own, whose holders are found here too but belong to
        // another scroller.
        if (holder->Scroller() == this)
            holder->Refresh();
    }
}

void SimpleScroller::ScrollTo(int index, qreal offset, qreal pivot) {
    StopMovement();
    SetPosition(PositionFor(index, offset, pivot));
}

void SimpleScroller::SmoothScrollTo(int index, double seconds, qreal offset, qreal pivot) {
    StopMovement();
    Toolkit::Sequence(_glide).Tween(Position(), PositionFor(index, offset, pivot), seconds,
                                    [this](double position) { SetPosition(position); });
}

void SimpleScroller::ScrollToEnd() {
    StopMovement();
    QMetaObject::invokeMethod(_view, "positionViewAtEnd");
    // The cells that come into view there take the height of their rows, which moves the end.
    QMetaObject::invokeMethod(_view, "forceLayout");
    QMetaObject::invokeMethod(_view, "positionViewAtEnd");
}

void SimpleScroller::ScrollToFraction(qreal fraction) {
    StopMovement();
    SetPosition(std::clamp(fraction, 0.0, 1.0) * LastPosition());
}

void SimpleScroller::StopMovement() {
    _glide.End();
    QMetaObject::invokeMethod(_view, "cancelFlick");
}

void SimpleScroller::SetHorizontal(bool horizontal) {
    if (std::exchange(_horizontal, horizontal) != horizontal)
        emit layoutChanged();
}

void SimpleScroller::SetLanes(int lanes) {
    lanes = std::max(1, lanes);
    if (lanes == _lanes)
        return;
    if (_cellCount == 0) {
        _lanes = lanes;
        emit layoutChanged();
        return;
    }

    const int cellCount = _cellCount;
    const int firstInView = FirstCellInView();
    ClearActive();
    // The count is 0 now, so this call takes the branch above and returns. `ClearActive` leaves
    // `_data` alone, so the same number of cells can be shown again.
    SetLanes(lanes);
    ShowCells(cellCount, firstInView);
}

void SimpleScroller::SetLoopItems(bool loop) {
    if (std::exchange(_loopItems, loop) != loop)
        emit layoutChanged();
}

int SimpleScroller::FirstCellInView() const {
    return std::clamp(qRound(Position() / LineLength()) * _lanes, 0, _cellCount - 1);
}

qreal SimpleScroller::Position() const {
    // The origin of a Qt view can shift as its cells are laid out; subtracting it keeps 0 at the
    // start of the list.
    return AlongAxis("contentX", "contentY") - AlongAxis("originX", "originY");
}

void SimpleScroller::SetPosition(qreal position) {
    // On whole pixels, where cells are copied rather than filtered, and sharp.
    const qreal pixels = Toolkit::Stage::PixelsPerUnitOf(*_view);
    // At 1.5 pixels per unit, 10.5 becomes 15.75 pixels, is rounded to 16 and ends as about 10.67
    // units.
    position = std::round(position * pixels) / pixels;
    _view->setProperty(_horizontal ? "contentX" : "contentY", AlongAxis("originX", "originY") + position);
}

qreal SimpleScroller::PositionFor(int index, qreal offset, qreal pivot) const {
    if (_cellCount > Count()) {
        // Of the cells that show this row, take the nearest.
        const qreal cellInView = (Position() + offset * ViewLength()) / LineLength() * _lanes;
        // With 30 rows in one lane and cell 4990 in view, row 5 is 166 laps away, which gives cell
        // 4985 and not a scroll back to the start.
        index += qRound((cellInView - index) / Count()) * Count();
    }
    const int line = index / _lanes;
    return std::clamp((line + pivot) * LineLength() - offset * ViewLength(), 0.0, LastPosition());
}

qreal SimpleScroller::LastPosition() const {
    return std::max(0.0, _lines.rowCount() * LineLength() - ViewLength());
}

qreal SimpleScroller::AlongAxis(const char* whenHorizontal, const char* whenVertical) const {
    return _view->property(_horizontal ? whenHorizontal : whenVertical).toReal();
}
