#pragma once

#include "toolkit/widgets/Label.h"

namespace UI {

/// A badge with a count.
class RedPoint : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* countText MEMBER countText REQUIRED)

public:
    /// A count below zero hides the badge; zero shows as "0".
    void SetText(int count);

    Toolkit::Label* countText = nullptr;
};

} // namespace UI
