/*
 * Runs a callback at once if the client is logged in, and otherwise opens a dialog that starts a
 * login and waits for its outcome. A connection leads to Back, which closes the dialog and runs
 * the callback; a failed login leads to Fail, which drops it.
 */
#include "client/net/ConnectDialog.h"

#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using namespace Toolkit;
using GameClient::Client;
using GameClient::NetworkModule;

static const QmlType<ConnectDialog> qmlType("ConnectDialog");

/// A wait longer than this, in seconds, needs explaining.
constexpr double patience = 3;

void ConnectDialog::Show(Callback<> onConnect) {
    if (Client::Ins->Network->IsLogin())
        onConnect();
    else
        ModMenu::Ins->Overlay({"UI/AlphaBGBlock", "UI/ConnectDialog"}, Lumo::Args<ConnectDialog>(onConnect));
}

void ConnectDialog::OnUIShowArgs(const Callback<>& action) {
    // Registered before LoginGame below, so that an outcome that comes at once is not missed.
    NetworkModule::EvtConnect.Register({this, [this] { Back(); }});
    NetworkModule::EvtLoginFail.Register({this, [this] { Fail(); }});
    onConnect = action;

    ShowIfAny(_trouble, {});
    BeginWait();

    Client::Ins->Network->LoginGame(false);
    ModMenu::Ins->ShowBanner();
}

void ConnectDialog::BeginWait() {
    // Ends the earlier timer first, so each resume starts a full three seconds anew.
    _waiting.End();
    Repeat(patience, 1, {_waiting, [this] { ExplainWait(); }});
}

void ConnectDialog::ExplainWait() {
    const bool reached = Client::Ins->Network->Ws.IsConnected();
    ShowIfAny(_trouble, LocalizedUtil::t(reached ? LString::CONNECT_SLOW : LString::CONNECT_UNREACHABLE));
}

void ConnectDialog::Back() {
    // Moved into a local first, so the action can run after Close without reading this dialog's
    // members.
    const Callback<> action = std::exchange(onConnect, {});
    Close();
    action();
}

void ConnectDialog::Fail() {
    onConnect = {};
    Close();
}

} // namespace UI
