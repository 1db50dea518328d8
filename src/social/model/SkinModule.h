#pragma once

#include "client/core/BaseModule.h"
#include "social/model/ItemData.h"
#include "social/model/SkinType.h"

#include <map>

namespace GameClient {

/// The skin in use in each slot. The server keeps the choice; this tells the screens of it.
class SkinModule : public BaseModule {
public:
    /// Hears the id of the slot's skin whenever one is applied, even the same again.
    using Listener = Toolkit::Callback<int>;

    /// The default background. The other defaults are as far from it as their slots are.
    static constexpr int DEFAULT_SKIN_ID = 101;
    static constexpr int DefaultSkinId(SkinType type) {
        return DEFAULT_SKIN_ID + static_cast<int>(type) - static_cast<int>(SkinType::Background);
    }

    // Static, because the scene's background is there before the client is.
    static int CurrentSkinId(SkinType type);
    static void RegisterSkinChange(SkinType type, Listener cb) { _eventDict[type].Add(std::move(cb)); }
    static void RemoveSkinChange(SkinType type, const Listener& cb) { _eventDict[type].Remove(cb); }

    void Destroy() override;

    /// Applies {"101": id, "201": id, "301": id}. Throws at the first key that is no number.
    void InitInfo(const JObject& json);
    /// Goes back to the defaults, for another account.
    void Reset();
    /// Null, and an item that is not for this slot, stand for the slot's default.
    void ChangeSkin(SkinType type, ItemData* skin);
    ItemData* GetCurrentSkin(SkinType type) const;

    /// Whether the server has said which skins are in use.
    bool isInit = false;

private:
    static inline std::map<SkinType, Toolkit::Signal<int>> _eventDict;

    std::map<SkinType, ItemData*> skinInfoDic;
};

} // namespace GameClient
