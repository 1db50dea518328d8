/*
 * Shows the result of a game played on this device and pays out the offer of a video. OnUIShowArgs
 * hides the content and prepares the count; after a delay ShowResult reads the outcome from Qiyo,
 * picks the nodes and buttons and lets the count run. The buttons lead back to the table to
 * restart, go on or close, while OnAdClick adds coins and starts a second count from the old
 * total.
 */
#include "table/screens/LocalGameOverDialog.h"

#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AudioManager.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "game/screens/Qiyo.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;
using Game::GameMode;
using Game::Qiyo;

static const QmlType<LocalGameOverDialog> qmlType("LocalGameOverDialog");

void LocalGameOverDialog::Show(int reward, GameMode gameMode) {
    ModMenu::Ins->Overlay({"UI/LocalGameOverDialog"}, Lumo::Args<LocalGameOverDialog>(reward, gameMode));
}

void LocalGameOverDialog::OnUIShowArgs(int reward, GameMode gameMode) {
    this->gameMode = gameMode;
    this->reward = reward;
    count.Start(0, reward);
    // Count is hooked to the frames at once, so this flag holds it back until the result can be
    // seen.
    counting = false;
    content->setVisible(false);
    // For 0.8 seconds the final position stays in view before the result covers it.
    Delay(0.8, {this, [this] { ShowResult(); }});
    EveryFrame({this, [this] { Count(); }});
    Client::Ins->Ads->ShowBanner();
}

void LocalGameOverDialog::ShowResult() {
    const Qiyo& chess = *Qiyo::Ins;
    const GameMode mode = Qiyo::GameInfo->Mode;
    const ClientConfig& config = *Client::Ins->Config;
    counting = true;
    watchAddCoinLabel->SetText(LocalizedUtil::t(mode == GameMode::LocalEndGame
                                                    ? LString::LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW_1
                                                    : LString::LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW));
    const bool draw = chess.Result == Game::GameResult::Draw;
    // A game without a winner is not won, since the winner is compared by address with the own
    // player.
    const bool won = chess.Winner() == &chess.MyPlayer();
    // A puzzle opened from a share has no chapter to go on in.
    const bool next = mode == GameMode::LocalEndGame && won && !Qiyo::GameInfo->FromShare;
    nextBtn->setVisible(next);
    restartBtn->setVisible(!next);
    // The table's own button for the next level follows the same condition as the dialog's.
    if (GameBoard::Ins)
        GameBoard::Ins->ShowNextLevel(next);
    // In these modes the own player wins or loses. A game between two people on one device names
    // the winning side instead.
    const bool againstSomeone =
        mode == GameMode::LocalAi || mode == GameMode::LocalEndGame || mode == GameMode::DailyEndGame;
    drawNode->setVisible(draw);
    localWinNode->setVisible(!draw && againstSomeone && won);
    // The loss is tested against the opponent and not taken as "not won", so a game without a
    // winner shows neither node.
    localLoseNode->setVisible(!draw && againstSomeone && chess.Winner() == &chess.MyPlayer().Opponent());
    redWinNode->setVisible(!draw && mode == GameMode::LocalPvp && chess.WinSide == 0);
    blackWinNode->setVisible(!draw && mode == GameMode::LocalPvp && chess.WinSide == 1);

    // The sound and the event are chosen from the same flags as the nodes. Draw is tested first,
    // because a draw is also not a win and would otherwise count as a loss.
    GameEventState& hooks = *GameBoard::Ins->eventState;
    if (draw) {
        chess.res->PlaySfx(chess.res->sfxDraw);
        hooks.draw();
    } else if (won) {
        chess.res->PlaySfx(chess.res->sfxWin);
        hooks.win();
    } else {
        chess.res->PlaySfx(chess.res->sfxLose);
        hooks.lose();
    }
    // Two players on one device play for no coins, so there is nothing to count or to double.
    const bool paid = mode != GameMode::LocalPvp;
    coinNode->setVisible(paid);
    content->setVisible(true);
    const bool video = paid && config.SupportIAA;
    adBtn->setVisible(video);
    // The TV edition offers the video without the line that explains it.
    watchAddCoinLabel->setVisible(video && !config.TVMode);
}

void LocalGameOverDialog::Count() {
    if (!counting)
        return;
    if (const std::optional<int> value = count.Step(FrameLoop::Delta()))
        coinAddLabel->SetText("+" + QString::number(*value));
}

void LocalGameOverDialog::OnRestart() {
    // The dialog is closed before the game restarts, so the new game begins with the table in
    // front.
    ModMenu::Ins->BackTo(GameBoard::Group);
    if (Qiyo::Ins)
        Qiyo::Ins->Restart();
    if (GameBoard::Ins)
        GameBoard::Ins->eventState->over_restart();
}

void LocalGameOverDialog::OnNextClick() {
    if (GameBoard::Ins)
        GameBoard::Ins->OnNextLevelClick();
}

void LocalGameOverDialog::OnBackClick() {
    OnCloseClick();
}

void LocalGameOverDialog::OnCloseClick() {
    if (GameBoard::Ins)
        GameBoard::Ins->eventState->over_close();
    ModMenu::Ins->BackTo(GameBoard::Group);
}

void LocalGameOverDialog::OnAdClick() {
    AdsModule& ads = *Client::Ins->Ads;
    // Nothing has changed yet when no video is ready, so the button can be tried again.
    if (!ads.IsVideoReady(AdsModule::LocalGameOver)) {
        CommonTip::Show(LocalizedUtil::t(LString::No_Video_See));
        return;
    }
    if (GameBoard::Ins)
        GameBoard::Ins->eventState->over_ad();
    ads.ShowVideo(AdsModule::LocalGameOver,
                  {this, [](const NativeAnswer&) { AudioManager::Ins->VideoPlayStart(); }},
                  {this, [this](const NativeAnswer& result) {
                       AudioManager::Ins->VideoPlayCancel();
                       // Coins are paid only for an answer whose Status is true; a missing answer
                       // or a missing Status pays nothing.
                       if (!result || !(*result)["Status"].OptBool(false))
                           return;
                       // After a puzzle the video adds a set sum; elsewhere it doubles the reward.
                       // With a reward of 20 and an AdRewardCoin of 50, a puzzle adds 50 and
                       // counts from 20 to 70, while another game adds 20 and counts from 20 to
                       // 40.
                       const int startReward = reward;
                       int finalReward = 2 * reward;
                       if (gameMode == GameMode::LocalEndGame) {
                           reward = Client::Ins->Config->AdRewardCoin;
                           finalReward = startReward + reward;
                       }
                       // Only the extra part is added here, not the total that the label counts
                       // to.
                       Client::Ins->Player->AddCoinByAd(reward);
                       count.Start(startReward, finalReward);
                       // The button is disabled after a paid video, so one result pays for one
                       // video.
                       VelaGrey::SetBtnDisableGrey(adBtn, false);
                   }});
}

} // namespace UI
