#pragma once

#include <QKeyEvent>

/// The keys pressed and released since the previous frame. A held key counts once.
namespace Toolkit::Input {

bool WasPressed(int key);
bool WasReleased(int key);

/// Like `WasReleased`, but only the first to ask in a frame gets true: one press, one reaction.
bool TakeRelease(int key);

/// Notes a key event for the next frame. Android's back key is noted as Escape, right Control as Menu.
void Record(const QKeyEvent& event);
void BeginFrame();

} // namespace Toolkit::Input
