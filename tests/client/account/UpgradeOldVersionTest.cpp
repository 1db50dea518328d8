/*
 * Writes preferences in the form the older app used and checks what UpgradeOldVersion reads from
 * them, including the default for a value it cannot use. A second test decides by address alone
 * whether a password may be sent to a server.
 */
#include "client/account/UpgradeOldVersion.h"

#include "BuildSettings.h"
#include "support/Test.h"
#include "toolkit/Prefs.h"

#include <QCryptographicHash>

namespace {

using GameClient::UpgradeOldVersion;

/// As the older app stored it: under the MD5 of the key, the Base64 of the prefix and the text.
void WriteOld(const QString& key, const QString& stored) {
    Toolkit::Prefs::SetString(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex(),
                              stored);
}
QString OldForm(const QString& text) {
    return QString::fromLatin1((BuildSettings::KEY_SAVE_CODE + text).toUtf8().toBase64());
}

using UpgradeOldVersionTest = Testing::Test;

TEST_F(UpgradeOldVersionTest, OldValuesReadAsTheOldAppWroteThemAndUnreadableOnesGiveTheirDefault) {
    const QString code = BuildSettings::KEY_SAVE_CODE;
    // The code stands before the text, in its middle and at its end. All three copies are dropped
    // on reading, which leaves the two characters.
    WriteOld("name", OldForm("王" + code + "五" + code));
    WriteOld("coins", OldForm("1234"));
    WriteOld("debt", OldForm("-7"));
    WriteOld("words", OldForm("many"));
    WriteOld("broken", "not Base64!");
    // A value without the prefix is still read, so this one gives 88.
    WriteOld("bare", QString::fromLatin1(QByteArray("88").toBase64()));
    // The same name in the plain store is not the old app's.
    Toolkit::Prefs::SetString("plain", OldForm("5"));

    EXPECT_EQ(UpgradeOldVersion::GetString("name"), "王五");
    EXPECT_EQ(UpgradeOldVersion::GetString("missing", "none"), "none");
    EXPECT_EQ(UpgradeOldVersion::GetString("broken", "none"), "none");
    // Text that is no number, broken Base64 and a missing key all give the default 3. So does
    // "plain", because its 5 lies under the bare name and not under the MD5 of it.
    const std::pair<const char*, int> numbers[] = {
        {"coins", 1234}, {"debt", -7}, {"words", 3}, {"broken", 3},
        {"missing", 3},  {"bare", 88}, {"plain", 3},
    };
    for (const auto& [key, value] : numbers)
        EXPECT_EQ(UpgradeOldVersion::GetInt(key, 3), value) << key;
    EXPECT_EQ(UpgradeOldVersion::ParseBase64(UpgradeOldVersion::GetBase64("棋 chess")), "棋 chess");
}

TEST_F(UpgradeOldVersionTest, OnlyASecureSocketOrOneToThisMachineCarriesThePassword) {
    // Unencrypted addresses pass only for loopback, which is the whole 127 range, localhost and
    // ::1. An address in the home network fails, and so does a host name that merely begins with
    // 127.0.0.1.
    const std::pair<const char*, bool> sockets[] = {
        {"ws://127.0.0.1:10000", true},      {"ws://127.8.0.3:10000", true},
        {"ws://localhost:10000", true},      {"ws://[::1]:10000", true},
        {"wss://chess.example:443", true},   {"ws://chess.example:10000", false},
        {"ws://192.168.1.20:10000", false},  {"ws://[::2]:1", false},
        {"ws://127.0.0.1.example:1", false}, {"", false},
    };
    for (const auto& [url, safe] : sockets)
        EXPECT_EQ(UpgradeOldVersion::MaySendSecrets(url), safe) << url;
}

} // namespace
