#pragma once

#include "toolkit/Log.h"

#include <exception>

namespace Toolkit {

/// Runs `work`; if it throws, logs `heading` and the exception, and gives false.
/// Every entry from Qt into our code goes through here, because Qt does not survive an exception.
template <class Work>
bool Guard(Work&& work, const char* heading = "Exception") noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", heading, error.what());
    } catch (...) {
        Log::Error("{0}: of unknown type", heading);
    }
    return false;
}

} // namespace Toolkit
