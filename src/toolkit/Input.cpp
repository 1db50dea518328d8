#include "toolkit/Input.h"

#include <QSet>

namespace Toolkit::Input {

namespace {

struct Keys {
    QSet<int> pressed;
    QSet<int> released;
};

Keys thisFrame;
Keys nextFrame;

int KeyOf(const QKeyEvent& event) {
    // Qt has one code for both Control keys; only the window system's own tells them apart.
    constexpr quint32 rightControl = 0xffe4;
    if (event.key() == Qt::Key_Control && event.nativeVirtualKey() == rightControl)
        return Qt::Key_Menu;
    return event.key() == Qt::Key_Back ? Qt::Key_Escape : event.key();
}

} // namespace

bool WasPressed(int key) {
    return thisFrame.pressed.contains(key);
}

bool WasReleased(int key) {
    return thisFrame.released.contains(key);
}

bool TakeRelease(int key) {
    return thisFrame.released.remove(key);
}

void Record(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return;
    (event.type() == QEvent::KeyPress ? nextFrame.pressed : nextFrame.released).insert(KeyOf(event));
}

void BeginFrame() {
    thisFrame = std::exchange(nextFrame, {});
}

} // namespace Toolkit::Input
