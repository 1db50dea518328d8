/*
 * Runs the label and the glow over the main menu's online-gift button. RedPoint, driven by the
 * module's mark, switches between two looks: with the glow on the countdown rests, with it off
 * Tick rewrites the label every frame. Show picks the box to count toward and keeps only its id,
 * which Tick looks up in the module's list each time.
 */
#include "rewards/screens/OnlineGiftButton.h"

#include "client/core/Client.h"
#include "client/core/TimeUtil.h"
#include "client/net/ConnectDialog.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;
using GameClient::OnlineBoxInfo;
using GameClient::OnlineGiftState;

static const Toolkit::QmlType<OnlineGiftButton> qmlType("OnlineGiftButton");

namespace {

GameClient::OnlineGiftModule& Gifts() {
    return *Client::Ins->OnlineGift;
}

} // namespace

OnlineGiftButton::~OnlineGiftButton() {
    // Another button may have put itself here since, and its pointer must survive this one's end.
    if (instance == this)
        instance = nullptr;
}

void OnlineGiftButton::Awake() {
    IsStart = false;
    instance = this;
    Toolkit::SetActive(Light, false);
    labTime->SetText({});
    ConnectDialog::Show({this, [this] {
                             Gifts().NotifyMark.OnChange.Add({this, [this](bool lit) { RedPoint(lit); }});
                             Show();
                         }});
    GameClient::OnlineGiftModule::EventOnlineGift.Register({this, [this] { Show(); }});
    Toolkit::EveryFrame({this, [this] { Tick(); }});
}

OnlineBoxInfo* OnlineGiftButton::CurrentBoxInfo() const {
    if (!_current)
        return nullptr;
    for (const auto& box : Gifts().BoxInfos)
        if (box->ID == *_current)
            return box.get();
    return nullptr;
}

void OnlineGiftButton::ShowNumber(const OnlineBoxInfo& box) {
    // The remainder stops at zero: a box at 300 with 320 online shows 0, not -20.
    labTime->SetText(QString::number(std::max<qint64>(0, box.Time - Gifts().OnlineTime())));
}

// Without boxes the button keeps its own caption, which an empty text leaves uncovered.
void OnlineGiftButton::Show() {
    const OnlineBoxInfo* box = Gifts().GetCurrentBoxInfo();
    _current = box ? std::optional(box->ID) : std::nullopt;
    if (!box) {
        labTime->SetText({});
        return;
    }
    ShowNumber(*box);
    // The gift event can call Show while the countdown rests; the caption then replaces the number
    // just written.
    if (!IsStart)
        labTime->SetText(LocalizedUtil::t(LString::UI_ONLINEGIFTBUTTON_REDPOINT));
}

void OnlineGiftButton::RedPoint(bool change) {
    // Set before Show runs, since Show reads it to choose between number and caption.
    IsStart = !change;
    Toolkit::SetActive(Light, change);
    if (change) {
        labTime->SetText(LocalizedUtil::t(LString::UI_ONLINEGIFTBUTTON_REDPOINT));
    } else if (_current && !Gifts().IsOver) {
        Show();
    }
}

void OnlineGiftButton::Tick() {
    if (!IsStart)
        return;
    const OnlineBoxInfo* box = CurrentBoxInfo();
    if (!box)
        return;
    if (Gifts().IsOver && box->Rewarded)
        labTime->SetText(LocalizedUtil::t(LString::UI_ONLINEGIFTBUTTON_UPDATE));
    else if (box->GetState() == OnlineGiftState::UnComplete)
        labTime->SetText(LocalizedUtil::t(LString::UI_ONLINEGIFTBUTTON_UPDATE_1,
                                          TimeUtil::FormatTimeMin(box->Time - Gifts().OnlineTime())));
}

} // namespace UI
