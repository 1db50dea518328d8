/*
 * Reads an icon's row and finds its picture, first by atlas and then by sprite name.
 */
#include "social/model/SpriteData.h"

#include "framework/store/UResources.h"

namespace GameClient {

// `IsValid` must stay declared after both names, since `Load` reads them.
SpriteData::SpriteData(const JObject& row)
    : ID(row["ID"].AsInt()), AtlasName(row["AtlasName"].AsString()), SpriteName(row["SpriteName"].AsString()),
      IsValid(Load()) {}

Toolkit::Sprite SpriteData::Load() const {
    const Atlas atlas = Tessel::Update::UResources::Load<Atlas>(AtlasName).value_or(Atlas());
    return atlas.GetSprite(SpriteName).value_or(Toolkit::Sprite());
}

} // namespace GameClient
