#pragma once

#include "framework/ui/focus/FocusItem.h"

namespace UI {

class EndGameMapPoint;

/// For the remote, on each slot of the standard map: focusing it glides the map towards the slot, and
/// confirming it taps the slot's level point.
class MapPointFocusItem : public Tessel::Focus::FocusItem {
    Q_OBJECT
    /// The map board, whose view it moves.
    Q_PROPERTY(QQuickItem* mapRect MEMBER mapRect REQUIRED)

public:
    /// An empty slot, beyond the chapter's last level, takes no focus.
    bool IsActive() const override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void DoPointerClick() override;

    QQuickItem* mapRect = nullptr;
    double targetY = 0;
    bool isMove = false;

private:
    EndGameMapPoint* Point() const;
    void Glide();
};

} // namespace UI
