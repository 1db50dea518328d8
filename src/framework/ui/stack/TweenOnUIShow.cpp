/*
 * Restarts the animations among the item's children on each show, so one that is still running
 * begins again.
 */
#include "framework/ui/stack/TweenOnUIShow.h"

namespace UI {

static const Toolkit::QmlType<TweenOnUIShow> qmlType("TweenOnUIShow");

void TweenOnUIShow::OnUIShow() {
    for (QObject* sibling : Item()->children()) {
        // Matched and called by name, because Qt declares this class only in a private header.
        if (sibling->inherits("QQuickAbstractAnimation"))
            QMetaObject::invokeMethod(sibling, "restart");
    }
}

} // namespace UI
