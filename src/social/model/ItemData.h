#pragma once

#include "framework/json/Json.h"
#include "social/model/ItemType.h"
#include "toolkit/Signal.h"

namespace GameClient {

class ItemInfo;
class SpriteData;

/// A row of the catalogue: something a player can own. It lives as long as the client, so screens may
/// keep a pointer to it.
class ItemData {
public:
    using OnDone = Toolkit::Callback<bool>;

    explicit ItemData(const JObject& row);
    ItemData(const ItemData&) = delete;
    virtual ~ItemData() = default;

    /// Spends or applies the item on the server. A plain item has no use, and fails.
    virtual void OnUse(int amount, const QStringList& args, OnDone onDone);

    /// Its entry in the bag, or null.
    ItemInfo* MyInfo() const;
    // As those of `ItemInfo`, on an entry that is made when needed.
    bool ChangeAmount(int delta, bool upload) const;
    void SetAmount(int amount, bool upload) const;

    void OnNowAmountChange() const { OnAmountChange.FireGuarded(); }

    const int ID;
    const QString Name;
    const QString Description;
    const GameClient::ItemType ItemType;
    /// The icon, or null.
    const GameClient::SpriteData* const SpriteData;
    /// For a skin it may end in "|" and the first season in which the shop lists it.
    const QString ItemParam;
    /// What is drawn behind the icon, or null.
    const GameClient::SpriteData* const FrameData;

    Toolkit::Signal<> OnAmountChange;

protected:
    /// Sends the request that uses the item. `apply` gets a successful reply, even if the caller is gone.
    static void RequestUse(const QString& action, const JObject& param,
                           std::function<void(const JObject&)> apply, OnDone onDone);
};

} // namespace GameClient
