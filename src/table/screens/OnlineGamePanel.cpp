/*
 * Runs the wait before a game at a desk: it marks the player ready, moves them to another desk,
 * and counts those moves by day to decide when an ad is due. The actions work through the current
 * GameBoard, which the callbacks look up again because it may be gone by the time a reply or a
 * fade is through. The count and its timestamp are loaded in Awake and written back together by
 * Save.
 */
#include "table/screens/OnlineGamePanel.h"

#include "client/core/Client.h"
#include "client/core/Services.h"
#include "client/core/TimeUtil.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/ui/dialogs/Black.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdService.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<OnlineGamePanel> qmlType("OnlineGamePanel");

namespace {

const QString AdTimesKey = "ShowAdTimes";
const QString TimestampKey = "timeStamp";

JObject ModeParam(const GameBoard& table) {
    return {{"模式", table.deskInfo ? ToString(table.deskInfo->mode) : QString()}};
}

// False without a table or a game, so once it has returned true AutoReady can use GameBoard::Ins
// without a check of its own.
bool AutoReadyDesk() {
    return GameBoard::Ins && GameBoard::Ins->gameInfo && GameBoard::Ins->gameInfo->AutoReady;
}

} // namespace

void OnlineGamePanel::Awake() {
    timestamp = PrefstoreAES::GetLong(TimestampKey, 0);
    // With nothing stored, the count begins now; this timestamp reaches the store only with the
    // next Save.
    if (timestamp == 0)
        timestamp = TimeUtil::Timestamp();
    _showAdTimes = PrefstoreAES::GetInt(AdTimesKey, 0);
}

// Changes the members alone, so a caller has to Save afterwards.
bool OnlineGamePanel::StartNewDay() {
    // The count's day is that of the servers, UTC+8; today is the device's own.
    const QDate counted = QDateTime::fromSecsSinceEpoch(timestamp, Qt::OffsetFromUTC, 8 * 3600).date();
    // A counted date ahead of the device's keeps the count too. On a device at UTC, a count begun
    // at 20:00 on the 5th belongs to the 6th and starts again on the 7th.
    if (counted >= Toolkit::Time::LocalNow().date())
        return false;
    timestamp = TimeUtil::Timestamp();
    _showAdTimes = 0;
    return true;
}

void OnlineGamePanel::Save() const {
    PrefstoreAES::SetInt(AdTimesKey, _showAdTimes);
    PrefstoreAES::SetLong(TimestampKey, timestamp);
}

int OnlineGamePanel::ShowAdTimes() {
    if (StartNewDay())
        Save();
    return _showAdTimes;
}

// A change of day overrides the argument: 0 is stored, whatever was passed.
void OnlineGamePanel::SetShowAdTimes(int count) {
    _showAdTimes = count;
    if (StartNewDay())
        _showAdTimes = 0;
    Save();
}

void OnlineGamePanel::SetMatching(bool matching) {
    oppMatchingNode->setVisible(matching);
    // The buttons depend on the desk and not on `matching`: where players are readied
    // automatically there is nothing to press.
    const bool buttons = !AutoReadyDesk();
    Toolkit::SetActive(changeDeskNode, buttons);
    Toolkit::SetActive(changeReadyNode, buttons);
}

void OnlineGamePanel::AutoReady() {
    GameBoard* table = GameBoard::Ins;
    if (!AutoReadyDesk())
        return;
    table->playerInfoItemTop->SetReadyTimer(false);
    table->playerInfoItemBottom->SetReadyTimer(false);
    table->playerInfoItemBottom->SetReady(true);
    Client::Ins->Network->Req("Desk.ChangeReady", {{"ready", true}});
}

void OnlineGamePanel::OnChangeReadyClick() {
    GameBoard* table = GameBoard::Ins;
    if (!table)
        return;
    // The new mark shows at once, before the server answers; the reply handler captures the same
    // value so that it can put the mark back.
    const bool ready = !table->playerInfoItemBottom->Ready();
    table->playerInfoItemBottom->SetReady(ready);
    Client::Ins->Network->Req("Desk.ChangeReady", {{"ready", ready}},
                              {this, [this, ready](const RPCResp& resp) {
                                   GameBoard* table = GameBoard::Ins;
                                   if (!table)
                                       return;
                                   PlayerInfoItem& top = *table->playerInfoItemTop;
                                   if (!resp.Success()) {
                                       // The mark says what the server holds, not what was asked for.
                                       table->playerInfoItemBottom->SetReady(!ready);
                                       return;
                                   }
                                   if (ready) {
                                       StatEvent::联机对战_准备.Trigger(ModeParam(*table));
                                       // The opponent's countdown needs somebody in the seat, an
                                       // empty one having the ID -1, who is not ready yet.
                                       if (top.PlayerInfo && top.PlayerInfo->ID >= 1 && !top.Ready() &&
                                           !AutoReadyDesk())
                                           top.SetReadyTimer(true);
                                   } else {
                                       StatEvent::联机对战_取消准备.Trigger(ModeParam(*table));
                                       top.SetReadyTimer(false);
                                   }
                               }});
}

void OnlineGamePanel::OnChangeDeskClick() {
    Client::Ins->Network->Req(
        "Desk.ChangeDesk", std::nullopt,
        {this, [this](const RPCResp& resp) {
             GameBoard* table = GameBoard::Ins;
             if (!resp.Success() || !table)
                 return;
             std::optional<Game::DeskInfo> desk;
             try {
                 desk.emplace(resp.Ret.AsObject());
             } catch (const std::exception& error) {
                 Toolkit::Log::Error("The new desk cannot be read: {0}", QString::fromUtf8(error.what()));
                 return;
             }
             // Sent before the table takes the new desk, so the mode reported is that of the desk
             // being left.
             StatEvent::联机对战_换桌.Trigger(ModeParam(*table));
             Black::FadeOutIn(0.5, {this, [this, desk = *desk] {
                                        GameBoard* table = GameBoard::Ins;
                                        if (!table)
                                            return;
                                        table->OnUIShowArgs(table->gameInfo, desk, std::nullopt);
                                        // Reading first lets a new day reset the count, so that
                                        // the change just made is stored as 1 and not lost to the
                                        // reset in SetShowAdTimes.
                                        const int count = ShowAdTimes();
                                        SetShowAdTimes(count + 1);
                                        // `count` is the number of changes before this one. It
                                        // passes at 1, 4 and 7, so the ad comes with the second,
                                        // fifth and eighth change of the day.
                                        if (count % 3 == 1)
                                            Services::Ad->ShowInter("OnlineGameOver");
                                    }});
         }});
}

} // namespace UI
