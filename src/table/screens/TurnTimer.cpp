/*
 * Clamps the time left to 0..1 and signals QML only when the fill or the colour has changed.
 */
#include "table/screens/TurnTimer.h"

#include <algorithm>

namespace UI {

static const Toolkit::QmlType<TurnTimer> qmlType("TurnTimerBase");

void TurnTimer::Set(float t, bool isRed) {
    const qreal fill = std::clamp(qreal(t), 0.0, 1.0);
    if (fill == _fill && isRed == _red)
        return;
    _fill = fill;
    _red = isRed;
    emit changed();
}

} // namespace UI
