#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "framework/ui/list/SimpleViewHolder.h"

#include <QAbstractListModel>

/// A list or grid of rows of which only the visible ones have a cell. Qt's list view does the scrolling
/// and the recycling; the control of the same name shows how a template gives it its cell.
class SimpleScroller : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* view MEMBER _view REQUIRED)
    Q_PROPERTY(QAbstractItemModel* model READ Model CONSTANT)
    Q_PROPERTY(bool horizontal MEMBER _horizontal WRITE SetHorizontal NOTIFY layoutChanged)
    Q_PROPERTY(int lanes MEMBER _lanes WRITE SetLanes NOTIFY layoutChanged)
    Q_PROPERTY(bool loopItems MEMBER _loopItems WRITE SetLoopItems NOTIFY layoutChanged)

public:
    using Rows = std::vector<std::any>;

    /// Shows a copy of any container of the cells' row type, from its first row.
    template <class Container>
    void SetDatas(const Container& datas) {
        SetRows(Rows(std::begin(datas), std::end(datas)));
    }

    const Rows& Data() const { return _data; }
    int Count() const { return int(_data.size()); }
    /// The index in `Data` of the row that belongs at a place of the view, or -1.
    int ItemIndexOf(int cellIndex) const;

    /// Shows what `other` shows, which is left cleared.
    void TakeRowsFrom(SimpleScroller& other);
    /// Empties the view but keeps `Data`.
    void ClearActive();
    /// Fills the visible cells again, where they stand: for rows that point at something that changed.
    void Refresh();

    /// Puts the point `pivot` of the row (0 its start, 1 its end) at the point `offset` of the view, or
    /// as near as the ends of the list allow.
    void ScrollTo(int index, qreal offset = 0, qreal pivot = 0);
    void SmoothScrollTo(int index, double seconds, qreal offset = 0, qreal pivot = 0);
    /// Shows the last row at the end of the view, also in a view whose rows differ in length.
    void ScrollToEnd();
    void StopMovement();

    void SetHorizontal(bool horizontal);
    /// How many cells stand side by side. The row at the start of the view stays there.
    void SetLanes(int lanes);
    /// Whether the first row follows the last again. It takes effect at the next `SetDatas`.
    void SetLoopItems(bool loop);

signals:
    void layoutChanged();

protected:
    /// Scrolls to a fraction of the way: 0 is the start of the list, 1 its end.
    void ScrollToFraction(qreal fraction);

private:
    /// All that the view needs to know of the rows: how many lines of cells there are.
    class LineCount : public QAbstractListModel {
    public:
        int rowCount(const QModelIndex& = {}) const override { return _count; }
        QVariant data(const QModelIndex&, int) const override { return {}; }
        void Reset(int count);

    private:
        int _count = 0;
    };

    QAbstractItemModel* Model() { return &_lines; }
    void SetRows(Rows rows);
    void ShowCells(int count, int firstInView);
    /// Only while there are cells.
    int FirstCellInView() const;

    // Distances along the axis of scrolling, counted from the first cell.
    qreal Position() const;
    void SetPosition(qreal position);
    qreal PositionFor(int index, qreal offset, qreal pivot) const;
    qreal LastPosition() const;
    qreal LineLength() const { return _view->property("lineLength").toReal(); }
    qreal ViewLength() const { return AlongAxis("width", "height"); }
    qreal AlongAxis(const char* whenHorizontal, const char* whenVertical) const;

    QQuickItem* _view = nullptr;
    bool _horizontal = false;
    int _lanes = 1;
    bool _loopItems = false;
    Rows _data;
    int _cellCount = 0;
    LineCount _lines;
    Toolkit::Lifetime _glide{this};
};
