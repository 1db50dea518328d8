#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "rewards/screens/DailySignItem.h"
#include "toolkit/widgets/Button.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The seven days of the sign-in cycle, with the button that signs today and, where videos are offered,
/// the one that takes today's reward again.
class DailySignDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::DailySignItem> signItems READ Items)
    Q_PROPERTY(QQuickItem* doubleClick MEMBER doubleClick REQUIRED)
    Q_PROPERTY(Toolkit::Button* todaySignBtn MEMBER todaySignBtn REQUIRED)
    Q_PROPERTY(Toolkit::Button* doubleSignBtn MEMBER doubleSignBtn REQUIRED)
    Q_PROPERTY(QQuickItem* goToday MEMBER goToday REQUIRED)
    Q_PROPERTY(QQuickItem* goDouble MEMBER goDouble REQUIRED)
    Q_PROPERTY(QQuickItem* goDoubleEffect MEMBER goDoubleEffect REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/SignDialog"};
    /// Null while the dialog is closed, and after a restart.
    static inline QPointer<Lumo::UIGroup> Group;
    static bool isShow() { return bool(Group); }

    /// Opens nothing while the dialog is open, or before the server's state has been read.
    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;

    Q_INVOKABLE void OnSignClick();
    Q_INVOKABLE void DoubleGetClick();

private:
    QQmlListProperty<DailySignItem> Items() { return {this, &SignItems}; }
    void SetData();
    void ShowButtons();
    void GetReward();

    QList<DailySignItem*> SignItems;
    QQuickItem* doubleClick = nullptr;
    Toolkit::Button* todaySignBtn = nullptr;
    Toolkit::Button* doubleSignBtn = nullptr;
    QQuickItem* goToday = nullptr;
    QQuickItem* goDouble = nullptr;
    QQuickItem* goDoubleEffect = nullptr;
};

} // namespace UI
