/*
 * Runs the spectator's view of a server desk, from the request to watch it to the confirmed leave.
 * EnterWatch asks the server, reads the desk from the answer and hands it to Show, which opens the
 * screen; OnUIShowArgs then fills the plates, replays a running game and registers for the desk's
 * pushes. From there the pushes drive everything: seat pushes change one plate, OnStart begins a
 * game, and Reset rebuilds both seats for the next one. The members gameInfo and deskInfo are
 * shared by these steps, so they are set before any route is registered. OnUIClose takes the
 * routes away again.
 */
#include "table/screens/WatchBoard.h"

#include "stall/model/StallDeskInfo.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"
#include "table/screens/WatchListItem.h"
#include "toolkit/Log.h"

#include <stdexcept>

namespace UI {

using namespace GameClient;
using Game::DeskPlayerInfo;
using Game::GameMode;
using Game::GameState;
using Game::Qiyo;
using Tessel::RPC::RPCReq;

static const Toolkit::QmlType<WatchBoard> qmlType("WatchBoard");

namespace {

// An empty plate gives -1, so it does not match the uid of a seated player in OnWatchMsg.
int PlateID(const PlayerInfoItem& plate) {
    return plate.PlayerInfo ? plate.PlayerInfo->ID : -1;
}

} // namespace

void WatchBoard::Show(std::shared_ptr<Game::GameInfo> gameInfo, Game::DeskInfo deskInfo) {
    Qiyo::GameInfo = gameInfo;
    // Read before deskInfo is moved into the screen's arguments; the statistics line below could
    // no longer rely on it.
    const QString mode = Game::ToString(deskInfo.mode);
    Group = ModMenu::Ins->Cover({"UI/WatchBoard"},
                                Lumo::Args<WatchBoard>(std::move(gameInfo), std::move(deskInfo)));
    StatEvent::观战_进入.Trigger({{"模式", mode}});
}

// Both tests are needed: the screen may not exist, or may exist before OnUIShowArgs has given it a
// desk. The chat panel uses the result for its own statistics.
QString WatchBoard::ModeName() {
    return Ins && Ins->deskInfo ? Game::ToString(Ins->deskInfo->mode) : QString();
}

// Static, so it works with no watch screen open: the answer is bound to the network module, and
// the lambda carries only its own copy of the mode. A refused request ends without opening
// anything.
void WatchBoard::EnterWatch(int deskId, std::optional<Game::OnlineGameMode> mode) {
    // Watching is what the player asked for, so it begins even if the list has moved on meanwhile.
    Client::Ins->Network->Req("Desk.EnterWatch", {{"deskid", deskId}},
                              {Client::Ins->Network, [mode](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   std::optional<Game::DeskInfo> desk;
                                   // The desk is built from server data, and its constructor may
                                   // throw. The error is logged and the screen stays unopened,
                                   // rather than being shown with half a desk.
                                   try {
                                       desk.emplace(resp.Ret.AsObject());
                                   } catch (const std::exception& error) {
                                       Toolkit::Log::Error("The watched desk cannot be read: {0}",
                                                           QString::fromUtf8(error.what()));
                                       return;
                                   }
                                   // The caller's mode wins over the desk's for the GameInfo. The
                                   // desk itself is passed on unchanged, so the title and the
                                   // statistics still use its own mode.
                                   Show(Game::GameInfo::OnlinePvp(mode.value_or(desk->mode)), *desk);
                               }});
}

// The parameters hide the members of the same name. The gameInfo parameter is empty once it has
// been moved, so later lines must write this->gameInfo; deskInfo is copied, so the parameter stays
// readable to the end.
void WatchBoard::OnUIShowArgs(std::shared_ptr<Game::GameInfo> gameInfo, Game::DeskInfo deskInfo) {
    this->gameInfo = std::move(gameInfo);
    this->deskInfo = deskInfo;
    isShowDialog = false;
    // Needs the member gameInfo, which it writes to, and so follows its assignment.
    WatchBothSides();
    playerInfoItemBottom->ForMe = true;
    ShowWatchers(deskInfo.watcher);
    // The title label is optional in QML, unlike the other widgets here.
    if (modeTitle)
        modeTitle->SetText(WatchListItem::ModeTitle(deskInfo.mode));

    onlinePanel->setVisible(deskInfo.state == GameState::Prepare);
    // A missing opponent and one with a negative ID both count as an empty seat, so the panel goes
    // on showing that a player is sought.
    onlinePanel->SetMatching(!deskInfo.oppPlayer || deskInfo.oppPlayer->ID < 0);
    playerInfoItemBottom->SetDeskPlayer(deskInfo.myPlayer);
    playerInfoItemTop->SetDeskPlayer(deskInfo.oppPlayer);
    playerInfoItemTop->SetOffline(deskInfo.oppPlayer && !deskInfo.oppPlayer->Online);
    // With nobody in the lower seat its offline mark is left as it was, whereas the upper plate's
    // mark is cleared when its seat is empty.
    if (deskInfo.myPlayer)
        playerInfoItemBottom->SetOffline(!deskInfo.myPlayer->Online);
    RegisterRoutes();

    if (deskInfo.state == GameState::Playing) {
        // Once a game runs, nobody is waiting to be ready.
        for (PlayerInfoItem* plate : {playerInfoItemTop, playerInfoItemBottom})
            plate->SetReady(false);
        // Only a seated lower player on side 1 gives 1; an empty seat or any other side falls back
        // to 0.
        this->gameInfo->MySide = deskInfo.myPlayer && deskInfo.myPlayer->Side == 1 ? 1 : 0;
        chess->StartGame(this->gameInfo, deskInfo.moveList);
        // A game joined midway has clocks that already ran. A negative TimeUsed is taken as 0, so
        // -1 restores 0 and 45 restores 45, while StepUsed is passed on as it came.
        const auto restore = [](Game::QiyoPlayer& player, const DeskPlayerInfo& seat) {
            player.Timer.Restore(std::max(seat.TimeUsed, 0), seat.StepUsed);
        };
        if (deskInfo.myPlayer)
            restore(chess->MyPlayer(), *deskInfo.myPlayer);
        if (deskInfo.oppPlayer)
            restore(chess->MyPlayer().Opponent(), *deskInfo.oppPlayer);
    } else {
        // Without a running game the board is cleared, so no position from an earlier desk stays
        // on it.
        chess->Clean();
    }
    Client::Ins->Ads->ShowBanner("");
}

// Called again at each start and reset, since the same gameInfo serves every game played at the
// desk. gameInfo must not be null.
void WatchBoard::WatchBothSides() {
    gameInfo->AiDepth0 = -1;
    gameInfo->AiDepth1 = -1;
}

void WatchBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
}

// Both handlers last only while the screen is enabled. The disconnect handler tests gameInfo
// because the event can come before OnUIShowArgs has set it, and it marks the lower plate only for
// a game at a desk.
void WatchBoard::OnEnable() {
    NetworkModule::EvtConnect.Register({WhileEnabled(), [this] { playerInfoItemBottom->SetOffline(false); }});
    NetworkModule::EvtDisconnect.Register({WhileEnabled(), [this] {
                                               if (gameInfo && gameInfo->AtDesk())
                                                   playerInfoItemBottom->SetOffline(true);
                                           }});
}

void WatchBoard::OnUIResume(bool) {
    Client::Ins->Ads->ShowBanner("");
}

void WatchBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    Client::Ins->Ads->HideBanner();
    // The exchange clears the flag as it is read, so the routes are removed once, and only if
    // RegisterRoutes ran. A close before that leaves the router untouched.
    if (std::exchange(_routed, false)) {
        Client::Ins->Network->Ws.Router.Remove("Desk");
        Client::Ins->Network->Ws.Router.Remove("Game");
    }
    Group = nullptr;
}

void WatchBoard::RegisterRoutes() {
    Tessel::RPC::RPCRouter& router = Client::Ins->Network->Ws.Router;
    // The ready and disconnect pushes are known by two spellings; either is taken.
    router.Register<WatchBoard>("Desk", this,
                                {{"OnPlayerJoin", &WatchBoard::OnPlayerJoin},
                                 {"OnPlayerLeave", &WatchBoard::OnPlayerLeave},
                                 {"OnPlayerChangeReady", &WatchBoard::OnPlayerChangeReady},
                                 {"OnPlayerChangeReadey", &WatchBoard::OnPlayerChangeReady},
                                 {"OnPlayerConnect", &WatchBoard::OnPlayerConnect},
                                 {"OnPlayerDisconnect", &WatchBoard::OnPlayerDisconnect},
                                 {"OnPlayerDisConnect", &WatchBoard::OnPlayerDisconnect},
                                 {"OnStart", &WatchBoard::OnStart},
                                 {"OnWatchMsg", &WatchBoard::OnWatchMsg},
                                 {"OnWatcherChange", &WatchBoard::OnWatcherChange},
                                 {"Reset", &WatchBoard::Reset}});
    chess->RegisterRoutes(router);
    // Set after both this screen and the chess board have registered, as OnUIClose relies on it to
    // undo the two together.
    _routed = true;
}

// A negative count is shown as 0.
void WatchBoard::ShowWatchers(int count) {
    watchCount->SetText(LocalizedUtil::t(LString::GAME_BOARD_ON_UI_SHOW) +
                        QString::number(std::max(count, 0)));
}

// Any side other than 0 or 1 gives null. Callers test for that and then change nothing.
PlayerInfoItem* WatchBoard::PlateOfSide(const RPCReq& req) const {
    const int side = RPCReq::RequiredInt(req.Params(), "side");
    return side == 0 ? playerInfoItemBottom : side == 1 ? playerInfoItemTop : nullptr;
}

void WatchBoard::OnPlayerJoin(const RPCReq& req) {
    // The test is for presence, not value: side 0 is valid and must pass. It comes before the seat
    // is built, so a push without a side leaves the plates as they were.
    const JObject param = req.Params();
    // The seat itself, with its "side".
    if (!param["side"].GetInt())
        throw std::invalid_argument("the seat has no \"side\"");
    const DeskPlayerInfo joined(param);
    onlinePanel->SetMatching(false);
    (joined.Side == 0 ? playerInfoItemBottom : playerInfoItemTop)->SetDeskPlayer(joined);
}

// This push and the others about a single seat change only the plate. The players held in deskInfo
// are renewed by OnUIShowArgs and Reset.
void WatchBoard::OnPlayerLeave(const RPCReq& req) {
    if (PlayerInfoItem* plate = PlateOfSide(req))
        plate->SetDeskPlayer(std::nullopt);
}

void WatchBoard::OnPlayerChangeReady(const RPCReq& req) {
    const bool ready = RPCReq::RequiredBool(req.Params(), "ready");
    if (PlayerInfoItem* plate = PlateOfSide(req))
        plate->SetReady(ready);
}

void WatchBoard::OnPlayerConnect(const RPCReq& req) {
    if (PlayerInfoItem* plate = PlateOfSide(req))
        plate->SetOffline(false);
}

void WatchBoard::OnPlayerDisconnect(const RPCReq& req) {
    if (PlayerInfoItem* plate = PlateOfSide(req))
        plate->SetOffline(true);
}

void WatchBoard::OnStart(const RPCReq& req) {
    const int recordID = RPCReq::RequiredInt(req.Params(), "recordID");
    WatchBothSides();
    // OnCollectClick sends the recordID kept here, so without this update it would name the
    // previous game.
    if (deskInfo) {
        deskInfo->recordID = recordID;
        deskInfo->state = GameState::Playing;
    }
    // No move list is given, as the game starts from its beginning; OnUIShowArgs passes the moves
    // already played instead.
    chess->StartGame(gameInfo, std::nullopt);
    onlinePanel->setVisible(false);
    for (PlayerInfoItem* plate : {playerInfoItemTop, playerInfoItemBottom}) {
        plate->SetReady(false);
        plate->SetReadyTimer(false);
    }
}

// A uid that is not the lower player's goes to the upper plate without a further test. With
// players 7 below and 9 above, uid 9 speaks above, and so would uid 12.
void WatchBoard::OnWatchMsg(const RPCReq& req) {
    const JObject param = req.Params();
    const int id = RPCReq::RequiredInt(param, "id");
    const int uid = RPCReq::RequiredInt(param, "uid");
    (uid == PlateID(*playerInfoItemBottom) ? playerInfoItemBottom : playerInfoItemTop)->ShowChatById(id);
}

void WatchBoard::OnWatcherChange(const RPCReq& req) {
    ShowWatchers(req.Params()["count"].OptInt());
}

// All entries are read into bottom and top before anything on screen changes, so a malformed push
// throws and leaves the present game standing. Side 0 goes below and any other side above; if two
// entries share a seat, the later one wins.
void WatchBoard::Reset(const RPCReq& req) {
    const std::optional<JArray> players = req.Params()["players"].GetArray();
    if (!players)
        throw std::invalid_argument("\"players\" is missing or not an array");
    std::optional<DeskPlayerInfo> bottom;
    std::optional<DeskPlayerInfo> top;
    for (int i = 0; i < players->Count(); ++i) {
        const std::optional<JObject> entry = (*players)[i].GetObject();
        if (!entry)
            throw std::invalid_argument("an entry of \"players\" is not an object");
        DeskPlayerInfo seat(*entry);
        (seat.Side == 0 ? bottom : top) = std::move(seat);
    }
    chess->Clean();
    WatchBothSides();
    if (deskInfo) {
        // Copied, not moved, because bottom and top still fill the plates below.
        deskInfo->myPlayer = bottom;
        deskInfo->oppPlayer = top;
        deskInfo->state = GameState::Prepare;
    }
    // The lower plate is settled first, since the upper branch asks it for Ready() when it sets
    // the timers.
    if (bottom) {
        playerInfoItemBottom->SetDeskPlayer(bottom);
        playerInfoItemBottom->OnStart();
        playerInfoItemBottom->SetReady(bottom->Ready);
    } else {
        playerInfoItemBottom->SetDeskPlayer(std::nullopt);
        playerInfoItemBottom->SetReadyTimer(false);
    }
    if (top) {
        playerInfoItemTop->SetDeskPlayer(top);
        // A ready timer runs only for the player the other one is waiting for. If the upper player
        // is ready and the lower is not, the lower timer runs and the upper stays off; if both or
        // neither are ready, none runs.
        playerInfoItemBottom->SetReadyTimer(top->Ready && !playerInfoItemBottom->Ready());
        playerInfoItemTop->OnStart();
        playerInfoItemTop->SetReady(top->Ready);
        playerInfoItemTop->SetReadyTimer(playerInfoItemBottom->Ready() && !top->Ready);
    } else {
        playerInfoItemTop->SetDeskPlayer(std::nullopt);
        // With no opponent seated nobody is kept waiting, so the lower timer stops even if that
        // player is not ready.
        playerInfoItemBottom->SetReadyTimer(false);
    }
}

void WatchBoard::OnBackClick() {
    // Sets the flag and reads its old value in one step, so further presses do nothing while the
    // question is open.
    if (std::exchange(isShowDialog, true))
        return;
    CommonDialog::Confirm(LocalizedUtil::t(LString::Confirm_Leave_Watch),
                          {this,
                           [this] {
                               // Cleared before leaving is tried: if the stall refuses, the screen
                               // stays open and the back button must work again.
                               isShowDialog = false;
                               // A stall's desk is left through its stall, and only a leave it took ends the
                               // watch.
                               if (gameInfo && gameInfo->Mode == GameMode::StallGame &&
                                   gameInfo->StallDeskInfo) {
                                   gameInfo->StallDeskInfo->leaveStallDeskWatch({this, [this](bool left) {
                                                                                     if (left)
                                                                                         Close();
                                                                                 }});
                                   return;
                               }
                               // Whatever the server answers, the spectator is gone from the desk.
                               Client::Ins->Network->Req("Desk.LeaveWatch", std::nullopt,
                                                         {this, [this](const RPCResp&) { Close(); }});
                           }},
                          {this, [this] { isShowDialog = false; }});
}

void WatchBoard::OnCollectClick() {
    if (!deskInfo)
        return;
    // Taken when the button is pressed, so the statistics name the mode of the record asked for,
    // even if the desk changes before the answer.
    const QString mode = Game::ToString(deskInfo->mode);
    Client::Ins->Network->Req("Record.Collect", {{"id", deskInfo->recordID}},
                              {this, [mode](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_COLLECT_CLICK));
                                   StatEvent::观战_收藏.Trigger({{"模式", mode}});
                               }});
}

void WatchBoard::OnInviteClick() {
    CommonTip::Show(LocalizedUtil::t(LString::MAIN_BOARD_ON_SHOP_CLICK));
}

} // namespace UI
