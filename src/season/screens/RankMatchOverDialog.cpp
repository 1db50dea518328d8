/*
 * Shows how a season match ended and counts the score change in. OnUIShowArgs works out the old
 * score, the change and the result at once, but keeps the content hidden until the delay is over.
 * Then CountUp advances the number frame by frame through ShowScore, and a tier change is told
 * when the count has had its time. Meanwhile SetTicketsCount asks for the lobby, which gives the
 * tickets left and may bring a settlement for RankMatchDialog to show.
 */
#include "season/screens/RankMatchOverDialog.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/screens/Qiyo.h"
#include "online/model/RankService.h"
#include "season/screens/BattleSelectBoard.h"
#include "season/screens/RankMatchDialog.h"
#include "season/screens/RankUpOrDownDialog.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "table/screens/OnlineGameOverDialog.h"
#include "toolkit/FrameLoop.h"

#include <cmath>

namespace UI {

using namespace GameClient;
using Game::Qiyo;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<RankMatchOverDialog> qmlType("RankMatchOverDialog");

namespace {

const QString CollectKey = "ONLINE_GAME_OVER_COLLECT";

/// The count runs for half a second at most.
constexpr double CountSpeed = 2;

/// The season score that the table showed for the player before the game: the own plate's, else the last
/// one the lobby told.
int ScoreBefore(int side) {
    const PlayerInfoItem* plate = GameBoard::Ins ? GameBoard::Ins->GetPlayerItemBySide(side) : nullptr;
    if (plate && plate->PlayerInfo && plate->PlayerInfo->SScore)
        return *plate->PlayerInfo->SScore;
    return Client::Ins->Player->Me.SScore.value_or(0);
}

} // namespace

void RankMatchOverDialog::Show(const QList<int>& scoreChange, float delay,
                               std::shared_ptr<Game::GameInfo> gameInfo,
                               std::optional<Game::DeskInfo> deskInfo) {
    ModMenu::Ins->Overlay({"UI/RankMatchOverDialog"},
                          Lumo::Args<RankMatchOverDialog>(scoreChange, delay, gameInfo, deskInfo));
}

void RankMatchOverDialog::OnUIShowArgs(const QList<int>& scoreChange, float delay,
                                       std::shared_ptr<Game::GameInfo> gameInfo,
                                       std::optional<Game::DeskInfo> deskInfo) {
    _gameInfo = std::move(gameInfo);
    _deskInfo = std::move(deskInfo);
    const int side = Qiyo::Ins ? Qiyo::Ins->MyPlayer().Side : 0;
    // A side outside the list has no known change, which differs from a change of 0: the label
    // then shows the bare score.
    _change = side >= 0 && side < scoreChange.size() ? std::optional(scoreChange[side]) : std::nullopt;
    // Stays the score before the game for as long as the dialog is open; the change is only shown
    // beside it.
    _score = ScoreBefore(side);
    _counted = 0;
    const bool collected = _gameInfo && _gameInfo->Collect.value_or(false);
    collectLabel->SetText(collected ? LocalizedUtil::t(LString::Collected) : LocalizedUtil::t(CollectKey));

    // A score that crosses into another tier is told by a dialog of its own, once the count is done.
    const int after = std::max(_score + _change.value_or(0), 0);
    // The new score does not fall below 0: 20 with a change of -30 gives 0. Tiers are compared,
    // not scores, so a change within one tier opens no second dialog.
    rankChangedTween = Services::Rank->GetRankDataByScore(_score).RankType !=
                       Services::Rank->GetRankDataByScore(after).RankType;
    // The count starts after the delay and takes 1 / CountSpeed = 0.5 seconds, hence the added
    // 0.5.
    if (rankChangedTween)
        Toolkit::Delay(delay + 0.5, {this, [this, after] {
                                         // Cleared before the tier dialog opens, so that
                                         // OnContinueClick lets the player on from then.
                                         rankChangedTween = false;
                                         RankUpOrDownDialog::Show(after > _score, after);
                                     }});
    rankIcon->SetRankIcon(_score);
    ShowScore(0);

    const bool draw = Qiyo::Ins && Qiyo::Ins->Result == Game::GameResult::Draw;
    const bool won = !draw && Qiyo::Ins && Qiyo::Ins->WinSide == side;
    // Exactly one of the three is visible, as a draw rules out a win and a loss is whatever
    // remains.
    drawObj->setVisible(draw);
    winObj->setVisible(won);
    loseObj->setVisible(!draw && !won);

    content->setVisible(false);
    Toolkit::Delay(delay, {this, [this] {
                               content->setVisible(true);
                               // The slider gets the change that really applies: from 20 with -30
                               // it moves by -20, while the label still counts to 30.
                               if (_change)
                                   rankIcon->ChangeSliderByEndGame(std::max(_score + *_change, 0) - _score);
                               if (_change.value_or(0) != 0)
                                   Toolkit::EveryFrame({this, [this] { CountUp(); }});
                               else
                                   ShowScore(0);
                           }});
    SetTicketsCount();
    Client::Ins->Ads->ShowBanner();
}

void RankMatchOverDialog::ShowScore(int shown) {
    if (!_change) {
        scoreLabel->SetText(QString::number(_score));
        return;
    }
    // The sign comes from the change, so shown must be a magnitude: 1200 with a change of -15 and
    // 7 shown reads "1200(-7)".
    scoreLabel->SetText(QString("%1(%2%3)").arg(_score).arg(*_change >= 0 ? "+" : "-").arg(shown));
}

// Needs a known change, as it reads _change unchecked; it is scheduled only for one that is not 0.
void RankMatchOverDialog::CountUp() {
    const int whole = std::abs(*_change);
    if (_counted >= 1)
        return;
    // Grows by the frame's time and is capped at 1, so the pace does not depend on the frame rate.
    // Frames after that return above.
    _counted = std::min(_counted + CountSpeed * Toolkit::FrameLoop::Delta(), 1.0);
    // Halfway, a change of 15 shows 7 and one of -15 shows 8, because floor rounds downwards. The
    // last step uses the whole amount and so ends exactly.
    ShowScore(_counted >= 1 ? whole : int(std::abs(std::floor(*_change * _counted))));
}

void RankMatchOverDialog::SetTicketsCount() {
    // Only the label is tied to the dialog. The request is tied to Client, so that a settlement in
    // the answer is taken in even if the player has already gone on.
    const Toolkit::Callback<int> showTickets{
        this, [this](int tickets) {
            timeLabel->SetText(QString("%1/%2").arg(tickets).arg(Client::Ins->data->MaxTicket));
        }};
    // A season that ended during the game is settled by this answer; the lobby tells of it next.
    Client::Ins->Network->Req("Season.Clear", std::nullopt,
                              {Client::Ins, [showTickets](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   const SeasonLobby lobby(resp.Ret.OptObject());
                                   RankMatchDialog::TakeLobby(lobby);
                                   showTickets(lobby.ticket);
                               }});
}

void RankMatchOverDialog::OnContinueClick() {
    Client::Ins->Network->Req("Desk.Leave");
    // A press while the tier change is still to be told is dropped, not remembered, so the player
    // has to press again.
    if (rankChangedTween)
        return;
    // The board comes first, so that the lobby opens above it. The lobby opens only once its own
    // request is answered.
    BattleSelectBoard::BackToBoard();
    RankMatchDialog::Show();
}

void RankMatchOverDialog::OnReviewClick() {
    if (_deskInfo)
        OnlineGameOverDialog::ReviewDeskGame(_deskInfo->recordID);
}

void RankMatchOverDialog::OnCollectClick() {
    // Both the game and its record are needed; without either, the press does nothing. The label
    // changes from the callback, not from the press itself.
    if (_gameInfo && _deskInfo)
        OnlineGameOverDialog::CollectDeskGame(
            _gameInfo, _deskInfo->recordID,
            {this, [this] { collectLabel->SetText(LocalizedUtil::t(LString::Collected)); }});
}

} // namespace UI
