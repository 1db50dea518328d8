/*
 * Brings the player back to a running game after a login, and hooks the stall's server messages to
 * this module. Init registers two readers of the login reply: one stores the season numbers, the
 * other decides what becomes of the desk named there. On a first login the desk is noted in
 * _deskToOpen and _stallToResume, and opened when OnSynced fires. On a later one the table is
 * resumed or left at once, or the seat is given up.
 */
#include "online/model/StallModule.h"

#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "online/model/RankService.h"
#include "online/screens/OnlineSelectBoard.h"
#include "stall/screens/StallMainBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/Log.h"

namespace GameClient {

using namespace Toolkit;

namespace {

// Where this module reads a login reply; see docs/architecture.md.
constexpr int SeasonPlace = 20;
constexpr int DeskPlace = 50;

// The desk is read before the fade begins, so that an unreadable reply leaves the player on the
// screen they are on.
void OpenTableAt(const JToken& reply) {
    std::optional<Game::DeskInfo> desk;
    try {
        desk.emplace(reply.AsObject());
    } catch (const std::exception& error) {
        Log::Error("The resumed desk cannot be read: {0}", QString::fromUtf8(error.what()));
        return;
    }
    // The callback runs later, so it carries its own copy of the desk instead of the reference to
    // the reply.
    UI::Black::FadeOutIn(1, {Client::Ins, [desk = *desk] {
                                 if (UI::MainBoard::Group)
                                     UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
                                 UI::GameBoard::Show(Game::GameInfo::OnlinePvp(desk.mode), desk,
                                                     std::nullopt);
                             }});
}

// False without a table, and also for a table that has no game info yet.
bool TableAtDesk() {
    const UI::GameBoard* table = UI::GameBoard::Ins;
    return table && table->gameInfo && table->gameInfo->AtDesk();
}

/// Back from a desk whose game is gone: a stall's table to its stall, any other to the lobby.
void LeaveGoneDesk() {
    UI::GameBoard* table = UI::GameBoard::Ins;
    if (table && table->gameInfo && table->gameInfo->Mode == Game::GameMode::StallGame)
        table->Close();
    else
        UI::OnlineSelectBoard::BackToLobby();
}

} // namespace

void StallModule::Init(const JObject&, Callback<> cb) {
    NetworkModule& network = *Client::Ins->Network;
    network.LoginReaders.Add(SeasonPlace, {this, [this](const LoginReply& login) { ReadSeasons(login); }});
    network.LoginReaders.Add(DeskPlace, {this, [this](const LoginReply& login) { TakeUpDesk(login); }});
    // The flag is read and cleared in one step, so a later sync without a new desk to open does
    // nothing.
    network.OnSynced.Add(0, {this, [this] {
                                 if (std::exchange(_deskToOpen, false))
                                     OpenResumedDesk();
                             }});
    UI::MainBoard::EvtFront.Register({this, [this] { AlertReclaimed(); }});
    // The router outlives the socket, so one registration serves every connection.
    network.Ws.Router.Register<StallModule>("Stall", this,
                                            {{"OnMemberEnter", &StallModule::OnMemberEnter},
                                             {"OnMemberLeave", &StallModule::OnMemberLeave},
                                             {"OnMemberChange", &StallModule::OnMemberChange},
                                             {"OnStallDesk", &StallModule::OnStallDesk},
                                             {"OnEditStallDeskRule", &StallModule::OnEditStallDeskRule}});
    cb();
}

// A failed login leaves the stored seasons as they are.
void StallModule::ReadSeasons(const LoginReply& login) {
    if (login.LoggedIn)
        UI::Services::Rank->SetSeason(login.Reply["lastSeason"].OptInt(), login.Reply["curSeason"].OptInt());
}

void StallModule::TakeUpDesk(const LoginReply& login) {
    // A watched game may have ended while the line was down.
    if (UI::WatchBoard::Ins)
        UI::OnlineSelectBoard::BackToLobby();

    const bool hasDesk = login.Reply["desk"].IsValid();
    _deskToOpen = hasDesk && login.First;
    // A stall's game goes on in its stall, which is entered first.
    const JObject desk = login.Reply["desk"].OptObject();
    _stallToResume.reset();
    // Both numbers are needed to find the game in a stall. A desk with just one of them is resumed
    // as an ordinary desk.
    if (desk["stallID"].GetInt() && desk["stallDeskID"].GetInt())
        _stallToResume = std::pair(desk["stallID"].AsInt(), desk["stallDeskID"].AsInt());
    // A desk on a first login matches no branch below, since it waits for OnSynced. On a later
    // login, a table still at its desk is resumed in place, and without such a table the seat is
    // given up and the player told.
    if (!hasDesk) {
        // The game that the table shows is over or gone on the server.
        if (TableAtDesk())
            LeaveGoneDesk();
    } else if (!login.First && TableAtDesk()) {
        UI::GameBoard::Ins->ResumeDesk();
    } else if (!login.First) {
        // Nobody looks at the desk any more, so the seat is given up.
        Client::Ins->Network->Ws.Req("Desk.Leave", JObject(), {}, false);
        UI::CommonTip::Show(LocalizedUtil::t(LString::MOD_NETWORK_LOGIN_3));
    }
}

void StallModule::OpenResumedDesk() {
    if (_stallToResume) {
        const auto [stallID, deskID] = *_stallToResume;
        // If the stall cannot be entered, the resume ends here and the server is not asked for the
        // desk.
        enterStall(stallID, {this, [this, deskID](bool entered) {
                                 if (entered)
                                     ResumeStallDesk(deskID);
                             }});
        return;
    }
    // Without a stall, the reply to Desk.Resume is enough to build the table. A failed reply opens
    // nothing.
    Client::Ins->Network->Req("Desk.Resume", std::nullopt, {this, [](const RPCResp& resp) {
                                                                if (resp.Success())
                                                                    OpenTableAt(resp.Ret);
                                                            }});
}

// Must run after the stall has been entered, because the desk is looked up in deskDic and Info has
// to be set.
void StallModule::ResumeStallDesk(int deskID) {
    const std::shared_ptr<StallDeskInfo> desk = deskDic.Find(deskID);
    if (!desk || !Info) {
        Log::Error("The stall desk {0} of the running game is not in its stall", deskID);
        return;
    }
    // The callbacks hold the desk by shared pointer through the request and the fade, so it stays
    // valid even if deskDic lets go of it meanwhile.
    Client::Ins->Network->Req(
        "Desk.Resume", std::nullopt,
        {this, [this, desk](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             std::optional<Game::DeskInfo> game;
             try {
                 game.emplace(resp.Ret.AsObject());
             } catch (const std::exception& error) {
                 Log::Error("The resumed desk cannot be read: {0}", QString::fromUtf8(error.what()));
                 return;
             }
             // Set before the fade, so that the desk already carries its game when
             // GameInfo::StallGame is given it.
             desk->DeskInfo = game;
             // The screens are built from the bottom up: back to the main board, then the stall,
             // then the table on top, so that the stall lies under the table when it closes.
             UI::Black::FadeOutIn(1, {Client::Ins, [desk, game = *game] {
                                          if (UI::MainBoard::Group)
                                              UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
                                          // Asked again at this point, because the stall may have
                                          // been left since the request was sent.
                                          if (Client::Ins->stall->Info)
                                              UI::StallMainBoard::show(Client::Ins->stall->Info);
                                          UI::GameBoard::Show(Game::GameInfo::StallGame(desk), game,
                                                              std::nullopt);
                                      }});
         }});
}

} // namespace GameClient
