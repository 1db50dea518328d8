/*
 * Starts the fade of the shared black layer when its screen is shown or uncovered.
 */
#include "framework/ui/dialogs/UIFadeIn.h"

#include "framework/ui/dialogs/Black.h"

namespace UI {

static const Toolkit::QmlType<UIFadeIn> qmlType("UIFadeIn");

constexpr double fadeSeconds = 0.35;

void UIFadeIn::OnUIShow() {
    // With `onlyOnResume` set, only the return from a cover fades.
    if (!onlyOnResume)
        Black::FadeIn(fadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
    if (fromCover)
        Black::FadeIn(fadeSeconds);
}

} // namespace UI
