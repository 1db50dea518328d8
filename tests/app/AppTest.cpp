/*
 * Brings the game up for a test in stages, each built on the last: Open prepares the stored data
 * and creates the application, Start waits for the modules and an active window, StartLoggedIn
 * waits for an idle login and closes the questions after it. A test picks the stage at which it
 * wants to take over.
 */
#include "app/AppTest.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "host/HostSettings.h"
#include "rewards/screens/DailySignDialog.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/LocationDialog.h"
#include "toolkit/Files.h"

namespace Testing {

void AppTest::Open(Launch launch) {
    // The old game must be gone first: make_unique would build the new one while the old still
    // held the data folder.
    Quit();
    if (!launch.options.size.isValid())
        launch.options.size = launch.options.tv ? OnItsSide : Upright;
    // An empty value leaves what an earlier launch stored, so a choice lasts from one launch to
    // the next.
    if (!launch.language.isEmpty())
        Tessel::Security::PrefstoreAES::SetString("lang", launch.language);
    if (!launch.host.IsEmpty())
        Toolkit::Files::Write(Host::HostSettings::FilePath(), launch.host.ToString().toUtf8());
    GameClient::ClientConfig::LaunchValues = launch.build.Copy();
    _app = std::make_unique<App::Application>(launch.options);
}

void AppTest::Start(Launch launch) {
    Open(std::move(launch));
    WaitUntil([] { return GameClient::Client::IsInited() && Window().isActive(); });
}

void AppTest::StartLoggedIn(Launch launch) {
    Start(std::move(launch));
    WaitForLogin();
}

void AppTest::WaitForLogin() {
    using GameClient::Client;
    WaitUntil([] {
        // Idle, too: the queries that follow a login are done, and with them the screens they open.
        return Client::IsInited() && Client::Ins->Network->IsLogin() && !UI::WaitTip::Ins->isVisible() &&
               Client::Ins->Network->Ws.IsIdle();
    });
    DeclineMainMenuQuestions();
}

void AppTest::DeclineMainMenuQuestions(bool menuShown) {
    // They open with the main menu, right after the login.
    if (!menuShown)
        Advance(0.5);
    // Closing one question may let the next open, hence the pause and a fresh look each round.
    while (UI::ChangeNickDialog::Group || UI::DailySignDialog::Group || UI::LocationDialog::Group) {
        UI::ModMenu::Ins->Back(true);
        Advance(0.5);
    }
}

} // namespace Testing
