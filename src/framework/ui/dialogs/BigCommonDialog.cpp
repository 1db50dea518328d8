/*
 * Opens a dialog over its background on the `MenuStack`, shows one of two contents and answers the
 * button with a callback.
 */
#include "framework/ui/dialogs/BigCommonDialog.h"

#include "framework/ui/stack/MenuStack.h"

namespace UI {

static const Toolkit::QmlType<BigCommonDialog> qmlType("BigCommonDialog");

void BigCommonDialog::Show(bool isLong, Toolkit::Callback<> onDone) {
    MenuStack::Ins->Overlay({"UI/AlphaBG", "UI/BigCommonDialog"},
                            Lumo::Args<BigCommonDialog>(isLong, onDone));
}

void BigCommonDialog::OnUIShowArgs(bool isLong, const Toolkit::Callback<>& onDone) {
    _onDone = onDone;
    // Both are set at each show, so exactly one is switched on whatever the template or an earlier
    // show left.
    LongContent->setVisible(isLong);
    ShortContent->setVisible(!isLong);
}

void BigCommonDialog::OnClick() {
    Close();
    _onDone();
}

} // namespace UI
