#pragma once

#include "toolkit/Node.h"
#include "toolkit/Signal.h"
#include "toolkit/Singleton.h"

namespace UI {

/// The sizes that one orientation is designed for. `Tall` and `Wide` are shapes: only y / x counts.
struct AdaptorResolution {
    QSizeF Tall;
    QSizeF Wide;
    QSizeF ReferenceResolution;
};

/// Fills the window and turns its pixels into the units that templates are written in.
///
///  - `Canvas` covers the window, scaled so that the reference resolution just fits.
///  - `GameArea` is the canvas, less what a very tall screen has too much.
///  - `SafeArea` is what notches and adverts leave of that, shrunk until it again offers at least the
///    reference resolution. The screens live in it.
class ScreenFit : public Toolkit::Node, public Singleton<ScreenFit> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvas MEMBER Canvas REQUIRED)
    Q_PROPERTY(QQuickItem* gameArea MEMBER GameArea REQUIRED)
    Q_PROPERTY(QQuickItem* safeArea MEMBER SafeArea)
    Q_PROPERTY(QQuickItem* background MEMBER _background)
    Q_PROPERTY(bool bottomMargin MEMBER BottomMargin)
    Q_PROPERTY(bool landscape MEMBER _landscape NOTIFY landscapeChanged)

public:
    ScreenFit() : Singleton(this) {}

    /// Fires after every fit.
    static inline Toolkit::Signal<> OnViewSizeChange;

    AdaptorResolution LandscapeResolution{{4, 3}, {21, 9}, {1280, 720}};
    AdaptorResolution PortraitResolution{{9, 21}, {3, 4}, {720, 1280}};
    /// Whether to keep clear of the safe area's bottom inset.
    bool BottomMargin = true;

    QQuickItem* Canvas = nullptr;
    QQuickItem* GameArea = nullptr;
    QQuickItem* SafeArea = nullptr;

signals:
    void landscapeChanged();

private:
    void Awake() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void Fit();
    void FitSafeArea(qreal unitsPerPixel, QSizeF reference);

    QQuickItem* _background = nullptr;
    bool _landscape = false;
};

} // namespace UI
