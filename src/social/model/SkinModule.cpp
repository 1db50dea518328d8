/*
 * Keeps the item worn in each slot and tells that slot's listeners its id. `InitInfo` and `Reset`
 * both work through `ChangeSkin`; a slot without an entry in the map counts as wearing its
 * default.
 */
#include "social/model/SkinModule.h"

#include "client/core/Client.h"
#include "social/model/ItemModule.h"

namespace GameClient {

int SkinModule::CurrentSkinId(SkinType type) {
    const SkinModule* skins = Client::Ins ? Client::Ins->Skin : nullptr;
    const ItemData* skin = skins ? skins->GetCurrentSkin(type) : nullptr;
    return skin ? skin->ID : DefaultSkinId(type);
}

void SkinModule::Destroy() {
    isInit = false;
    // The listeners are static, so they would outlive the module without this.
    _eventDict.clear();
    skinInfoDic.clear();
}

void SkinModule::InitInfo(const JObject& json) {
    isInit = true;
    for (const SkinType slot : SkinSlots) {
        // The key is the slot's default id: for the chessboard, 101 + 200 - 100 = 201.
        const int id = json[QString::number(DefaultSkinId(slot))].AsInt();
        ChangeSkin(slot, Client::Ins->Item->FindItemById(id));
    }
}

void SkinModule::Reset() {
    isInit = false;
    for (const SkinType slot : SkinSlots)
        ChangeSkin(slot, nullptr);
}

void SkinModule::ChangeSkin(SkinType type, ItemData* skin) {
    if (skin && SlotOf(skin->ItemType) == type)
        skinInfoDic[type] = skin;
    else
        skinInfoDic.erase(type);
    // Comes after the map is changed, because the id is read back from there.
    _eventDict[type].FireGuarded(CurrentSkinId(type));
}

ItemData* SkinModule::GetCurrentSkin(SkinType type) const {
    const auto found = skinInfoDic.find(type);
    return found == skinInfoDic.end() ? Client::Ins->Item->FindItemById(DefaultSkinId(type)) : found->second;
}

} // namespace GameClient
