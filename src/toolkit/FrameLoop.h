#pragma once

#include "toolkit/Callback.h"

class QObject;

namespace Toolkit {

/// The one loop that drives the app. Each frame, in this order, it
///  1. takes in the keys pressed and released since the last frame;
///  2. runs the calls that are due, in the order they were asked for;
///  3. runs the late calls;
///  4. frees what was destroyed.
namespace FrameLoop {

/// Runs one frame. The stage does so at the display's pace; tests do so by hand.
void Step();

/// Seconds between the start of the previous frame and the start of this one.
double Delta();

/// Deletes `object` at the end of the frame.
void FreeLater(QObject* object);
/// Deletes them now. Only safe when none of them is running.
void FreeDestroyed();

} // namespace FrameLoop

// None of these runs in the frame in which it is asked for. Each stops when its owner ends, and an
// exception from one is logged and harms no other.

void NextFrame(Callback<> call);
void AfterFrames(int frames, Callback<> call);
void Delay(double seconds, Callback<> call);
/// Calls that were missed, because the app was asleep, are not made up for.
void Repeat(double firstAfter, double interval, Callback<> call);
void EveryFrame(Callback<> call);
/// Once a frame, after all the calls above.
void EveryFrameLate(Callback<> call);

} // namespace Toolkit
