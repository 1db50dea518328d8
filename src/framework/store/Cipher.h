#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// What `AESUtil` and `DESUtil` have in common. A key or vector of the wrong length is the programmer's
/// mistake and throws `std::invalid_argument`; data that does not decipher gives nothing.
namespace Tessel::Security::Cipher {

enum class Direction { Decrypt, Encrypt };

/// AES in CBC mode over whole blocks, without padding.
std::optional<QByteArray> Aes(Direction direction, const QByteArray& data, const QString& key,
                              const QString& iv);
/// DES in CBC mode with PKCS#7 padding.
std::optional<QByteArray> Des(Direction direction, const QByteArray& data, const QString& key,
                              const QString& iv);

/// Blanks and line breaks are skipped; any other stray character gives nothing.
std::optional<QByteArray> FromBase64(const QByteArray& text);
/// Nothing unless the bytes are UTF-8, which is what gives a wrong key away.
std::optional<QString> ToText(const std::optional<QByteArray>& bytes);

} // namespace Tessel::Security::Cipher
