/*
 * Keeps the day's endgame in memory and a per-day counter in the preference store. Init fills the
 * chapter names and reads the counter back; reading or setting the counter afterwards goes through
 * Check, which starts it again at 0 on a new day. The requests report through their callbacks, and
 * QueryEndGame alone also keeps its answer, in endGameInfo, where the screens pick it up.
 */
#include "endgame/model/EndGameModule.h"

#include "client/core/Client.h"
#include "client/core/DateTimeExt.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;

namespace {

// The online panel keeps its own count under the same two keys.
constexpr char countKey[] = "ShowAdTimes";
constexpr char stampKey[] = "timeStamp";

} // namespace

// Clearing first drops the names of an earlier call, and of two rows with one ID the later wins.
// The callback runs last, when names and counter are both in place.
void EndGameModule::Init(const JObject& db, Toolkit::Callback<> cb) {
    ChapterNames.clear();
    for (const JToken& row : db["EndGameChapter"].OptArray())
        ChapterNames[row["ID"].AsInt()] = row["Name"].AsString();
    Load();
    cb();
}

void EndGameModule::Load() {
    timestamp = PrefstoreAES::GetLong(stampKey, timestamp);
    // 0 is the field's initial value and stands for no stored day. Taken as a time it would be a
    // day in 1970, and the next Check would throw away the count just read. The new stamp reaches
    // the store only with the next Save.
    if (timestamp == 0)
        timestamp = Toolkit::Time::UnixSeconds();
    _showAdTimes = PrefstoreAES::GetInt(countKey, _showAdTimes);
}

void EndGameModule::Save() const {
    PrefstoreAES::SetInt(countKey, _showAdTimes);
    PrefstoreAES::SetLong(stampKey, timestamp);
}

// Compares calendar days, not elapsed time: a stamp of 23:50 is out of date at 00:10, twenty
// minutes later, while one of 00:10 still holds at 23:50. A stamp later than today, as after the
// clock was set back, also gives false and keeps the count.
bool EndGameModule::Check() const {
    return DateTimeExt::ToDateTime(timestamp).date() <
           DateTimeExt::ToDateTime(Toolkit::Time::UnixSeconds()).date();
}

int EndGameModule::ShowAdTimes() {
    if (Check()) {
        timestamp = Toolkit::Time::UnixSeconds();
        _showAdTimes = 0;
        Save();
    }
    return _showAdTimes;
}

// On a new day the given value is dropped for 0. Reading through ShowAdTimes first moves the
// stamp: with 7 left from yesterday the read gives 0, and setting 1 afterwards stores 1.
void EndGameModule::SetShowAdTimes(int value) {
    _showAdTimes = value;
    if (Check()) {
        timestamp = Toolkit::Time::UnixSeconds();
        _showAdTimes = 0;
    }
    Save();
}

// A day that cannot be read keeps the last one, and the caller goes on as after a failure.
void EndGameModule::QueryEndGame(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("EndGame.Query", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   bool read = resp.Success();
                                   // A successful reply that is not an object skips the parsing
                                   // and still reports true, with endGameInfo as it was.
                                   if (read && resp.Ret.IsObject()) {
                                       try {
                                           // The new object is complete before the pointer
                                           // changes, so a throwing constructor leaves the old
                                           // one. Screens that copied the old pointer keep that
                                           // object until they fetch the new one.
                                           endGameInfo = std::make_shared<EndGameInfo>(resp.Ret.AsObject());
                                       } catch (const std::exception& error) {
                                           Toolkit::Log::Error("The daily endgame cannot be read: {0}",
                                                               QString::fromUtf8(error.what()));
                                           read = false;
                                       }
                                   }
                                   onDone(read);
                               }});
}

void EndGameModule::GetTotalRank(OnTotalRank onDone) {
    Client::Ins->Network->Req("EndGame.GetTotalRank", std::nullopt,
                              {this, [onDone](const RPCResp& resp) {
                                   // On failure the callback gets no own row and an empty list, so
                                   // it must look at the flag first.
                                   if (!resp.Success())
                                       return onDone(false, std::nullopt, {});
                                   const JObject reply = resp.Ret.AsObject();
                                   const TotalRankPlayerInfo me =
                                       TotalRankPlayerInfo::Mine(reply["me"].AsObject());
                                   std::vector<TotalRankPlayerInfo> list;
                                   for (const JToken row : reply["list"].AsArray())
                                       list.push_back(TotalRankPlayerInfo::Other(row.AsObject()));
                                   onDone(true, me, list);
                               }});
}

void EndGameModule::GetTimeRank(OnTimeRank onDone) {
    Client::Ins->Network->Req("EndGame.GetDayRank", std::nullopt,
                              {this, [onDone](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return onDone(false, {});
                                   std::vector<TimeRankInfo> days;
                                   for (const JToken day : resp.Ret.AsArray())
                                       days.emplace_back(day.AsObject());
                                   onDone(true, days);
                               }});
}

} // namespace GameClient
