#pragma once

#include <QString>

namespace Server {

/// The content of a file or built-in resource. Throws std::runtime_error when it cannot be read.
QByteArray ReadFile(const QString& path);

/// Replaces a file atomically. Throws std::runtime_error when it cannot be written.
void WriteFile(const QString& path, const QByteArray& content);

} // namespace Server
