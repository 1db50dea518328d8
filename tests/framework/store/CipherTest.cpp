/*
 * Has the openssl program work out the expected ciphers and digests, so the code is measured
 * against a second implementation and not against itself. The preference tests then look below
 * PrefstoreAES, at the names and values held in Prefs.
 */
#include "framework/store/CipherFileUtil.h"
#include "framework/store/MD5Util.h"
#include "framework/store/PrefstoreAES.h"
#include "support/RunProgram.h"
#include "support/Test.h"
#include "toolkit/Prefs.h"

using namespace Tessel::Security;
using Testing::RunProgram;

namespace {

using CipherTest = Testing::Test;

// The lengths sit around the 16-byte block: nothing, exactly one block, one byte more, and text
// whose UTF-8 form is longer than its character count.
const QString texts[] = {"", "exactly 16 bytes", "seventeen bytes..", "楚河汉界 cờ tướng"};

QString OpenSslEncrypt(QStringList options, const QByteArray& plain, const QString& key, const QString& iv) {
    options << "-base64"
            << "-A"
            << "-K" << key.toUtf8().toHex() << "-iv" << iv.toUtf8().toHex();
    return RunProgram("openssl", QStringList("enc") + options, plain).trimmed();
}

QString OpenSslAes(const QString& text, const QString& key, const QString& iv) {
    // Zero bytes fill the last block, and -nopad stops openssl from adding padding of its own.
    // Empty text needs no block, so its cipher stays empty.
    QByteArray padded = text.toUtf8();
    while (padded.size() % 16 != 0)
        padded += '\0';
    return OpenSslEncrypt({QString("-aes-%1-cbc").arg(key.size() * 8), "-nopad"}, padded, key, iv);
}

QString OpenSslMd5(const QString& text) {
    return RunProgram("openssl", {"md5", "-r"}, text.toUtf8()).left(32);
}

TEST_F(CipherTest, AesIsWhatOpenSslMakes) {
    const QString iv = "fedcba9876543210";
    for (const int keySize : {16, 24, 32}) {
        const QString key = QString("0123456789abcdefghijklmnopqrstuv").left(keySize);
        for (const QString& text : texts) {
            const QString cipher = OpenSslAes(text, key, iv);
            EXPECT_EQ(AESUtil::Encrypt(text, key, iv), cipher);
            EXPECT_EQ(AESUtil::Decrypt(cipher, key, iv), text);
        }
    }
    EXPECT_THROW(AESUtil::Encrypt(texts[1], "short", iv), std::invalid_argument);
}

TEST_F(CipherTest, DesAndMd5AreWhatOpenSslMakes) {
    for (const QString& text : texts) {
        // DES lives in the legacy provider. Naming a provider keeps the default one from loading
        // by itself, so both are named.
        const QString cipher = OpenSslEncrypt({"-des-cbc", "-provider", "legacy", "-provider", "default"},
                                              text.toUtf8(), "8 letter", "12345678");
        EXPECT_EQ(DESUtil::Encrypt(text, "8 letter", "12345678"), cipher);
        EXPECT_EQ(DESUtil::Decrypt(cipher + '\n', "8 letter", "12345678"), text);
        EXPECT_FALSE(DESUtil::Decrypt(cipher, "not this", "12345678"));
        EXPECT_EQ(MD5Util::GetMD5(text), OpenSslMd5(text));
    }
}

TEST_F(CipherTest, FilesReadBack) {
    const QString path = Toolkit::Files::DataFolder() + "/file";
    // With no source file yet, both calls report failure instead of working on empty content.
    EXPECT_FALSE(DESFileUtil::DefaultEncrypt(path, path + ".des"));
    EXPECT_FALSE(MD5Util::GetMD5ForFile(path));

    Toolkit::Files::Write(path, texts[3].toUtf8());
    ASSERT_TRUE(DESFileUtil::DefaultEncrypt(path, path + ".des"));
    ASSERT_TRUE(DESFileUtil::DefaultDecrypt(path + ".des", path + ".back"));
    EXPECT_EQ(MD5Util::GetMD5ForFile(path + ".back"), OpenSslMd5(texts[3]));
}

TEST_F(CipherTest, PreferencesAreStoredHashedAndEnciphered) {
    PrefstoreAES::SetString("lang", "zht");
    EXPECT_EQ(Toolkit::Prefs::GetString(OpenSslMd5("lang")), OpenSslAes("zht", AESKey().key, AESKey().iv));

    PrefstoreAES::SetLong("long", 1LL << 40);
    PrefstoreAES::SetBool("flag", false);
    PrefstoreAES::SetDouble("double", 0.1);
    PrefstoreAES::SetString("empty", "");
    EXPECT_EQ(PrefstoreAES::GetLong("long"), 1LL << 40);
    // 1LL << 40 does not fit an int, so the fallback 7 is returned; its low 32 bits alone would
    // give 0.
    EXPECT_EQ(PrefstoreAES::GetInt("long", 7), 7);
    EXPECT_EQ(PrefstoreAES::GetString("flag"), "False");
    // The stored false wins over the fallback true, while the number under long is no bool and
    // lets the fallback through.
    EXPECT_FALSE(PrefstoreAES::GetBool("flag", true));
    EXPECT_TRUE(PrefstoreAES::GetBool("long", true));
    EXPECT_EQ(PrefstoreAES::GetDouble("double"), 0.1);
    EXPECT_EQ(PrefstoreAES::GetString("empty", "absent"), "absent");
}

TEST_F(CipherTest, APreferenceThatDoesNotDecipherIsAbsent) {
    const QString otherKey = AESUtil::Encrypt(texts[3], "another 16 bytes", AESKey().iv);
    // These are text that is not Base64, four characters that carry three bytes and so no whole
    // block, and a whole cipher made with another key.
    for (const QString& stored : {QString("not Base64!"), QString("YWJj"), otherKey}) {
        Toolkit::Prefs::SetString(MD5Util::GetMD5("key"), stored);
        EXPECT_EQ(PrefstoreAES::GetString("key", "absent"), "absent");
    }
}

} // namespace
