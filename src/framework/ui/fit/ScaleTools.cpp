/*
 * Scales or resizes the item once by the ratio of two heights, a frame after enabling.
 */
#include "framework/ui/fit/ScaleTools.h"

#include "toolkit/FrameLoop.h"

namespace Tessel::UI {

static const Toolkit::QmlType<ScaleTools> qmlType("ScaleTools");

void ScaleTools::OnEnable() {
    // A screen gets its size only after it has been made.
    if (scale == 0)
        Toolkit::NextFrame({WhileEnabled(), [this] { Fit(); }});
}

void ScaleTools::Fit() {
    if (!rect) {
        rect = Item();
        parentRect = Item()->parentItem();
    }
    // Returning here leaves `scale` at 0, so the next enabling tries again.
    if (!parentRect || rect->height() <= 0 || parentRect->height() <= 0)
        return;

    // A parent 1280 high and a rect 640 high give 2, for width and height alike.
    scale = parentRect->height() / rect->height();
    if (ScaleObject)
        Item()->setScale(Item()->scale() * scale);
    else
        Item()->setSize(Item()->size() * scale);
}

} // namespace Tessel::UI
