#pragma once

#include "rewards/screens/BaseActivityPage.h"
#include "toolkit/widgets/Label.h"

namespace GameClient {

/// VIP's page of the activities screen: the player's VIP state, and the way to the VIP dialog.
class VipPage : public BaseActivityPage {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labVip MEMBER labVip REQUIRED)

public:
    void RefreshUI() override;
    Q_INVOKABLE void OnVipClick();

protected:
    void OnEnable() override { RefreshUI(); }

private:
    Toolkit::Label* labVip = nullptr;
};

} // namespace GameClient
