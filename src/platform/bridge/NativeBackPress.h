#pragma once

#include "toolkit/Component.h"

namespace GameClient {

/// On Android, hands the back key to the Java side, which quits. It does nothing elsewhere.
class NativeBackPress : public Toolkit::Component {
    Q_OBJECT

    void OnEnable() override;
};

} // namespace GameClient
