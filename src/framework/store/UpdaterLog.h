/*
 * Puts the updater's prefix before each line and passes it to the toolkit's log at the matching
 * level.
 */
#pragma once

#include "toolkit/Log.h"

#include <exception>

/// The debug log, with the updater's prefix.
namespace Tessel::Update::UpdaterLog {

inline constexpr char Pattern[] = "[UPDATER_LOG] {0}";

inline void Log(const QString& line) {
    Toolkit::Log::Info(Pattern, line);
}

inline void LogWaring(const QString& line) {
    Toolkit::Log::Warning(Pattern, line);
}

inline void LogError(const QString& line) {
    Toolkit::Log::Error(Pattern, line);
}

// Only the message is kept, at error level; the exception's type is not logged.
inline void LogException(const std::exception& error) {
    LogError(error.what());
}

} // namespace Tessel::Update::UpdaterLog
