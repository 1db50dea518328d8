#pragma once

#include "support/Test.h"
#include "toolkit/Node.h"
#include "toolkit/Stage.h"

namespace Testing {

inline constexpr QSize Upright{720, 1280};
inline constexpr QSize OnItsSide{1280, 720};
/// The shapes of window that the screens are pictured in: phones from small to tall either way up,
/// tablets, a square, a wide strip and windows on a desktop.
inline constexpr QSize Shapes[] = {{720, 1280}, {360, 640},  {360, 800},  {600, 1500}, {1080, 2400},
                                   {768, 1024}, {800, 1000}, {700, 700},  {800, 800},  {1280, 720},
                                   {1260, 540}, {1024, 768}, {1000, 800}, {1920, 1080}};

/// A test that has a real, offscreen window and acts in it only as a player can.
///
/// Controls are named by `name`: the id or objectName they have in their template, or the text they
/// show. Where several match, the one drawn last is meant. Whatever a player could not do throws,
/// which ends the test as failed.
class WindowTest : public Test {
public:
    /// The visible item of that name, or null.
    static QQuickItem* Find(const QString& name);
    static bool Sees(const QString& name) { return Find(name) != nullptr; }
    /// The same, but it must be there, and be a `T`.
    template <class T = QQuickItem>
    static T* Get(const QString& name) {
        T* item = qobject_cast<T*>(Find(name));
        if (!item)
            Fail("There is no visible " + name + " of the expected type");
        return item;
    }
    static void WaitFor(const QString& name, std::source_location caller = std::source_location::current());

    /// Clicks the middle of the control, which must be visible, in the window and not covered.
    static void Click(const QString& name) { Click(Get(name)); }
    static void Click(QQuickItem* item);
    /// Clicks whatever is at a point of the window.
    static void ClickAt(QPoint point);
    /// Presses and releases a key, at the pace of a person.
    static void Press(Qt::Key key);
    static void KeyDown(Qt::Key key);
    static void KeyUp(Qt::Key key);
    /// Types into the field that is being edited, over what it held.
    static void Type(const QString& text);
    static void Resize(QSize size);

    /// Lets motion settle, saves the window as build/gallery/<name>.png, and fails the test for every
    /// flaw of layout: a text that is cut off or too small, a control too small to touch, anything of
    /// either kind outside the window or overlapping another.
    static void Picture(const QString& name);

protected:
    /// Opens the window. A test that starts the whole app gets its window from there instead.
    void OpenWindow(QSize size = Upright);
    /// Makes an item from QML, which needs no imports, and fills `parent` (or the window) with it.
    QQuickItem* Build(const QString& qml, QQuickItem* parent = nullptr);

    static QQuickWindow& Window() { return Toolkit::Stage::Ins->Window(); }

private:
    [[noreturn]] static void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

    struct CloseWindow {
        void operator()(Toolkit::Stage* stage) const;
    };
    std::unique_ptr<Toolkit::Stage, CloseWindow> _stage;
};

} // namespace Testing
