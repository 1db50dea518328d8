#pragma once

#include <QString>

namespace GameClient {

/// A span of seconds in the stalls' short words: seconds, minutes, hours or days, rounded down, and
/// "a long, long time" from 30 days on.
QString StallTimeSpan(qint64 seconds);

} // namespace GameClient
