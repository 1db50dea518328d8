/*
 * Loads the two gift windows and their claims, and runs the glow that follows them.
 * RefreshGiftData sends the request, CheckDataAndBoxShow stores a readable reply, and OnEnable
 * then starts RefreshStateByTime, which schedules itself again through _routine. What was loaded
 * is static and outlasts the component, so GetCurGiftTime works without a button, while Ins is
 * checked before the button is touched.
 */
#include "rewards/screens/TimeBox.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Guard.h"
#include "toolkit/Node.h"
#include "toolkit/Time.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<TimeBox> qmlType("TimeBox");

GiftTime::GiftTime(const JObject& json, UI::GiftType type)
    : GiftType(type), StartTime(json["start"].AsInt()), EndTime(json["end"].AsInt()),
      Num(json["num"].AsInt()) {}

void TimeBox::Forget() {
    MiddleTime.reset();
    EveningTime.reset();
    middleGet = eveningGet = false;
    today = 0;
}

void TimeBox::SendGiftMsgToServer(Toolkit::Callback<JToken> onDone, bool block) {
    Client::Ins->Network->Req("Gift.GetState", JObject{},
                              {Client::Ins->Network,
                               [onDone](const GameClient::RPCResp& resp) {
                                   if (resp.Success() && onDone)
                                       onDone(resp.Ret);
                               }},
                              {.block = block});
}

bool TimeBox::CheckDataAndBoxShow(const JToken& ret) {
    return Toolkit::Guard(
        [&] {
            // Everything is read into locals before anything is stored. A throw halfway would
            // otherwise leave a new window beside an old claim.
            const GiftTime middle(ret["gift"]["middle"].AsObject(), GiftType::Middle);
            const GiftTime evening(ret["gift"]["evening"].AsObject(), GiftType::Evening);
            const bool middleTaken = ret["middle"].AsBool();
            const bool eveningTaken = ret["evening"].AsBool();
            MiddleTime = middle;
            EveningTime = evening;
            middleGet = middleTaken;
            eveningGet = eveningTaken;
            today = Toolkit::Time::LocalNow().date().day();
        },
        "Gift.GetState");
}

void TimeBox::RefreshGiftData() {
    if (Ins)
        Ins->ResetState();
    SendGiftMsgToServer({Toolkit::Process(),
                         [](const JToken& ret) {
                             // The button may have gone or been disabled while the request ran, so
                             // Ins is checked again here; the data is stored either way.
                             if (CheckDataAndBoxShow(ret) && Ins && Ins->IsActiveInHierarchy())
                                 Ins->OnEnable();
                         }},
                        false);
}

void TimeBox::GetCurGiftTime(Toolkit::Callback<GiftTime> OnDone) {
    if (MiddleTime && EveningTime) {
        OnDone(GetCurTime());
        return;
    }
    SendGiftMsgToServer({Toolkit::Process(), [OnDone](const JToken& ret) {
                             if (CheckDataAndBoxShow(ret) && OnDone)
                                 OnDone(GetCurTime());
                         }});
}

GiftTime TimeBox::GetCurTime() {
    // With a midday window of 11 to 14, hour 13 gives the midday gift, or the evening's if midday
    // is taken; hour 14 gives the evening's in both cases.
    return middleGet || GetHour() >= MiddleTime->EndTime ? *EveningTime : *MiddleTime;
}

int TimeBox::GetHour() {
    return Toolkit::Time::LocalNow().time().hour();
}

bool TimeBox::CheckInGiftTime(UI::GiftType type) {
    const std::optional<GiftTime>& gift = type == GiftType::Middle ? MiddleTime : EveningTime;
    const int hour = GetHour();
    // The end hour is outside the window: 11 to 14 runs from 11:00 to 13:59. A gift not loaded yet
    // is never in its time.
    return gift && gift->StartTime <= hour && hour < gift->EndTime;
}

bool TimeBox::CheckGifted(UI::GiftType type) {
    return type == GiftType::Middle ? !middleGet : !eveningGet;
}

void TimeBox::Awake() {
    Ins = this;
    today = Toolkit::Time::LocalNow().date().day();
    ResetState();
    RefreshGiftData();
    GameClient::NetworkModule::EvtConnect.Register({this, [] { RefreshGiftData(); }});
}

void TimeBox::OnEnable() {
    ResetState();
    // Before the first load there is nothing to check; the reply calls OnEnable again and starts
    // the loop then.
    if (MiddleTime && EveningTime)
        RefreshStateByTime();
}

void TimeBox::ResetState() {
    Toolkit::SetActive(lightObj, false);
    // Ends the pending delay as well, so that enabling again does not leave two loops running side
    // by side.
    _routine.End();
}

void TimeBox::RefreshStateByTime() {
    if (((CheckInGiftTime(GiftType::Middle) && !middleGet) ||
         (CheckInGiftTime(GiftType::Evening) && !eveningGet)) &&
        lightObj && !lightObj->isVisible())
        Toolkit::SetActive(lightObj, true);
    if (const int day = Toolkit::Time::LocalNow().date().day(); day != today) {
        today = day;
        RefreshGiftData();
        // No new delay is set here: the load has ended the loop, and its reply starts it again.
        return;
    }
    Toolkit::Delay(1, {_routine, [this] { RefreshStateByTime(); }});
}

} // namespace UI
