#pragma once

#include "framework/ui/focus/FocusItem.h"
#include "toolkit/Singleton.h"

/// The hand that points at the focused item, and the ring around that item. Hide it to switch it off;
/// it comes back when it is shown again or the focus moves.
class FocusFinger : public Toolkit::Node, public Singleton<FocusFinger> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* traContent MEMBER traContent REQUIRED)
    Q_PROPERTY(QQuickItem* ring MEMBER _ring REQUIRED)
    Q_PROPERTY(bool round MEMBER _round NOTIFY roundChanged)

public:
    FocusFinger() : Singleton(this) {}

    void SetData(Tessel::Focus::FocusItem* item);
    /// Puts the fingertip at a point of the world at once.
    void SetPositionDir(QPointF position);

    /// What moves. Its origin is the fingertip.
    QQuickItem* traContent = nullptr;

signals:
    void roundChanged();

private:
    void Follow();
    void PlaceRing();

    QQuickItem* _ring = nullptr;
    bool _round = false;
    QPointer<Tessel::Focus::FocusItem> _item;
    Toolkit::Lifetime _following{this};
};
