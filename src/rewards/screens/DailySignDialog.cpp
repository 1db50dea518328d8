/*
 * Opens the sign-in dialog, draws its cells and buttons from the sign module's Info, and sends the
 * two claims. Show opens the dialog only when Info has a value, and SetData and ShowButtons rely
 * on that when they dereference it untested. Both claims go through the module's GetReward, with
 * false for the plain sign and true for the double one. After a success the buttons are redrawn
 * from Info.
 */
#include "rewards/screens/DailySignDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/MenuEntry.h"
#include "client/net/ConnectDialog.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "rewards/model/SignModule.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;
using Toolkit::SetActive;

static const Toolkit::QmlType<DailySignDialog> qmlType("DailySignDialog");
static const MenuEntry
    menuEntry({.Name = "sign",
               .Place = MenuPlace::Offers,
               .Order = 10,
               .Key = "MAIN_BOARD_SIGN",
               .Icon = "check",
               .Open =
                   [] {
                       ConnectDialog::Show({Client::Ins->Sign, [] { DailySignDialog::Show(); }});
                   },
               .Mark = [] { return &Client::Ins->Sign->NotifyMark; }});

void DailySignDialog::Show() {
    // Group is a QPointer, so it turns null by itself when the group is destroyed and needs no
    // reset on closing.
    if (isShow())
        return;
    GameClient::SignModule& sign = *Client::Ins->Sign;
    if (sign.Info) {
        Group = ModMenu::Ins->Overlay(UINames);
        return;
    }
    // The state could not be read when the player logged in: ask once more, and open with what comes.
    sign.Query({&sign, [](bool read) {
                    // A failed query opens nothing and is not repeated here; the next call to Show
                    // asks again.
                    if (read)
                        Show();
                }});
}

void DailySignDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    SetData();
    Client::Ins->Ads->ShowBanner("");
}

// Takes down the banner that OnUIShow put up, so the two must stay paired.
void DailySignDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
    UIBehaviour::OnUIClose();
}

void DailySignDialog::SetData() {
    const GameClient::SignItemInfo& info = *Client::Ins->Sign->Info;
    // The shorter list sets the limit: with 7 cells and 5 entries, the last two cells are left as
    // they are.
    for (int i = 0; i < SignItems.size() && i < int(info.SignInfos.size()); ++i)
        SignItems[i]->SetShow(info.SignInfos[i]);
    ShowButtons();
}

void DailySignDialog::ShowButtons() {
    const GameClient::SignItemInfo& info = *Client::Ins->Sign->Info;
    const bool videos = Client::Ins->Config->SupportIAA;
    todaySignBtn->setEnabled(!info.TodaySigned);
    doubleSignBtn->setEnabled(!info.DoubleSigned);
    SetActive(doubleClick, videos);
    // This condition and the next are exact opposites, so one of the two parts shows at any time.
    // With videos, signing today moves the player from goToday to goDouble; without them goToday
    // stays, its button disabled once today is signed.
    SetActive(goToday, !info.TodaySigned || !videos);
    SetActive(goDouble, info.TodaySigned && videos);
    SetActive(goDoubleEffect, !info.DoubleSigned);
}

void DailySignDialog::OnSignClick() {
    Client::Ins->Sign->GetReward(
        false, {this, [this](bool taken) {
                    if (!taken) {
                        CommonTip::Show(LocalizedUtil::t(LString::UI_DAILYSIGNDIALOG_ONSIGNCLICK_1));
                        return;
                    }
                    const int day = Client::Ins->Sign->Info->CurrentDay;
                    // Days count from 1 and cells from 0, so day 3 animates SignItems[2]. A day
                    // with no cell skips the animation, but the buttons are still redrawn.
                    if (day >= 1 && day <= SignItems.size())
                        SignItems[day - 1]->ShowSignTween();
                    ShowButtons();
                }});
}

void DailySignDialog::DoubleGetClick() {
    // The claim waits for three things in turn: the video's callback, ConnectDialog, and a delay
    // of 0.1. Only then is the double reward requested.
    Services::Ad->ShowVideo(
        true,
        {this, [this] {
             ConnectDialog::Show({this, [this] { Toolkit::Delay(0.1, {this, [this] { GetReward(); }}); }});
         }});
}

void DailySignDialog::GetReward() {
    Client::Ins->Sign->GetReward(
        true, {this, [this](bool taken) {
                   // A refused double claim shows the same message as a refused sign, and the
                   // buttons keep their state.
                   if (!taken) {
                       CommonTip::Show(LocalizedUtil::t(LString::UI_DAILYSIGNDIALOG_ONSIGNCLICK_1));
                       return;
                   }
                   // The cells stay: the double reward changes no day.
                   ShowButtons();
               }});
}

} // namespace UI
