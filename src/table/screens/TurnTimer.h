#pragma once

#include "toolkit/Node.h"

namespace UI {

/// The ring around the plate of the player to move: how much of the move's time is left.
class TurnTimer : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(qreal fill READ Fill NOTIFY changed)
    Q_PROPERTY(bool red READ IsRed NOTIFY changed)

public:
    /// `t` of the time is left; red when little is.
    void Set(float t, bool isRed);

    qreal Fill() const { return _fill; }
    bool IsRed() const { return _red; }

signals:
    void changed();

private:
    qreal _fill = 1;
    bool _red = false;
};

} // namespace UI
