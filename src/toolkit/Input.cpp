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
    const int key = event.key() == Qt::Key_Back ? Qt::Key_Escape : event.key();
    (event.type() == QEvent::KeyPress ? nextFrame.pressed : nextFrame.released).insert(key);
}

void BeginFrame() {
    thisFrame = std::exchange(nextFrame, {});
}

} // namespace Toolkit::Input
