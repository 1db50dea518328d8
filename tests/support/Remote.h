#pragma once

#include <QQuickItem>

/// Working the app by remote control, in the window of a `WindowTest`. Controls are named as there.
namespace Testing::Remote {

/// The control that shows the focus, or null.
QQuickItem* Focused();
/// Whether the focus is on that control, or on the control that shows that text.
bool IsOn(const QString& name);

/// Takes the focus there by the arrow keys alone, trying other ways when the direct one does not lead
/// there. Throws, which ends the test as failed, when none does.
void WalkTo(const QString& name);
/// The same, then presses confirm.
void Choose(const QString& name);

} // namespace Testing::Remote
