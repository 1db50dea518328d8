#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "rewards/screens/ActivityButtonItem.h"
#include "rewards/screens/BaseActivityPage.h"

#include <QQmlListProperty>

namespace UI {

/// The activities screen: a row of buttons, each showing its page (the sign-in, VIP, the gifts, the
/// wheel). It covers the screen alone.
class ActivityBoard : public Lumo::SingleUiBehaviour<ActivityBoard> {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::ActivityButtonItem> buttonItems READ ButtonList REQUIRED)
    /// Each a `GameClient::BaseActivityPage`.
    Q_PROPERTY(QQmlListProperty<QQuickItem> pages READ PageList REQUIRED)
    Q_PROPERTY(QQuickItem* goBorder MEMBER goBorder)

public:
    /// On the button at that place; one below 0 is the last, one past the end the first.
    static void Show(int index);

    void OnUIShowArgs(int index);
    void OnUIResume(bool fromCover) override;

    int Index() const { return index; }
    void SetIndex(int value);
    void SetData();
    Q_INVOKABLE void OnNextClick();
    Q_INVOKABLE void OnFrontClick();

private:
    QQmlListProperty<ActivityButtonItem> ButtonList() { return {this, &ButtonItems}; }
    QQmlListProperty<QQuickItem> PageList() { return {this, &pages}; }

    QList<ActivityButtonItem*> ButtonItems;
    QList<QQuickItem*> pages;
    QQuickItem* goBorder = nullptr;
    int index = 0;
};

} // namespace UI
