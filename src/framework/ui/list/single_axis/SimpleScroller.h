#pragma once

#include "framework/ui/list/SimpleScroller.h"

/// The list for cells that want to know their place, and for reloading without losing one's own.
namespace SingleAxis {

/// A cell that is told the index of its row and its place in the view.
class SimpleCellView : public ::SimpleCellView {
    Q_OBJECT

public:
    virtual void SetData([[maybe_unused]] const std::any& data, [[maybe_unused]] int dataIndex,
                         [[maybe_unused]] int cellIndex) {}

private:
    void UpdateCell(SimpleViewHolder* holder, const std::any& data) final;
};

/// One row or column of cells, each as long as the template. Its control is `SingleAxisScroller`.
class SimpleScroller : public ::SimpleScroller {
    Q_OBJECT

public:
    /// Shows the rows scrolled by `scrollPositionFactor`: 0 is the start of the list, 1 its end.
    template <class Container>
    void SetDatas(const Container& datas, qreal scrollPositionFactor) {
        ::SimpleScroller::SetDatas(datas);
        ScrollToFraction(scrollPositionFactor);
    }

    const Rows& Datas() const { return Data(); }
};

} // namespace SingleAxis
