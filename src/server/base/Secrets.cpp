/*
 * Makes random tokens and passwords, and turns secrets into the forms that are stored. Both start
 * from the same random source, which throws when it fails. A password goes through scrypt with a
 * fresh salt, and the cost and salt are written into the stored text, so that the check can repeat
 * the same computation later.
 */
#include "server/base/Secrets.h"

#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Server::Secrets {
namespace {

/// Stored with each hash, so the cost can be raised without locking anyone out. The default takes 32 MB.
struct ScryptCost {
    quint64 N = 1 << 15;
    quint64 R = 8;
    quint64 P = 1;
};

// Eight times what the default cost needs. A stored cost that needs more makes Scrypt throw: R = 8
// with N = 1 << 17 takes 128 MB and still passes.
constexpr quint64 MaxScryptMemory = 256 << 20;

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("The system gave no random bytes");
    return bytes;
}

QByteArray Scrypt(const QString& password, const QByteArray& salt, ScryptCost cost) {
    const QByteArray text = password.toUtf8();
    QByteArray key(32, 0);
    if (EVP_PBE_scrypt(text.data(), text.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), cost.N, cost.R, cost.P, MaxScryptMemory,
                       reinterpret_cast<unsigned char*>(key.data()), key.size()) != 1)
        throw std::runtime_error("Hashing a password failed");
    return key;
}

} // namespace

QString NewToken() {
    return RandomBytes(32).toHex();
}

QString NewPassword() {
    // 32 characters, so that every one is equally likely; none that is mistaken for another.
    constexpr char alphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString password;
    // The low five bits pick the character, also where char is signed: a byte of 35 gives 3, which
    // is 'd'. Sixteen of them make 80 random bits.
    for (const char byte : RandomBytes(16))
        password += alphabet[byte & 31];
    return password;
}

QString Digest(const QString& secret) {
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString HashPassword(const QString& password) {
    const ScryptCost cost;
    const QByteArray salt = RandomBytes(16);
    return QString("scrypt$%1$%2$%3$%4$%5")
        .arg(cost.N)
        .arg(cost.R)
        .arg(cost.P)
        .arg(salt.toHex(), Scrypt(password, salt, cost).toHex());
}

bool PasswordMatches(const QString& password, const QString& hash) {
    const QList<QByteArray> parts = hash.toLatin1().split('$');
    if (parts.size() != 6) {
        HashPassword(password);
        return false;
    }
    const ScryptCost cost{parts[1].toULongLong(), parts[2].toULongLong(), parts[3].toULongLong()};
    const QByteArray key = Scrypt(password, QByteArray::fromHex(parts[4]), cost);
    const QByteArray expected = QByteArray::fromHex(parts[5]);
    // The sizes are compared first, since the comparison reads key.size() bytes of both. Its time
    // does not depend on where the bytes differ.
    return key.size() == expected.size() && CRYPTO_memcmp(key.data(), expected.data(), key.size()) == 0;
}

} // namespace Server::Secrets
