/*
 * Merges the plugged-in joysticks into one direction and one set of held buttons, by way of SDL.
 * Poll first lets FollowPlugs open and close devices, then updates SDL's state and reads it. The
 * buttons of the poll before are kept, so that presses and releases are the differences between
 * two sets. If SDL's joystick part does not start, Poll leaves everything empty.
 */
#include "toolkit/GamePad.h"

#include "toolkit/Log.h"
#include "toolkit/SdlSubsystem.h"

#include <SDL.h>

namespace Toolkit {

namespace {

/// No stick rests exactly in the middle, and no thumb pushes it exactly straight.
constexpr double deadZone = 0.4;

double Stick(SDL_Joystick* pad, int axis) {
    // The axis runs from -32768 to 32767, so the result stays within -1 and 1; a reading of 9830
    // is about 0.3 and counts as 0.
    const double value = SDL_JoystickGetAxis(pad, axis) / 32768.0;
    return std::abs(value) < deadZone ? 0 : value;
}

QPointF DirectionOf(SDL_Joystick* pad) {
    const int cross = SDL_JoystickNumHats(pad) > 0 ? SDL_JoystickGetHat(pad, 0) : SDL_HAT_CENTERED;
    const auto held = [cross](int side) { return cross & side ? 1.0 : 0.0; };
    // A held cross wins over the stick; up and right together give (1, -1).
    if (cross != SDL_HAT_CENTERED)
        return {held(SDL_HAT_RIGHT) - held(SDL_HAT_LEFT), held(SDL_HAT_DOWN) - held(SDL_HAT_UP)};
    return SDL_JoystickNumAxes(pad) >= 2 ? QPointF(Stick(pad, 0), Stick(pad, 1)) : QPointF();
}

void CloseAll(const std::vector<int>& devices) {
    for (const int device : devices) {
        if (SDL_Joystick* pad = SDL_JoystickFromInstanceID(device))
            SDL_JoystickClose(pad);
    }
}

} // namespace

GamePad::GamePad() {
    _available = SdlSubsystem::Start(SDL_INIT_JOYSTICK);
    if (_available)
        SDL_JoystickEventState(SDL_IGNORE); // Nobody reads SDL's event queue.
    else
        Log::Info("No game pads: {0}", QString::fromUtf8(SDL_GetError()));
}

GamePad::~GamePad() {
    if (!_available)
        return;
    CloseAll(_devices);
    SdlSubsystem::Stop(SDL_INIT_JOYSTICK);
}

void GamePad::Poll() {
    if (!_available)
        return;
    FollowPlugs();
    // With SDL's joystick events turned off, the state changes only when it is updated by hand.
    SDL_JoystickUpdate();

    _heldBefore = std::exchange(_held, {});
    _axes = {};
    for (const int device : _devices) {
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(device);
        if (!pad)
            continue;
        // The first pad that points somewhere decides the direction, whereas buttons add up: one
        // held on two pads is released only when both let go.
        if (_axes.isNull())
            _axes = DirectionOf(pad);
        for (int button = 0; button < SDL_JoystickNumButtons(pad); ++button) {
            if (SDL_JoystickGetButton(pad, button))
                _held.insert(button);
        }
    }
}

void GamePad::FollowPlugs() {
    // An index shifts as devices come and go, while an instance id stays with its device. Only
    // opening takes the index; the list keeps ids.
    std::vector<int> plugged;
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        plugged.push_back(SDL_JoystickGetDeviceInstanceID(index));
    if (plugged == _devices)
        return;

    // SDL counts openings, so a pad that stays is opened again before it is closed, and never drops out.
    for (int index = 0; index < std::ssize(plugged); ++index)
        SDL_JoystickOpen(index);
    CloseAll(std::exchange(_devices, plugged));
}

} // namespace Toolkit
