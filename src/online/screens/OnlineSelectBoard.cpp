/*
 * Runs the lobby's match, local and watch tabs and the ways from them into a game. The tab buttons
 * call handlers that switch which content is visible; match and watch share onlineContent, local
 * has its own. The match tab asks the server for player counts, the watch tab for the live desks
 * that searchModeFilter lets through. A chosen mode passes through ChooseFieldDialog or, for rank,
 * through a coin check here, and both ways end in the static JoinInDesk, which opens the table
 * from the server's answer. The static Group marks the open lobby for BackToLobby.
 */
#include "online/screens/OnlineSelectBoard.h"
#include "client/menu/MenuEntry.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/RankDialog.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "table/screens/LocalSelectBoard.h"
#include "table/screens/RequestPraiseDialog.h"
#include "toolkit/Format.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using Game::OnlineGameMode;

static const Toolkit::QmlType<OnlineSelectBoard> qmlType("OnlineSelectBoard");
static const MenuEntry menuEntry({.Name = "onlineGame",
                                  .Place = MenuPlace::Modes,
                                  .Order = 20,
                                  .Key = "MAIN_BOARD_ONLINE",
                                  .NoteKey = "MAIN_BOARD_ONLINE_NOTE",
                                  .Icon = "Piece301/rk",
                                  .Open = [] { OnlineSelectBoard::Show(); }});

namespace {

/// Switching back to the watch tab sooner than this after a list came shows that list again.
constexpr double WatchRefreshSeconds = Defines::BookBoardWatchRefreshInterval / 1000.0;

// Text that is not wholly an int gives none: "3" gives 3, "3a" gives none. The range is left to
// the callers, which test it before casting to an enum.
std::optional<int> ParseNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

/// The rows of a list of live desks that a cell can show: each needs its desk and mode.
std::vector<JObject> LiveDeskRows(const JArray& desks) {
    std::vector<JObject> rows;
    // A bad row is logged and dropped alone: of three rows with one lacking its mode, the other
    // two come back in their order.
    for (int i = 0; i < desks.Count(); ++i) {
        const std::optional<JObject> row = desks[i].GetObject();
        if (row && (*row)["id"].GetInt() && (*row)["mode"].GetInt())
            rows.push_back(*row);
        else
            Toolkit::Log::Error("A live desk without its id or mode is left out: {0}",
                                desks[i].ToJsonString());
    }
    return rows;
}

} // namespace

void OnlineSelectBoard::Show() {
    Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/OnlineSelectBoard"});
    Client::Ins->Ads->HideBanner();
}

// Static and bound to the network module rather than to a screen, so the answer still opens the
// table after the dialog that asked has closed. Mode and reward are copied into the callback for
// the same reason.
void OnlineSelectBoard::JoinInDesk(OnlineGameMode mode, int reward) {
    const auto onJoined = [mode, reward](const RPCResp& resp) {
        if (!resp.Success())
            return;
        std::optional<Game::DeskInfo> desk;
        try {
            // Reading the answer may throw. It is caught here, before GameBoard::Show, so a desk
            // that cannot be read leaves the player on the present screen.
            desk.emplace(resp.Ret.AsObject());
        } catch (const std::exception& error) {
            Toolkit::Log::Error("The joined desk cannot be read: {0}", QString::fromUtf8(error.what()));
            return;
        }
        Toolkit::Log::Info("Desk.Join: {0}", resp.Ret.ToJsonString());
        GameBoard::Show(Game::GameInfo::OnlinePvp(mode), desk, std::nullopt);
        // Counted only once the table has been opened; refused joins and unreadable desks do not
        // reach this line.
        StatEvent::联机_模式选择.Trigger(
            {{"模式", Toolkit::Format("mode:{0},coin:{1}", Game::ToString(mode), reward)}});
    };
    Client::Ins->Network->Req("Desk.Join", {{"mode", int(mode)}, {"coin", reward}},
                              {Client::Ins->Network, onJoined});
}

void OnlineSelectBoard::Awake() {
    matchBtn->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabBtnClick(isOn, arg); }});
    localBtn->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabBtnClick(isOn, arg); }});
    watchBtn->onActiveChange.Add({this, [this](bool isOn, const QString&) { OnWatchActive(isOn); }});
}

void OnlineSelectBoard::OnUIShow() {
    searchNode->setVisible(false);
    // Selecting the tab shows it; a pooled lobby whose match tab is still selected shows it again.
    if (matchBtn->isActived)
        ShowMatch();
    else
        matchBtn->SetActive(true);
    // The rating prompt decides for itself whether its time has come.
    RequestPraiseDialog::Show();
    // This label and the rank cost labels are not REQUIRED in QML, so a layout may leave them
    // null.
    if (enterCostBamboo)
        enterCostBamboo->SetText("X" + QString::number(Defines::enterBambooPay));
    const QString rankCost = LocalizedUtil::t(LString::RankMode_Cost_Amount, Client::Ins->data->RankModeCost);
    for (Toolkit::Label* label : {rankCostText, rankCostText_tv})
        if (label)
            label->SetText(rankCost);
    // The filter is a member and outlasts a closing of a pooled lobby, so its name is written
    // again at each show.
    ShowFilter();
    Client::Ins->Ads->HideBanner();
}

void OnlineSelectBoard::OnUIClose() {
    Group = nullptr;
}

// Back from a game, the counts and the live desks are those of now.
void OnlineSelectBoard::OnUIResume(bool) {
    // Calls the refresh directly, past the time window in ShowWatch, so the list is asked for
    // again however new it is.
    if (watchBtn->isActived)
        RefreshWatchList();
    else if (matchBtn->isActived)
        RequestPlayerCount();
    Client::Ins->Ads->HideBanner();
}

void OnlineSelectBoard::JoinGame(const QString& arg) {
    const std::optional<int> number = ParseNumber(arg);
    // The bounds rely on Rank being the lowest and Normal20 the highest number that a button may
    // pass. A mode added outside them would be ignored here without a message.
    if (!number || *number < int(OnlineGameMode::Rank) || *number > int(OnlineGameMode::Normal20))
        return;
    const auto mode = OnlineGameMode(*number);
    // The other modes have their price and coin range per field, so the field is chosen first.
    // Rank has the single price RankModeCost and joins with a reward of 0.
    if (mode != OnlineGameMode::Rank) {
        ChooseFieldDialog::Show(mode);
        return;
    }
    Client::Ins->Player->CheckCoin(Client::Ins->data->RankModeCost,
                                   {this, [](bool enough) {
                                        if (enough)
                                            JoinInDesk(OnlineGameMode::Rank, 0);
                                        else
                                            CommonTip::Show(
                                                LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
                                    }});
}

// The buttons report being switched off as well as on. Only the switch to on acts, since the tab
// that comes on also hides the content of the one left.
void OnlineSelectBoard::OnTabBtnClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    if (arg == "1")
        ShowMatch();
    else if (arg == "2")
        ShowLocal();
}

void OnlineSelectBoard::OnWatchActive(bool isOn) {
    if (isOn)
        ShowWatch();
}

void OnlineSelectBoard::ShowMatch() {
    localContent->setVisible(false);
    searchNode->setVisible(false);
    onlineContent->setVisible(true);
    RequestPlayerCount();
}

void OnlineSelectBoard::ShowLocal() {
    localContent->setVisible(true);
    onlineContent->setVisible(false);
}

void OnlineSelectBoard::ShowWatch() {
    localContent->setVisible(false);
    onlineContent->setVisible(true);
    searchNode->setVisible(false);
    StatEvent::联机_观战.Trigger();
    // The time is set only by a list that came, so before the first one, or when no request has
    // yet succeeded, a switch to this tab asks at once.
    if (_lastRefreshTime && Toolkit::Time::Now() - *_lastRefreshTime < WatchRefreshSeconds)
        return;
    RefreshWatchList();
}

void OnlineSelectBoard::RequestPlayerCount() {
    const auto onCount = [this](const RPCResp& resp) {
        // A failed request leaves the counts already shown.
        if (!resp.Success())
            return;
        const JObject counts = resp.Ret.OptObject();
        // Cell i shows the count stored under the key i + 1, so the first label reads "1" and the
        // fourth "4". The order of the labels in QML therefore has to follow the server's numbers.
        for (int i = 0; i < int(playerCountLabel.size()); ++i) {
            const QString key = isBVQMGame ? (i == 0 ? LString::ONLINE_SELECT_BOARD_ON_MATCH_QJ
                                                     : LString::ONLINE_SELECT_BOARD_ON_MATCH_JF)
                                           : LString::ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE;
            // A missing count reads as 0, and a negative one is raised to 0.
            const int count = std::max(0, counts[QString::number(i + 1)].OptInt());
            playerCountLabel[i]->SetText(LocalizedUtil::t(key, count));
            // The second set of labels is optional and may be shorter than the first; it copies
            // the finished text.
            if (i < int(playerCountLabel_tv.size()))
                playerCountLabel_tv[i]->SetText(playerCountLabel[i]->Text());
        }
    };
    Client::Ins->Network->Req("Desk.GetPlayerCount", std::nullopt, {this, onCount});
}

void OnlineSelectBoard::OnRefreshClick() {
    StatEvent::联机_观战_刷新.Trigger();
    RefreshWatchList();
}

void OnlineSelectBoard::RefreshWatchList() {
    loading->SetText(std::nullopt);
    // Has to come before the request below, which is bound to this same lifetime: ended
    // afterwards, it would cut off the new answer too.
    _listReply.End();
    const auto onList = [this](const RPCResp& resp) {
        if (!resp.Success()) {
            // Rows already in the scroller and the time of the last list are left as they are, so
            // a failure does not count as a refresh.
            loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST), LoadingItem::Failed);
            return;
        }
        _lastRefreshTime = Toolkit::Time::Now();
        const bool showing = onlineContent->isVisible();
        if (showing)
            scroll->StopMovement();
        const std::vector<JObject> rows = LiveDeskRows(resp.Ret.OptArray());
        // Rows are tested after the filtering, so a list whose rows were all unreadable ends in
        // the same empty notice as a list without desks.
        if (!rows.empty()) {
            loading->SetText(std::nullopt);
            if (showing)
                scroll->SetDatas(rows);
            return;
        }
        if (showing)
            scroll->SetDatas(std::vector<JObject>());
        loading->SetText(LocalizedUtil::t(LString::ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST),
                         LoadingItem::Empty);
    };
    const int filter = int(searchModeFilter);
    // All is not sent as a mode: the request then carries an empty object, while another filter
    // goes out as its own number under "mode".
    if (filter == int(OnlineGameModeFilter::All))
        Client::Ins->Network->Req("Desk.GetList", JObject(), {_listReply, onList});
    else
        Client::Ins->Network->Req("Desk.GetList", {{"mode", filter}}, {_listReply, onList});
}

void OnlineSelectBoard::OnSearchNodeClick() {
    searchNode->setVisible(!searchNode->isVisible());
}

void OnlineSelectBoard::OnSearchItemClick(const QString& arg) {
    const std::optional<int> number = ParseNumber(arg);
    if (!number || *number < int(OnlineGameModeFilter::All) || *number > int(OnlineGameModeFilter::Friend))
        return;
    // Stored before the two calls below, because ShowFilter names it and RefreshWatchList sends
    // it.
    searchModeFilter = OnlineGameModeFilter(*number);
    StatEvent::联机_观战_筛选.Trigger({{"模式", *number}});
    searchNode->setVisible(false);
    ShowFilter();
    RefreshWatchList();
}

// The text key is built from the filter's number, 2 giving ONLINE_SELECT_BOARD_FILTER_2, so a new
// filter value needs a text under its number.
void OnlineSelectBoard::ShowFilter() {
    if (filterText)
        filterText->SetText(
            LocalizedUtil::t(QString("ONLINE_SELECT_BOARD_FILTER_%1").arg(int(searchModeFilter))));
}

void OnlineSelectBoard::OnLocalGameClick() {
    LocalSelectBoard::Show();
}

void OnlineSelectBoard::OnTwoPlayersClick() {
    // No desk is passed, unlike in JoinInDesk, and no seat is asked for.
    GameBoard::Show(Game::GameInfo::LocalPvp(), std::nullopt, std::nullopt);
}

void OnlineSelectBoard::BackToLobby() {
    // Group is a QPointer, so a lobby group that was destroyed reads as null and the main menu's
    // is used. With neither there, nothing is closed.
    if (Group || MainBoard::Group)
        ModMenu::Ins->BackTo(Group ? Group : MainBoard::Group);
}

void OnlineSelectBoard::OnRankClick() {
    RankDialog::Show();
}

} // namespace UI
