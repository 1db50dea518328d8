/*
 * Shows a message with up to two answers above the current screen. `Alert` and `Confirm` fill in
 * defaults and end in `Show`, which hands the arguments to the `MenuStack` together with the names
 * of the background and the dialog. `OnUIShowArgs` receives them and sets up labels and buttons.
 * Each button closes the dialog and then runs its action, and the corner button acts through one
 * of those two. The banner is shown along with the dialog and hidden when it closes.
 */
#include "framework/ui/dialogs/CommonDialog.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/stack/MenuStack.h"

namespace UI {

using namespace Toolkit;

static const QmlType<CommonDialog> qmlType("CommonDialog");

void CommonDialog::Show(const QString& title, const QString& content, const QString& confirmText,
                        const QString& cancelText, Action confirmAction, Action cancelAction, bool isBtn) {
    MenuStack::Ins->Overlay(UINames, Lumo::Args<CommonDialog>(title, content, confirmText, cancelText,
                                                              confirmAction, cancelAction, isBtn));
}

void CommonDialog::Alert(const QString& content, Action confirmAction) {
    Alert(content, LocalizedUtil::t(LString::COMMON_DIALOG), std::move(confirmAction));
}

void CommonDialog::Alert(const QString& content, const QString& confirmText, Action confirmAction) {
    // The empty cancel text hides that button, so the corner button, switched on by `true`,
    // answers as confirm.
    Show({}, content, confirmText, {}, std::move(confirmAction), {}, true);
}

void CommonDialog::Confirm(const QString& content, Action confirmAction, Action cancelAction, bool isBtn) {
    Confirm(content, LocalizedUtil::t(LString::COMMON_DIALOG), LocalizedUtil::t(LString::MOD_NETWORK_START_2),
            std::move(confirmAction), std::move(cancelAction), isBtn);
}

void CommonDialog::Confirm(const QString& content, const QString& confirmText, const QString& cancelText,
                           Action confirmAction, Action cancelAction, bool isBtn) {
    Show({}, content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction), isBtn);
}

void CommonDialog::OnUIShowArgs(const QString& title, const QString& content, const QString& confirmText,
                                const QString& cancelText, const Action& confirmAction,
                                const Action& cancelAction, bool isBtn) {
    ShowIfAny(TitleText, title);
    ShowIfAny(ContentText, content);
    // This is the close button in the corner; the cancel button proper depends on its text in
    // `Offer`.
    goCancelBtn->setVisible(isBtn);
    Offer(BtnConfirm, ConfirmText, confirmText, confirmAction);
    Offer(BtnCancel, CancelText, cancelText, cancelAction);
    MenuStack::Ins->ShowBanner();
}

void CommonDialog::OnUIClose() {
    MenuStack::Ins->HideBanner();
}

// Fires the chosen button's own signal, so closing and action run just as if that button had been
// pressed.
void CommonDialog::OnCloseClick() {
    (BtnCancel->isVisible() ? BtnCancel : BtnConfirm)->onClick();
}

void CommonDialog::Offer(Button* button, Label* caption, const QString& text, const Action& action) {
    caption->SetText(text);
    // The text, not the action, decides whether the button is offered.
    button->setVisible(!text.isEmpty());
    // The action is captured by value, because the click comes long after the references passed to
    // `OnUIShowArgs` have served their call.
    button->onClick.Add({this, [this, action] {
                             Close();
                             action();
                         }});
}

} // namespace UI
