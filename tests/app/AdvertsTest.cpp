/*
 * Plays sample adverts in the running game and checks what reaches the window and the callbacks:
 * videos, interstitials, the banner and native tiles. Callbacks append words to one shared string,
 * so a single comparison shows which ran, how often and in what order; tests that compare it in a
 * loop empty it with std::exchange. Time is virtual, so a test steps to a chosen moment of a video
 * and looks.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/NoticeDialog.h"
#include "framework/ui/fit/ScreenFit.h"
#include "framework/ui/media/AudioManager.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "support/Remote.h"

using namespace GameClient;
using UI::Services;

namespace {

class AdvertsTest : public Testing::AppTest {
protected:
    Toolkit::Callback<> Note(const QString& word) {
        return {this, [this, word] { notes += word; }};
    }
    static AdsModule& Ads() { return *Client::Ins->Ads; }
    static QRectF Pixels(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

    // Returns half a second into the video: "start " is noted by then, the reward is still open.
    // Five more seconds take it past its end.
    void PlayVideo() {
        Services::Ad->ShowVideo(false, Note("reward "), Note("start "));
        Advance(0.5);
    }
    /// One character for each chance: x where an interstitial came.
    QString Interstitials(const QString& placement, int chances) {
        QString shown;
        // The length of the string counts the chances. An interstitial that shows must be closed,
        // or the next look would still see it.
        while (shown.size() < chances) {
            Services::Ad->ShowInter(placement);
            shown += Sees("SampleInterstitial") ? 'x' : '.';
            if (shown.back() == 'x')
                Click("leave");
        }
        return shown;
    }

    QString notes;
};

TEST_F(AdvertsTest, OnlyAVideoWatchedToItsEndRewards) {
    StartLoggedIn();
    const auto musicPlays = [] { return UI::AudioManager::Ins->MusicPlayer.Source().IsPlaying(); };
    UI::AudioManager::Ins->PlayRandomMusic();
    WaitUntil(musicPlays);
    PlayVideo();
    EXPECT_FALSE(musicPlays());
    // Asked for while one plays, a second video is refused with a message, and "second " is never
    // noted.
    Services::Ad->ShowVideo(false, Note("second "));
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::No_Video_See)));
    Advance(4);
    Click("Skip");
    WaitFor(LocalizedUtil::t(LString::UI_DAILYSIGNDIALOG_VIDEOPLAYFINISH_2));
    // The skip came at 4.5 seconds. Two more go past the 5.5 by which a watched video has paid, so
    // a late reward would show up here.
    Advance(2);
    EXPECT_EQ(notes, "start ");
    EXPECT_TRUE(musicPlays());

    PlayVideo();
    Advance(5);
    EXPECT_EQ(notes, "start start reward ");
    EXPECT_FALSE(Sees("SampleVideo"));
}

TEST_F(AdvertsTest, AVideoStaysInFrontAndTakesTheBackKeyAlone) {
    for (const bool tv : {false, true}) {
        StartLoggedIn({.options = {.tv = tv}});
        NoticeDialog::Show("First", "Below");
        PlayVideo();
        // One dialog lies under the video and this one opens after it, yet on TV the focus stays
        // on Skip.
        UI::CommonDialog::Confirm("Opened meanwhile", Note("yes "), Note("no "), true);
        Advance(0.5);
        EXPECT_EQ(Testing::Remote::IsOn("Skip"), tv);

        Press(Qt::Key_Escape);
        EXPECT_FALSE(Sees("SampleVideo")) << tv;
        EXPECT_TRUE(Sees("Opened meanwhile")) << tv;
        // Had the dialog taken the key as well, "no " would stand here too.
        EXPECT_EQ(std::exchange(notes, ""), "start ");
    }
}

TEST_F(AdvertsTest, InterstitialsKeepToTheConfiguredRateAcrossARestart) {
    // Our server asks for every third table left and names no rate for the others, which show each time.
    StartLoggedIn();
    // With a rate of 3, chances 3 and 6 show.
    EXPECT_EQ(Interstitials(AdsModule::QuitFromBoard, 7), "..x..x.");
    EXPECT_EQ(Interstitials(AdsModule::OnlineGameOver, 2), "xx");
    Client::Ins->Config->UpdateServerConfig(JObject{{"InterAd", JObject{{"OnlineGameOver", 3}}}});
    EXPECT_EQ(Interstitials(AdsModule::OnlineGameOver, 7), "..x..x.");

    Client::Ins->RestartGame();
    Step();
    WaitForLogin();
    Client::Ins->Config->UpdateServerConfig(JObject{{"InterAd", JObject{{"OnlineGameOver", 2}}}});
    // The count outlives the restart: the seventh chance above left one on it, and this one makes
    // 2, so the first shows, the next misses and the third shows.
    EXPECT_EQ(Interstitials(AdsModule::OnlineGameOver, 3), "x.x");
}

TEST_F(AdvertsTest, TheBannerHasAStripOfItsOwnAtAnySize) {
    StartLoggedIn();
    for (const QSize size : {Testing::Upright, QSize(360, 900), QSize(900, 1000), Testing::OnItsSide}) {
        Resize(size);
        Ads().HideBanner();
        // Measured with the banner hidden; equal numbers afterwards mean that its strip is kept
        // free even when nothing fills it.
        const QRectF screens = Pixels(UI::ScreenFit::Ins->SafeArea);
        Ads().ShowBanner();
        Step();
        EXPECT_EQ(Pixels(UI::ScreenFit::Ins->SafeArea), screens);
        EXPECT_GE(Pixels(Get("SampleBanner")).top(), screens.bottom());
        EXPECT_LE(Pixels(Get("SampleBanner")).bottom(), size.height());
    }
}

TEST_F(AdvertsTest, AnAdFreePlayerGetsOnlyVideosAndLosesWhatWasShowing) {
    StartLoggedIn();
    const QString slot = R"(Item { Item { objectName: "slot"; x: 72; y: 128; width: 360; height: 256
        ShowFloatNativeAds { waitTime: 1; type: ShowFloatNativeAds.NativeAds } } })";
    QQuickItem* screen = Build(slot);
    // Left, top, width and height as shares of the 720 by 1280 screen: 72/720, 128/1280, 360/720,
    // 256/1280.
    EXPECT_EQ(AdsModule::GetCornerInfo(*Get("slot")), "0.1|0.1|0.5|0.2");
    EXPECT_FALSE(Sees("SampleTile"));
    Advance(1.1);
    Picture("adverts/en-upright-native");
    EXPECT_EQ(Pixels(Get("SampleTile")).toRect(), QRect(72, 128, 360, 256));

    // Either value alone must free the player from adverts, so the other is zero in each round.
    for (const auto& [vip, adFree] : {std::pair(100, 0), {0, 100}}) {
        Client::Ins->VIP->InitInfo({{"vip", vip}});
        Client::Ins->Player->RemoveAdv = adFree;
        screen->setVisible(false);
        EXPECT_FALSE(Sees("SampleTile"));

        Ads().HideBanner();
        Ads().ShowBanner();
        Ads().ShowNative(screen, "");
        Ads().ShowFloat(screen, "");
        // Neither callback of a withheld interstitial runs: the words compared below come from the
        // video alone.
        Services::Ad->ShowInter("", Note("finish "), Note("start "));
        EXPECT_FALSE(Sees("SampleBanner") || Sees("SampleTile") || Sees("SampleInterstitial"));
        PlayVideo();
        Advance(5);
        EXPECT_EQ(std::exchange(notes, ""), "start reward ");
    }
    Ads().ShowBox(nullptr, "");
    ExpectLoggedError("[AdModule]:ShowBox Rect is NULL");
}

TEST_F(AdvertsTest, TheSamplesFitEveryLanguageAndTheRemote) {
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        for (const bool tv : {false, true}) {
            const QString name = "adverts/" + language + (tv ? "-tv-" : "-upright-");
            StartLoggedIn({.options = {.tv = tv}, .language = language});
            Ads().ShowBanner();
            EXPECT_EQ(Sees("SampleBanner"), !tv);
            PlayVideo();
            Picture(name + "video");
            Advance(5);

            Services::Ad->ShowInter("", Note("closed"));
            Picture(name + "interstitial");
            tv ? Testing::Remote::Choose("leave") : Click("leave");
            Step();
            EXPECT_EQ(std::exchange(notes, ""), "start reward closed");
        }
    }
}

} // namespace
