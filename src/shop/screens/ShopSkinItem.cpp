/*
 * Chooses which of two images carries a skin and fills it: a board only gets its sprite set, while
 * any other skin also resizes its image to the picture.
 */
#include "shop/screens/ShopSkinItem.h"

#include "social/screens/SkinPictures.h"

namespace UI {

void ShopSkinItem::SetSkinIcon(Toolkit::Image* icon, Toolkit::Image* boardIcon, GameClient::SkinType type,
                               int skinId) {
    const Toolkit::Sprite picture = SkinPictures::Thumbnail(type, skinId);
    const bool isBoard = type == GameClient::SkinType::Chessboard;
    if (isBoard) {
        // Set even when the picture is empty, unlike for `icon` below.
        boardIcon->SetSprite(picture);
    } else if (picture) {
        icon->SetSprite(picture);
        icon->setSize(picture.Size());
    } else {
        return;
    }
    icon->setVisible(!isBoard);
    boardIcon->setVisible(isBoard);
}

} // namespace UI
