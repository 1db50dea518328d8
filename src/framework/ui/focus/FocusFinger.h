#pragma once

#include "framework/ui/focus/FocusItem.h"
#include "toolkit/Singleton.h"

/// The hand that points at the focused item. Hide it to switch it off; it comes back when it is shown
/// again or the focus moves.
class FocusFinger : public Toolkit::Node, public Singleton<FocusFinger> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* traContent MEMBER traContent REQUIRED)

public:
    FocusFinger() : Singleton(this) {}

    void SetData(Tessel::Focus::FocusItem* item);
    /// Puts the fingertip at a point of the world at once.
    void SetPositionDir(QPointF position);

    /// What moves. Its origin is the fingertip.
    QQuickItem* traContent = nullptr;

private:
    void Follow();

    QPointer<Tessel::Focus::FocusItem> _item;
    Toolkit::Lifetime _following{this};
};
