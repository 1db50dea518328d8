/*
 * Groups what QML sets on one avatar choice: two items that must be given on creation, and an id
 * whose changes can be bound to.
 */
#pragma once

#include "toolkit/widgets/Image.h"

namespace UI {

/// One choice in the avatar picker.
class Avatar : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* iCheck MEMBER iCheck REQUIRED)
    Q_PROPERTY(Toolkit::Image* image MEMBER image REQUIRED)
    Q_PROPERTY(int avatarId MEMBER avatarId NOTIFY avatarIdChanged)

public:
    QQuickItem* iCheck = nullptr;
    Toolkit::Image* image = nullptr;
    int avatarId = 0;

signals:
    void avatarIdChanged();
};

} // namespace UI
