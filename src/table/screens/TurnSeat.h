#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The far seat of two players on one device, who have no plate of their own: the side's name, framed
/// while it is that side's move. It stands only in such a game, and only where no plate does: a table that
/// goes on to another kind of game hides it.
class TurnSeat : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* sideName MEMBER sideName REQUIRED)
    Q_PROPERTY(QQuickItem* turnMark MEMBER turnMark REQUIRED)
    /// The plate whose place the seat takes.
    Q_PROPERTY(QQuickItem* plate MEMBER plate REQUIRED)
    /// The far side: 0 red, 1 black.
    Q_PROPERTY(int side READ Side NOTIFY sideChanged)

public:
    int Side() const { return _side; }

signals:
    void sideChanged();

private:
    void Awake() override;
    void Update();

    Toolkit::Label* sideName = nullptr;
    QQuickItem* turnMark = nullptr;
    QQuickItem* plate = nullptr;
    int _side = 1;
};

} // namespace UI
