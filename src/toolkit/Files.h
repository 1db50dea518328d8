#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Toolkit::Files {

/// The folder in which the app keeps everything it stores, without a trailing slash.
QString DataFolder();
void SetDataFolder(const QString& folder);

/// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file in one step, so that a crash leaves either the old content or the new. Missing
/// folders are made, and only the user may read the file. A failure is logged and gives false.
bool Write(const QString& path, const QByteArray& content);

} // namespace Toolkit::Files
