/*
 * Builds a stall's desk from the server's JSON, merges later records into it and sends the
 * requests made on it. Each request takes the stall and desk ids from Params and goes through
 * StallModule::Req, which on success runs the step given here and then onDone. The steps that
 * change a desk capture its id by value and look it up again in deskDic, so a desk that is gone by
 * then is skipped. Some steps store what the reply says, others the value that was sent.
 */
#include "stall/model/StallDeskInfo.h"

#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "platform/analytics/StatEvent.h"
#include "table/screens/GameBoard.h"

namespace GameClient {

namespace {

// Without a "desk" object the answer is nullopt, which stands for no game set up.
std::optional<Game::DeskInfo> LiveGame(const JObject& json) {
    if (const std::optional<JObject> desk = json["desk"].GetObject())
        return Game::DeskInfo(*desk);
    return std::nullopt;
}

} // namespace

// Only ownerName, the game and master may be missing; master then becomes -1, the value for
// nobody.
StallDeskInfo::StallDeskInfo(const JObject& json)
    : id(json["id"].AsInt()), ownerID(json["ownerID"].AsInt()), ownerName(json["ownerName"].OptString()),
      desc(json["desc"].AsString()), passwd(json["passwd"].AsString()), targetDay(json["targetDay"].AsLong()),
      createAt(json["createAt"].AsLong()), DeskInfo(LiveGame(json)), TimeOption(json["mode"].AsObject()),
      coin(json["coin"].AsInt()), master(json["master"].OptInt(-1)) {}

// Merges key by key: a record of just "id" and "coin": 50 sets the stake to 50 and leaves the
// rest. The id is not read here, because deskDic files the desk under it.
void StallDeskInfo::SetDeskData(const JObject& json) {
    const auto present = [&json](const char* key) { return json.ContainsKey(key); };
    // A whole record tells everything of the desk, its game and master too; a part leaves what it omits.
    const bool whole =
        std::ranges::all_of(std::initializer_list<const char*>{"ownerID", "desc", "passwd", "targetDay",
                                                               "createAt", "mode", "coin"},
                            present);
    // The second test also catches a part whose "desk" holds no object: LiveGame then gives
    // nullopt and the stored game is dropped.
    if (whole || present("desk"))
        DeskInfo = LiveGame(json);
    if (present("ownerID"))
        ownerID = json["ownerID"].OptInt(0);
    if (present("passwd"))
        passwd = json["passwd"].OptString();
    if (present("desc"))
        desc = json["desc"].OptString();
    if (present("targetDay"))
        targetDay = json["targetDay"].OptLong(0);
    if (present("createAt"))
        createAt = json["createAt"].OptLong(0);
    if (present("ownerName"))
        ownerName = json["ownerName"].OptString();
    if (present("coin"))
        coin = json["coin"].AsInt();
    // Swaps the whole rule for a new one, where EditStallDeskRule sets three of its fields in
    // place.
    if (const std::optional<JObject> mode = json["mode"].GetObject())
        TimeOption = Game::TimeOption(*mode);
    if (whole || present("master"))
        master = json["master"].OptInt(-1);
}

QString StallDeskInfo::GetDeskName(bool isNull) const {
    if (!desc.isEmpty())
        return desc;
    return isNull ? LocalizedUtil::t(LString::STALL_DESK_NONE)
                  : LocalizedUtil::t(LString::STALL_DESK_GIVEN, ownerName);
}

// When Info is null the stall id goes out as 0, so the request can be built with no stall entered.
JObject StallDeskInfo::Params() const {
    const StallModule& stalls = *Client::Ins->stall;
    return JObject{{"id", stalls.Info ? stalls.Info->id : 0}, {"deskID", id}};
}

// Each answer is applied to the record of this desk that the module holds then, which an enter may have
// replaced meanwhile: a record a screen still holds is never written to after it has been let go.
void StallDeskInfo::JoinDesk(const std::optional<QString>& passwd, Toolkit::Callback<bool> onDone) {
    JObject param = Params();
    // nullopt leaves the key out of the request altogether, which is not the same as sending an
    // empty password.
    if (passwd)
        param["passwd"] = *passwd;
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.enterStallDesk", param,
        [deskID](StallModule& stalls, const JToken& ret) {
            // The reply is read before the lookup, so one that is not an object is a type error
            // even when the desk is gone.
            const JObject record = ret.AsObject();
            if (const auto desk = stalls.deskDic.Find(deskID))
                desk->SetDeskData(record);
        },
        std::move(onDone));
}

// The reply is not read: once the server agrees, the description becomes the text that was sent,
// which the step carries as its own copy.
void StallDeskInfo::ChangeDesc(const QString& text, Toolkit::Callback<bool> onDone) {
    JObject param = Params();
    param["desc"] = text;
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.changeStallDeskDesc", param,
        [deskID, text](StallModule& stalls, const JToken&) {
            if (const auto desk = stalls.deskDic.Find(deskID))
                desk->desc = text;
        },
        std::move(onDone));
}

void StallDeskInfo::ChangePasswd(const QString& text, Toolkit::Callback<bool> onDone) {
    JObject param = Params();
    param["passwd"] = text;
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.changeStallDeskPasswd", param,
        [deskID](StallModule& stalls, const JToken& ret) {
            // Stores what the reply gives and not the text sent, since the field may hold the
            // password or only the mark of a lock.
            const QString stored = ret["passwd"].AsString();
            if (const auto desk = stalls.deskDic.Find(deskID))
                desk->passwd = stored;
        },
        std::move(onDone));
}

// The stake changes only after a successful reply; a refused request leaves the old one standing.
void StallDeskInfo::SelectDeskCoin(int stake, Toolkit::Callback<bool> onDone) {
    JObject param = Params();
    param["coin"] = stake;
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.selectStallDeskCoin", param,
        [deskID, stake](StallModule& stalls, const JToken&) {
            if (const auto desk = stalls.deskDic.Find(deskID))
                desk->coin = stake;
        },
        std::move(onDone));
}

void StallDeskInfo::EditStallDeskRule(int totalTime, int stepTime, int countDown,
                                      Toolkit::Callback<bool> onDone) {
    JObject param = Params();
    param["totalTime"] = totalTime;
    param["stepTime"] = stepTime;
    param["countDown"] = countDown;
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.editStallDeskRule", param,
        [deskID](StallModule& stalls, const JToken& ret) {
            // All three numbers are read before the desk is touched, so a reply that lacks one
            // changes none of them.
            const JObject mode = ret["mode"].AsObject();
            const qint64 total = mode["totalTime"].AsLong();
            const qint64 step = mode["stepTime"].AsLong();
            const qint64 count = mode["countDown"].AsLong();
            if (const auto desk = stalls.deskDic.Find(deskID)) {
                desk->TimeOption.TotalTime = total;
                desk->TimeOption.StepTime = step;
                desk->TimeOption.CountDown = count;
            }
        },
        std::move(onDone));
}

void StallDeskInfo::StartStallDesk(Toolkit::Callback<bool> onDone) {
    Client::Ins->stall->Req(
        "Stall.startStallDesk", Params(),
        [](StallModule&, const JToken& ret) {
            // The plate shows what the server has taken, not what was asked.
            const bool ready = ret["ready"].AsBool();
            // With no game board there is nothing to mark, and the request still ends in
            // onDone(true).
            if (UI::GameBoard* table = UI::GameBoard::Ins)
                table->MarkOwnReady(ready);
            StatEvent::联机对战_准备.Trigger({{"模式", "StallGame"}});
        },
        std::move(onDone));
}

// A reply that is no object leaves the desk as it was and still counts as success, where JoinDesk
// raises a type error.
void StallDeskInfo::enterStallDeskWatch(Toolkit::Callback<bool> onDone) {
    const int deskID = id;
    Client::Ins->stall->Req(
        "Stall.enterStallDeskWatch", Params(),
        [deskID](StallModule& stalls, const JToken& ret) {
            // The desk as it stands now, moves and all, for the watch board.
            if (const auto desk = stalls.deskDic.Find(deskID); desk && ret.IsObject())
                desk->SetDeskData(ret.AsObject());
        },
        std::move(onDone));
}

void StallDeskInfo::leaveStallDeskWatch(Toolkit::Callback<bool> onDone) {
    // The empty step makes Req skip straight to onDone; the desk record stays as it is.
    Client::Ins->stall->Req("Stall.leaveStallDeskWatch", Params(), {}, std::move(onDone));
}

} // namespace GameClient
