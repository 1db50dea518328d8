/*
 * Shows a text as a QR code in a dialog over a backdrop; `Show` passes the text through the
 * overlay's arguments to `OnUIShowArgs`, which draws it.
 */
#include "client/account/QRCodeDialog.h"

#include "client/core/ModMenu.h"
#include "framework/store/QRGenerator.h"

namespace UI {

static const Toolkit::QmlType<QRCodeDialog> qmlType("QRCodeDialog");

void QRCodeDialog::Show(const QString& text) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/QRCodeDialog"}, Lumo::Args<QRCodeDialog>(text));
}

void QRCodeDialog::OnUIShowArgs(const QString& text) {
    imgQRCode->SetSprite(Tessel::QR::QRGenerator::EncodeString(text));
}

} // namespace UI
