/*
 * Makes a toggle act as one tab of a row. Clicks, SetActive and value changes all lead through the
 * toggle's on state to Select, which unselects the siblings, swaps the nodes shown and then fires
 * the event.
 */
#include "framework/ui/widgets/TabBtn.h"

namespace UI {

static const Toolkit::QmlType<TabBtn> qmlType("TabBtnBase");

TabBtn::TabBtn() {
    onValueChanged.Add({_existence, [this](bool isOn) { OnToggleOn(isOn); }});
}

void TabBtn::Awake() {
    Toggle::Awake();
    ShowSelection();
}

void TabBtn::SetActive(bool active) {
    if (active)
        SetOn(true);
}

void TabBtn::OnToggleOn(bool isOn) {
    if (isOn && !isActived)
        Select(true);
}

void TabBtn::OnPointerClick() {
    SetOn(true);
    Button::OnPointerClick();
}

void TabBtn::Select(bool active) {
    // Set before SetOn, so that a value change raised by it finds the tab already active and
    // OnToggleOn does not select it a second time.
    isActived = active;
    SetOn(active);
    if (active)
        UnselectSiblings();
    ShowSelection();
    onActiveChange(active, customArg);
}

void TabBtn::UnselectSiblings() {
    if (!parentItem())
        return;
    for (QQuickItem* sibling : parentItem()->childItems()) {
        // A hidden tab takes no part, unless the whole row is hidden.
        auto* tab = qobject_cast<TabBtn*>(sibling);
        if (tab && tab != this && (tab->isVisible() || !parentItem()->isVisible()))
            tab->Select(false);
    }
}

void TabBtn::ShowSelection() {
    Toolkit::SetActive(activeNode, isActived);
    Toolkit::SetActive(disactiveNode, !isActived);
    Toolkit::SetActive(contents, isActived);
}

} // namespace UI
