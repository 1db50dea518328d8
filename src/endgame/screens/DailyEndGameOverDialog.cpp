/*
 * Shows how a daily try ended. Show opens the overlay, OnUIShowArgs stores the outcome and lets
 * SetInfo write the labels, and after a short delay show() reveals the content with its sound and
 * the table's event hook. The table and its chess view are reached through their static Ins
 * pointers, which are tested before use because they may be null. The two buttons hand control
 * back to the table or to the menu stack.
 */
#include "endgame/screens/DailyEndGameOverDialog.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "framework/text/LString.h"
#include "game/screens/Qiyo.h"
#include "shop/model/AdsModule.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/FrameLoop.h"

#include <cmath>

namespace UI {

using namespace GameClient;
using Game::Qiyo;
using Game::QiyoRes;

static const Toolkit::QmlType<DailyEndGameOverDialog> qmlType("DailyEndGameOverDialog");

void DailyEndGameOverDialog::Show(int reward, Game::GameMode gameMode, int winSide, double passTimeStamp,
                                  ResultInfo resultInfo) {
    // The try is over before the dialog opens, whichever way it is left later.
    GameBoard::isGaming = false;
    ModMenu::Ins->Overlay(
        {"UI/DailyEndGameOverDialog"},
        Lumo::Args<DailyEndGameOverDialog>(reward, gameMode, winSide, passTimeStamp, resultInfo));
}

// The first argument, the reward, is ignored, because SetInfo works it out. Both results are
// emptied first, so nothing of an earlier showing remains and an empty variant leaves both unset.
void DailyEndGameOverDialog::OnUIShowArgs(int, Game::GameMode gameMode, int winSide, double passTimeStamp,
                                          const ResultInfo& resultInfo) {
    successResultInfo.reset();
    failResultInfo.reset();
    if (const auto* success = std::get_if<EndGameSuccessResultInfo>(&resultInfo))
        successResultInfo = *success;
    if (const auto* fail = std::get_if<EndGameFailResultInfo>(&resultInfo))
        failResultInfo = *fail;
    endGameInfo = Client::Ins->EndGame->endGameInfo;
    this->gameMode = gameMode;
    this->winSide = winSide;
    this->passTimeStamp = passTimeStamp;
    // Reads the results, endGameInfo and passTimeStamp from the fields, so it must come after they
    // are stored.
    SetInfo(winSide);
    content->setVisible(false);
    Toolkit::Delay(0.8, {this, [this] { show(); }});
    Client::Ins->Ads->ShowBanner();
}

// Red's win and a draw both solve the puzzle; only black's win fails it.
void DailyEndGameOverDialog::SetInfo(int winSide) {
    const bool cleared = winSide != 1;
    // Only the answer that fits the outcome counts: a loss that arrives with a success result is
    // shown as not sent.
    const bool answered = cleared ? successResultInfo.has_value() : failResultInfo.has_value();
    unsentLabel->setVisible(!answered);
    unsentLabel->SetText(LocalizedUtil::t(LString::DailyEndGame_ResultNotSent));
    winLabel->setVisible(cleared && answered);
    // The time is known on the client, so it shows after a clear even without an answer, unlike
    // the rank line.
    timeTop->setVisible(cleared);
    LoseLabel1->setVisible(!cleared && answered);
    LoseLabel2->setVisible(!cleared && answered);
    remainTimes->setVisible(!cleared);
    restartBtn->setVisible(!cleared);
    if (!cleared) {
        reward = 0;
        rewardLabel->SetText("+0");
        rewardInfo->setVisible(false);
        if (failResultInfo) {
            LoseLabel1->SetText(LocalizedUtil::t(LString::GameEnd_ChessFriend_Pass, failResultInfo->Pct));
            LoseLabel2->SetText(LocalizedUtil::t(LString::GameEnd_Friend_Pass, failResultInfo->PassCount));
        }
        // VIPs, and a dialog without a daily endgame, get the text without figures; the second
        // test also keeps the null pointer from being read.
        times->SetText(Client::Ins->VIP->IsVip() || !endGameInfo
                           ? LocalizedUtil::t(LString::DAILYENDGAMEOVERDIALOG_SETINFO)
                           : LocalizedUtil::t(LString::DailyEndGame_GameOver_Times, endGameInfo->TriesLeft(),
                                              endGameInfo->DailyTotal));
        return;
    }
    // The reward is what the server granted with this clear, the first of the day.
    const bool rewarded = successResultInfo && !successResultInfo->FirstToday;
    reward = rewarded ? Defines::BattleReward.at(Game::GameMode::DailyEndGame)[0] : 0;
    rewardLabel->SetText("+" + QString::number(reward));
    rewardInfo->setVisible(rewarded);
    // Milliseconds become whole seconds, halves to even: 83400 gives 83 and 2500 gives 2.
    timeLabel->SetText(LocalizedUtil::t(LString::Text_Time, qint64(std::nearbyint(passTimeStamp / 1000))));
    if (successResultInfo) {
        // Without a location of its own the player module names the whole country, in Chinese.
        const QString local = Client::Ins->Player->Local();
        winLabel->SetText(LocalizedUtil::t(LString::DailyEndGame_Rank,
                                           local.isEmpty() || local == "全国"
                                               ? LocalizedUtil::t(LString::DAILYENDGAMEOVERDIALOG_SETINFO_1)
                                               : local,
                                           successResultInfo->Rank, successResultInfo->Pct));
    }
}

void DailyEndGameOverDialog::show() {
    backBtn->setVisible(true);
    // Every value other than 0 and 1 is a draw, so exactly one of the three outcome nodes shows.
    const bool drawn = winSide != 0 && winSide != 1;
    localWinNode->setVisible(winSide == 0);
    localLoseNode->setVisible(winSide == 1);
    drawNode->setVisible(drawn);
    // The delay has passed since the dialog opened and the table may be gone. Sound and hooks are
    // then left out, but the content still appears.
    if (Qiyo* chess = Qiyo::Ins) {
        const QiyoRes& res = *chess->res;
        res.PlaySfx(drawn ? res.sfxDraw : winSide == 0 ? res.sfxWin : res.sfxLose);
        if (GameBoard::Ins) {
            GameEventState& hooks = *GameBoard::Ins->eventState;
            drawn ? hooks.draw() : winSide == 0 ? hooks.win() : hooks.lose();
        }
    }
    content->setVisible(true);
    BoardShotcut();
}

void DailyEndGameOverDialog::BoardShotcut() {
    // Without the chess view the small board keeps what it had.
    if (Qiyo::Ins)
        finalBoard->FromFEN(QString::fromStdString(Qiyo::Ins->Pos.GenerateFen()));
}

void DailyEndGameOverDialog::OnRestart() {
    if (GameBoard::Ins)
        GameBoard::Ins->OnRestartClick();
}

// Back to the chapters, which closes the table too.
void DailyEndGameOverDialog::OnCloseClick() {
    // The hook must run before the menu stack goes back, while the table still exists.
    if (GameBoard::Ins)
        GameBoard::Ins->eventState->over_close();
    if (EndGameChapterBoard::Group) {
        ModMenu::Ins->BackTo(EndGameChapterBoard::Group);
        return;
    }
    // With no chapter list to return to, go back as far as the table and then one step more, to
    // leave the table itself.
    ModMenu::Ins->BackTo(GameBoard::Group);
    ModMenu::Ins->Back(true);
}

} // namespace UI
