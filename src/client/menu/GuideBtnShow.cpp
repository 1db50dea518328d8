/*
 * Asks the server for the player's record, after a login and when MainBoard calls Check, and turns
 * the answer into a dialog and buttons.
 */
#include "client/menu/GuideBtnShow.h"

#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/menu/GuideMobileDialog.h"
#include "client/net/NetworkModule.h"
#include "social/model/FullPlayerInfo.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<GuideBtnShow> qmlType("GuideBtnShow");

// Last, once all else has read the login.
constexpr int LoginPlace = 90;

void GuideBtnShow::Awake() {
    Toolkit::SetActive(childObj, false);
    if (Client::Ins->Config->TVMode)
        Client::Ins->Network->LoginReaders.Add(LoginPlace, {this, [this](const LoginReply&) { Check(); }});
}

void GuideBtnShow::Check() {
    const auto onRecord = [this](const RPCResp& resp) {
        // A failed reply or too few games changes nothing, so buttons already shown stay.
        if (!resp.Success() || FullPlayerInfo(resp.Ret.OptObject()).TotalGame() < Defines::NeedGameCount)
            return;
        showGuide = Client::Ins->Config->Guide;
        Show();
    };
    Client::Ins->Network->Req("User.GetUserInfo", {{"id", Client::Ins->Player->ID}}, {this, onRecord});
}

void GuideBtnShow::Show() {
    if (!showGuide)
        return;
    // Later checks find defaultClick set and only show the buttons, so the dialog does not open by
    // itself again for this component.
    if (!std::exchange(defaultClick, true))
        GuideMobileDialog::Show();
    Toolkit::SetActive(childObj, true);
}

} // namespace UI
