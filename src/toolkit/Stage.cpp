/*
 * Ties Qt Quick to the toolkit's frame loop: a timer steps the loop, and the loop moves the QML
 * animations on by the toolkit's clock. The stage holds one scene at a time and frees the old one
 * before it makes the next. It also passes on what Qt reports, keys to `Input` and changes of
 * state to its signals.
 */
#include "toolkit/Stage.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"
#include "toolkit/Node.h"
#include "toolkit/Time.h"

#include <QGuiApplication>
#include <QLineF>
#include <QOpenGLContext>

namespace Toolkit {

namespace {

// About 62 steps a second.
constexpr int frameMillis = 16;

/// Runs the animations written in QML on our clock.
class AnimationDriver : public QAnimationDriver {
public:
    // Milliseconds since the driver started. As the time comes from `Time::Now`, a clock put in by
    // a test drives the QML animations too.
    qint64 elapsed() const override { return qRound64((Time::Now() - _start) * 1000); }

private:
    void start() override {
        // Set before the base class starts, so that `elapsed` already counts from here.
        _start = Time::Now();
        QAnimationDriver::start();
    }

    double _start = 0;
};

} // namespace

void Stage::ChooseRenderer() {
    // The threaded loop would run animations on a clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Without OpenGL Qt Quick aborts instead of falling back.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !QOpenGLContext().create())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

Stage::Stage(QSize size) : Singleton(this), _animations(std::make_unique<AnimationDriver>()) {
    // Templates can import the types only once they are registered, so this precedes any loading.
    RunQmlRegistrations();
    _engine.addImportPath("qrc:/assets");

    _window.resize(size);
    // The content item otherwise takes the window's size only at a resize event, and a scene may
    // be loaded before one comes.
    _window.contentItem()->setSize(size);
    _window.setColor(Qt::black);
    _window.installEventFilter(this);

    _animations->install();
    EveryFrame({this, [this] {
                    // Qt runs the driver only while an animation plays.
                    if (_animations->isRunning())
                        _animations->advance();
                }});

    connect(&_window, &QWindow::windowStateChanged, this, &Stage::UpdatePause);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Stage::UpdatePause);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { OnQuit.FireGuarded(); });
}

Stage::~Stage() {
    // The window is destroyed after this body, and a change of state it reports on the way must
    // not reach `UpdatePause`. The scene goes here, while the window and the engine still exist.
    _window.disconnect(this);
    UnloadScene();
}

void Stage::Run() {
    connect(&_frameTimer, &QTimer::timeout, &FrameLoop::Step);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.start(frameMillis);
}

void Stage::UnloadScene() {
    // `Destroy` takes the scene over, so the pointer gives it up first. The second call frees it
    // now instead of leaving it to the frame loop.
    Destroy(_scene.release());
    FrameLoop::FreeDestroyed();
}

// The old scene is gone even when the template throws; the stage is then empty and `OnSceneLoaded`
// does not fire.
void Stage::LoadScene(const Template& scene) {
    UnloadScene();
    _scene.reset(scene.Instantiate(_window.contentItem()));
    FillParent(_scene.get());
    OnSceneLoaded.FireGuarded();
}

qreal Stage::PixelsPerUnitOf(const QQuickItem& item) {
    const qreal perPoint = item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
    // The length of one mapped unit takes in the scales of the item and all its parents, whatever
    // the rotation. Scales of 1.5 and 2 on a display with ratio 2 give 6.
    return QLineF(item.mapToScene({0, 0}), item.mapToScene({1, 0})).length() * perPoint;
}

bool Stage::AtTemplateScale(qreal pixelsPerUnit) const {
    // The mapped scale carries rounding errors, so an exact comparison would fail at times. At 1.5
    // window pixels a unit and a display ratio of 2, the match is 3.
    return qFuzzyCompare(pixelsPerUnit, _pixelsPerUnit * _window.effectiveDevicePixelRatio());
}

void Stage::SetPixelsPerUnit(qreal pixels) {
    // The new value is in place before the signal, so listeners read it, and setting the same
    // value again tells nobody.
    if (std::exchange(_pixelsPerUnit, pixels) != pixels)
        emit pixelsPerUnitChanged();
}

void Stage::SetSafeMargins(QMarginsF margins) {
    if (std::exchange(_safeMargins, margins) != margins)
        OnSafeMarginsChanged.FireGuarded();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        Input::Record(*static_cast<QKeyEvent*>(event));
    // The event is only noted here and goes on to the window.
    return false;
}

void Stage::UpdatePause() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    // An inactive application is not paused: a desktop window that merely loses the focus plays
    // on.
    const bool paused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
                        _window.windowState() == Qt::WindowMinimized;
    // One change can arrive through both connected signals, and this lets it fire once.
    if (std::exchange(_paused, paused) != paused)
        OnPause.FireGuarded(paused);
}

} // namespace Toolkit
