#pragma once

#include "toolkit/Component.h"
#include "toolkit/Singleton.h"

namespace UI {

/// Invites a regular player of the TV edition to link a phone: once with a dialog, then with buttons on
/// the main menu.
class GuideBtnShow : public Toolkit::Component, public Singleton<GuideBtnShow> {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> childObj READ ChildList)

public:
    /// A check has found the invitation due.
    static inline bool showGuide = false;

    GuideBtnShow() : Singleton(this) {}

    /// Asks the server how many games the player has finished, and invites if they are enough.
    void Check();
    void Show();

private:
    QQmlListProperty<QQuickItem> ChildList() { return {this, &childObj}; }

    void Awake() override;

    QList<QQuickItem*> childObj;
    /// The dialog has opened by itself.
    bool defaultClick = false;
};

} // namespace UI
