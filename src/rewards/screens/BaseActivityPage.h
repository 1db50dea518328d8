#pragma once

#include "toolkit/Node.h"

namespace GameClient {

/// One page of the activities screen. The screen asks every page to redraw when it comes back to the front;
/// a page redraws its own state and calls this first.
class BaseActivityPage : public Toolkit::Node {
    Q_OBJECT

public:
    virtual void RefreshUI() {}
};

} // namespace GameClient
