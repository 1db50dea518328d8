#pragma once

#include "social/model/SkinType.h"
#include "toolkit/Sprite.h"

/// The pictures that show a skin without putting it on. The empty sprite stands for a missing one.
namespace UI::SkinPictures {

Toolkit::Sprite Preview(GameClient::SkinType type, int skinId);
/// For a list. Only a background has a smaller picture of its own.
Toolkit::Sprite Thumbnail(GameClient::SkinType type, int skinId);

} // namespace UI::SkinPictures
