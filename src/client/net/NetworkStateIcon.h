#pragma once

#include "toolkit/Node.h"

/// Shows how quickly the game server answers, from no bars while there is no connection to three.
class NetworkStateIcon : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> icons READ IconList)

public:
    /// The index of the icon for a ping in milliseconds.
    static int StateFor(bool connected, int ping);

private:
    void OnEnable() override;
    void Refresh();

    QQmlListProperty<QQuickItem> IconList() { return {this, &icons}; }

    QList<QQuickItem*> icons;
};
