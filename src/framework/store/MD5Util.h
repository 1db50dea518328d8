#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Tessel::Security {

/// MD5 digests, as 32 lower-case hexadecimal digits.
class MD5Util {
public:
    static QString GetMD5(const QByteArray& data);
    static QString GetMD5(const QString& text) { return GetMD5(text.toUtf8()); }
    static QString GetMD5(const char* text) { return GetMD5(QByteArray(text)); }
    /// Nothing when the file cannot be read.
    static std::optional<QString> GetMD5ForFile(const QString& path);

    static bool EqualIgnoreCase(const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
};

} // namespace Tessel::Security
