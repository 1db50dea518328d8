/*
 * Steps shared by the journeys: reaching the main menu, choosing controls by name, asking the
 * server directly and taking pictures. The steps wait for a state of the client, such as a hidden
 * wait tip, and most then let a short time pass, so that the next one starts on a screen at rest.
 * On TV a control is chosen with the remote, otherwise by a click, and so one journey serves both
 * layouts.
 */
#include "journeys/Journey.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "support/Remote.h"

namespace Testing {

using namespace Tessel::Localization;

namespace {

/// Long enough for a screen to open, and for its controls to learn of the remote.
constexpr double settleSeconds = 0.3;

bool OnTv() {
    return GameClient::Client::Ins->Config->TVMode;
}

} // namespace

void Journey::Begin(Launch launch) {
    Start(std::move(launch));
    WaitForMainMenu();
}

void Journey::WaitForMainMenu() {
    // Idle, too: the queries that follow a login are done, and with them what they open over the menu.
    WaitUntil([] {
        // Without a login the socket is not asked about, and the visible menu is enough.
        return UI::MainBoard::Group && !UI::WaitTip::Ins->isVisible() &&
               (!GameClient::Client::Ins->Network->IsLogin() ||
                GameClient::Client::Ins->Network->Ws.IsIdle());
    });
    DeclineMainMenuQuestions(true);
    Advance(settleSeconds);
    // What opens by itself over the menu after a login, as the day's sign-in does, is closed as a player
    // would.
    for (int tries = 0; tries < 3 && !UI::MainBoard::InMainBoard; ++tries) {
        Back();
        Advance(settleSeconds);
    }
    if (!UI::MainBoard::InMainBoard)
        throw std::runtime_error("The main menu stays covered");
}

void Journey::Choose(const QString& name) {
    if (OnTv())
        Remote::Choose(name);
    else
        Click(name);
    Advance(settleSeconds);
}

void Journey::ChooseAndWait(const QString& name) {
    Choose(name);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    Advance(settleSeconds);
}

void Journey::RoundTrip(ScriptedServer& server) {
    bool answered = false;
    server.Answer("Test.Settle");
    // The callback writes to a local by reference, so the function must not return before the
    // answer has come.
    GameClient::Client::Ins->Network->Req("Test.Settle", std::nullopt,
                                          {this, [&](const Tessel::RPC::RPCResp&) { answered = true; }},
                                          {.block = false});
    WaitUntil([&] { return answered; });
}

void Journey::Back() {
    Press(Qt::Key_Back);
    Advance(settleSeconds);
}

void Journey::SwitchLanguage(const QString& language) {
    // The entry for a language is named by the language itself, between the button that opens the
    // choice and the one that confirms it.
    for (const QString& control : QStringList{"settingsButton", "language", language, "switchButton"})
        Choose(control);
    WaitForMainMenu();
}

JToken Journey::Ask(const QString& action, const std::optional<JObject>& params) {
    std::optional<Tessel::RPC::RPCResp> answer;
    const auto done = [&](const Tessel::RPC::RPCResp& resp) { answer = resp; };
    if (params)
        GameClient::Client::Ins->Network->Req(action, *params, {this, done}, {.block = false});
    else
        GameClient::Client::Ins->Network->Req(action, std::nullopt, {this, done}, {.block = false});
    WaitUntil([&] { return answer.has_value(); });
    // A refusal throws with the action's name, so callers can use the result without checking it.
    if (!answer->Success())
        throw std::runtime_error((action + " was refused: " + answer->Error.value_or("")).toStdString());
    return answer->Ret;
}

QString Journey::Text(const QString& key) {
    return LocalizedUtil::t(key);
}

void Journey::Snapshot(const QString& folder, const QString& name) {
    // The picture "menu" in "friends" on TV gets a name ending in "-tv-menu", after the language,
    // so editions do not overwrite each other.
    const QStringList parts{LanguageName(Localization::Language()), OnTv() ? "tv" : "upright", name};
    Picture(folder + "/" + parts.join('-'));
}

} // namespace Testing
