#pragma once

#include "toolkit/Format.h"

/// The debug log. Warnings and errors go to standard error; information does too with
/// QT_LOGGING_RULES=xiangqi.info=true. Arguments fill the pattern as in `Format`.
namespace Toolkit::Log {

void Write(QtMsgType level, const QString& line);

template <class... Args>
void Info(const QString& pattern, const Args&... args) {
    Write(QtInfoMsg, Format(pattern, args...));
}

template <class... Args>
void Warning(const QString& pattern, const Args&... args) {
    Write(QtWarningMsg, Format(pattern, args...));
}

template <class... Args>
void Error(const QString& pattern, const Args&... args) {
    Write(QtCriticalMsg, Format(pattern, args...));
}

} // namespace Toolkit::Log
