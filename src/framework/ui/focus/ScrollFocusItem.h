#pragma once

#include "framework/ui/focus/FocusItem.h"

/// A focus item on a page that scrolls as a whole. Unless it is near the top of the page, the focus
/// draws it towards the middle of the screen.
class ScrollFocusItem : public Tessel::Focus::FocusItem {
    Q_OBJECT
    Q_PROPERTY(double updateTime MEMBER updateTime)
    Q_PROPERTY(double closeContentEdge MEMBER closeContentEdge)

public:
    void OnFocused() override;

    /// How many seconds the page moves for.
    double updateTime = 0.2;
    /// How far from the top an item still counts as near it.
    double closeContentEdge = 320;

private:
    void Glide(double targetY, double timer);
};
