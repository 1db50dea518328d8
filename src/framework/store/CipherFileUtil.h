#pragma once

#include "framework/store/AESUtil.h"
#include "framework/store/DESUtil.h"
#include "toolkit/Files.h"

namespace Tessel::Security {

/// A cipher applied to whole files. Reading gives nothing for a file that is missing or does not decipher;
/// writing tells whether it worked.
template <class Util>
class CipherFileUtil {
public:
    static std::optional<QString> ReadAllText(const QString& path, const QString& key, const QString& iv) {
        const std::optional<QByteArray> content = Toolkit::Files::Read(path);
        return content ? Util::Decrypt(QString::fromUtf8(*content), key, iv) : std::nullopt;
    }
    static std::optional<QByteArray> ReadAllBytes(const QString& path, const QString& key,
                                                  const QString& iv) {
        const std::optional<QByteArray> content = Toolkit::Files::Read(path);
        return content ? Util::Decrypt(*content, key, iv) : std::nullopt;
    }
    static bool WriteAllText(const QString& path, const QString& text, const QString& key,
                             const QString& iv) {
        return Toolkit::Files::Write(path, Util::Encrypt(text, key, iv).toUtf8());
    }
    static bool WriteAllBytes(const QString& path, const QByteArray& data, const QString& key,
                              const QString& iv) {
        return Toolkit::Files::Write(path, Util::Encrypt(data, key, iv));
    }
};

using AESFileUtil = CipherFileUtil<AESUtil>;

/// The same for DES, and with the build's own key.
class DESFileUtil : public CipherFileUtil<DESUtil> {
public:
    static std::optional<QString> DefaultRead(const QString& path) {
        return ReadAllText(path, DESKey().key, DESKey().iv);
    }
    static bool DefaultWrite(const QString& path, const QString& text) {
        return WriteAllText(path, text, DESKey().key, DESKey().iv);
    }
    static bool DefaultEncrypt(const QString& path, const QString& target) {
        const std::optional<QByteArray> plain = Toolkit::Files::Read(path);
        return plain && DefaultWrite(target, QString::fromUtf8(*plain));
    }
    static bool DefaultDecrypt(const QString& path, const QString& target) {
        const std::optional<QString> plain = DefaultRead(path);
        return plain && Toolkit::Files::Write(target, plain->toUtf8());
    }
};

} // namespace Tessel::Security
