#pragma once

#include "rewards/model/LuckyTurnModule.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One slot on the wheel: the prize's icon and its amount.
class LuckyTurnItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* labAmount MEMBER labAmount REQUIRED)

public:
    void Init(const GameClient::LuckyTurnItemInfo& info);

    GameClient::LuckyTurnItemInfo Info;

private:
    Toolkit::Image* sprIcon = nullptr;
    Toolkit::Label* labAmount = nullptr;
};

} // namespace UI
