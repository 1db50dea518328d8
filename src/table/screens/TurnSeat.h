#pragma once

#include "toolkit/Node.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The far seat of two players on one device, who have no plate of their own: the side's name, framed
/// while it is that side's move.
class TurnSeat : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* sideName MEMBER sideName REQUIRED)
    Q_PROPERTY(QQuickItem* turnMark MEMBER turnMark REQUIRED)

private:
    void Awake() override;
    void Update();

    Toolkit::Label* sideName = nullptr;
    QQuickItem* turnMark = nullptr;
};

} // namespace UI
