#pragma once

#include "toolkit/Signal.h"
#include "toolkit/Singleton.h"
#include "toolkit/Template.h"

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Toolkit {

/// The window, the QML engine and the one scene shown in the window.
class Stage : public QObject, public Owning, public Singleton<Stage> {
    Q_OBJECT

public:
    /// Picks how Qt Quick will draw. Call it once, after the application is made and before any window.
    static void ChooseRenderer();

    explicit Stage(QSize size);
    ~Stage() override;

    QQuickWindow& Window() { return _window; }
    QQmlEngine& Engine() { return _engine; }

    /// Starts stepping the frame loop at the display's pace. Tests step it themselves instead.
    void Run();

    /// Frees the scene at once, so it must not be called from inside the scene: use `NextFrame`.
    void UnloadScene();
    /// The same, then makes the new scene, which fills the window.
    void LoadScene(const Template& scene);

    /// How many window pixels a unit of the templates takes. Pictures are drawn for this scale.
    qreal PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(qreal pixels);
    /// How many of the display's pixels a unit of `item` takes: the templates' scale inside the safe
    /// area, another outside it, as for the backdrop. A picture drawn for these pixels is copied, not
    /// stretched, and stays sharp.
    static qreal PixelsPerUnitOf(const QQuickItem& item);
    /// Whether that many pixels a unit are the templates' own, as they are unless a tween scales an item.
    /// A picture drawn for them can be copied pixel for pixel, which is much cheaper than filtering it.
    bool AtTemplateScale(qreal pixelsPerUnit) const;

    /// The pixels along the window's edges that screens must keep clear of.
    QMarginsF SafeMargins() const { return _safeMargins; }
    void SetSafeMargins(QMarginsF margins);

    Signal<> OnSafeMarginsChanged;
    Signal<> OnSceneLoaded;
    /// True when the app goes to the background (on a desktop: is minimised), false when it is back.
    Signal<bool> OnPause;
    Signal<> OnQuit;

signals:
    void pixelsPerUnitChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdatePause();

    std::unique_ptr<QAnimationDriver> _animations;
    QQmlEngine _engine;
    QQuickWindow _window;
    QTimer _frameTimer;
    std::unique_ptr<QQuickItem> _scene;
    qreal _pixelsPerUnit = 1;
    QMarginsF _safeMargins;
    bool _paused = false;
};

} // namespace Toolkit
