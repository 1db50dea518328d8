#pragma once

#include "toolkit/Component.h"

/// Marks an item as belonging to the paid edition or, with `oppose`, to the free one. All editions show
/// the same, so nothing acts on it.
class ShowByPayMode : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool oppose MEMBER oppose)

public:
    bool oppose = false;
};
