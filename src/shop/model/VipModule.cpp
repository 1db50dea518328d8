/*
 * Keeps the player's VIP state and the count of watched videos. `Init` loads the table before it
 * registers the login reader, because `InitInfo` looks up its row there. The count is stored in
 * the preferences, while the VIP time comes from server replies alone.
 */
#include "shop/model/VipModule.h"

#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "toolkit/Format.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;

namespace {

constexpr const char* watchedKey = "VipWatchAdTimes";
constexpr int secondsInDay = 24 * 60 * 60;
/// Before the player's record, whose listeners may ask whether the player is VIP; see docs/architecture.md.
constexpr int LoginPlace = 30;

} // namespace

void VipModule::Init(const JObject& data, Toolkit::Callback<> done) {
    for (const JToken& row : data["VIP"].OptArray()) {
        const VipData vip(row.AsObject());
        if (!VipDataDic.emplace(vip.ID, vip).second)
            throw std::runtime_error(Toolkit::Format("VIP: the ID {0} is used twice", vip.ID).toStdString());
    }
    Load();
    Client::Ins->Network->LoginReaders.Add(LoginPlace, {this, [this](const LoginReply& login) {
                                                            if (login.LoggedIn)
                                                                InitInfo(login.Reply);
                                                        }});
    done();
}

void VipModule::InitInfo(const JObject& json) {
    // `Info` keeps a pointer to the row. Entries of a `std::map` stay in place, so it holds as
    // long as the entry is not erased.
    const auto row = VipDataDic.find(1);
    Info.emplace(json, row == VipDataDic.end() ? nullptr : &row->second);
}

QString VipModule::RemainDayTime() const {
    // The division drops the remainder: 90000 seconds give 1, and 86399 give 0 although `IsVip` is
    // still true.
    return QString::number(Info ? Info->DurationTime / secondsInDay : 0);
}

void VipModule::Load() {
    VipWatchAdTimes = PrefstoreAES::GetInt(watchedKey, VipWatchAdTimes);
}

void VipModule::Save() const {
    PrefstoreAES::SetInt(watchedKey, VipWatchAdTimes);
}

void VipModule::Reset() {
    VipWatchAdTimes = 0;
    Save();
}

} // namespace GameClient
