/*
 * Shows the result of an online game and handles what the player does next. OnUIShowArgs stores
 * the outcome and hides the content; the delayed ShowResult works out the winner, fills both
 * players and starts the count of coins. Restart and close part ways by kind of desk: a rank desk
 * changes desk or leaves, a stall desk returns to its dialogs, and other desks stay if the
 * player's coins fit. The static helpers for collecting and reviewing work on the data passed to
 * them, without an open dialog.
 */
#include "table/screens/OnlineGameOverDialog.h"

#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AudioManager.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "game/screens/Qiyo.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/model/FlashSalesModule.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "table/model/CoinFields.h"
#include "table/model/RecordDetail.h"
#include "table/screens/GameBoard.h"
#include "table/screens/PostInfoItem.h"
#include "table/screens/RequestPraiseDialog.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;
using Game::GameMode;
using Game::OnlineGameMode;
using Game::Qiyo;

static const QmlType<OnlineGameOverDialog> qmlType("OnlineGameOverDialog");

namespace {

// How often the player has already recovered score by video today; a day without an entry counts
// as 0.
int AdTimesToday() {
    return Client::Ins->Player->today.OnlineGameOver["adTimes"].OptInt(0);
}

bool IsVip() {
    return Client::Ins->VIP->IsVip();
}

} // namespace

void OnlineGameOverDialog::Show(const QList<int>& scoreChange, int reward, float delay,
                                std::shared_ptr<Game::GameInfo> gameInfo,
                                std::optional<Game::DeskInfo> deskInfo) {
    ModMenu::Ins->Overlay({"UI/OnlineGameOverDialog"},
                          Lumo::Args<OnlineGameOverDialog>(scoreChange, reward, delay, gameInfo, deskInfo));
}

void OnlineGameOverDialog::OnUIShowArgs(const QList<int>& scoreChange, int reward, float delay,
                                        std::shared_ptr<Game::GameInfo> gameInfo,
                                        std::optional<Game::DeskInfo> deskInfo) {
    this->scoreChange = scoreChange;
    // reward keeps the sum of the game itself, while finalReward grows when a video is watched.
    // Both start equal.
    this->reward = finalReward = reward;
    this->gameInfo = std::move(gameInfo);
    this->deskInfo = std::move(deskInfo);
    // FinalReward depends on isWin, so the flag is cleared here and set again by ShowResult before
    // the sum is used.
    isWin = false;
    counting = false;
    // ShowResult starts the count again with the bonus included; until then counting keeps Count
    // from writing the label.
    count.Start(0, reward);
    content->setVisible(false);
    Delay(delay, {this, [this] { ShowResult(); }});
    EveryFrame({this, [this] { Count(); }});
    Client::Ins->Ads->ShowBanner();
}

// Gives -1 without a game, which ScoreChangeOf turns into a change of 0.
int OnlineGameOverDialog::MySide() const {
    return gameInfo ? gameInfo->MySide : -1;
}

// A side outside the list has no change, so an empty list yields 0 for both sides.
int OnlineGameOverDialog::ScoreChangeOf(int side) const {
    return side >= 0 && side < scoreChange.size() ? scoreChange[side] : 0;
}

bool OnlineGameOverDialog::RankDesk() const {
    return deskInfo && deskInfo->mode == OnlineGameMode::Rank;
}

// These desks are exempt from the check of coins, which is why the callers test this before
// CheckCoinInArea.
bool OnlineGameOverDialog::FriendOrStallDesk() const {
    return (deskInfo && deskInfo->mode == OnlineGameMode::Friend) ||
           (gameInfo && gameInfo->Mode == GameMode::StallGame);
}

JObject OnlineGameOverDialog::ModeParam() const {
    return {{"模式", deskInfo ? Game::ToString(deskInfo->mode) : QString()}};
}

// The coins to show for the game, with the VIP bonus added to a win. With a reward of 200 and a
// bonus of 50 it gives 250; after a video finalReward is 400 and the result 450, so the bonus
// itself is not doubled.
int OnlineGameOverDialog::FinalReward() const {
    // A stall's stake is all that a stall game moves.
    if (gameInfo && gameInfo->Mode == GameMode::StallGame)
        return finalReward;
    return isWin && IsVip() ? finalReward + Defines::VipRewardCoin : finalReward;
}

// What the seat at this desk cost, or 0 where nothing is charged. A rank desk has one set price; a
// coin desk's price follows from the field to which the stake at the own seat belongs.
int OnlineGameOverDialog::EntryCost() const {
    if (!deskInfo || (gameInfo && gameInfo->Mode == GameMode::StallGame))
        return 0;
    switch (deskInfo->mode) {
    case OnlineGameMode::Friend:
    case OnlineGameMode::SeasonMatch:
        return 0;
    case OnlineGameMode::Rank:
        return Client::Ins->data->RankModeCost;
    default:
        return deskInfo->myPlayer ? CoinFields::EntryCost(CoinFields::OfStake(deskInfo->myPlayer->Coin)) : 0;
    }
}

namespace {

QString Signed(int amount) {
    return amount < 0 ? QString::number(amount) : "+" + QString::number(amount);
}

} // namespace

// Shows the cost beside the net result and hides the line when the desk was free. A cost of 100
// with a final reward of 180 reads -100 and +80. It is called again after a video, because the net
// result changes with the reward.
void OnlineGameOverDialog::ShowCost() {
    const int cost = EntryCost();
    costLabel->setVisible(cost > 0);
    if (cost > 0)
        costLabel->SetText(
            LocalizedUtil::t(LString::ONLINE_GAME_OVER_COST, Signed(-cost), Signed(FinalReward() - cost)));
}

void OnlineGameOverDialog::ShowResult() {
    // The delay may end after the game has gone; the content then stays hidden.
    if (!Qiyo::Ins)
        return;
    const Qiyo& chess = *Qiyo::Ins;
    const ClientConfig& config = *Client::Ins->Config;
    counting = true;
    watchAddCoinLabel->SetText(LocalizedUtil::t(LString::LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW));

    const bool draw = chess.Result == Game::GameResult::Draw;
    // A draw is ruled out first, then a winner must exist and be the own player.
    isWin = !draw && chess.Winner() && chess.Winner() == &chess.MyPlayer();
    drawObj->setVisible(draw);
    winObj->setVisible(isWin);
    loseObj->setVisible(!isWin);

    // With a daily limit of 3 and one video used, 2 recoveries are left. The offer also needs a
    // score change at or below the set threshold and a build that supports advertisements.
    const int recoveriesLeft = Defines::OnlineGameOver_Scrre_Reset_DailyTimes - AdTimesToday();
    adObj->setVisible(ScoreChangeOf(MySide()) <= Defines::OnlineGameOver_Score_ShowAd && recoveriesLeft > 0 &&
                      config.SupportIAA);
    labAdAddScore->SetText(LocalizedUtil::t(LString::UI_ONLINEGAMEOVERDIALOG_SHOW, recoveriesLeft,
                                            Defines::OnlineGameOver_Scrre_Reset_DailyTimes));

    content->setVisible(true);
    // The score that a desk's game moves: the ranked one at a rank desk, the normal one elsewhere.
    const auto showSide = [this](GameOverPlayerItem* item, int side) {
        // The players come from the table's plates and not from deskInfo, so a plate without a
        // player hides the item on that side.
        const PlayerInfoItem* plate = GameBoard::Ins ? GameBoard::Ins->GetPlayerItemBySide(side) : nullptr;
        const std::optional<PlayerInfo> player = plate ? plate->PlayerInfo : std::nullopt;
        item->setVisible(player.has_value());
        if (player)
            item->SetDataWithScoreChange(*player, ScoreChangeOf(side),
                                         RankDesk() ? player->RScore : player->NScore);
    };
    // Left is always side 0 and right side 1, whichever side the own player had.
    showSide(leftPlayer, 0);
    if (needShowAppraise)
        TryToShowRequestPraiseDialog(isWin);
    showSide(rightPlayer, 1);

    // The conditions match those in FinalReward, so the tip shows exactly when the bonus is in the
    // sum.
    VipTip->setVisible(IsVip() && isWin && !(gameInfo && gameInfo->Mode == GameMode::StallGame));
    VipCoin->SetText(QString::number(Defines::VipRewardCoin));
    // This must follow the setting of isWin, otherwise a VIP's win would be counted without the
    // bonus.
    count.Start(0, FinalReward());
    ShowCost();

    // Doubling nothing is no offer.
    const bool video = config.SupportIAA && reward > 0;
    adBtn->setVisible(video);
    // Enabled for each new result, since OnAdClick disables the button once a video has paid.
    VelaGrey::SetBtnDisableGrey(adBtn, true);
    watchAddCoinLabel->setVisible(video && !config.TVMode);

    // A win is when the server may make a flash sale, which the main menu then offers.
    if (std::optional<FlashSalesInfo>& sale = Client::Ins->FlashSales->Info; isWin && sale)
        sale->Show({Client::Ins->FlashSales, [](bool ok, bool show) {
                        // A failed request leaves canShow as it was.
                        if (ok)
                            FlashSalesModule::canShow = show;
                    }});
}

void OnlineGameOverDialog::Count() {
    if (!counting)
        return;
    if (const std::optional<int> value = count.Step(FrameLoop::Delta()))
        coinAddLabel->SetText(Signed(*value));
}

// Opens nothing: it only hands the result to RequestPraiseDialog, whose Show is called when a rank
// desk is closed.
void OnlineGameOverDialog::TryToShowRequestPraiseDialog(bool isWin) {
    RequestPraiseDialog::SetWinCount(isWin);
}

void OnlineGameOverDialog::OnRestartClick() {
    StatEvent::联机结算_重新开始.Trigger(ModeParam());
    if (RankDesk()) {
        // The price of another rank game is checked first, and the rest waits for the answer. Too
        // few coins bring a tip and then the same way out as the close button, which leaves the
        // desk.
        Client::Ins->Player->CheckCoin(Client::Ins->data->RankModeCost,
                                       {this, [this](bool enough) {
                                            if (!enough) {
                                                CommonTip::Show(
                                                    LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
                                                OnCloseClick();
                                                return;
                                            }
                                            ModMenu::Ins->BackTo(GameBoard::Group);
                                            if (GameBoard::Ins)
                                                GameBoard::Ins->onlinePanel->OnChangeDeskClick();
                                        }});
        return;
    }
    ModMenu::Ins->BackTo(GameBoard::Group);
    // The order matters: CheckCoinInArea can change the chosen field and open a question, so it is
    // asked only at desks that depend on coins. When it returns false, its dialog carries on from
    // there.
    if (!GameBoard::Ins || !(FriendOrStallDesk() || CheckCoinInArea()))
        return;
    // The finished position is cleared before the player readies for the next game.
    Qiyo::Ins->Clean();
    // A stall desk's next game is agreed again: stake and rule by its master, then ready in the rules.
    if (gameInfo && gameInfo->Mode == GameMode::StallGame) {
        GameBoard::Ins->OpenStallDialogs();
        return;
    }
    GameBoard::Ins->onlinePanel->setVisible(true);
    GameBoard::Ins->onlinePanel->OnChangeReadyClick();
}

void OnlineGameOverDialog::OnCloseClick() {
    StatEvent::联机结算_关闭.Trigger(ModeParam());
    if (RankDesk()) {
        // A rank desk is not kept after its game: the player leaves it and returns to the lobby.
        Client::Ins->Network->Req("Desk.Leave");
        OnlineSelectBoard::BackToLobby();
        RequestPraiseDialog::Show();
        return;
    }
    ModMenu::Ins->BackTo(GameBoard::Group);
    if (!GameBoard::Ins || !(FriendOrStallDesk() || CheckCoinInArea()))
        return;
    Qiyo::Ins->Clean();
    // Takes readiness back on the server before StayAtDesk resets the plates.
    Client::Ins->Network->Req("Desk.ChangeReady", {{"ready", false}});
    StayAtDesk();
    // StayAtDesk shows the panel, so for a stall desk it is hidden again afterwards.
    if (gameInfo && gameInfo->Mode == GameMode::StallGame)
        GameBoard::Ins->onlinePanel->setVisible(false);
}

// Puts the table back to waiting after a game. The caller must have checked that GameBoard::Ins
// exists. The opponent who left is removed from deskInfo first, because the plates and the
// matching state below are filled from it.
void OnlineGameOverDialog::StayAtDesk() {
    GameBoard& table = *GameBoard::Ins;
    table.onlinePanel->setVisible(true);
    // An opponent who left during the game is gone once it is over.
    if (table.playerInfoItemTop->IsLeave && table.deskInfo)
        table.deskInfo->oppPlayer.reset();
    for (PlayerInfoItem* plate : {table.playerInfoItemBottom, table.playerInfoItemTop}) {
        // Without deskInfo both plates are emptied; otherwise the bottom one takes the own player
        // and the top one the opponent.
        const bool mine = plate == table.playerInfoItemBottom;
        plate->SetDeskPlayer(table.deskInfo ? (mine ? table.deskInfo->myPlayer : table.deskInfo->oppPlayer)
                                            : std::nullopt);
        // Cleared only after the check above has used it, so the next opponent does not start as
        // someone who left.
        plate->IsLeave = false;
        plate->SetReady(false);
    }
    // The panel searches for an opponent while the seat opposite is empty.
    table.onlinePanel->SetMatching(!table.deskInfo || !table.deskInfo->oppPlayer);
    table.onlinePanel->AutoReady();
}

// Tells whether the player may stay at a desk of the current field. If the coins no longer fit, it
// picks the field that suits them, asks whether to move there and returns false at once, so the
// caller must stop.
bool OnlineGameOverDialog::CheckCoinInArea() {
    if (gameInfo && gameInfo->Mode == GameMode::StallGame)
        return true;
    // A player without a known amount of coins counts as having 0.
    const int coins = Client::Ins->Player->Me.Coin ? Client::Ins->Player->Me.Coin->Amount : 0;
    const int field = ChooseFieldDialog::CurField;
    // A desk of no field has no window of coins to keep to.
    if (field < 0 || CoinFields::Admits(field, coins))
        return true;
    // Set before the question, since the functions below read the field from here when they run,
    // and not from the local variable.
    ChooseFieldDialog::CurField = CoinFields::ForCoins(coins);
    CommonDialog::Confirm(LocalizedUtil::t(LString::UI_ONLINEGAMEOVERDIALOG_CHECKCOININAREA),
                          {GameBoard::Ins,
                           [] {
                               if (Qiyo::Ins)
                                   Qiyo::Ins->Clean();
                               // The server is told the new stake first, and only its consent
                               // starts the change of desk. These callbacks belong to the table,
                               // because the callers have already gone back to it from this
                               // dialog.
                               Client::Ins->Network->Req(
                                   "Desk.ChangeDeskCoin",
                                   {{"coin", CoinFields::Stake(ChooseFieldDialog::CurField)}},
                                   {GameBoard::Ins, [](const RPCResp& resp) {
                                        if (!resp.Success() || !GameBoard::Ins)
                                            return;
                                        GameBoard::Ins->onlinePanel->setVisible(true);
                                        GameBoard::Ins->onlinePanel->OnChangeDeskClick();
                                    }});
                           }},
                          {GameBoard::Ins, [] { GameBoard::Ins->OnBackClick(); }});
    return false;
}

void OnlineGameOverDialog::OnAdClick() {
    AdsModule& ads = *Client::Ins->Ads;
    if (!ads.IsVideoReady({})) {
        CommonTip::Show(LocalizedUtil::t(LString::No_Video_See));
        return;
    }
    if (GameBoard::Ins)
        GameBoard::Ins->eventState->over_ad();
    ads.ShowVideo({}, {this, [](const NativeAnswer&) { AudioManager::Ins->VideoPlayStart(); }},
                  {this, [this](const NativeAnswer& result) {
                       AudioManager::Ins->VideoPlayCancel();
                       // A broken-off or failed video pays nothing and leaves the button as it
                       // was.
                       if (!result || !(*result)["Status"].OptBool(false))
                           return;
                       StatEvent::联机结算_观看视频.Trigger(ModeParam());
                       // Adds the second half only. For a reward of 200 this pays 200 more and
                       // sets finalReward to 400, and the label counts on from 200.
                       Client::Ins->Player->AddCoinByAd(reward);
                       finalReward = 2 * reward;
                       count.Start(reward, FinalReward());
                       ShowCost();
                       // The video doubles the reward once.
                       VelaGrey::SetBtnDisableGrey(adBtn, false);
                   }});
}

// Recovers lost score by a video: once it has been watched, the server is asked to give back the
// change of this game.
void OnlineGameOverDialog::OnAdAddScoreClick() {
    const int score = ScoreChangeOf(MySide());
    // Tied to the dialog, while the request below is tied to the client. The day's count is thus
    // stored even if the dialog has closed in the meantime.
    const Callback<> hideOffer{this, [this] { adObj->setVisible(false); }};
    Services::Ad->ShowVideo(
        true, {this, [score, hideOffer] {
                   Client::Ins->Network->Req(
                       "Desk.AddScoreByAd", {{"score", score}},
                       {Client::Ins, [hideOffer](const RPCResp& resp) {
                            if (!resp.Success())
                                return;
                            const std::optional<int> times = resp.Ret.OptObject()["times"].GetInt();
                            // A missing or negative count is logged and the old one kept; the
                            // offer is hidden in both cases.
                            if (times && *times >= 0)
                                Client::Ins->Player->today.OnlineGameOver["adTimes"] = *times;
                            else
                                Log::Error("The score came back without a count of the day");
                            hideOffer();
                        }});
               }});
}

void OnlineGameOverDialog::OnCollectClick() {
    if (!gameInfo || !deskInfo)
        return;
    CollectDeskGame(gameInfo, deskInfo->recordID,
                    {this, [this] { collectLabel->SetText(LocalizedUtil::t(LString::Collected)); }});
}

void OnlineGameOverDialog::CollectDeskGame(std::shared_ptr<Game::GameInfo> info, int recordId,
                                           Callback<> collected) {
    // A game already marked is not sent again. The mark is in the shared GameInfo, so it holds for
    // every user of that object.
    if (info->Collect.value_or(false)) {
        CommonTip::Show(LocalizedUtil::t(LString::GameRecord_Collected));
        return;
    }
    Client::Ins->Network->Req("Record.Collect", {{"id", recordId}},
                              {Client::Ins, [info, collected](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   StatEvent::复盘_收藏.Trigger();
                                   CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_COLLECT_CLICK));
                                   // Marked only after the server has agreed, so a refused request
                                   // can be repeated.
                                   info->Collect = true;
                                   collected();
                               }});
}

void OnlineGameOverDialog::OnReviewClick() {
    if (deskInfo)
        ReviewDeskGame(deskInfo->recordID);
}

// Leaves the desk and opens its game as a replay on the same table. Leaving is sent without
// blocking, and the record is asked for right after it.
void OnlineGameOverDialog::ReviewDeskGame(int recordId) {
    Client::Ins->Network->Req("Desk.Leave", JObject(), {}, {.block = false});
    // The table outlives this dialog, which the replay closes.
    Client::Ins->Network->Req(
        "Record.ViewRecord", {{"id", recordId}, {"full", true}},
        {GameBoard::Ins, [recordId](const RPCResp& resp) {
             if (!resp.Success() || !GameBoard::Ins)
                 return;
             const std::optional<RecordDetail> detail = RecordDetail::Read(resp.Ret, true);
             // An answer that cannot be read opens no replay.
             if (!detail)
                 return;
             auto record = std::make_shared<Game::QiyoRecord>(detail->fen, detail->moveList, detail->result,
                                                              detail->winner);
             record->RecordID = recordId;
             const JArray players = detail->players.OptArray();
             // A side missing from the list is passed on as an empty token, so a list of one
             // player still gives two calls.
             const auto player = [&](int side) {
                 return PostInfoItem::PlayerOfEntry(side < players.Count() ? players.At(side) : JToken());
             };
             // ViewRecord goes back to the table's group, which closes the dialogs above it, and
             // sets the replay as the current game.
             GameBoard::Ins->ViewRecord(
                 Game::GameInfo::ViewRecord(std::move(record), player(0), player(1), detail->collect));
         }});
}

} // namespace UI
