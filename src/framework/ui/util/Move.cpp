/*
 * Adds `speed` times the frame's time to the position, so the pace does not depend on the frame
 * rate.
 */
#include "framework/ui/util/Move.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"

static const Toolkit::QmlType<Move> qmlType("Move");

void Move::OnEnable() {
    const auto step = [this] {
        Item()->setPosition(Item()->position() + speed * Toolkit::FrameLoop::Delta());
    };
    Toolkit::EveryFrame({WhileEnabled(), step});
}
