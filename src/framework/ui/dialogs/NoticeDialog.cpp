/*
 * Overlays a notice on the `MenuStack` and fills it from the arguments given to `Show`; its button
 * does nothing but close it.
 */
#include "framework/ui/dialogs/NoticeDialog.h"

#include "framework/ui/stack/MenuStack.h"

static const Toolkit::QmlType<NoticeDialog> qmlType("NoticeDialog");

// The arguments are meant for `OnUIShowArgs`, so their order and types must match its parameters.
void NoticeDialog::Show(const QString& title, const QString& content) {
    UI::MenuStack::Ins->Overlay(UINames, Lumo::Args<NoticeDialog>(title, content));
}

void NoticeDialog::OnUIShowArgs(const QString& title, const QString& content) {
    ShowIfAny(TitleText, title);
    ShowIfAny(ContentText, content);
    BtnConfirm->onClick.Add({this, [this] { Close(); }});
}
