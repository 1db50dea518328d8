/*
 * Runs the table screen for local games, puzzles, replays and desk games. Show opens it, and
 * RefreshDialog stores the game, sets up the panels for its mode and either starts the board or
 * hands over to the desk set-up. From then on events drive it: the board's start and end lead to
 * onGameStart and onGameEnd, while Update redraws clock and move count each frame. The handlers
 * all read the shared gameInfo, deskInfo and eventState, so these must be set before a game
 * starts.
 */
#include "table/screens/GameBoard.h"

#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/settings/SettingDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AudioManager.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "game/screens/Qiyo.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "social/model/BagModule.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/LocalGameOverDialog.h"
#include "table/screens/SpendCard.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;
using Game::GameMode;
using Game::Qiyo;

static const QmlType<GameBoard> qmlType("GameBoard");

namespace {

/// Ticks of 100 ns, the unit in which solving times are kept.
qint64 Ticks() {
    // A time of 1.5 seconds gives 15,000,000 ticks.
    return qint64(Time::Now() * 10'000'000);
}

// May be null, which the callers show as 0 cards.
ItemInfo* HintCards() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::TipCard);
}

} // namespace

void GameBoard::Show(std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo,
                     MoveList mvList) {
    // The game is also kept in this static pointer, from which OnHintClick later reads the record.
    Qiyo::GameInfo = gameInfo;
    isGaming = true;
    Group = ModMenu::Ins->Cover({"UI/GameBoard"}, Lumo::Args<GameBoard>(gameInfo, deskInfo, mvList));
}

void GameBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    // Bound to the table itself, not to its being enabled as the handlers in OnEnable are. The
    // state is looked up when the move comes, so it belongs to the game set up at that time.
    Qiyo::EvtMove.Register({this, [this] {
                                if (chess->TotalMoves() == 1)
                                    eventState->firstStep();
                            }});
    EveryFrame({this, [this] { Update(); }});
}

void GameBoard::OnEnable() {
    HideWaiting();
    // These handlers last only while the table is enabled, so enabling it again does not leave two
    // of each.
    Qiyo::EvtStart.Register({WhileEnabled(), [this] { onGameStart(); }});
    Qiyo::EvtGameEnd.Register(
        {WhileEnabled(), [this](const QList<int>& scoreChange) { onGameEnd(scoreChange); }});
    // What happened at the desk while the line was down is the server's to tell: the login asks for it.
    NetworkModule::EvtConnect.Register({WhileEnabled(), [this] { playerInfoItemBottom->SetOffline(false); }});
    // Away from a desk the game does not need the line, so the player is not marked as offline.
    NetworkModule::EvtDisconnect.Register({WhileEnabled(), [this] {
                                               if (gameInfo && gameInfo->AtDesk())
                                                   playerInfoItemBottom->SetOffline(true);
                                           }});
}

void GameBoard::OnUIShowArgs(std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo,
                             MoveList mvList) {
    RefreshDialog(std::move(gameInfo), std::move(deskInfo), std::move(mvList));
}

void GameBoard::RefreshDialog(std::shared_ptr<Game::GameInfo> gameInfo,
                              std::optional<Game::DeskInfo> deskInfo, MoveList mvList) {
    this->gameInfo = gameInfo;
    // The parameter is moved from here, so the rest of the method must read this->deskInfo. The
    // parameter gameInfo was copied and still points to the same game as the member.
    this->deskInfo = std::move(deskInfo);
    // Set before the early exit below, because closing the table may call a hook of this state.
    eventState = GameEventState::ForMode(gameInfo->Mode);
    // A friend desk is this client's only when it invited, accepted or found it again at a login.
    if (gameInfo->Mode == GameMode::OnlinePvp && this->deskInfo &&
        this->deskInfo->mode == Game::OnlineGameMode::Friend &&
        !Client::Ins->Friend->InviteBattleRooms.contains(this->deskInfo->id)) {
        Close();
        return;
    }
    chess->Clean();
    HideWaiting();
    playerInfoItemBottom->SetShowMineInfo(gameInfo->Mode != GameMode::ViewRecord);
    playerInfoItemBottom->ForMe = true;
    SetActive(menuBox, false);
    SetActive(nextLevel, false);
    Qiyo::EvtEnter.Trigger();
    ShowModeTitle();
    if (gameInfo->Mode == GameMode::LocalEndGame)
        ShowLevelName();

    // Desk games return before the StartGame further down and leave their set-up to SetUpDesk or
    // SetUpStallDesk. Both need the desk's info; without it the game goes on as a local one.
    if (gameInfo->Mode == GameMode::OnlinePvp && this->deskInfo) {
        ShowWatchers(QString::number(this->deskInfo->watcher));
        SetUpDesk(*this->deskInfo);
        RefreshCollectBtn();
        Client::Ins->Ads->ShowBanner();
        return;
    }
    if (gameInfo->Mode == GameMode::StallGame && this->deskInfo) {
        SetUpStallDesk();
        RefreshCollectBtn();
        Client::Ins->Ads->ShowBanner();
        return;
    }
    const ItemInfo* hints = HintCards();
    hintRedPoint->SetText(hints ? hints->Amount : 0);
    onlinePanel->setVisible(false);
    // Both panels get their players before the game starts, as GetPlayerItemBySide tells the sides
    // apart by the player in the bottom panel.
    playerInfoItemBottom->SetPlayer(gameInfo->MyPlayer);
    playerInfoItemTop->SetPlayer(gameInfo->OppPlayer);
    chess->StartGame(gameInfo, mvList);
    RefreshCollectBtn();
    SetActive(dailyEndGameUI, gameInfo->Mode == GameMode::DailyEndGame);
    if (gameInfo->Mode == GameMode::DailyEndGame)
        SetUpDaily();
    Client::Ins->Ads->ShowBanner();
}

void GameBoard::ShowModeTitle() {
    const bool againstComputer = gameInfo->Mode == GameMode::LocalAi;
    const bool atDesk = gameInfo->AtDesk();
    const bool replay = gameInfo->Mode == GameMode::ViewRecord;
    const bool puzzle = gameInfo->Mode == GameMode::LocalEndGame;
    const bool daily = gameInfo->Mode == GameMode::DailyEndGame;
    // The first test that holds decides, and a mode without a test of its own, such as two players
    // on one device, gets the last title.
    modeTitle->SetText(LocalizedUtil::t(daily             ? LString::GAME_BOARD_TITLE_DAILY
                                        : atDesk          ? LString::GAME_BOARD_TITLE_ONLINE
                                        : replay          ? LString::GAME_BOARD_TITLE_REPLAY
                                        : againstComputer ? LString::GAME_BOARD_TITLE_AI
                                        : puzzle          ? LString::GAME_BOARD_TITLE_ENDGAME
                                                          : LString::GAME_BOARD_TITLE_PVP));
}

void GameBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // A table closed before the first move does not count as a game left.
    if (chess->State == Game::GameState::Playing && chess->TotalMoves() > 0)
        eventState->leaveWhilePlaying();
    RemoveRoutes();
    Client::Ins->Ads->HideBanner();
    Group = nullptr;
}

// By what was registered, not by the mode: the table may have turned to a replay since.
void GameBoard::RemoveRoutes() {
    // The flag is cleared as it is read, so a second call removes nothing, and routes that this
    // table never added are left alone.
    if (std::exchange(_routed, false)) {
        Client::Ins->Network->Ws.Router.Remove("Desk");
        Client::Ins->Network->Ws.Router.Remove("Game");
    }
}

void GameBoard::OnUIResume(bool) {
    // An opponent marked as gone is taken out of the top panel once the table is on top again.
    if (playerInfoItemTop->IsLeave)
        playerInfoItemTop->SetDeskPlayer(std::nullopt);
    Client::Ins->Ads->ShowBanner();
}

void GameBoard::Update() {
    if (menuBox->isVisible() && Input::WasReleased(Qt::Key_Escape))
        DelayShowMenuBox(false);
    if (isGaming)
        RefreshStepAndTimer();
}

void GameBoard::ResetTimer() {
    isGaming = true;
    // The clock shows the time since this moment; nothing is added up from frame to frame.
    start = Ticks();
}

void GameBoard::RefreshStepAndTimer() {
    pass = Ticks() - start;
    // For 125 seconds the minutes are 2 and the digits come out as 02:05. The last digit needs no
    // remainder by 60, since 60 is a multiple of 10.
    const qint64 seconds = pass / 10'000'000;
    const qint64 minutes = seconds / 60;
    if (time)
        time->SetText(QString("%1%2:%3%4")
                          .arg(minutes / 10)
                          .arg(minutes % 10)
                          .arg(seconds % 60 / 10)
                          .arg(seconds % 10));
    const int moves = chess->TotalMoves();
    // Two moves make one step, and a half step counts as a whole: 5 moves show 3, and 0 moves show
    // 0.
    step->SetText(QString::number(moves / 2 + moves % 2));
}

PlayerInfoItem* GameBoard::GetPlayerItemBySide(int side) const {
    Game::QiyoPlayer* bottom = playerInfoItemBottom->Player();
    // The top panel is also the answer while the bottom one has no player.
    return bottom && bottom->Side == side ? playerInfoItemBottom : playerInfoItemTop;
}

void GameBoard::onGameStart() {
    if (gameInfo && gameInfo->AtDesk()) {
        const JObject mode{{"模式", deskInfo ? Game::ToString(deskInfo->mode) : QString()}};
        // In a match between two people both clients come through here, and only the one on side 0
        // reports the match, so it is counted once. Against a robot there is no second client to
        // count it.
        if (playerInfoItemTop->Robot)
            StatEvent::联机对战_匹配到机器人.Trigger(mode);
        else if (gameInfo->MySide == 0)
            StatEvent::联机对战_匹配到真人.Trigger(mode);
        StatEvent::联机对战_开战.Trigger(mode);
    }
    AudioManager::Ins->PlayRandomMusic();
    VelaGrey::SetBtnDisableGrey(hitBtn, true);
    SetActive(nextLevel, false);
}

void GameBoard::onGameEnd(const QList<int>& scoreChange) {
    VelaGrey::SetBtnDisableGrey(hitBtn, false);
    playerInfoItemTop->SetReady(false);
    playerInfoItemBottom->SetReady(false);
    const GameMode mode = gameInfo->Mode;
    // A replay gives no reward and opens no result dialog; reaching its end only resets the panels
    // above.
    if (mode == GameMode::ViewRecord)
        return;
    if (mode == GameMode::DailyEndGame) {
        OnDailyEnd();
        return;
    }

    const bool won = chess->WinSide == chess->MyPlayer().Side;
    int reward = 0;
    // The first number of a row is for a win, the second for any other ending. With a row of 20
    // and 5, a win gives 20 and anything else 5; a mode without a row gives 0.
    if (const auto row = Defines::BattleReward.find(mode); row != Defines::BattleReward.end())
        reward = row->second[won ? 0 : 1];
    if (gameInfo->AtDesk()) {
        OnDeskGameEnd(scoreChange, reward);
        return;
    }
    // The puzzle may change the reward, so it is settled before the coins are added and the dialog
    // shows the sum.
    if (mode == GameMode::LocalEndGame)
        reward = SettlePuzzle(won, reward);
    // Two people on one device get the result dialog, but no coins are added for them here.
    if ((mode == GameMode::LocalAi || mode == GameMode::LocalEndGame) && reward > 0 &&
        Client::Ins->Player->Me.Coin)
        Client::Ins->Player->Me.Coin->ChangeAmount(reward, true);

    // Goes back to the table's own group first, so that the result does not open on top of some
    // other dialog.
    ModMenu::Ins->BackTo(Group);
    LocalGameOverDialog::Show(reward, mode);
}

void GameBoard::OnBackClick() {
    // In TV mode the back key can come again while the question is open; the flag keeps it from
    // opening a second one.
    if (Client::Ins->Config->TVMode && isShowDialog)
        return;
    isShowDialog = true;
    if (gameInfo && gameInfo->Mode == GameMode::OnlinePvp) {
        OnBackOnline();
        return;
    }
    if (gameInfo && gameInfo->Mode == GameMode::StallGame) {
        OnBackStall();
        return;
    }
    if (gameInfo && gameInfo->Mode == GameMode::ViewRecord) {
        // A replay closes without a question, so the flag set above is taken back at once.
        isShowDialog = false;
        ModMenu::Ins->Back(true);
        return;
    }
    // The first callback leaves the table and the second, for a refusal, clears the flag so that
    // back works again. The first captures nothing of the table, which it is about to close.
    CommonDialog::Confirm(LocalizedUtil::t(LString::Exit_Confirm),
                          {this,
                           [] {
                               ModMenu::Ins->Back(true);
                               Services::Ad->ShowInter("QuitFromBoard");
                           }},
                          {this, [this] { isShowDialog = false; }}, true);
}

void GameBoard::OnResetClick() {
    if (gameInfo && gameInfo->Mode == GameMode::DailyEndGame) {
        RestartDaily(false);
        return;
    }
    // Puzzles and replays start over at once; a game against the computer or another person asks
    // first.
    if (gameInfo && (gameInfo->Mode == GameMode::LocalEndGame || gameInfo->Mode == GameMode::ViewRecord)) {
        RestartBoard();
        return;
    }
    CommonDialog::Confirm(LocalizedUtil::t(LString::confirm_restart), {this, [this] { RestartBoard(); }}, {},
                          true);
}

void GameBoard::RestartBoard() {
    // The board is reset inside the fade, so the pieces are not seen jumping back. The hook runs
    // before Restart and still finds the old game on the board.
    Black::FadeOutIn(0.6, {this, [this] {
                               eventState->restart();
                               chess->Restart();
                           }});
}

void GameBoard::OnHintClick() {
    // While pieces are still moving, a hint would be looked up for a position that is about to
    // change.
    if (chess->Busy)
        return;
    // The hint is the record's next move, looked at again once a card has been bought.
    const auto nextMove = std::make_shared<int>(0);
    // This check stores the move and the last callback plays it. Both can run after OnHintClick
    // has returned, so they share the number through a pointer instead of a local variable.
    const auto haveMove = [this, nextMove] {
        eventState->hint();
        const std::optional<int> mv =
            Qiyo::GameInfo->Record ? Qiyo::GameInfo->Record->NextMove(chess->Pos) : std::nullopt;
        // A move code of 0 is no move: nothing is spent on it.
        *nextMove = mv.value_or(0);
        if (*nextMove == 0)
            CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_HINT_CLICK_1));
        return *nextMove != 0;
    };
    SpendCard(this, ItemType::TipCard, LString::GAME_BOARD_ON_HINT_CLICK, haveMove, [this, nextMove] {
        // The move code holds both squares, which SRC and DST take apart.
        chess->AddMove(Game::QiyoUtil::SRC(*nextMove), Game::QiyoUtil::DST(*nextMove), false);
        // Looked up afresh, because using or buying cards changes the amount on the badge.
        const ItemInfo* left = HintCards();
        hintRedPoint->SetText(left ? left->Amount : 0);
    });
}

void GameBoard::OnSettingClick() {
    SettingDialog::Show();
}

void GameBoard::OnHelpClick() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/IntroDialog"});
}

} // namespace UI
