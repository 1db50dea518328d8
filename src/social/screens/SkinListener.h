#pragma once

#include "social/model/SkinType.h"
#include "toolkit/Component.h"
#include "toolkit/Signal.h"

namespace UI {

/// Keeps a slot's current skin in a template. The skin's object, such as "Skin/Background101", takes
/// the place of `skinObj` and fills its parent, so an empty item will do to begin with:
///
///     Item { id: place }
///     SkinListener { type: SkinType.Chessboard; skinObj: place }
class SkinListener : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(GameClient::Skins::SkinType type MEMBER type REQUIRED)
    Q_PROPERTY(QQuickItem* skinObj MEMBER _initial REQUIRED)

public:
    GameClient::SkinType type = GameClient::SkinType::None;
    QQuickItem* skinObj = nullptr;
    /// `skinObj` has been replaced.
    Toolkit::Signal<> OnChange;

private:
    void Awake() override;
    void OnSkillChange(int id);

    /// Kept apart from `skinObj`, because the template sets it to null when that first object is freed.
    QQuickItem* _initial = nullptr;
    int _skillId = 0;
    /// Not `this`, which ends when the screen is closed: a pooled screen must follow the skin too.
    Toolkit::Lifetime _listening;
};

} // namespace UI
