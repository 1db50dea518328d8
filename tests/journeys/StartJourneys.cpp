#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "journeys/Journey.h"
#include "social/model/PlayerModule.h"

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
            EXPECT_TRUE(Sees(QString::number(me.Coin->Amount)));
            EXPECT_TRUE(Sees("第一赛季"));
            Snapshot("menu", second ? "first-start-study" : "first-start");
        }
    }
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
