#include "shop/model/VipModule.h"

#include "framework/store/PrefstoreAES.h"
#include "toolkit/Format.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;

namespace {

constexpr const char* watchedKey = "VipWatchAdTimes";
constexpr int secondsInDay = 24 * 60 * 60;

} // namespace

void VipModule::Init(const JObject& data, Toolkit::Callback<> done) {
    for (const JToken& row : data["VIP"].AsArray()) {
        const VipData vip(row.AsObject());
        if (!VipDataDic.emplace(vip.ID, vip).second)
            throw std::runtime_error(Toolkit::Format("VIP: the ID {0} is used twice", vip.ID).toStdString());
    }
    Load();
    done();
}

QString VipModule::RemainDayTime() const {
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
