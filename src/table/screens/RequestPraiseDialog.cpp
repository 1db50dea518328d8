/*
 * Decides when to ask for a store rating, counts the askings and pays for a visit to the store.
 * SetWinCount keeps the streak that Show reads; Show tests what is known locally, then asks the
 * server for the number of games played before it opens the dialog. While the dialog is open, a
 * click on the rating button starts a clock, and the app's return from pause ends it in
 * OnBackFromStore. The streak is shared by the whole program, the rest of the state lies in the
 * preferences.
 */
#include "table/screens/RequestPraiseDialog.h"

#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/AdsModule.h"
#include "social/model/FullPlayerInfo.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<RequestPraiseDialog> qmlType("RequestPraiseDialog");

namespace {

constexpr qint64 TicksPerSecond = 10'000'000;
const QDate FirstDay(1, 1, 1);

/// The rating counts only when the player stayed away for longer than this.
constexpr qint64 LeastSecondsAway = 5;

// The division drops the time of day, so waits are measured in calendar days.
QDate DateOfTicks(qint64 ticks) {
    return FirstDay.addDays(ticks / (86400 * TicksPerSecond));
}

} // namespace

// Whole seconds and milliseconds are added apart. 0001-01-02 00:00:01.500 is (1 * 86400 + 1) *
// 10,000,000 + 500 * 10,000 = 864,015,000,000 ticks.
qint64 RequestPraiseDialog::Ticks(const QDateTime& local) {
    const qint64 days = FirstDay.daysTo(local.date());
    return (days * 86400 + local.time().msecsSinceStartOfDay() / 1000) * TicksPerSecond +
           local.time().msec() * 10'000;
}

void RequestPraiseDialog::Show() {
    if (!Client::Ins->Config->SupportReview || winCount < Defines::ContinueWinCount ||
        PrefstoreAES::GetBool(Defines::hadAlreadyReview, false))
        return;
    const qint64 last = PrefstoreAES::GetLong(LastShowTime, 0);
    const QDate today = Toolkit::Time::LocalNow().date();
    // A last of 0 means that no round of prompts has ended yet, so there is no wait. If ReviewDays
    // were 7, a round ended on the 1st would block the prompt through the 7th and allow it on the
    // 8th.
    if (last > 0 && DateOfTicks(last).daysTo(today) < Defines::ReviewDays)
        return;
    // Owned by the client, since no dialog exists yet when the answer arrives.
    Client::Ins->Network->Req("User.GetUserInfo", {{"id", Client::Ins->Player->Me.ID}},
                              {Client::Ins, [](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   const FullPlayerInfo player(resp.Ret.OptObject());
                                   if (player.TotalGame() >= Defines::NeedGameCount)
                                       ModMenu::Ins->Overlay(UINames);
                               }});
}

void RequestPraiseDialog::SetWinCount(bool isWin) {
    winCount = isWin ? winCount + 1 : 0;
}

void RequestPraiseDialog::Awake() {
    rewardText->SetText(LocalizedUtil::t(LString::RequestPraiseDialog_tips_6, Defines::ReviewReward));
}

void RequestPraiseDialog::OnUIShow() {
    StatEvent::请求好评.Trigger();
    // Every third showing the prompts rest for a while.
    const int shown = PrefstoreAES::GetInt(Defines::ShowReviewTimes, 1);
    if (shown == Defines::limitShowTimes) {
        PrefstoreAES::SetInt(Defines::ShowReviewTimes, 1);
        PrefstoreAES::SetLong(LastShowTime, Ticks(Toolkit::Time::LocalNow()));
    } else {
        PrefstoreAES::SetInt(Defines::ShowReviewTimes, shown + 1);
    }
    startReviewTime = 0;
    Toolkit::Stage::Ins->OnPause.Add({this, [this](bool paused) {
                                          if (!paused)
                                              OnBackFromStore();
                                      }});
    Client::Ins->Ads->ShowBanner();
}

void RequestPraiseDialog::OnUIClose() {
    // The next prompt needs a full new streak, whichever way this one was closed.
    winCount = 0;
}

void RequestPraiseDialog::DoClickMarketCommentBtn() {
    Client::Ins->Native->Review();
    startReviewTime = TimeUtil::Timestamp();
    // Stored at the click, so Show offers no further prompt from then on.
    PrefstoreAES::SetBool(Defines::hadAlreadyReview, true);
    StatEvent::鼓励一下.Trigger();
}

void RequestPraiseDialog::OnBackFromStore() {
    // Every return of the app lands here; 0 tells that the player did not leave to rate.
    if (startReviewTime == 0)
        return;
    // The bound itself does not pay: 5 seconds away give nothing, 6 give the reward. The dialog
    // closes either way.
    if (TimeUtil::Timestamp() - startReviewTime > LeastSecondsAway) {
        if (ItemInfo* coins = Client::Ins->Player->Me.Coin)
            coins->ChangeAmount(Defines::ReviewReward, true);
        CommonTip::Show(LocalizedUtil::t(LString::Get_Some_Money, Defines::ReviewReward));
    }
    startReviewTime = 0;
    Close();
}

void RequestPraiseDialog::OnCloseClick() {
    Close();
}

} // namespace UI
