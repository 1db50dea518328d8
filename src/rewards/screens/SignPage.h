#pragma once

#include "rewards/screens/BaseActivityPage.h"

namespace GameClient {

/// The sign-in's page of the activities screen: what the cycle gives, and the way to the seven days.
class SignPage : public BaseActivityPage {
    Q_OBJECT

public:
    Q_INVOKABLE void OnSignClick();
};

} // namespace GameClient
