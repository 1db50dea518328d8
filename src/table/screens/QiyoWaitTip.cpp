/*
 * Fades a waiting sign in over 0.1 seconds and reveals its tip after 1 second, ending the running
 * fade and delay on each show, hide or disable.
 */
#include "table/screens/QiyoWaitTip.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace Toolkit;

static const QmlType<QiyoWaitTip> qmlType("QiyoWaitTip");

void QiyoWaitTip::Show() {
    // A repeated Show starts the second afresh, as the earlier delay would otherwise reveal the
    // tip too soon.
    EndOwnedWork();
    setVisible(true);
    Tip->setVisible(false);
    Sequence(this).Fade(CanvasGroup, 1, 0.1);
    Delay(1, {this, [this] { Tip->setVisible(true); }});
}

void QiyoWaitTip::Hide() {
    EndOwnedWork();
    setVisible(false);
}

void QiyoWaitTip::OnDisable() {
    // The next showing fades in from nothing.
    EndOwnedWork();
    CanvasGroup->setOpacity(0);
}

} // namespace UI
