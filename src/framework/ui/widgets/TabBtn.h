#pragma once

#include "toolkit/widgets/Toggle.h"

#include <QQmlListProperty>

namespace UI {

/// Tells whether the tab is now selected, and its `customArg`.
using TabBtnEvent = Toolkit::Signal<bool, QString>;

/// One of a row of tabs: selecting it unselects the others that have the same parent.
class TabBtn : public Toolkit::Toggle {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* activeNode MEMBER activeNode)
    Q_PROPERTY(QQuickItem* disactiveNode MEMBER disactiveNode)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contents READ Contents)
    Q_PROPERTY(QString customArg MEMBER customArg)

public:
    TabBtn();

    /// True selects the tab. False does nothing: only selecting another unselects it.
    void SetActive(bool active);
    void OnToggleOn(bool isOn);
    void OnPointerClick() override;

    QQuickItem* activeNode = nullptr;
    QQuickItem* disactiveNode = nullptr;
    /// Shown only while the tab is selected.
    QList<QQuickItem*> contents;
    /// The other tabs fire theirs with false before the selected one fires with true.
    TabBtnEvent onActiveChange;
    QString customArg;
    bool isActived = false;

private:
    void Awake() override;

    QQmlListProperty<QQuickItem> Contents() { return {this, &contents}; }
    void Select(bool active);
    void UnselectSiblings();
    void ShowSelection();

    Toolkit::Lifetime _existence;
};

} // namespace UI
