#include "client/menu/GuideMobileDialog.h"

#include "client/account/TolvoLogin.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/store/QRGenerator.h"
#include "platform/zenta/ZentaCenter.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<GuideMobileDialog> qmlType("GuideMobileDialog");

void GuideMobileDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/GuideMobileDialog"});
}

void GuideMobileDialog::OnUIShow() {
    // The address carries the player's tokens: it goes into the picture and nowhere else.
    const QString address = Tessel::ZentaCenter::ZentaCenter::GetBindUrl(
        TolvoLogin::AppID, TolvoLogin::Token, Client::Ins->Network->Token.value_or(""));
    imgQRCode->SetSprite(Tessel::QR::QRGenerator::EncodeString(address));
}

} // namespace UI
