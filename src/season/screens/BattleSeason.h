#pragma once

#include "toolkit/widgets/Image.h"

namespace UI {

/// The season's number in two digits of its own art: one digit below 10, two up to 99.
class BattleSeason : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* leftImage MEMBER leftImage REQUIRED)
    Q_PROPERTY(Toolkit::Image* rightImage MEMBER rightImage REQUIRED)

public:
    /// A number outside 0 to 99 has no digits to show it, and shows none.
    void SetData(int season);

private:
    Toolkit::Image* leftImage = nullptr;
    Toolkit::Image* rightImage = nullptr;
};

} // namespace UI
