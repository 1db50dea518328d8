/*
 * Loads texts, sprites, atlases and templates through UResources while patches in the download
 * folder override what is built in. The tests install a patch as a file and have ResManager read
 * the folder again before they load. The later ones are about time: how long a loaded patch stays
 * cached, when waiting loads are answered, and when a saved download spares a request.
 */
#include "framework/store/UResources.h"

#include "PatchBundle.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"

using namespace Tessel::Update;
using Tessel::Http::WebRequest;
using testing::ElementsAre;
using Toolkit::Sprite;
using Toolkit::Template;

namespace {

class UResourcesTest : public Testing::WindowTest {
protected:
    // "_!_" in a patch's name stands for the slash of the resource path: "Art_!_Dot" is loaded as
    // "Art/Dot".
    static void Install(const QString& name, const QByteArray& content) {
        Toolkit::Files::Write(ResManager::FullDownloadDir() + name, content);
        ResManager::Ins().ReadDownloadDir();
    }
    // "nothing" marks a failed load, which a test can then tell from an empty text.
    static QString TextOf(const QString& path) {
        return UResources::Load<TextAsset>(path).value_or(TextAsset{"nothing"}).Text();
    }
    static QString BuiltIn(const QString& file) { return Toolkit::Files::Read(":/assets/" + file).value(); }
};

TEST_F(UResourcesTest, WhatALanguageLacksComesFromEnglishOrTheSharedFolder) {
    EXPECT_EQ(TextOf("zh/ClientScriptText"), BuiltIn("zh/ClientScriptText.json"));
    EXPECT_EQ(TextOf("fr/ClientScriptText"), BuiltIn("en/ClientScriptText.json"));
    EXPECT_EQ(TextOf("fr/RankData"), BuiltIn("RankData.json"));
    // "fr" falls back to the shared folder but "de" does not, although RankData exists there.
    EXPECT_EQ(TextOf("de/RankData"), "nothing");
    EXPECT_FALSE(UResources::Load<Sprite>("RankData"));
    EXPECT_FALSE(UResources::Load<Atlas>("zh"));
}

TEST_F(UResourcesTest, APatchWinsForEveryKind) {
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 7 5"/>)";
    Install("RankData", PatchBundle({{"RankData.json", "patched"}}));
    Install("Art_!_Dot", PatchBundle({{"Dot.svg", svg}}));
    Install("Set", PatchBundle({{"Set/dot.svg", svg}}));
    Install("UI_!_Box", PatchBundle({{"Box.qml", "import QtQuick; Item { width: 42 }"}}));
    Install("language", "vi");

    EXPECT_EQ(TextOf("zh/RankData"), "patched");
    EXPECT_EQ(UResources::Load<Sprite>("Art/Dot").value().Size(), QSizeF(7, 5));
    const Atlas atlas = UResources::Load<Atlas>("Set").value();
    EXPECT_EQ(atlas.GetSprite("dot").value().Size(), QSizeF(7, 5));
    EXPECT_FALSE(atlas.GetSprite("other"));
    // The bundle that served the atlas also serves a single sprite, and the language prefix does
    // not keep the patch named Set from being found.
    EXPECT_EQ(UResources::Load<Sprite>("vi/Set/dot").value().Size(), QSizeF(7, 5));
    OpenWindow();
    EXPECT_EQ(UResources::Load<Template>("en/UI/Box").value().Instantiate(Window().contentItem())->width(),
              42);
    // The language patch is plain text rather than a bundle, and it is asked for with an extension
    // that its file name lacks.
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").Text(), "vi");
}

// RankData is also built in, yet a patch of that name hides it even when the bundle lacks the file
// or, cut to 30 bytes, cannot be opened. There is no falling back to the built-in table.
TEST_F(UResourcesTest, APatchWithoutTheResourceGivesNothing) {
    Install("RankData", PatchBundle({{"Other.json", "{}"}}));
    EXPECT_EQ(TextOf("RankData"), "nothing");
    Install("RankData", PatchBundle({{"RankData.json", "{}"}}).left(30));
    EXPECT_EQ(TextOf("RankData"), "nothing");
    ExpectLoggedError("not a resource bundle");
}

TEST_F(UResourcesTest, APatchStaysCachedUntilTheFrameAfterASceneLoad) {
    OpenWindow();
    Install("Note", PatchBundle({{"Note.txt", "first"}}));
    EXPECT_EQ(TextOf("Note"), "first");
    // Written straight over the installed file, so only the cache can still give "first".
    // LoadScene alone does not empty it; the next frame does.
    Toolkit::Files::Write(*UResources::ReqFile("Note"), PatchBundle({{"Note.txt", "second"}}));
    Toolkit::Stage::Ins->LoadScene(Template(QUrl("qrc:/Scene.qml"), "import QtQuick; Item {}"));
    EXPECT_EQ(TextOf("Note"), "first");
    Step();
    EXPECT_EQ(TextOf("Note"), "second");
}

TEST_F(UResourcesTest, WaitingLoadsAreAnsweredInOrderUnlessTheirOwnerHasEnded) {
    Install("Note", PatchBundle({{"Note.txt", "text"}}));
    QStringList heard;
    const auto load = [&](Toolkit::Owner owner, const QString& path, const QString& label) {
        UResources::LoadAsync<TextAsset>(path, {owner, [&heard, label](const auto& asset) {
                                                    heard += label + (asset ? asset->Text() : "none");
                                                }});
    };
    load(this, "Note", "1 ");
    // This owner is a temporary that is gone before Step, so its answer must never be heard.
    load(Toolkit::Lifetime(), "Note", "ended ");
    load(this, "Note", "2 ");
    load(this, "Missing", "3 ");
    EXPECT_TRUE(heard.isEmpty());
    Step();
    // The text is loaded by now, so the answer comes before the call returns; no Step follows.
    load(this, "Note", "cached ");
    EXPECT_THAT(heard, ElementsAre("1 text", "2 text", "3 none", "cached text"));
}

TEST_F(UResourcesTest, ASavedDownloadIsNotFetchedAgain) {
    Testing::LoopbackServer server;
    const QString dir = Toolkit::Files::DataFolder() + "/Cache/";
    const QString url = server.Url("/picture");
    // Waits before it returns, because the callback writes to the local text by reference.
    const auto loadLater = [&] {
        std::optional<QString> text;
        UResources::LoadAssetAsync(dir, url, {this, [&](const WebRequest& www) { text = www.Text(); }});
        WaitUntil([&] { return text.has_value(); });
        return *text;
    };

    server.Serve("/picture", "old");
    EXPECT_TRUE(UResources::SaveAsset(dir, url, UResources::LoadAsset(dir, url)));
    server.Serve("/picture", "new");
    // The server already has "new", so "old" can only come from the saved copy. Once that is
    // removed, the same call goes to the server.
    EXPECT_EQ(loadLater(), "old");
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_EQ(loadLater(), "new");
    EXPECT_FALSE(UResources::LoadAsset(dir, "file:///etc/passwd").Error.isEmpty());
}

} // namespace
