#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Tessel::Security {

/// The DES key and initialisation vector of this build (cmake/Settings.cmake).
struct DESKey {
    DESKey();
    QString key;
    QString iv;
};

/// DES-CBC with PKCS#7 padding, the format of the client configuration and the patch index. The cipher of a
/// text is Base64, that of bytes is raw. What does not decipher gives nothing.
class DESUtil {
public:
    static QString Encrypt(const QString& text, const QString& key, const QString& iv);
    static QByteArray Encrypt(const QByteArray& data, const QString& key, const QString& iv);
    static std::optional<QString> Decrypt(const QString& text, const QString& key, const QString& iv);
    static std::optional<QByteArray> Decrypt(const QByteArray& data, const QString& key, const QString& iv);

    static QString DefaultEncrypt(const QString& text) { return Encrypt(text, DESKey().key, DESKey().iv); }
    static QByteArray DefaultEncrypt(const QByteArray& data) {
        return Encrypt(data, DESKey().key, DESKey().iv);
    }
    static std::optional<QString> DefaultDecrypt(const QString& text) {
        return Decrypt(text, DESKey().key, DESKey().iv);
    }
    static std::optional<QByteArray> DefaultDecrypt(const QByteArray& data) {
        return Decrypt(data, DESKey().key, DESKey().iv);
    }
};

} // namespace Tessel::Security
