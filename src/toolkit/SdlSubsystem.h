#pragma once

#include <cstdint>

/// Starts and stops one part of SDL without disturbing the others. SDL's own calls for this are not safe
/// across threads, and sound starts on a thread of its own.
namespace Toolkit::SdlSubsystem {

/// `part` is an SDL_INIT_ flag. On false, SDL_GetError tells why.
bool Start(std::uint32_t part);
void Stop(std::uint32_t part);

} // namespace Toolkit::SdlSubsystem
