#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/NotifyMark.h"
#include "client/menu/MainBoard.h"
#include "client/menu/MenuEntry.h"
#include "client/net/NetworkModule.h"
#include "journeys/Journey.h"
#include "social/model/PlayerModule.h"

#include <QRegularExpression>

using GameClient::Client;

namespace {

using StartJourney = Testing::Journey;

TEST_F(StartJourney, ReachesTheMainMenuWithoutATapInEitherTemplateAndEdition) {
    for (const bool second : {false, true}) {
        for (const bool tv : {false, true}) {
            Begin({.options = {.tv = tv}, .language = "zh", .build = {{"IsChangeMainMenu", second}}});
            const GameClient::MeInfo& me = Client::Ins->Player->Me;
            EXPECT_TRUE(Sees(second ? "MainBoard_1" : "MainBoard"));
            EXPECT_TRUE(Sees(me.Name));
            // The server named the new player in the language that the game first started in.
            EXPECT_TRUE(QRegularExpression(R"(^\p{Han}{4}$)").match(me.Name).hasMatch())
                << me.Name.toStdString();
            EXPECT_TRUE(Sees(QString::number(me.Coin->Amount)));
            EXPECT_TRUE(Sees("第一赛季"));
            Snapshot("menu", second ? "first-start-study" : "first-start");
        }
    }
}

// Every entry that the game's features will add, in the places the layout keeps for them; a few with their
// red points lit. The placeholders go when the test ends, and the menu is as the built features leave it.
TEST_F(StartJourney, TheMainMenuHasRoomForEveryEntryInEveryLanguageAndEdition) {
    using UI::MenuPlace;
    GameClient::NotifyMark news;
    news.ChangeNotify(true);
    std::vector<std::unique_ptr<UI::MenuEntry>> placeholders;
    const auto add = [&](UI::MenuEntryData data) {
        if (data.Name == "activity")
            data.Mark = [&news] { return &news; };
        placeholders.push_back(std::make_unique<UI::MenuEntry>(std::move(data)));
    };
    // The day's sign-in is there already, first.
    int order = 10;
    for (const auto& [name, key, icon] : {std::tuple("activity", "MAIN_BOARD_ACTIVITY", "flag"),
                                          {"gift", "MAIN_BOARD_GIFT", "star"},
                                          {"onlineGift", "MAIN_BOARD_ONLINE_GIFT", "play"},
                                          {"channel", "MAIN_BOARD_CHANNEL", "share"}})
        add({.Name = name, .Place = MenuPlace::Offers, .Order = order += 10, .Key = key, .Icon = icon});
    add({.Name = "carousel",
         .Place = MenuPlace::Showcase,
         .Key = "MAIN_BOARD_ACTIVITY",
         .Panel = Toolkit::Template(QUrl("qrc:/placeholder/Carousel.qml"), R"(
             import QtQuick
             import Xiangqi
             Slip {
                 Label { anchors.centerIn: parent; key: "MAIN_BOARD_ACTIVITY"; title: true }
             }
         )")});

    for (const bool second : {false, true}) {
        for (const char* language : {"zh", "zht", "en", "vi"}) {
            for (const bool tv : {false, true}) {
                Begin({.options = {.tv = tv}, .language = language, .build = {{"IsChangeMainMenu", second}}});
                for (const char* name : {"localGame", "onlineGame", "ranked", "endGame", "book", "shopButton",
                                         "sign", "channel", "carousel", "settingsButton"})
                    EXPECT_TRUE(Sees(name)) << name;
                EXPECT_TRUE(Sees("activityDot"));
                Snapshot("menu", second ? "all-places-study" : "all-places");
                // The ways to play show their notes whole, with no ellipsis; a name may shrink to fit
                // instead.
                for (const char* mode : {"localGame", "onlineGame", "ranked", "endGame"})
                    for (QQuickItem* text : Toolkit::GetComponentsInChildren<QQuickItem>(Get(mode)))
                        EXPECT_FALSE(text->isVisible() && text->property("fontSizeMode").toInt() == 0 &&
                                     text->property("truncated").toBool())
                            << mode << " in " << language << (tv ? " on TV" : "");
            }
        }
    }
    Choose("endGame");
    WaitUntil([] { return !UI::MainBoard::InMainBoard; });
}

TEST_F(StartJourney, AnEntryThatSaysItChangedShowsOrHidesWhileTheMenuIsInFront) {
    bool offered = false;
    const UI::MenuEntry late({.Name = "lateOffer",
                              .Place = UI::MenuPlace::Offers,
                              .Order = 5,
                              .Key = "MAIN_BOARD_GIFT",
                              .Icon = "star",
                              .Shown = [&offered] { return offered; }});
    Begin();
    EXPECT_FALSE(Sees("lateOffer"));
    // What the entry waits for arrives: without its word the menu would show it only when next in front.
    offered = true;
    EXPECT_FALSE(Sees("lateOffer"));
    UI::MenuEntry::Changed();
    EXPECT_TRUE(Sees("lateOffer"));
    offered = false;
    UI::MenuEntry::Changed();
    EXPECT_FALSE(Sees("lateOffer"));
    // With no main menu open, nobody listens.
    Choose("endGame");
    WaitUntil([] { return !UI::MainBoard::InMainBoard; });
    UI::MenuEntry::Changed();
}

TEST_F(StartJourney, TheMenuAndItsDialogsFollowTheWindowThroughEveryShape) {
    for (const bool second : {false, true}) {
        Begin({.language = "vi", .build = {{"IsChangeMainMenu", second}}});
        for (const QSize size : Testing::Shapes) {
            const QString name = QString("sizes/%1x%2-").arg(size.width()).arg(size.height());
            Resize(size);
            Picture(name + (second ? "study" : "menu"));
            EXPECT_EQ(Sees("sideways"), size.width() > size.height()) << name.toStdString();

            Choose("settingsButton");
            if (second)
                Choose("help");
            Picture(name + (second ? "help" : "settings"));
            while (!UI::MainBoard::InMainBoard)
                Choose("close");
        }
    }
}

TEST_F(StartJourney, TwentyRestartsLeaveNothingBehind) {
    Begin();
    const int account = Client::Ins->Player->ID;
    const auto countItems = [] {
        return Toolkit::GetComponentsInChildren<QQuickItem>(Window().contentItem());
    };
    const size_t items = countItems().size();

    for (int restart = 1; restart <= 20; ++restart) {
        // Half of them strike with a dialog open and a request on its way.
        if (restart % 2 == 0) {
            Choose("settingsButton");
            Client::Ins->Network->Req("User.GetUserInfo", {{"id", account}},
                                      {Get<Toolkit::Node>("SettingDialog"), [](const auto&) {}});
        }
        const QPointer oldMenu = UI::MainBoard::Group;
        const Toolkit::Owner oldClient(Client::Ins);
        Client::Ins->RestartGame();
        Step();
        ASSERT_FALSE(oldMenu || oldClient.Alive() || UI::MainBoard::InMainBoard);

        WaitForMainMenu();
        EXPECT_EQ(Client::Ins->Player->ID, account);
        EXPECT_EQ(countItems().size(), items) << "after restart " << restart;
    }

    // Whoever had outlived a restart would be called now, and caught by the sanitizers.
    Resize(Testing::OnItsSide);
    Toolkit::Stage::Ins->OnPause(true);
    Toolkit::Stage::Ins->OnPause(false);
    Client::Ins->Config->UpdateThirdConfig(JObject{{"GameTip", "Still here"}});
    EXPECT_TRUE(Sees("Still here"));
}

} // namespace
