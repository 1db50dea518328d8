#pragma once

#include "social/model/SkinType.h"
#include "toolkit/widgets/Image.h"

namespace UI {

/// A season skin that a settlement gave, as its picture.
class RankSkinItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* skinIcon MEMBER skinIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* boardIcon MEMBER boardIcon REQUIRED)

public:
    void SetItem(GameClient::SkinType type, int skinId);

private:
    Toolkit::Image* skinIcon = nullptr;
    Toolkit::Image* boardIcon = nullptr;
};

} // namespace UI
