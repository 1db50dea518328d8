/*
 * Runs each fade as one sequence on a single black layer: to black, callback, back to clear, hide,
 * callback.
 */
#include "framework/ui/dialogs/Black.h"

#include "toolkit/Guard.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace Toolkit;

static const QmlType<Black> qmlType("Black");

void Black::FadeOutIn(double duration, Callback<> onFadeOut, Callback<> onFadeIn) {
    // The duration covers both halves: 1 second gives 0.5 to black and 0.5 back.
    Ins->Fade(duration / 2, std::move(onFadeOut), duration / 2, std::move(onFadeIn));
}

void Black::FadeIn(double duration, Callback<> onFadeIn) {
    Ins->Fade(0, {}, duration, std::move(onFadeIn));
}

void Black::Fade(double outSeconds, Callback<> onFadeOut, double inSeconds, Callback<> onFadeIn) {
    // Ends the running fade first, or two sequences would drive the same opacity.
    EndOwnedWork();
    setVisible(true);
    // With no time to fade out, as in `FadeIn`, the layer has to be black from the start.
    CanvasGroup->setOpacity(outSeconds > 0 ? 0 : 1);
    // `onFadeIn` comes after the hiding step, so a fade that it starts is not hidden by this one.
    Sequence(this)
        .Fade(CanvasGroup, 1, outSeconds)
        // Guarded, or an exception would leave the screen black for good.
        .Call([onFadeOut] { Guard(onFadeOut); })
        .Fade(CanvasGroup, 0, inSeconds)
        .Call([this] { setVisible(false); })
        .Call(onFadeIn);
}

} // namespace UI
