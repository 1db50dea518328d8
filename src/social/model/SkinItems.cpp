/*
 * Puts a skin on through the server, whose answer, the skins now in use, goes on to the skin
 * module.
 */
#include "social/model/SkinItems.h"

#include "client/core/Client.h"
#include "social/model/SkinModule.h"

namespace GameClient {

void SkinItem::OnUse(int, const QStringList&, OnDone onDone) {
    const auto apply = [](const JObject& currentSkins) { Client::Ins->Skin->InitInfo(currentSkins); };
    RequestUse("Item.UseSkin", {{"id", ID}}, apply, onDone);
}

} // namespace GameClient
