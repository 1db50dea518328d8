#pragma once

#include "toolkit/Callback.h"
#include "toolkit/Node.h"
#include "toolkit/Singleton.h"

namespace UI {

/// The black layer above all screens. A new fade drops the one that runs, with its callbacks.
class Black : public Toolkit::Node, public Singleton<Black> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER CanvasGroup REQUIRED)

public:
    Black() : Singleton(this) {}

    /// Fades to black and back. `onFadeOut` runs behind full black, `onFadeIn` at the end.
    static void FadeOutIn(double duration, Toolkit::Callback<> onFadeOut, Toolkit::Callback<> onFadeIn = {});
    /// Starts black and clears.
    static void FadeIn(double duration, Toolkit::Callback<> onFadeIn = {});

private:
    void Awake() override { setVisible(false); }
    void Fade(double outSeconds, Toolkit::Callback<> onFadeOut, double inSeconds,
              Toolkit::Callback<> onFadeIn);

    QQuickItem* CanvasGroup = nullptr;
};

} // namespace UI
