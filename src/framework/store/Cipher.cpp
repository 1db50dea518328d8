#include "framework/store/Cipher.h"

#include <QStringDecoder>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace Tessel::Security::Cipher {
namespace {

enum class Padding { None, Pkcs7 };

const uchar* Raw(const QByteArray& bytes) {
    return reinterpret_cast<const uchar*>(bytes.constData());
}

std::optional<QByteArray> Run(const EVP_CIPHER* cipher, Padding padding, Direction direction,
                              const QByteArray& data, const QByteArray& key, const QByteArray& iv) {
    if (key.size() != EVP_CIPHER_key_length(cipher) || iv.size() != EVP_CIPHER_iv_length(cipher))
        throw std::invalid_argument("The cipher's key or initialisation vector has the wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<uchar*>(result.data());
    int body = 0;
    int tail = 0;
    const bool ok = EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), Raw(iv),
                                      direction == Direction::Encrypt) &&
                    EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) &&
                    EVP_CipherUpdate(context.get(), out, &body, Raw(data), static_cast<int>(data.size())) &&
                    EVP_CipherFinal_ex(context.get(), out + body, &tail);
    return ok ? std::optional(result.left(body + tail)) : std::nullopt;
}

} // namespace

std::optional<QByteArray> Aes(Direction direction, const QByteArray& data, const QString& key,
                              const QString& iv) {
    const QByteArray keyBytes = key.toUtf8();
    const EVP_CIPHER* cipher = keyBytes.size() == 32   ? EVP_aes_256_cbc()
                               : keyBytes.size() == 24 ? EVP_aes_192_cbc()
                                                       : EVP_aes_128_cbc();
    return Run(cipher, Padding::None, direction, data, keyBytes, iv.toUtf8());
}

std::optional<QByteArray> Des(Direction direction, const QByteArray& data, const QString& key,
                              const QString& iv) {
    // OpenSSL 3 has no single DES by default. Triple DES with one key three times gives the same bytes.
    return Run(EVP_des_ede3_cbc(), Padding::Pkcs7, direction, data, key.toLatin1().repeated(3),
               iv.toLatin1());
}

std::optional<QByteArray> FromBase64(const QByteArray& text) {
    const auto result = QByteArray::fromBase64Encoding(text.simplified().replace(" ", ""),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(*result) : std::nullopt;
}

std::optional<QString> ToText(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(*bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

} // namespace Tessel::Security::Cipher
