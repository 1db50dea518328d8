#pragma once

#include "toolkit/Node.h"

namespace UI {

/// One star of a `RankIcon`, grey or lit.
class RankStar : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* grayStar MEMBER grayStar REQUIRED)
    Q_PROPERTY(QQuickItem* lightStar MEMBER lightStar REQUIRED)

public:
    /// Lights the star or greys it; with `tween` it pops.
    void Show(bool show, bool tween);
    /// Shows or hides the whole star.
    void HideParent(bool show) { setVisible(show); }

private:
    QQuickItem* grayStar = nullptr;
    QQuickItem* lightStar = nullptr;
};

} // namespace UI
