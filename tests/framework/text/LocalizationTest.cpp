/*
 * Checks how texts are chosen, merged and filled in for the current language, and how QML
 * components follow it. The language and the dictionary are global, so tests set them through
 * Speak and the destructor puts them back. Extra tables are installed as patches and then loaded
 * by name.
 */
#include "framework/text/Localization.h"

#include "../store/PatchBundle.h"
#include "framework/store/ResManager.h"
#include "framework/text/LString.h"
#include "support/WindowTest.h"

#include <QLocale>

using namespace Tessel::Localization;
using Tessel::Update::ResManager;

namespace {

class LocalizationTest : public Testing::WindowTest {
protected:
    // Runs after a failed test as well, so that dictionary, language and default locale do not
    // leak into the next one.
    ~LocalizationTest() override {
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::unkonwn);
        QLocale::setDefault(QLocale::system());
    }

    // Texts already loaded belong to the former language, so they are dropped before the table is
    // read again.
    static void Speak(LanguageEnum language) {
        Localization::Init(language);
        LocalizedDict::Ins().UnLoad();
        LString::Load_ClientScriptText();
    }
    static void Install(const QString& name, const QByteArray& content) {
        Toolkit::Files::Write(ResManager::FullDownloadDir() + name, content);
        ResManager::Ins().ReadDownloadDir();
    }
};

TEST_F(LocalizationTest, TextsComeInTheCurrentLanguageAndFrenchShowsEnglish) {
    Speak(LanguageEnum::zht);
    EXPECT_EQ(LocalizedUtil::t(LString::COMMON_DIALOG), "確定");
    Speak(LanguageEnum::fr);
    EXPECT_EQ(LocalizedUtil::t(LString::COMMON_DIALOG), "OK");
}

TEST_F(LocalizationTest, TablesMergeAndTextsAreFilledIn) {
    Speak(LanguageEnum::en);
    Install("One", PatchBundle({{"One.json", R"({"A":"x","B":"{1}$$${0}","Empty":""})"}}));
    Install("Two", PatchBundle({{"Two.json", R"({"A":"w"})"}}));
    // Two comes after One, so its "w" replaces "x" under A and the repeated key is logged. Three
    // was never installed, which is logged too and does not throw.
    for (const char* table : {"One", "Two", "Three"})
        LocalizedDict::Ins().Load(table);
    ExpectLoggedError("发现重复的keyA,");
    ExpectLoggedError("没有找到当前语言对应的资源Three");

    EXPECT_EQ(LocalizedUtil::t("A"), "w");
    // "$$$" stands for a line break. Inserted values are not filled in again: {1} gives "{0}",
    // which stays, and {0} gives 30.
    EXPECT_EQ(LocalizedUtil::t("B", 30, "{0}"), "{0}\r\n30");
    EXPECT_EQ(LocalizedUtil::t("B"), "{1}\r\n{0}");
    // An empty text counts as missing. The key then comes back untouched: "No{0}" does not become
    // "No1".
    for (const QString key : {"Empty", "No{0}"}) {
        EXPECT_EQ(LocalizedUtil::t(key, 1), key);
        ExpectLoggedError("没有找到相应的本地化字符串:" + key);
    }
    // "\r\n" counts as one break, not two.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\n"), "a$$$b$$$c$$$");
}

TEST_F(LocalizationTest, TheStartUpLanguageIsThePackagedOneOrElseTheDevices) {
    using enum LanguageEnum;
    const std::pair<const char*, LanguageEnum> devices[] = {
        {"zh_CN", zh}, {"zh_TW", zht}, {"zh_HK", zht}, {"en_GB", en}, {"vi_VN", vi}, {"de_DE", unkonwn}};
    // An unknown language name is passed over, and the device's locale decides.
    Install("language", "klingon");
    for (const auto& [device, language] : devices) {
        QLocale::setDefault(QLocale(device));
        EXPECT_EQ(Localization::SystemLang(), language) << device;
    }
    // Blanks around the name are ignored, and the packaged language wins over the last device,
    // de_DE.
    Install("language", " fr\n");
    EXPECT_EQ(Localization::SystemLang(), fr);
}

TEST_F(LocalizationTest, ComponentsSetTextsAndShowItemsByLanguage) {
    Speak(LanguageEnum::en);
    // ShowByLang acts on its parent unless it has targets. Under "en", show: false hides notLatin,
    // while latin, hidden at first, is made visible from outside. A TextHelper without a key
    // leaves the label's own text alone.
    QQuickItem* root = Build(R"(Item {
        id: root
        property string word: "COMMON_DIALOG"
        LabelBase { id: bound; TextHelper { key: root.word } }
        LabelBase { id: strict; TextLocalizedHelper { key: "COMMON_DIALOG" } }
        LabelBase { id: keyless; text: "own"; TextHelper {} }
        Item { id: notLatin; ShowByLang { langs: ["en", "vi"]; show: false } }
        Item { id: latin; visible: false }
        ShowByLang { langs: ["en", "vi"]; targets: [latin] }
    })");
    EXPECT_EQ(Get("bound")->property("text"), "OK");
    EXPECT_EQ(Get("strict")->property("text"), "OK");
    EXPECT_EQ(Get("keyless")->property("text"), "own");
    EXPECT_TRUE(Sees("latin"));
    EXPECT_FALSE(Sees("notLatin"));

    // The key is bound to root.word, so changing that must reach the label without a rebuild.
    root->setProperty("word", "MOD_NETWORK_START_2");
    EXPECT_EQ(Get("bound")->property("text"), "Cancel");
}

} // namespace
