/*
 * Fills one list cell from a JSON row and answers a click on it. Fill takes a row with a "result"
 * for a stored game and any other row for a live desk. The mode set there decides what OnClick
 * does: it enters the desk to watch, or asks the server for the full record and opens a replay of
 * it. Both paths write the same labels, so each also resets what the other would leave behind when
 * a cell is filled again.
 */
#include "table/screens/PostInfoItem.h"

#include "client/core/Client.h"
#include "client/core/TimeUtil.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/model/GameInfo.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/PlayerModule.h"
#include "table/model/RecordDetail.h"
#include "table/screens/BookBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/WatchBoard.h"

#include <array>

namespace UI {

using namespace GameClient;
using Game::GameResult;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<PostInfoItem> qmlType("PostInfoItemBase");

// The range test needs the endings that name their loser to lie between Timeout and Leave in
// GameResult. With Timeout and winner 1, black won, so red is named as the side out of time; with
// Mate and winner 0, red is named as the side that mated. A draw names no side, and a result
// without a case gives an empty text.
QString PostInfoItem::ResultTextOf(int result, int winner) {
    // A mate names the winner's side; the other endings name the side that lost.
    const bool redNamed =
        (result == int(GameResult::Mate) && winner == 0) ||
        (result >= int(GameResult::Timeout) && result <= int(GameResult::Leave) && winner == 1);
    const QString side = LocalizedUtil::t(redNamed ? LString::POST_INFO_ITEM_UPDATE_VIEW_1
                                                   : LString::POST_INFO_ITEM_UPDATE_VIEW_2);
    switch (GameResult(result)) {
    case GameResult::Mate:
        return side + LocalizedUtil::t(LString::POST_INFO_ITEM_UPDATE_VIEW_3);
    case GameResult::Draw:
        return LocalizedUtil::t(LString::POST_INFO_ITEM_UPDATE_VIEW_4);
    case GameResult::Timeout:
        return side + LocalizedUtil::t(LString::POST_INFO_ITEM_UPDATE_VIEW_5);
    case GameResult::GiveUp:
    case GameResult::Leave:
        return side + LocalizedUtil::t(LString::POST_INFO_ITEM_UPDATE_VIEW_6);
    default:
        return {};
    }
}

QColor PostInfoItem::ResultColorOf(int result, int winner) {
    // The draw is tested first because the winner says nothing about its colour. Otherwise any
    // winner but 0 is written in black.
    if (result == int(GameResult::Draw))
        return DrawColor;
    return winner == 0 ? RedWinColor : QColor(Qt::black);
}

int PostInfoItem::MinutesPlayed(int seconds) {
    // A started minute counts as a whole one: 60 seconds give 1, 61 give 1 + 1 = 2. Zero and
    // negative times give 0.
    return seconds <= 0 ? 0 : seconds / 60 + (seconds % 60 != 0);
}

PlayerInfo PostInfoItem::PlayerOfEntry(const JToken& entry) {
    // Whatever is not an object comes out as the signed-in player, so a caller that wants an empty
    // place for bad data has to test the entry first, as FillPlayers does.
    if (const std::optional<JObject> player = entry.GetObject())
        return PlayerInfo(*player);
    return Client::Ins->Player->Me;
}

void PostInfoItem::Fill(const JObject& data) {
    // A row with a result is a stored game; a live desk has none.
    if (data.ContainsKey("result"))
        FillRecord(data);
    else
        FillDesk(data);
    // Comes after either path has set _resultColor, since this signal is what makes QML read
    // resultColor again.
    emit shown();
}

void PostInfoItem::FillRecord(const JObject& data) {
    mode = RecordRow;
    modeFilter = 0;
    id = data["id"].OptInt();
    const int result = data["result"].OptInt();
    const int winner = data["winner"].OptInt();
    viewText->SetText(LocalizedUtil::t(LString::POST_INFO_ITEM_UPDATE_VIEW) +
                      QString::number(data["viewCount"].OptInt()));
    resultText->setVisible(true);
    resultText->SetText(ResultTextOf(result, winner));
    _resultColor = ResultColorOf(result, winner);
    // turnText is the one label that QML may leave out, hence the test here and in FillDesk.
    if (turnText)
        turnText->setVisible(false);
    // The time of posting wins over the time the game finished, which is used only when postTime
    // is not a number.
    const JToken posted = data["postTime"];
    timeText->SetText(
        TimeUtil::TimeSpan(posted.IsNumber() ? posted.OptLong() : data["finishTime"].OptLong()));
    FillPlayers(data["players"]);
    fen = data["fen"].OptString();
    // Without a move array moveList stays empty, and OnClick then takes the row for one that
    // cannot be replayed.
    if (const std::optional<JArray> moves = data["moveList"].GetArray())
        moveList = RecordDetail::Moves(*moves);
    else
        moveList.reset();
}

void PostInfoItem::FillDesk(const JObject& data) {
    mode = DeskRow;
    id = data["id"].OptInt();
    modeFilter = data["mode"].OptInt();
    // A desk carries no stored position or moves, so those of a record shown here before are
    // dropped.
    fen.clear();
    moveList.reset();
    resultText->setVisible(false);
    resultText->SetText({});
    _resultColor = QColor(Qt::black);
    viewText->SetText(LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA, data["watcher"].OptInt()));
    if (turnText) {
        turnText->setVisible(true);
        turnText->SetText(LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_1, data["steps"].OptInt()));
    }
    timeText->SetText(
        LocalizedUtil::t(LString::WATCH_LIST_ITEM_SET_DATA_2, MinutesPlayed(data["playTime"].OptInt())));
    FillPlayers(data["players"]);
}

void PostInfoItem::FillPlayers(const JToken& players) {
    const JArray list = players.OptArray();
    // Runs over the cell's places rather than the row's entries: each place is set anew on every
    // fill, and entries beyond the last place are ignored.
    for (int i = 0; i < int(playerList.size()); ++i) {
        const JToken entry = i < list.Count() ? list.At(i) : JToken();
        // A null entry is the signed-in player; anything else that is no player leaves the place empty.
        const bool shown = entry.IsNull() || entry.IsObject();
        playerList[i]->setVisible(shown);
        if (shown)
            playerList[i]->SetData(PlayerOfEntry(entry));
    }
}

// Which list the replay was opened from; the history dialog's is the only one outside the record book.
void PostInfoItem::ReportView() {
    static const std::array<const char*, 4> tabs{"最热", "最新", "复盘", "收藏"};
    if (!BookBoard::Ins) {
        StatEvent::棋谱墙_观看.Trigger({{"类型", "战绩"}});
        return;
    }
    // curIndex counts from 1, so tab 1 reports tabs[0] and tab 4 reports tabs[3]. Any other index
    // reports nothing.
    const int tab = BookBoard::Ins->curIndex;
    if (tab >= 1 && tab <= int(tabs.size()))
        StatEvent::棋谱墙_观看.Trigger({{"类型", tabs[tab - 1]}});
}

void PostInfoItem::OnClick() {
    if (mode == DeskRow) {
        WatchBoard::EnterWatch(id, Game::OnlineGameMode(modeFilter));
        return;
    }
    // A replay would take the place of the game on the table, or of the watched one.
    if (GameBoard::Ins || WatchBoard::Ins) {
        CommonTip::Show(LocalizedUtil::t(LString::POST_INFO_ITEM_ON_CLICK));
        return;
    }
    if (!moveList)
        return;
    // The row and its id are held by the handler, so the answer is joined with the result, winner
    // and players of the row that was clicked.
    const JObject row = Data();
    const int recordId = id;
    Client::Ins->Network->Req(
        "Record.ViewRecord", JObject{{"id", recordId}},
        {this, [this, row, recordId](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             const std::optional<RecordDetail> detail = RecordDetail::Read(resp.Ret, false);
             if (!detail)
                 return;
             fen = detail->fen;
             moveList = detail->moveList;
             // The position and moves come from the server's answer, the result and winner from
             // the row; a row without a usable result counts as GameResult::None.
             auto record = std::make_shared<Game::QiyoRecord>(detail->fen, detail->moveList,
                                                              row["result"].OptEnum(GameResult::None),
                                                              row["winner"].OptInt());
             record->RecordID = recordId;
             const JArray players = row["players"].OptArray();
             // An entry's index in "players" is its side, so player(0) and player(1) give the two
             // sides in order.
             const auto player = [&](int side) {
                 return PlayerOfEntry(side < players.Count() ? players.At(side) : JToken());
             };
             // Reported only here, once the record has been read, so a failed request is not
             // counted as a viewing.
             ReportView();
             GameBoard::Show(
                 Game::GameInfo::ViewRecord(std::move(record), player(0), player(1), detail->collect),
                 std::nullopt, std::nullopt);
         }});
}

} // namespace UI
