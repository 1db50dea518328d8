/*
 * Shows one of a star's two pictures and, when asked, lets the lit one shrink from 1.2 to its
 * normal size.
 */
#include "online/screens/RankStar.h"

#include "toolkit/Sequence.h"

namespace UI {

static const Toolkit::QmlType<RankStar> qmlType("RankStarBase");

void RankStar::Show(bool show, bool tween) {
    grayStar->setVisible(!show);
    lightStar->setVisible(show);
    if (tween) {
        lightStar->setScale(1.2);
        Toolkit::Sequence(this).Scale(lightStar, 1, 0.3);
    }
}

} // namespace UI
