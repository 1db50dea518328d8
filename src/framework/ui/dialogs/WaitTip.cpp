#include "framework/ui/dialogs/WaitTip.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace Toolkit;

static const QmlType<WaitTip> qmlType("WaitTip");

// A request may still fail while the scene is being taken down, when there is no tip any more.

void WaitTip::Show(bool autoCloseWaitTip) {
    if (!Ins)
        return;
    Ins->setVisible(true);
    Sequence(Ins).Fade(Ins->CanvasGroup, 1, 0.1);
    if (autoCloseWaitTip)
        Delay(3, {Ins, &Hide});
}

void WaitTip::Hide() {
    if (!Ins)
        return;
    Ins->EndOwnedWork();
    Ins->setVisible(false);
    Ins->CanvasGroup->setOpacity(0);
}

} // namespace UI
