// The table at a server desk: its seats, the desk's pushes, and the buttons that act on an online game.

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "platform/analytics/StatEvent.h"
#include "season/screens/RankMatchOverDialog.h"
#include "shop/model/AdService.h"
#include "social/model/PlayerModule.h"
#include "table/model/CoinFields.h"
#include "table/screens/ChatDialog.h"
#include "table/screens/GameBoard.h"
#include "table/screens/OnlineGameOverDialog.h"
#include "table/screens/RequestPraiseDialog.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"

#include <stdexcept>

namespace UI {

using namespace GameClient;
using Game::DeskPlayerInfo;
using Game::GameMode;
using Game::GameState;
using Tessel::RPC::RPCReq;

namespace {

// Keeps the table in step with a server desk: pushes come in through the routes that
// RegisterRoutes sets, and the buttons send requests to leave, draw or give up. SetUpDesk shows
// the seats, then either resumes a running game through RefreshOnline or leaves the start to the
// ready exchange, which leads to OnStart. Both ways write the own side into the shared gameInfo
// before the controller starts. The pushes keep deskInfo current, and OnDeskGameEnd reads it to
// settle the coins. Handlers that need a value from a push check it and throw before they change
// the table.
bool IsSide(int side) {
    return side == 0 || side == 1;
}

QString StateName(GameState state) {
    switch (state) {
    case GameState::Prepare:
        return "Prepare";
    case GameState::Playing:
        return "Playing";
    case GameState::End:
        return "End";
    }
    // An enum class can hold a number that none of the cases names; the log then shows that
    // number.
    return QString::number(int(state));
}

// An empty plate gives -1, so callers can compare IDs without checking for a player first.
int PlateID(const PlayerInfoItem& plate) {
    return plate.PlayerInfo ? plate.PlayerInfo->ID : -1;
}

} // namespace

void GameBoard::ShowWaiting() {
    WaitTip->Show();
}

void GameBoard::HideWaiting() {
    WaitTip->Hide();
}

void GameBoard::ShowWatchers(const QString& count) {
    watchNumLabel->SetText(LocalizedUtil::t(LString::GAME_BOARD_ON_UI_SHOW) + count);
}

// The own side gets depth 0 and the other -1: for side 0 that is AiDepth0 = 0 and AiDepth1 = -1,
// for side 1 the reverse. The side must be 0 or 1, since any other value would set both to -1;
// callers check it with IsSide. Call this before StartGame, which is handed the same gameInfo.
void GameBoard::SetMySide(int side) {
    gameInfo->MySide = side;
    gameInfo->AiDepth0 = side != 0 ? -1 : 0;
    gameInfo->AiDepth1 = side != 1 ? -1 : 0;
}

void GameBoard::SetUpDesk(const Game::DeskInfo& desk) {
    onlinePanel->setVisible(desk.state == GameState::Prepare);
    // An empty opposite seat means that the desk is still looking for a player.
    onlinePanel->SetMatching(!desk.oppPlayer);
    playerInfoItemBottom->SetDeskPlayer(desk.myPlayer);
    playerInfoItemTop->SetDeskPlayer(desk.oppPlayer);
    // The opponent waits for this player to declare ready.
    if (desk.oppPlayer && desk.oppPlayer->Ready && !gameInfo->AutoReady)
        playerInfoItemBottom->SetReadyTimer(true);
    // An empty seat does not count as offline; the mark needs a player who is present in the desk
    // but not connected.
    playerInfoItemTop->SetOffline(desk.oppPlayer && !desk.oppPlayer->Online);
    // The routes are registered before the game is resumed or readiness is declared, so the
    // handlers are in place for the pushes that follow.
    RegisterRoutes();
    if (desk.state == GameState::Playing)
        RefreshOnline(desk);
    else
        onlinePanel->AutoReady();
}

void GameBoard::RegisterRoutes() {
    Tessel::RPC::RPCRouter& router = Client::Ins->Network->Ws.Router;
    // The names are those the server uses for its pushes under "Desk", so renaming a method here
    // must leave its string alone. The controller adds its own routes to the same router just
    // below.
    router.Register<GameBoard>("Desk", this,
                               {{"OnPlayerJoin", &GameBoard::OnPlayerJoin},
                                {"OnPlayerLeave", &GameBoard::OnPlayerLeave},
                                {"OnPlayerChangeReady", &GameBoard::OnPlayerChangeReady},
                                {"OnPlayerConnect", &GameBoard::OnPlayerConnect},
                                {"OnPlayerDisconnect", &GameBoard::OnPlayerDisconnect},
                                {"OnStart", &GameBoard::OnStart},
                                {"OnKickout", &GameBoard::OnKickout},
                                {"OnWatcherChange", &GameBoard::OnWatcherChange},
                                {"OnChatMsgPreset", &GameBoard::OnChatMsgPreset},
                                {"Reset", &GameBoard::Reset}});
    chess->RegisterRoutes(router);
    // From here on ResumeDesk has an effect.
    _routed = true;
}

// Differs from OnStart in that the desk's move list is handed to the controller and no entry is
// charged, as the game has already begun.
void GameBoard::RefreshOnline(const Game::DeskInfo& desk) {
    // Without its own seat a desk cannot say which side is this player's.
    if (!desk.myPlayer || !IsSide(desk.myPlayer->Side)) {
        Toolkit::Log::Error("The desk {0} has no seat of this player's", desk.id);
        return;
    }
    // Stored only after the seat check, so a desk that is turned down leaves the former deskInfo
    // and board untouched.
    deskInfo = desk;
    // A move that was waiting for its answer is gone with the board it was made on.
    HideWaiting();
    SetMySide(desk.myPlayer->Side);
    onlinePanel->setVisible(false);
    chess->StartGame(gameInfo, desk.moveList);
    ClearReadiness();
    // A negative TimeUsed counts as 0, so a clock cannot be given more than its full time by a bad
    // value.
    const auto restore = [](Game::QiyoPlayer& player, const DeskPlayerInfo& seat) {
        player.Timer.Restore(std::max(seat.TimeUsed, 0), seat.StepUsed);
    };
    // The clocks are restored after StartGame has set up the board and its players. The opponent's
    // clock is reached through the own player, so it does not matter which side that is.
    restore(chess->MyPlayer(), *desk.myPlayer);
    if (desk.oppPlayer)
        restore(chess->MyPlayer().Opponent(), *desk.oppPlayer);
}

// Does nothing until RegisterRoutes has run, so it may be called when the table has no desk.
void GameBoard::ResumeDesk() {
    if (_routed)
        chess->ResumeDesk();
}

void GameBoard::OnPlayerJoin(const RPCReq& req) {
    const std::optional<JObject> player = req.Params()["player"].GetObject();
    if (!player)
        throw std::invalid_argument("\"player\" is missing or not an object");
    const DeskPlayerInfo joined(*player);
    onlinePanel->SetMatching(false);
    // The plate must hold the new player before its Ready() is asked below, or the answer would be
    // about the former occupant.
    playerInfoItemTop->SetDeskPlayer(joined);
    if (deskInfo)
        deskInfo->oppPlayer = joined;
    // The opponent's countdown makes sense only while the own side is ready and they are not. It
    // also needs a player ID of at least 1 and a game without automatic readiness.
    if (!playerInfoItemBottom->Ready())
        playerInfoItemTop->SetReadyTimer(false);
    else if (joined.ID >= 1 && !playerInfoItemTop->Ready() && !gameInfo->AutoReady)
        playerInfoItemTop->SetReadyTimer(true);
}

void GameBoard::OnPlayerLeave(const RPCReq& req) {
    onlinePanel->SetMatching(true);
    Toolkit::Log::Info("[OnPlayerLeave] {0}", StateName(chess->State));
    // During a game the plate keeps the player, so that the result can still name them; before or after one
    // the player is told why the seat is empty.
    if (chess->State == GameState::Playing) {
        playerInfoItemTop->IsLeave = true;
    } else {
        playerInfoItemTop->SetDeskPlayer(std::nullopt);
        const bool late = req.Params()["late"].OptBool();
        CommonTip::Show(LocalizedUtil::t(late ? LString::GAME_BOARD_ON_PLAYER_LEAVE_LATE
                                              : LString::GAME_BOARD_ON_PLAYER_LEAVE));
    }
    // The seat is kept in deskInfo during a game as well, because the result dialogs receive
    // deskInfo when the game ends.
    if (deskInfo && chess->State != GameState::Playing)
        deskInfo->oppPlayer.reset();
    // With the opponent gone, nobody is waiting for this player to declare ready.
    playerInfoItemBottom->SetReadyTimer(false);
}

void GameBoard::OnPlayerChangeReady(const RPCReq& req) {
    const bool ready = RPCReq::RequiredBool(req.Params(), "ready");
    playerInfoItemTop->SetReady(ready);
    // The push is about the opponent, but the countdown goes on the own plate: their being ready
    // puts this player under time, and their taking it back stops it.
    if (!gameInfo->AutoReady)
        playerInfoItemBottom->SetReadyTimer(ready);
    // The tip is for a player still looking at a finished game, who learns that the opponent is
    // ready for another; before the first game it is not shown.
    if (ready && chess->State == GameState::End)
        CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_PLAYER_CHANGE_READY));
}

void GameBoard::OnPlayerConnect(const RPCReq&) {
    playerInfoItemTop->SetOffline(false);
}

void GameBoard::OnPlayerDisconnect(const RPCReq&) {
    playerInfoItemTop->SetOffline(true);
}

void GameBoard::OnStart(const RPCReq& req) {
    const JObject param = req.Params();
    const int side = RPCReq::RequiredInt(param, "side");
    const int recordID = RPCReq::RequiredInt(param, "recordID");
    // Checked before PayEntry, so a malformed push neither charges the player nor starts a game.
    if (!IsSide(side))
        throw std::invalid_argument("\"side\" is neither 0 nor 1");
    PayEntry();
    // Has to precede StartGame, which receives gameInfo with the side and depths set here. The
    // empty move list begins a new game rather than resuming one.
    SetMySide(side);
    if (deskInfo) {
        deskInfo->recordID = recordID;
        deskInfo->state = GameState::Playing;
    }
    chess->StartGame(gameInfo, std::nullopt);
    onlinePanel->setVisible(false);
    ClearReadiness();
}

void GameBoard::PayEntry() {
    GameClient::ItemInfo* coins = Client::Ins->Player->Me.Coin;
    // A friend's desk costs nothing, a season match its ticket, which the server takes, and a stall's desk
    // nothing but its stake, which the server moves with the result.
    if (!deskInfo || !coins || deskInfo->mode == Game::OnlineGameMode::Friend ||
        deskInfo->mode == Game::OnlineGameMode::SeasonMatch || gameInfo->Mode == GameMode::StallGame)
        return;
    const DataModule& data = *Client::Ins->data;
    // A coin desk costs the entry of the field chosen in the lobby; without one nothing is charged.
    const int field = ChooseFieldDialog::CurField;
    // Rank has one fixed cost and ignores the lobby's field. For the other paid modes the field is
    // an index into ModeEnterCost, so it must be checked before it is used.
    const bool rank = deskInfo->mode == Game::OnlineGameMode::Rank;
    if (!rank && !CoinFields::IsField(field))
        return;
    // Holding exactly the cost leaves nothing, which is still paid.
    coins->ChangeAmount(-(rank ? data.RankModeCost : data.ModeEnterCost[field]), true);
}

void GameBoard::ClearReadiness() {
    // Once a game runs, nobody is waiting to be ready.
    for (PlayerInfoItem* plate : {playerInfoItemTop, playerInfoItemBottom}) {
        plate->SetReady(false);
        plate->SetReadyTimer(false);
    }
}

void GameBoard::OnKickout(const RPCReq&) {
    StatEvent::联机对战_准备超时.Trigger({{"模式", deskInfo ? Game::ToString(deskInfo->mode) : QString()}});
    CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_KICKOUT));
    OnlineSelectBoard::BackToLobby();
}

void GameBoard::OnWatcherChange(const RPCReq& req) {
    const JToken count = req.Params()["count"];
    // Zero watchers is a valid count; a negative or non-numeric one throws and leaves the label as
    // it was.
    if (!count.IsNumber() || count.AsDouble() < 0)
        throw std::invalid_argument("\"count\" is missing or no count");
    ShowWatchers(count.ToString());
}

// The own plate shows the message if its player has the sender's uid; any other uid goes to the
// top plate. An empty own plate has ID -1, so a positive uid then goes to the top as well.
void GameBoard::OnChatMsgPreset(const RPCReq& req) {
    const JObject param = req.Params();
    const int id = RPCReq::RequiredInt(param, "id");
    const int uid = RPCReq::RequiredInt(param, "uid");
    (uid == PlateID(*playerInfoItemBottom) ? playerInfoItemBottom : playerInfoItemTop)->ShowChatById(id);
}

// Takes the seats anew from the server's list, as sides may have changed. The list is read in full
// before the table is touched, so an entry that is not an object leaves everything as it was.
void GameBoard::Reset(const RPCReq& req) {
    const std::optional<JArray> players = req.Params()["players"].GetArray();
    if (!players)
        throw std::invalid_argument("\"players\" is missing or not an array");
    std::optional<DeskPlayerInfo> mine;
    std::optional<DeskPlayerInfo> opponent;
    const int myID = Client::Ins->Player->Me.ID;
    // Seats are told apart by player ID, not by their place in the array, so the server may send
    // them in either order.
    for (int i = 0; i < players->Count(); ++i) {
        const std::optional<JObject> entry = (*players)[i].GetObject();
        if (!entry)
            throw std::invalid_argument("an entry of \"players\" is not an object");
        DeskPlayerInfo seat(*entry);
        (seat.ID == myID ? mine : opponent) = std::move(seat);
    }
    // A list without this player says nothing about the own side, so the table stays unchanged.
    if (!mine)
        return;
    if (!IsSide(mine->Side))
        throw std::invalid_argument("this player's \"side\" is neither 0 nor 1");
    SetMySide(mine->Side);
    if (deskInfo) {
        deskInfo->myPlayer = mine;
        deskInfo->oppPlayer = opponent;
    }
    playerInfoItemBottom->SetDeskPlayer(mine);
    playerInfoItemBottom->OnStart();
    // Readiness is set after the plate's OnStart, so the value from the server is the one that
    // stands.
    playerInfoItemBottom->SetReady(mine->Ready);
    // An empty opposite seat clears the top plate and stops the own countdown, as there is no one
    // to keep waiting.
    if (!opponent) {
        playerInfoItemTop->SetDeskPlayer(std::nullopt);
        playerInfoItemBottom->SetReadyTimer(false);
        return;
    }
    playerInfoItemTop->SetDeskPlayer(opponent);
    playerInfoItemBottom->SetReadyTimer(opponent->Ready);
    playerInfoItemTop->OnStart();
    playerInfoItemTop->SetReady(opponent->Ready);
    // The opponent's countdown runs only if this player is ready and they are not.
    playerInfoItemTop->SetReadyTimer(mine->Ready && !opponent->Ready);
}

void GameBoard::OnDeskGameEnd(const QList<int>& scoreChange, int reward) {
    const bool won = chess->WinSide == chess->MyPlayer().Side;
    const Game::OnlineGameMode mode = deskInfo ? deskInfo->mode : Game::OnlineGameMode::Friend;
    // Handled before the switch, because a stall's desk is recognised by the game's mode and not
    // by the desk's.
    if (gameInfo->Mode == GameMode::StallGame) {
        // The server has moved the stake with the result: what the coins did is what the game brought.
        reward = 0;
        GameClient::ItemInfo* coins = Client::Ins->Player->Me.Coin;
        if (coins && chess->CoinsAfterGame) {
            // The difference must be taken before SetAmount overwrites the old balance: 500 coins
            // before and 600 after give 100, and 400 after gives -100. If either figure is absent,
            // the reward stays 0.
            reward = *chess->CoinsAfterGame - coins->Amount;
            coins->SetAmount(*chess->CoinsAfterGame, false);
        }
        ModMenu::Ins->BackTo(Group);
        const bool slow =
            chess->Result == Game::GameResult::Mate || chess->Result == Game::GameResult::Timeout;
        OnlineGameOverDialog::Show(scoreChange, reward, slow ? 1.0f : 0.3f, gameInfo, deskInfo);
        return;
    }
    switch (mode) {
    case Game::OnlineGameMode::Friend:
    // The amount passed in is dropped, so the result of these modes shows no coins.
    case Game::OnlineGameMode::SeasonMatch:
        reward = 0;
        break;
    case Game::OnlineGameMode::Rank:
        if (reward > 0 && Client::Ins->Player->Me.Coin)
            Client::Ins->Player->Me.Coin->ChangeAmount(reward, true);
        break;
    // deskInfo is certainly set here: without it the mode is Friend, which has its own case.
    default: {
        // The stake goes to the winner, and half of it to each player of a draw; the server pays it.
        const int stake = deskInfo->myPlayer ? std::max(deskInfo->myPlayer->Coin, 0) : 0;
        // Sets the lobby's field to the one matching this stake; PayEntry charges by that field
        // when the next game starts.
        ChooseFieldDialog::CurField = CoinFields::OfStake(stake);
        // For a stake of 500 a win gives 500, a draw 250 and a loss 0. The halving is in whole
        // numbers, so a draw at 501 also gives 250. A negative stake was raised to 0 above.
        reward = won ? stake : chess->Result == Game::GameResult::Draw ? stake / 2 : 0;
        if (reward > 0)
            AddRewardCoinByServer(reward);
        break;
    }
    }
    // Goes back to the table's group first, so that the result dialog opens directly over the
    // table.
    ModMenu::Ins->BackTo(Group);
    // A mate or a time-out lets its own motion play first.
    const bool slowEnd =
        chess->Result == Game::GameResult::Mate || chess->Result == Game::GameResult::Timeout;
    const float delay = slowEnd ? 1.0f : 0.3f;
    if (mode == Game::OnlineGameMode::SeasonMatch)
        RankMatchOverDialog::Show(scoreChange, delay, gameInfo, deskInfo);
    else
        OnlineGameOverDialog::Show(scoreChange, reward, delay, gameInfo, deskInfo);
}

void GameBoard::AddRewardCoinByServer(int coin) {
    // The callback belongs to the client and uses nothing of the table, since the player may have
    // left the table before the answer comes.
    Client::Ins->Network->Req("User.GetRewardCoinNew", {{"coin", coin}},
                              {Client::Ins, [](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   // The answer is the new total, not the amount added: with 300
                                   // coins and 50 earned it would be 350. It therefore replaces
                                   // the balance. A missing or negative total is logged and the
                                   // balance kept.
                                   const std::optional<int> total = resp.Ret.GetInt();
                                   ItemInfo* coins = Client::Ins->Player->Me.Coin;
                                   if (!total || *total < 0) {
                                       Toolkit::Log::Error("The coins paid for the game "
                                                           "are no amount");
                                       return;
                                   }
                                   if (coins)
                                       coins->SetAmount(*total, false);
                               }});
}

void GameBoard::OnBackOnline() {
    // Outside a running game leaving costs nothing, so no question is asked.
    if (chess->State != GameState::Playing) {
        Client::Ins->Network->Req("Desk.Leave");
        isShowDialog = false;
        ModMenu::Ins->Back(true);
        RequestPraiseDialog::Show();
        return;
    }
    CommonDialog::Confirm(
        LocalizedUtil::t(LString::GiveUp_Confirm),
        {this,
         [this] {
             // The mode is read before Back takes the table away, as the event is triggered after
             // the request to leave.
             const JObject mode{{"模式", deskInfo ? Game::ToString(deskInfo->mode) : QString()}};
             Client::Ins->Network->Req("Desk.Leave");
             StatEvent::联机对战_中途离开.Trigger(mode);
             isShowDialog = false;
             ModMenu::Ins->Back(true);
             Services::Ad->ShowInter("QuitFromBoard");
         }},
        {this, [this] { isShowDialog = false; }}, true);
}

void GameBoard::OnDrawClick() {
    DelayShowMenuBox(false);
    CommonDialog::Confirm(LocalizedUtil::t(LString::MakeSure_DrawGame),
                          {this, [] {
                               // Only asks for a draw: the board does not change here, and the tip
                               // appears only if the server has accepted the request.
                               Client::Ins->Network->Req("Game.RequestDraw", std::nullopt,
                                                         {Client::Ins, [](const RPCResp& resp) {
                                                              if (resp.Success())
                                                                  CommonTip::Show(LocalizedUtil::t(
                                                                      LString::GAME_BOARD_ON_DRAW_CLICK));
                                                          }});
                           }});
}

void GameBoard::OnGiveUpClick() {
    DelayShowMenuBox(false);
    // The menu box closes in any case, but a game that is not at a desk has nobody to give up to.
    if (!gameInfo || !gameInfo->AtDesk())
        return;
    CommonDialog::Confirm(
        LocalizedUtil::t(LString::GAME_BOARD_ON_GIVE_UP_CLICK),
        {this, [this] {
             // Copied into the callback so that the event can be triggered without the table. It
             // is triggered whatever the answer is, and the answer itself does not end the game
             // here.
             const JObject mode{{"模式", deskInfo ? Game::ToString(deskInfo->mode) : QString()}};
             Client::Ins->Network->Req(
                 "Game.GiveUp", std::nullopt,
                 {Client::Ins, [mode](const RPCResp&) { StatEvent::联机对战_认输.Trigger(mode); }});
         }});
}

void GameBoard::OnChatBtnClick() {
    ChatDialog::Show();
}

void GameBoard::OnMenuClick() {
    DelayShowMenuBox(true);
}

void GameBoard::DelayShowMenuBox(bool show) {
    Toolkit::NextFrame({this, [this, show] { menuBox->setVisible(show); }});
}

} // namespace UI
