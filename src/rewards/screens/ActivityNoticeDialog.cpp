/*
 * Fills a dialog with a title and a text, and runs an optional callback when its button is
 * pressed.
 */
#include "rewards/screens/ActivityNoticeDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "shop/model/AdsModule.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<ActivityNoticeDialog> qmlType("ActivityNoticeDialog");

void ActivityNoticeDialog::Show(const QString& title, const QString& content,
                                Toolkit::Callback<> confirmAction) {
    ModMenu::Ins->Overlay(UINames,
                          Lumo::Args<ActivityNoticeDialog>(title, content, std::move(confirmAction)));
}

void ActivityNoticeDialog::OnUIShowArgs(const QString& title, const QString& content,
                                        const Toolkit::Callback<>& confirmAction) {
    if (TitleText)
        ShowIfAny(TitleText, title);
    if (ContentText)
        ShowIfAny(ContentText, content);
    // Ends the earlier subscription, so that showing the dialog again does not leave an older
    // action on the button.
    _confirm.End();
    // The action is captured by value, because the click comes long after the referenced argument
    // may have gone.
    BtnConfirm->onClick.Add({_confirm, [this, confirmAction] {
                                 // Closing comes first, so whatever the action opens does not find
                                 // this dialog still open.
                                 Close();
                                 if (confirmAction)
                                     confirmAction();
                             }});
    GameClient::Client::Ins->Ads->ShowBanner("");
}

} // namespace UI
