#pragma once

#include <QString>

/// Times as the player reads them: on the device's clock and in its zone.
namespace UI::TimeUtil {

/// The present Unix second.
qint64 Timestamp();
/// The offset from UTC in whole hours: +05:30 gives 5, and -03:30 gives -3.
int LocalZone();

QString FormatTime(qint64 timestamp, const QString& format = "yyyy-MM-dd HH:mm:ss");
/// A duration as minutes and seconds: 01:05, 122:02.
QString FormatTimeMin(qint64 seconds);
/// How long ago a Unix second was, in words.
QString TimeSpan(qint64 timeData);

} // namespace UI::TimeUtil
