/*
 * Adds `eulerAngle` times the frame's time each frame: 90 over 0.1 s turns the item by 9 degrees.
 */
#include "framework/ui/util/Rotate.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

static const Toolkit::QmlType<Rotate> qmlType("Rotate");

void Rotate::OnEnable() {
    const auto step = [this] {
        Item()->setRotation(Item()->rotation() + eulerAngle * Toolkit::FrameLoop::Delta());
    };
    Toolkit::EveryFrame({WhileEnabled(), step});
}
