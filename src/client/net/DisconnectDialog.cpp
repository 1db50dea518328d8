/*
 * Holds the notice back to one showing for a loss: hadShow is set once it appears, not when Show
 * asks, and closing on connection clears it.
 */
#include "client/net/DisconnectDialog.h"

#include "client/core/ModMenu.h"

namespace UI {

static const Toolkit::QmlType<DisconnectDialog> qmlType("DisconnectDialog");

void DisconnectDialog::Show() {
    if (!hadShow && !Ins && ModMenu::Ins)
        ModMenu::Ins->Overlay(UINames);
}

void DisconnectDialog::HideByConnected() {
    if (Ins)
        Ins->OnCloseClick();
    hadShow = false;
}

void DisconnectDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    hadShow = true;
    ModMenu::Ins->ShowBanner();
}

} // namespace UI
