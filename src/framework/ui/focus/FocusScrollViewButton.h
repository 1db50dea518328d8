#pragma once

#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusScrollViewItem.h"

namespace Tessel::Focus {

/// A focus item on a row of a scroll view. It brings its row into view, and prefers the buttons straight
/// ahead on the other rows to anything nearer.
class FocusScrollViewButton : public FocusItem {
    Q_OBJECT

public:
    void FindRoot() override;
    void OnFocused() override;
    void OnLostFocuse() override;

private:
    double MinAlignment() const override { return 0.45; }
    double StraightBonus(const FocusItem& candidate, double closeness) const override;
    /// The item that holds its row. Null, with an error in the log, if it has no row.
    QQuickItem* RowParent() const;

    QPointer<FocusScrollViewItem> mItem;
};

} // namespace Tessel::Focus
