#pragma once

#include "toolkit/widgets/Label.h"

#include <functional>

/// The helpers of framework/store/Utils.h that act on items.
namespace UI::Utils {

/// Counts the label from `start` to `end`, showing `func(value)` or the plain number. A `start` of -1 is the
/// number that the label shows now.
void GradientNumber(Toolkit::Label* target, int start, int end, double duration,
                    std::function<QString(int)> func = {});

/// Flies the item's centre along a random curve to a point of the window, then destroys the item. The flight
/// takes 0.4 s times `speed`.
void MoveToTarget(QQuickItem* item, QPointF target, double speed);

/// Whether anything that is drawn or takes clicks lies under the pointer.
bool IfTouchUI();

} // namespace UI::Utils
