#include "toolkit/SdlSubsystem.h"

#include <SDL.h>

#include <mutex>

namespace Toolkit::SdlSubsystem {

static std::mutex mutex;

bool Start(std::uint32_t part) {
    const std::scoped_lock lock(mutex);
    // The window and the process's signals are Qt's.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(part) == 0;
}

void Stop(std::uint32_t part) {
    const std::scoped_lock lock(mutex);
    SDL_QuitSubSystem(part);
}

} // namespace Toolkit::SdlSubsystem
