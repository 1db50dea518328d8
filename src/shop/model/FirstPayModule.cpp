/*
 * Loads the pack's table at start-up, takes the player's count from each successful login reply,
 * and claims the pack through the server. `Info` ties these together: its `Data` points into
 * `FirstPayDataDic`, so the table has to be loaded before `InitInfo` runs and must outlive `Info`.
 */
#include "shop/model/FirstPayModule.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

namespace {

/// With the VIP time; see docs/architecture.md.
constexpr int LoginPlace = 30;

} // namespace

void FirstPayModule::Init(const JObject& data, Toolkit::Callback<> done) {
    for (const JToken& row : data["FirstPay"].OptArray()) {
        const FirstPayData pack(row.AsObject());
        // When two rows share an ID, the later one wins.
        FirstPayDataDic.insert_or_assign(pack.ID, pack);
    }
    Client::Ins->Network->LoginReaders.Add(LoginPlace, {this, [this](const LoginReply& login) {
                                                            if (login.LoggedIn)
                                                                InitInfo(login.Reply);
                                                        }});
    done();
}

void FirstPayModule::InitInfo(const JObject& json) {
    const auto row = FirstPayDataDic.find(1);
    // The pointer stays good while rows are added, since a `std::map` does not move its elements.
    Info.Data = row == FirstPayDataDic.end() ? nullptr : &row->second;
    Info.Times = json["firstPayTimes"].OptInt();
}

void FirstPayModule::FirstPayInfo::GetReward(Toolkit::Callback<bool> onDone) {
    // Without the row there is no ID to send, so it fails at once without asking the server.
    if (!Data) {
        onDone(false);
        return;
    }
    const auto onReply = [this, onDone](const RPCResp& resp) {
        bool done = resp.Success();
        if (done) {
            // Read before anything is applied, so that a broken reply changes nothing.
            const JObject reply = resp.Ret.OptObject();
            const std::optional<JArray> rewards = reply["rewards"].GetArray();
            const std::optional<int> times = reply["firstPayTimes"].GetInt();
            // A success that lacks either field is reported as failed, with items and `Times`
            // untouched.
            done = rewards && times;
            if (done) {
                for (const JToken& total : *rewards)
                    if (const std::optional<JObject> line = total.GetObject())
                        Client::Ins->Item->SetAmount(*line);
                Times = *times;
            }
        }
        onDone(done);
    };
    Client::Ins->Network->Req("Business.BuyFirstPay", {{"id", Data->ID}}, {Client::Ins->FirstPay, onReply});
}

} // namespace GameClient
