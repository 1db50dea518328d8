/*
 * Reads stall rows and the entered stall from JSON, and sends the owner's changes of notice and
 * title. Both changes write to the local records only after a successful reply, with the text that
 * the reply returns. They match the stall by id and not through the object that sent the request,
 * because enterStall puts a new StallInfo in place of the old one.
 */
#include "stall/model/StallInfo.h"

#include "client/net/NetworkModule.h"
#include "online/model/StallModule.h"

namespace GameClient {

// A row without "online" counts 0 members.
MyStallInfo::MyStallInfo(const JObject& row)
    : id(row["id"].AsInt()), name(row["ownerName"].AsString()), title(row["title"].AsString()),
      num(row["online"].OptInt(0)), ownerID(row["owner"].AsInt()) {}

StallInfo::StallInfo(const JObject& stall)
    : id(stall["id"].AsInt()), owner(stall["owner"].AsInt()), title(stall["title"].AsString()),
      name(stall["ownerName"].AsString()), createAt(stall["createAt"].AsLong()),
      offlineTime(stall["offlineTime"].AsLong()), notice(stall["notice"].AsString()) {}

void StallInfo::ChangeStallNotice(const QString& notice, Toolkit::Callback<bool> onDone) {
    StallModule& module = *Client::Ins->stall;
    // The record may be replaced by the next enter while the answer is on its way: the module owns the work.
    const int stallID = id;
    module.Req(
        "Stall.changeStallNotice", {{"id", stallID}, {"notice", notice}},
        [stallID](StallModule& stalls, const JToken& ret) {
            const QString text = ret["notice"].AsString();
            // If the player went from stall 5 to stall 8 before the reply, Info->id is 8 and the
            // text for 5 is dropped.
            if (stalls.Info && stalls.Info->id == stallID)
                stalls.Info->notice = text;
        },
        std::move(onDone));
}

void StallInfo::ChangeStallName(const QString& title, Toolkit::Callback<bool> onDone) {
    StallModule& module = *Client::Ins->stall;
    const int stallID = id;
    module.Req(
        "Stall.changeStallName", {{"id", stallID}, {"title", title}},
        [stallID](StallModule& stalls, const JToken& ret) {
            const QString text = ret["title"].AsString();
            if (stalls.Info && stalls.Info->id == stallID)
                stalls.Info->title = text;
            // The row in my list is a separate record with its own title, so it is renamed even
            // when another stall has been entered since.
            if (const auto row = stalls.MyStallInfoDic.Find(stallID))
                row->title = text;
        },
        std::move(onDone));
}

} // namespace GameClient
