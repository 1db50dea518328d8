#pragma once

#include "toolkit/Component.h"

namespace Tessel::Focus {

/// Marks an item that lies between a scroll view's content and its rows, so that the rows' positions
/// are counted from its corner.
class FocusScrollViewFix : public Toolkit::Component {
    Q_OBJECT
};

/// A row of a scroll view, which a `FocusScrollViewButton` on it brings into view whole.
class FocusScrollViewItem : public Toolkit::Component {
    Q_OBJECT

public:
    /// Starts the shortest scroll that shows the row.
    void ComeIntoView();

    /// Whether the scroll goes on.
    bool IsCanMove = false;

private:
    void Glide();

    QPointF targetPos;
    Toolkit::Lifetime _glide{this};
};

} // namespace Tessel::Focus
