#pragma once

#include "toolkit/Component.h"

namespace GameClient {

/// On Android, hands a back key that no screen has taken to the Java side, which quits.
class NativeBackPress : public Toolkit::Component {
    Q_OBJECT

    void OnEnable() override;
};

} // namespace GameClient
