/*
 * Builds resource names from a skin's slot and id and loads the picture, with an empty sprite as
 * the answer to a failed load.
 */
#include "social/screens/SkinPictures.h"

#include "framework/store/UResources.h"
#include "toolkit/Format.h"

namespace UI::SkinPictures {

using GameClient::SkinType;
using Tessel::Update::UResources;
using Toolkit::Format;
using Toolkit::Sprite;

namespace {

Sprite Texture(const QString& path) {
    return UResources::Load<Sprite>(path).value_or(Sprite());
}

Sprite FromAtlas(const QString& atlas, const QString& name) {
    // Either step may fail: a missing atlas becomes an empty one, a missing name an empty sprite.
    return UResources::Load<Atlas>(atlas).value_or(Atlas()).GetSprite(name).value_or(Sprite());
}

} // namespace

Sprite Preview(SkinType type, int skinId) {
    switch (type) {
    case SkinType::Background:
        return Texture(Format("BgSkin/f_bg_{0}", skinId));
    case SkinType::Chessboard:
        return Texture(Format("BoardSkin/f_board_{0}", skinId));
    case SkinType::Piece:
        return FromAtlas("PieceSkinView", Format("i_piece{0}", skinId));
    default:
        return {};
    }
}

Sprite Thumbnail(SkinType type, int skinId) {
    // Background 101 gives i_background101 from the atlas here, but BgSkin/f_bg_101 in Preview.
    return type == SkinType::Background ? FromAtlas("BgSkinView", Format("i_background{0}", skinId))
                                        : Preview(type, skinId);
}

} // namespace UI::SkinPictures
