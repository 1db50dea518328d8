#pragma once

#include "online/model/RankReward.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A band of the season's rewards in the guide: its scores, its coins and its skin, which may be viewed.
class RankRewardItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* rankScoreText MEMBER rankScoreText REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinCountText MEMBER coinCountText REQUIRED)
    Q_PROPERTY(QQuickItem* skinObj MEMBER skinObj REQUIRED)
    Q_PROPERTY(Toolkit::Image* skinIcon MEMBER skinIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* boardIcon MEMBER boardIcon REQUIRED)

public:
    void SetItem(const RankReward& reward);
    Q_INVOKABLE void OnViewClick();

private:
    Toolkit::Label* rankScoreText = nullptr;
    Toolkit::Label* coinCountText = nullptr;
    QQuickItem* skinObj = nullptr;
    Toolkit::Image* skinIcon = nullptr;
    Toolkit::Image* boardIcon = nullptr;
    GameClient::SkinType _type = GameClient::SkinType::None;
    int _skinId = 0;
};

} // namespace UI
