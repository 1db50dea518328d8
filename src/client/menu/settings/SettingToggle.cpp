/*
 * Finds the Toggle on its own item and shows the matching decoration, at the start and after each
 * change; without a Toggle it leaves both decorations alone.
 */
#include "client/menu/settings/SettingToggle.h"

namespace UI {

using namespace Toolkit;

static const QmlType<SettingToggle> qmlType("SettingToggle");

void SettingToggle::Awake() {
    toggle = GetComponent<Toggle>(Item());
    if (toggle)
        toggle->onValueChanged.Add({this, [this](bool) { Refresh(); }});
    Refresh();
}

void SettingToggle::Refresh() {
    if (!toggle)
        return;
    onNode->setVisible(toggle->IsOn());
    offNode->setVisible(!toggle->IsOn());
}

} // namespace UI
