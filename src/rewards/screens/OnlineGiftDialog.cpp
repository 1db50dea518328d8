/*
 * Opens the online-time boxes as an overlay and keeps their bar moving. Show opens at once when
 * the module has boxes and otherwise queries for them first. OnUIShow fills the row, listens for a
 * changed list and starts Tick. SetData chooses the box to count toward and keeps its id; Tick
 * follows that box each frame and goes back to SetData once it can be taken.
 */
#include "rewards/screens/OnlineGiftDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/menu/MenuEntry.h"
#include "client/net/ConnectDialog.h"
#include "shop/model/AdsModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;
using GameClient::OnlineBoxInfo;
using GameClient::OnlineGiftState;

static const Toolkit::QmlType<OnlineGiftDialog> qmlType("OnlineGiftDialog");
// Open and Mark are lambdas, so Client::Ins is read when they are called and not while this static
// is being built.
static const MenuEntry menuEntry({.Name = "onlineGift",
                                  .Place = MenuPlace::Offers,
                                  .Order = 40,
                                  .Key = "MAIN_BOARD_ONLINE_GIFT",
                                  .Icon = "trophy",
                                  .Open = [] { OnlineGiftDialog::Show(); },
                                  .Mark = [] { return &Client::Ins->OnlineGift->NotifyMark; },
                                  .Badge = "UI/OnlineGiftButton"});

namespace {

GameClient::OnlineGiftModule& Gifts() {
    return *Client::Ins->OnlineGift;
}

} // namespace

void OnlineGiftDialog::Show() {
    // A QPointer turns null by itself when its group is destroyed, so a closed dialog can open
    // again.
    if (Group)
        return;
    if (!Gifts().BoxInfos.empty()) {
        Group = ModMenu::Ins->Overlay(UINames);
        return;
    }
    // The boxes could not be read at the login: ask once more, and open with what comes.
    ConnectDialog::Show({Client::Ins->OnlineGift, [] {
                             // Show is called again only with a list that is not empty, so the
                             // second pass opens the dialog and cannot start another query.
                             Gifts().Query({Client::Ins->OnlineGift, [](bool read) {
                                                if (read && !Gifts().BoxInfos.empty())
                                                    Show();
                                            }});
                         }});
}

void OnlineGiftDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    SetData();
    // A new list, as at midnight, is shown at once.
    GameClient::OnlineGiftModule::EventOnlineGift.Register({this, [this] { SetData(); }});
    Toolkit::EveryFrame({this, [this] { Tick(); }});
    Client::Ins->Ads->ShowBanner("");
}

void OnlineGiftDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
    UIBehaviour::OnUIClose();
}

OnlineBoxInfo* OnlineGiftDialog::CurrentBoxInfo() const {
    if (!_current)
        return nullptr;
    for (const auto& box : Gifts().BoxInfos)
        if (box->ID == *_current)
            return box.get();
    return nullptr;
}

void OnlineGiftDialog::ShowProgress(qint64 seconds, qint64 of) {
    // A goal of 0 counts as full, which also keeps the division away from zero. Otherwise 150 of
    // 600 fills 0.25, and 700 of 600 is held at 1.
    Slider->SetFillAmount(of > 0 ? std::clamp(double(seconds) / double(of), 0.0, 1.0) : 1.0);
    labTime->SetText(TimeUtil::FormatTimeMin(seconds));
}

// A cell past the end of the list is hidden, and a list longer than the cells shows its first boxes.
void OnlineGiftDialog::SetData() {
    for (int i = 0; i < GiftBoxes.size(); ++i)
        GiftBoxes[i]->Init(i);
    const OnlineBoxInfo* box = Gifts().GetCurrentBoxInfo();
    _current = box ? std::optional(box->ID) : std::nullopt;
    // Both cases here give a full bar: without a box the goal is 0, and when all is over the box's
    // time is measured against itself.
    if (!box || Gifts().IsOver)
        ShowProgress(box ? box->Time : Gifts().OnlineTime(), box ? box->Time : 0);
    else
        ShowProgress(Gifts().OnlineTime(), box->Time);
}

void OnlineGiftDialog::Tick() {
    const OnlineBoxInfo* box = CurrentBoxInfo();
    if (!box)
        return;
    if (Gifts().IsOver) {
        ShowProgress(box->Time, box->Time);
    } else if (box->GetState() != OnlineGiftState::Rewarding) {
        ShowProgress(Gifts().OnlineTime(), box->Time);
    } else {
        // The box counted toward has just become takeable.
        SetData();
    }
}

} // namespace UI
