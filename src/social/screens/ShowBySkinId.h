#pragma once

#include "social/model/SkinType.h"
#include "toolkit/Component.h"

namespace UI {

/// Shows its item only while one particular skin is in use.
class ShowBySkinId : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(GameClient::Skins::SkinType type MEMBER type REQUIRED)
    Q_PROPERTY(int skinId MEMBER skinId REQUIRED)

private:
    void Awake() override;
    void OnSkinChange(int current) { Item()->setVisible(current == skinId); }

    GameClient::SkinType type = GameClient::SkinType::None;
    int skinId = 0;
    /// Lasts while the screen waits in the pool.
    Toolkit::Lifetime _listening;
};

} // namespace UI
