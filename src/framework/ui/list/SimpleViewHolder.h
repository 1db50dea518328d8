#pragma once

#include "toolkit/Node.h"

#include <vector>

class ISimpleCellView;
class SimpleCellView;
class SimpleScroller;

/// The place of one cell in a list. Qt's view makes, moves and recycles holders; each keeps its cell
/// for life and hands it the row that has come its way.
class SimpleViewHolder : public Toolkit::Node {
    Q_OBJECT
    Q_MOC_INCLUDE("framework/ui/list/SimpleScroller.h")
    Q_PROPERTY(SimpleScroller* scroller MEMBER _scroller REQUIRED)
    Q_PROPERTY(int cellIndex READ CellIndex WRITE SetCellIndex)
    /// How many of the display's pixels a unit of it takes, for the picture its cell is drawn into.
    Q_PROPERTY(qreal pixelsPerUnit READ PixelsPerUnit NOTIFY pixelsPerUnitChanged)

public:
    SimpleScroller* Scroller() const { return _scroller; }
    /// The index in the list's data of the row it shows; -1 while it shows none.
    int ItemIndex() const;
    /// Its place in the view, which differs from `ItemIndex` only in a list that wraps around.
    int CellIndex() const { return _cellIndex; }
    void SetCellIndex(int cellIndex);

    /// Ends what the cell has begun, then fills it with its row or hides it for want of one.
    void Refresh();

    qreal PixelsPerUnit() const;

signals:
    void pixelsPerUnitChanged();

private:
    void Awake() override;

    SimpleScroller* _scroller = nullptr;
    int _cellIndex = -1;
    std::vector<SimpleCellView*> _cells;
    std::vector<ISimpleCellView*> _views;
};
