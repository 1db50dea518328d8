/*
 * Stores preferences, makes the store load them afresh and compares what comes back, for a good
 * file and for damaged ones.
 */
#include "toolkit/Prefs.h"

#include "support/Test.h"
#include "toolkit/Files.h"

#include <QFile>

using namespace Toolkit;

namespace {

class PrefsTest : public Testing::Test {
protected:
    /// Makes the store read its file again, as after a new start.
    static void Reopen() {
        const QString folder = Files::DataFolder();
        Files::SetDataFolder(folder + "/other");
        // Asking for a key while the other folder is set shows that the values of the first are no
        // longer held in memory.
        EXPECT_FALSE(Prefs::HasKey("name"));
        Files::SetDataFolder(folder);
    }
};

TEST_F(PrefsTest, ValuesOutliveTheRunInAFileOfTheOwner) {
    Prefs::SetString("name", "红方\n");
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("volume", 0.35f);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Reopen();

    EXPECT_EQ(Prefs::GetString("name"), "红方\n");
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
    // A value of another type counts as absent, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(QFile::permissions(Prefs::FilePath()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(PrefsTest, EveryDamagedFileIsSetAside) {
    // The first text is cut off in the middle of a string, the second is valid JSON but not an
    // object.
    for (const QByteArray damaged : {R"({"name":"cut of)", "[]"}) {
        Files::Write(Prefs::FilePath(), damaged);
        Reopen();
        EXPECT_EQ(Prefs::GetString("name", "none"), "none");
        ExpectLoggedError("damaged");
        Prefs::SetString("name", "new");
    }
    Reopen();
    EXPECT_EQ(Prefs::GetString("name"), "new");
    EXPECT_EQ(Files::Read(Prefs::FilePath() + ".damaged"), R"({"name":"cut of)");
    // The second damaged file gets a numbered name, so it does not overwrite the copy of the
    // first.
    EXPECT_EQ(Files::Read(Prefs::FilePath() + ".damaged-2"), "[]");
}

} // namespace
