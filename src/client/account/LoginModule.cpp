/*
 * Decides where the player's account comes from and carries the result to the game server's login.
 * At start a stored account is tried before the rest may continue, and its result waits in
 * `LoginData`. Later logins and the user centre choose between the account service and the Java
 * side by the configuration at that moment. Connection events drive the analytics report and the
 * offer to bind a card.
 */
#include "client/account/LoginModule.h"

#include "client/account/TolvoLogin.h"
#include "client/account/TolvoUI.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/StartBoard.h"
#include "client/net/NetworkModule.h"
#include "platform/analytics/AnalytcsModule.h"
#include "platform/bridge/NativeModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/FrameLoop.h"

namespace GameClient {

namespace {

ClientConfig& Config() {
    return *Client::Ins->Config;
}

/// A device that has once logged in to the account service stays with it, whatever a layer says.
void KeepAccountService() {
    // A stored username is the sign of an earlier login.
    if (!TolvoLogin::Username().isEmpty())
        Config().UseKeru = true;
}

void ReportAccount() {
    const PlayerModule& player = *Client::Ins->Player;
    if (player.ID > 0)
        Client::Ins->Analytcs->SetAccount(QString::number(player.ID), player.Me.Name);
}

} // namespace

void LoginModule::Init(const JObject&, Toolkit::Callback<> cb) {
    NetworkModule::EvtConnect.Register({this, &ReportAccount});
    Client::Ins->Native->RegisterEvent("User.Logout", {this, [this](const auto&) { DoLogout(); }});

    KeepAccountService();
    // A change to the configuration may switch the service off again, so the rule is applied after
    // each one as well as now.
    Config().OnChange.Add({this, &KeepAccountService});
    if (Config().UseKeru)
        LogInStoredAccount(cb);
    else
        cb();
}

void LoginModule::LogInStoredAccount(Toolkit::Callback<> cb) {
    // The ID goes first because the login request reads it as it is sent.
    TolvoLogin::SetAppID(Config().KeruAppID);
    TolvoLogin::AutoLogin({this, [this, cb](const std::optional<JObject>& data) {
                               LoginData = data;
                               if (data && !TolvoLogin::isBindCard)
                                   OfferBindingOnceConnected();
                               // This runs after a failed login too, with `LoginData` empty, so a
                               // refused account does not hold up the start.
                               cb();
                           }});
}

// The login opens the main menu, which would cover a page that was opened any earlier.
void LoginModule::OfferBindingOnceConnected() {
    const auto offer = [this] {
        // Ending this lifetime drops the registration below, so a later reconnection does not
        // repeat the offer.
        _bindingOffer.End();
        UI::TolvoUI::Show(Config().KeruAppID, {}, UI::TolvoUIType::BindCard);
    };
    NetworkModule::EvtConnect.Register({_bindingOffer, [this, offer] {
                                            Toolkit::NextFrame({_bindingOffer, offer});
                                        }});
}

// `isAuto` matters only to the Java side, which receives it as `autoVisitor`.
void LoginModule::Login(bool isAuto, OnLoginData cb) {
    NativeModule& native = *Client::Ins->Native;
    if (Config().UseKeru)
        UI::TolvoUI::Show(Config().KeruAppID, cb, UI::TolvoUIType::Login);
    else
        native.Login({{"autoVisitor", isAuto}, {"deviceid", native.GetDeviceID()}}, cb);
}

void LoginModule::Logout() {
    Client::Ins->Native->Logout();
}

// Runs whenever the Java side reports a logout, whether or not `Logout` asked for it.
void LoginModule::DoLogout() {
    Client::Ins->Network->OnLogout();
    Client::Ins->Player->LoginOut = true;
    UI::ModMenu::Ins->BackTo(UI::StartBoard::Group);
}

void LoginModule::OpenUserCenter() {
    if (!Config().UseKeru)
        return Client::Ins->Native->OpenUserCenter();
    TolvoLogin::SetAppID(Config().KeruAppID);
    TolvoLogin::OpenUserCenter();
}

} // namespace GameClient
