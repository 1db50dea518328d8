/*
 * Shows one player's seat at the table: who sits there, the ready mark and its countdown, chat
 * bubbles, the offline marks and the clocks. Before a game the seat is filled through SetPlayer or
 * SetDeskPlayer, which first clear what the last player left. When a game starts, OnStart ties the
 * item to a side, and from then on Update reads that side's timer on each frame. The countdown and
 * the bubble run on handles of their own, which are ended before they are used again.
 */
#include "table/screens/PlayerInfoItem.h"

#include "client/core/Defines.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/media/AudioManager.h"
#include "game/screens/Qiyo.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Sequence.h"
#include "toolkit/Time.h"

#include <cmath>

namespace UI {

using namespace Toolkit;
using Game::Qiyo;

static const QmlType<PlayerInfoItem> qmlType("PlayerInfoItemBase");

void PlayerInfoItem::Awake() {
    EveryFrame({this, [this] { Update(); }});
}

void PlayerInfoItem::OnEnable() {
    Qiyo::EvtStart.Register({WhileEnabled(), [this] { OnStart(); }});
}

// Null while no game exists or `_side` is still -1, so a non-null result also tells the caller
// that Qiyo::Ins is there.
Game::QiyoPlayer* PlayerInfoItem::Player() const {
    return Qiyo::Ins && (_side == 0 || _side == 1) ? Qiyo::Ins->Players[_side].get() : nullptr;
}

// Ends the running countdown and bubble as well as hiding their nodes, so that neither goes on for
// the next player.
void PlayerInfoItem::ClearMarks() {
    SetReadyTimer(false);
    finalCDText->setVisible(false);
    _bubble.End();
    chatMsgNode->setVisible(false);
    disconnect->setVisible(false);
}

void PlayerInfoItem::HideClock() {
    timerNode->setVisible(false);
    offlineNode->setVisible(false);
}

void PlayerInfoItem::SetPlayer(const std::optional<GameClient::PlayerInfo>& player) {
    ClearMarks();
    setVisible(player.has_value());
    if (!player)
        return;
    SetData(*player);
    readyNode->setVisible(false);
    HideClock();
}

// Unlike SetPlayer, this keeps an empty seat on screen, under a placeholder name and the ID -1.
// Robot is set on both paths, so it never carries over from the previous player.
void PlayerInfoItem::SetDeskPlayer(const std::optional<Game::DeskPlayerInfo>& deskPlayer) {
    ClearMarks();
    setVisible(true);
    if (deskPlayer) {
        SetData(*deskPlayer);
        Robot = deskPlayer->Robot;
        readyNode->setVisible(deskPlayer->Ready);
    } else {
        GameClient::PlayerInfo empty;
        empty.ID = -1;
        empty.Name = LocalizedUtil::t(LString::PLAYER_INFO_ITEM_SET_DESK_PLAYER);
        empty.Avatar = 0;
        SetData(empty);
        Robot = false;
        readyNode->setVisible(false);
    }
    HideClock();
}

void PlayerInfoItem::SetReadyTimer(bool start) {
    // Ending the old countdown first means that a second start begins again from the full number
    // instead of running two counts at once.
    _countdown.End();
    readyTimerNode->setVisible(start);
    if (!start)
        return;
    readyTimerText->SetText(QString::number(GameClient::Defines::ReadyCountDownFrom));
    // Shared, so that the number outlives this call and every tick lowers the same one. From 3,
    // the ticks show 2, 1 and 0, and the next one ends the count.
    auto left = std::make_shared<int>(GameClient::Defines::ReadyCountDownFrom);
    Repeat(1, 1, {_countdown, [this, left] {
                      // The count stops at 0 and the mark keeps showing it.
                      if (*left == 0) {
                          _countdown.End();
                          return;
                      }
                      readyTimerText->SetText(QString::number(--*left));
                  }});
}

// The mark itself is the state. Qt reports an item under a hidden parent as not visible, so a mark
// inside a hidden seat reads as not ready.
bool PlayerInfoItem::Ready() const {
    return readyNode->isVisible();
}

void PlayerInfoItem::SetReady(bool ready) {
    readyNode->setVisible(ready);
    // Taking the mark away starts no countdown; that is left to the caller.
    if (ready)
        SetReadyTimer(false);
}

void PlayerInfoItem::SetOffline(bool offline) {
    offlineNode->setVisible(offline);
    disconnect->setVisible(offline);
}

void PlayerInfoItem::ShowChatById(int id) {
    if (id < 0 || id >= int(GameClient::Defines::ChatPreset.size()))
        return;
    // Without this, the fade of an earlier message would hide the new one too soon.
    _bubble.End();
    chatMsgNode->setVisible(true);
    // An earlier fade may have left the bubble transparent.
    chatMsgNode->setOpacity(1);
    chatMsgText->SetText(LocalizedUtil::t(GameClient::Defines::ChatPreset[id]));
    // Only the Chinese phrases are spoken.
    using Tessel::Localization::LanguageEnum;
    const LanguageEnum language = Tessel::Localization::Localization::Language();
    if ((language == LanguageEnum::zh || language == LanguageEnum::zht) && AudioManager::Ins)
        AudioManager::Ins->VoicePlayer.PlayLocalized("ChatVoice/Chat_" + QString::number(id));
    Sequence(_bubble).Wait(3).Fade(chatMsgNode, 0, 0.3).Call([this] { chatMsgNode->setVisible(false); });
}

void PlayerInfoItem::OnStart() {
    // Reset first, so that Player() gives null if there is no game to join.
    _side = -1;
    if (!Qiyo::Ins || !Qiyo::GameInfo)
        return;
    const Game::QiyoPlayer& mine = Qiyo::Ins->MyPlayer();
    // Sides are 0 and 1, so 1 minus the player's own side is the opponent's. Player() below
    // depends on this being set.
    _side = ForMe ? mine.Side : 1 - mine.Side;
    timerNode->setVisible(Player()->Timer.Option().has_value());
}

void PlayerInfoItem::Update() {
    Game::QiyoPlayer* player = Player();
    const bool playing = player && isVisible() && Qiyo::Ins->State == Game::GameState::Playing;
    const bool toMove = playing && player == &Qiyo::Ins->NowPlayer();
    turnMark->setVisible(toMove);
    turnTimer->setVisible(toMove);
    // timerNode is not touched on this path, so it stays as OnStart or the last timed frame left
    // it.
    if (!playing || !player->Timer.Option().has_value()) {
        // Without a clock the ring stays whole, and only says whose move it is.
        turnTimer->Set(1, false);
        finalCDText->setVisible(false);
        return;
    }
    const Game::QiyoTimer& timer = player->Timer;
    const Game::TimeOption option = *timer.Option();
    // One large number replaces the two clocks in the countdown phase, or when a move's time runs
    // low while the total still exceeds a full step. With a StepTime of 60 and 50 seconds left in
    // total, a low step time alone does not switch the display.
    const bool finalCountdown =
        timer.IsCountDown() ||
        (timer.TimeRemain() > option.StepTime && timer.StepTimeRemain() <= GameClient::Defines::ShowCDLimit);
    timerNode->setVisible(!finalCountdown);
    finalCDText->setVisible(finalCountdown);
    if (finalCountdown) {
        finalCDText->SetText(QString::number(timer.StepTimeRemain()));
    } else {
        totalTimeRemain->SetText(LocalizedUtil::t(LString::WatchBoard_Top_Top_PlayerInfo2_Timer_TotalTime) +
                                 timer.TimeRemainStr());
        stepTimeRemain->SetText(LocalizedUtil::t(LString::WatchBoard_Top_Top_PlayerInfo2_Timer_StepTime) +
                                timer.StepTimeRemainStr());
    }

    if (toMove && timer.StepLimit >= 1) {
        // StepStart is in Unix milliseconds and StepLimit in seconds. With a limit of 60 and a
        // step begun 15 seconds ago, 45 are left and the ring stands at 0.75. A StepStart of 0
        // counts as no time used.
        const double usedMs = timer.StepStart > 0 ? double(Time::UnixMillis() - timer.StepStart) : 0;
        const double left = double(timer.StepLimit) - usedMs / 1000;
        turnTimer->Set(float(left / double(timer.StepLimit)), left <= GameClient::Defines::ShowCDLimit);
    } else {
        turnTimer->Set(1, false);
    }
}

} // namespace UI
