#pragma once

#include "framework/json/Json.h"
#include "toolkit/Sprite.h"

namespace GameClient {

/// A row of the icon table: where an icon's picture is.
class SpriteData {
public:
    SpriteData() = default;
    explicit SpriteData(const JObject& row);

    /// The empty sprite for a row that is not valid.
    Toolkit::Sprite Load() const;

    int ID = 0;
    QString AtlasName;
    QString SpriteName;
    bool IsValid = false;
};

} // namespace GameClient
