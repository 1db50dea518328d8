/*
 * Loads avatars, textures and image controls from built-in numbers, a loopback server and the
 * disk, and checks what is shown, cached or refused. The fixture serves a few pictures of known
 * size, and its helpers wait for the asynchronous callbacks so that tests read as plain sequences.
 * The server counts its requests, which tells a download from a cached copy.
 */
#include "framework/ui/media/AvatarManager.h"
#include "framework/ui/media/DownloadTexture.h"
#include "framework/ui/media/RawImagePot.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"
#include "toolkit/Files.h"

#include <QBuffer>
#include <QDir>
#include <QSet>

using Tessel::UI::DownloadTexture;
using Toolkit::Sprite;
using UI::AvatarManager;

namespace {

// The image writer opens the buffer itself, so save needs no open call before it.
QByteArray Png(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}

/// Pictures are told apart by their size.
class PictureLoadingTest : public Testing::WindowTest {
protected:
    PictureLoadingTest() {
        OpenWindow();
        server.Serve("/small", Png({10, 10}));
        server.Serve("/photo", Png({1024, 512}));
        // This holds far fewer pixels than /photo, so its refusal cannot be down to the pixel
        // count.
        server.Serve("/huge", Png({5000, 1}));
        server.Serve("/svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5 5"/>)");
        Toolkit::Files::Write(LocalPicture(), Png({10, 10}));
    }

    static QString LocalPicture() { return Toolkit::Files::DataFolder() + "/private.png"; }
    static QString CacheFolder() { return Toolkit::Files::DataFolder() + "/Activity/"; }
    Toolkit::Image* NewImage() { return qobject_cast<Toolkit::Image*>(Build("ImageBase {}")); }

    Sprite AvatarOf(const AvatarManager::JToken& value, bool keep = false) {
        // The optional tells an answer with an empty sprite, as for number 99, from no answer yet.
        std::optional<Sprite> answer;
        AvatarManager::GetAvatar(value, {this, [&](const Sprite& sprite) { answer = sprite; }}, keep);
        WaitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    void LoadAndWait(DownloadTexture& texture) {
        bool done = false;
        // The callback has to come after a failed load too, as the tests wait here for pictures
        // that cannot be loaded and look at Pic afterwards.
        texture.LoadAsync({this, [&] { done = true; }});
        WaitUntil([&] { return done; });
    }

    Testing::LoopbackServer server;
};

TEST_F(PictureLoadingTest, ANumberIsABuiltInAvatarAndOtherKindsAreRefused) {
    EXPECT_TRUE(AvatarOf(15));
    EXPECT_NE(AvatarOf(15), AvatarOf(0));
    EXPECT_FALSE(AvatarOf(99));
    QSet<QByteArray> pictures;
    for (int number = 0; number < 16; ++number) {
        const QImage picture = AvatarOf(number).Render({QSize(48, 48)});
        // Copies the pixels, because the rendered image is gone after this pass of the loop.
        pictures += QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    }
    EXPECT_EQ(pictures.size(), 16) << "every built-in avatar looks different";

    Toolkit::Image* image = NewImage();
    for (const AvatarManager::JToken& value : {AvatarManager::JToken(99), AvatarManager::JToken(true)}) {
        AvatarManager::SetAvatarForImage(image, value);
        EXPECT_EQ(image->GetSprite(), AvatarOf(0));
    }
    ExpectLoggedError("参数只能是整数或url:");
}

TEST_F(PictureLoadingTest, AnAvatarIsDownloadedOnceAndOnlyAKeptOneSurvivesCleaning) {
    EXPECT_EQ(AvatarOf(server.Url("/photo")).Size(), QSizeF(256, 128));
    EXPECT_EQ(AvatarOf(server.Url("/photo")).Size(), QSizeF(256, 128));
    // One request for two calls: the second answer came from the cache. Both are reduced from 1024
    // × 512 to 256 × 128.
    EXPECT_EQ(server.Count("/photo"), 1);

    AvatarOf(server.Url("/small"), true);
    AvatarManager::cleanAvatars();
    EXPECT_FALSE(AvatarManager::TryGetAvatar(server.Url("/photo")));
    EXPECT_TRUE(AvatarManager::TryGetAvatar(server.Url("/small")));
}

TEST_F(PictureLoadingTest, ALateAvatarReachesOnlyTheImagesThatStillWaitForIt) {
    const QString slow = server.Url("/small");
    Toolkit::Image* waiting = NewImage();
    Toolkit::Image* movedOn = NewImage();
    Toolkit::Image* repainted = NewImage();
    Toolkit::Image* destroyed = NewImage();
    // Holding the answer leaves time to change three of the images while their requests are still
    // open.
    server.Hold("/small");
    for (Toolkit::Image* image : {movedOn, repainted, destroyed, waiting})
        AvatarManager::SetAvatarForImage(image, slow);
    EXPECT_EQ(waiting->GetSprite(), AvatarOf(0));
    AvatarManager::SetAvatarForImage(movedOn, 0);
    repainted->SetSprite(AvatarOf(7));
    Toolkit::Destroy(destroyed);

    // Nothing is cached yet, so each image has sent a request of its own. Waiting for all four
    // makes sure that even the destroyed image has an answer under way.
    WaitUntil([&] { return server.Count("/small") == 4; });
    server.Release("/small");
    WaitUntil([&] { return waiting->GetSprite().Size() == QSizeF(10, 10); });
    // Gives late answers for the other images time to arrive, so that the checks below would
    // notice them.
    StepFrames(5);
    EXPECT_EQ(movedOn->GetSprite(), AvatarOf(0));
    EXPECT_EQ(repainted->GetSprite(), AvatarOf(7));
}

TEST_F(PictureLoadingTest, WhatIsMissingOrUnsafeIsNeitherShownNorKept) {
    // The local picture is a valid PNG of the same size as /small, so it is refused for where it
    // lies and not for its content.
    for (const QString& url : {server.Url("/missing"), server.Url("/huge"), server.Url("/svg"),
                               "file://" + LocalPicture(), LocalPicture()}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(AvatarOf(url), AvatarOf(0));
        EXPECT_FALSE(AvatarManager::TryGetAvatar(url));

        DownloadTexture texture(CacheFolder(), url);
        LoadAndWait(texture);
        EXPECT_FALSE(texture.Pic);
        EXPECT_TRUE(QDir(CacheFolder()).entryList(QDir::Files).isEmpty());
        ExpectLoggedError("Download Texture Fail! Error:");
    }
}

TEST_F(PictureLoadingTest, ATextureComesFromItsCopyOnDiskUnlessThatIsDamaged) {
    DownloadTexture first(CacheFolder(), server.Url("/small"));
    LoadAndWait(first);
    bool atOnce = false;
    first.LoadAsync({this, [&] { atOnce = true; }});
    // A texture that is already loaded calls back before LoadAsync returns.
    EXPECT_TRUE(atOnce);

    DownloadTexture second(CacheFolder(), first.URL);
    second.Load();
    EXPECT_EQ(second.Pic.Size(), QSizeF(10, 10));
    EXPECT_EQ(server.Count("/small"), 1);

    Toolkit::Files::Write(CacheFolder() + QDir(CacheFolder()).entryList(QDir::Files).at(0), "damaged");
    DownloadTexture third(CacheFolder(), first.URL);
    // The damaged copy makes this load fail with a logged error; the next load on the same object
    // gets the picture again.
    LoadAndWait(third);
    ExpectLoggedError("Download Texture Fail! Error:");
    LoadAndWait(third);
    EXPECT_TRUE(third.Pic);
}

TEST_F(PictureLoadingTest, AnImageLoadsItsPathAndLeavesItsAnchorsForItsOriginSize) {
    Build(R"(Item {
        RawImagePot { id: pot; anchors.fill: parent; originSize: Qt.size(40, 30); LoadFieldTexture { path: "Avatars/3" } }
    })");
    auto* pot = Get<RawImagePot>("pot");
    EXPECT_TRUE(pot->GetSprite());
    // Were the fill anchor still in force, the resize below would give the pot its parent's size
    // instead of 40 × 30.
    pot->SetOriginSize();
    Resize(Testing::OnItsSide);
    EXPECT_EQ(pot->size(), QSizeF(40, 30));
}

} // namespace
