/*
 * Builds a catalogue item from its row and passes changes of its amount on to the bag's entry for
 * the same id. The constructor turns the icon and frame ids into pointers, so the icon table must
 * be loaded before any item is made.
 */
#include "social/model/ItemData.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/BagModule.h"
#include "social/model/IconModule.h"
#include "social/model/ItemModule.h"

namespace GameClient {

ItemData::ItemData(const JObject& row)
    : ID(row["ID"].AsInt()), Name(row["Name"].AsString()), Description(row["Description"].AsString()),
      ItemType(row["ItemType"].AsEnum<GameClient::ItemType>()),
      SpriteData((*Client::Ins->Icon)[row["Icon"].AsInt()]), ItemParam(row["ItemParam"].AsString()),
      FrameData((*Client::Ins->Icon)[row["Frame"].AsInt()]) {}

void ItemData::OnUse(int, const QStringList&, OnDone onDone) {
    onDone(false);
}

ItemInfo* ItemData::MyInfo() const {
    return (*Client::Ins->Bag)[ID];
}

bool ItemData::ChangeAmount(int delta, bool upload) const {
    return Client::Ins->Bag->AcquireItemInfo(ID)->ChangeAmount(delta, upload);
}

void ItemData::SetAmount(int amount, bool upload) const {
    // Clearing an item that the bag does not hold makes no entry for it.
    if (amount > 0 || MyInfo())
        Client::Ins->Bag->AcquireItemInfo(ID)->SetAmount(amount, upload);
}

void ItemData::RequestUse(const QString& action, const JObject& param,
                          std::function<void(const JObject&)> apply, OnDone onDone) {
    // Both callbacks are held by value and the request is bound to the item module, so a closed
    // screen does not stop the reply from being applied. apply runs before onDone.
    const auto onReply = [apply, onDone](const RPCResp& resp) {
        if (resp.Success())
            apply(resp.Ret.AsObject());
        onDone(resp.Success());
    };
    Client::Ins->Network->Req(action, param, {Client::Ins->Item, onReply});
}

} // namespace GameClient
