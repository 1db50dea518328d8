#pragma once

#include "social/model/SkinData.h"
#include "toolkit/widgets/Image.h"

namespace UI {

/// How a list cell shows a skin.
class ShopSkinItem {
public:
    /// A board goes on `boardIcon`, any other skin on `icon`, and the other image is hidden. A skin
    /// without a picture for `icon` leaves both as they are.
    static void SetSkinIcon(Toolkit::Image* icon, Toolkit::Image* boardIcon, GameClient::SkinType type,
                            int skinId);
    static void SetSkinIcon(Toolkit::Image* icon, Toolkit::Image* boardIcon, const Info::SkinData& data) {
        SetSkinIcon(icon, boardIcon, data.Type, data.SkinId);
    }
};

} // namespace UI
