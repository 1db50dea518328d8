/*
 * Shows an invitation to a battle and sends the player's answer. `Show` either opens the dialog,
 * which keeps the invitation in `pInfo` for both buttons, or declines at once through the same
 * `Refuse` that the button uses. Accepting asks the server for the seat, and only a successful
 * answer with a readable desk leads on to the game board.
 */
#include "social/screens/BattleDialog.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/ui/dialogs/Black.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/FriendModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<BattleDialog> qmlType("BattleDialog");

void BattleDialog::Show(const JObject& invitation) {
    // Strangers count as allowed until the setting has been stored; a friend's invitation does not
    // depend on it.
    if (invitation["friend"].OptBool() || PrefstoreAES::GetBool(Defines::SettingAllowStranger, true))
        ModMenu::Ins->Overlay({"UI/AlphaBGBlock", "UI/BattleDialog"}, Lumo::Args<BattleDialog>(invitation));
    else
        Refuse(invitation);
}

void BattleDialog::Refuse(const JObject& invitation) {
    Client::Ins->Network->Req("Friend.RefuseBattle", {{"uid", invitation["user"].OptObject()["id"].OptInt()},
                                                      {"desk", invitation["desk"].OptInt()}});
}

void BattleDialog::OnUIShowArgs(const JObject& invitation) {
    pInfo = invitation;
    Toolkit::SetActive(strangerNode, !IsFriend());
    Toolkit::SetActive(friendNode, IsFriend());
    // Starts off at each showing, so that strangers are blocked only by a tick made for this
    // invitation.
    strangerSetting->SetOn(false);
    player->SetData(PlayerInfo(invitation["user"].OptObject()));
    ModMenu::Ins->ShowBanner();
}

void BattleDialog::OnAcceptClick() {
    StatEvent::好友_同意约战请求.Trigger({{"是否好友", IsFriend()}});
    // The module owns the answer, so that the seat is taken even if the dialog has gone meanwhile.
    FriendModule* friends = Client::Ins->Friend;
    const auto onJoined = [friends](const RPCResp& resp) {
        if (!resp.Success())
            return;
        std::optional<Game::DeskInfo> desk;
        // A desk that cannot be read ends here, before the room is recorded or the screen changes.
        try {
            desk.emplace(resp.Ret.AsObject());
        } catch (const std::exception& error) {
            Toolkit::Log::Error("The friend desk cannot be read: {0}", QString::fromUtf8(error.what()));
            return;
        }
        friends->InviteBattleRooms.insert(desk->id);
        // The callback takes its own copy of the desk, as the local one ends with this function.
        Black::FadeOutIn(0.2, {friends, [desk = *desk] {
                                   if (MainBoard::Group)
                                       ModMenu::Ins->BackTo(MainBoard::Group);
                                   GameBoard::Show(Game::GameInfo::OnlineBattle(), desk, std::nullopt);
                               }});
    };
    Client::Ins->Network->Req("Desk.JoinDesk", {{"id", pInfo["desk"].OptInt()}}, {friends, onJoined});
}

void BattleDialog::OnRefuseClick() {
    StatEvent::好友_拒绝约战请求.Trigger({{"是否好友", IsFriend()}});
    Refuse(pInfo);
    // Stored only on a refusal: accepting leaves the setting alone, whatever the toggle shows.
    if (strangerSetting->IsOn())
        PrefstoreAES::SetBool(Defines::SettingAllowStranger, false);
    Close();
}

} // namespace UI
