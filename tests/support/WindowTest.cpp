/*
 * Acts on the window as a player's pointer and keyboard would, through Qt's test events, with
 * frames stepped after them so that the scene has reacted before the test goes on. Items are found
 * by name among the visible ones, and a click is first checked to land on its target. A stage must
 * exist before any of this: `OpenWindow` makes one, `Build` does so when there is none, and an app
 * under test may bring its own.
 */
#include "support/WindowTest.h"

#include "support/Items.h"
#include "support/LayoutCheck.h"

#include <QDir>
#include <QTest>

namespace Testing {

QQuickItem* WindowTest::Find(const QString& name) {
    const QList<QQuickItem*> items = VisibleItems(Window().contentItem());
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [&](QQuickItem* item) { return NamesOf(item).contains(name); });
    return last == items.rend() ? nullptr : *last;
}

void WindowTest::WaitFor(const QString& name, std::source_location caller) {
    WaitUntil([&] { return Sees(name); }, caller);
}

void WindowTest::Click(QQuickItem* item) {
    // Layouts take their places when a frame is drawn.
    Window().grabWindow();

    const QPointF middle = SceneRect(item).center();
    if (!item->isVisible() || !Window().contentItem()->contains(middle))
        Fail(Describe(item) + " is hidden or outside the window");
    QQuickItem* hit = PointerTargetAt(Window(), middle);
    // The click may land on the item, on something inside it, or on a control around it, as with
    // the text of a button. Anything else covers it.
    if (!hit || !(hit == item || item->isAncestorOf(hit) || (hit->isAncestorOf(item) && IsControl(hit))))
        Fail(Describe(item) + " cannot be clicked: the click goes to " + Describe(hit) + " of " +
             ScreensOf(hit));
    ClickAt(middle.toPoint());
}

void WindowTest::ClickAt(QPoint point) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, point);
    // The frame between press and release lets the scene see the button held down.
    Step();
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point);
    Step();
}

void WindowTest::Press(Qt::Key key) {
    KeyDown(key);
    KeyUp(key);
    // With the frames of press and release, 20 ms each, a key takes 160 ms in all.
    Advance(0.12);
}

void WindowTest::KeyDown(Qt::Key key) {
    QTest::keyPress(&Window(), key);
    Step();
}

void WindowTest::KeyUp(Qt::Key key) {
    QTest::keyRelease(&Window(), key);
    Step();
}

void WindowTest::Type(const QString& text) {
    QQuickItem* editor = Window().activeFocusItem();
    if (!editor || !editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        Fail("No field is being edited");

    // Selects and deletes the old content, so typing an empty text clears the field.
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Window(), Qt::Key_Backspace);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
    Step();
}

void WindowTest::Resize(QSize size) {
    Window().resize(size);
    // The new size may arrive with a later event; the two frames after it let the layout follow.
    WaitUntil([&] { return Window().contentItem()->size() == size; });
    StepFrames(2);
}

void WindowTest::Picture(const QString& name) {
    Advance(0.5);
    const QString path = QStringLiteral(XQ_GALLERY "/") + name + ".png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Window().grabWindow().save(path, nullptr, 80))
        Fail("Cannot save " + path);

    for (const QString& flaw : LayoutFlaws(Window()))
        ADD_FAILURE() << name.toStdString() << ": " << flaw.toStdString();
}

void WindowTest::OpenWindow(QSize size) {
    // The old stage must be gone first: the next line alone would build the new one beside it.
    _stage.reset();
    _stage.reset(new Toolkit::Stage(size));
    Window().show();
    WaitUntil([] { return Window().isActive(); });
}

QQuickItem* WindowTest::Build(const QString& qml, QQuickItem* parent) {
    if (!Toolkit::Stage::Ins)
        OpenWindow();

    const QString source = "import QtQuick; import QtQuick.Layouts; import Xiangqi\n" + qml;
    QQuickItem* item = Toolkit::Template(QUrl("qrc:/Test.qml"), source.toUtf8())
                           .Instantiate(parent ? parent : Window().contentItem());
    Toolkit::FillParent(item);
    Step();
    return item;
}

void WindowTest::CloseWindow::operator()(Toolkit::Stage* stage) const {
    // The scene goes first, then the items built straight into the window, and the stage that
    // holds the window last. `childItems` returns a list of its own, so destroying items does not
    // upset the loop.
    stage->UnloadScene();
    for (QQuickItem* built : stage->Window().contentItem()->childItems())
        Toolkit::Destroy(built);
    delete stage;
}

} // namespace Testing
