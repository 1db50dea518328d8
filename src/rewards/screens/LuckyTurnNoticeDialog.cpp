/*
 * Opens the wheel's rules as an overlay through ModMenu, and lets QML close them through Exit.
 */
#include "rewards/screens/LuckyTurnNoticeDialog.h"

#include "client/core/ModMenu.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<LuckyTurnNoticeDialog> qmlType("LuckyTurnNoticeDialog");

void LuckyTurnNoticeDialog::Show() {
    ModMenu::Ins->Overlay(UINames);
}

void LuckyTurnNoticeDialog::Exit() {
    Close();
}

} // namespace UI
