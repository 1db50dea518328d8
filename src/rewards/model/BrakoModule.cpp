/*
 * Handles the daily coins: GetReward asks the server, puts the new coin total into the item module
 * and notes the time of taking. That time is kept in PrefstoreAES, read back by Init, and compared
 * with the present by CanGet.
 */
#include "rewards/model/BrakoModule.h"

#include "client/core/ClientConfig.h"
#include "client/core/DateTimeExt.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "social/model/ItemInfo.h"
#include "social/model/ItemModule.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;

namespace {

const QString TodayBrakoGetTime = "TodayBrakoGetTime";

} // namespace

void BrakoModule::Init(const JObject&, Toolkit::Callback<> done) {
    Load();
    done();
}

bool BrakoModule::IsBrako() const {
    return Client::Ins->Config->TypeName == "brako";
}

// Compares the starts of days, not elapsed hours: a reward taken at 23:59 frees the next one at
// 00:00. A stored time of 0 lies on a long past day, so the first reward is open.
bool BrakoModule::CanGet() const {
    return DateTimeExt::GetTodayStart(todayClickTime) <
           DateTimeExt::GetTodayStart(Toolkit::Time::UnixSeconds());
}

void BrakoModule::GetReward(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req(
        "Brako.GetReward", std::nullopt,
        {this, [this, onDone](const RPCResp& resp) {
             bool taken = resp.Success();
             if (taken) {
                 try {
                     // Both members are read and checked before the amount is set, so an
                     // unreadable answer changes no coins. "coin" replaces the held amount, while
                     // "amount" only fills the tip.
                     const ItemInfo total(resp.Ret["coin"].AsObject());
                     const int gained = resp.Ret["amount"].AsInt();
                     if (!total.Data)
                         throw std::invalid_argument("the coins are not an item");
                     Client::Ins->Item->SetAmount(total);
                     UI::CommonTip::Show(LocalizedUtil::t(LString::Get_Some_Money, gained));
                 } catch (const std::exception& error) {
                     Toolkit::Log::Warning("The reply to Brako.GetReward cannot be read: {0}",
                                           QString::fromUtf8(error.what()));
                     taken = false;
                 }
             }
             // The server keeps the day whatever came of the answer, so the device does too.
             if (resp.Success()) {
                 todayClickTime = Toolkit::Time::UnixSeconds();
                 Save();
             }
             if (onDone)
                 onDone(taken);
         }});
}

void BrakoModule::Load() {
    // The current value is the fallback, so with nothing stored it stays as it is.
    todayClickTime = PrefstoreAES::GetLong(TodayBrakoGetTime, todayClickTime);
}

void BrakoModule::Save() const {
    PrefstoreAES::SetLong(TodayBrakoGetTime, todayClickTime);
}

} // namespace GameClient
