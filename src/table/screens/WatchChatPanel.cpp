/*
 * Carries the spectators' chat: sends what the player types, shows what arrives and adds a closing
 * line when the game ends. Sending does not add a line; lines come from the server's chat push or
 * from the end of the game, and both go through AddLine, which builds the line from a template and
 * then scrolls down. The handlers work only while the panel is enabled.
 */
#include "table/screens/WatchChatPanel.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameOverItem.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Sequence.h"
#include "toolkit/Template.h"

#include <stdexcept>

namespace UI {

using namespace GameClient;
using Game::GameResult;
using Game::Qiyo;

static const Toolkit::QmlType<WatchChatPanel> qmlType("WatchChatPanel");

// Reads the current board, so Qiyo::Ins must exist. A mate names the winner, a draw names nobody,
// and the other listed results name the loser. An unlisted result leaves the inner text empty but
// still returns the surrounding sentence.
QString WatchChatPanel::GameOverText() {
    const Qiyo& chess = *Qiyo::Ins;
    // With a winner the loser is the other side, so WinSide 1 gives 0. Without one, the side to
    // move is taken.
    const int loser = chess.Winner() ? 1 - chess.WinSide : chess.NowSide();
    QString result;
    switch (chess.Result) {
    case GameResult::Mate:
        result = LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_GAME_OVER,
                                  GameOverItem::GetSideName(chess.WinSide));
        break;
    case GameResult::Draw:
        result = LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_GAME_OVER_1);
        break;
    case GameResult::Timeout:
        result = LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_2, GameOverItem::GetSideName(loser));
        break;
    case GameResult::GiveUp:
        result = LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_4, GameOverItem::GetSideName(loser));
        break;
    case GameResult::Leave:
        result = LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_3, GameOverItem::GetSideName(loser));
        break;
    default:
        break;
    }
    return LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_GAME_OVER_2, result);
}

void WatchChatPanel::OnEnable() {
    // Only its own handler: the watch board's pushes under the same module stay where they are.
    Client::Ins->Network->Ws.Router.Register(
        "Desk", "OnWatchChatMsg",
        {WhileEnabled(), [this](const Tessel::RPC::RPCReq& req) { OnWatchChatMsg(req); }});
    Qiyo::EvtGameEnd.Register({WhileEnabled(), [this](const QList<int>&) { OnGameOver(); }});
}

void WatchChatPanel::OnSendClick() {
    // The text is not trimmed, so a message of spaces alone counts as text.
    const QString text = input->Text();
    if (text.isEmpty()) {
        CommonTip::Show(LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_SEND_CLICK));
        return;
    }
    // The size counts UTF-16 units, so many emoji count as two. A text of exactly the limit is
    // still sent.
    if (text.size() > Defines::ChatInputLimit) {
        CommonTip::Show(LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_SEND_CLICK_1));
        return;
    }
    Client::Ins->Network->Req("Desk.SendWatchChat", {{"msg", text}}, {}, {.block = false});
    StatEvent::观战_聊天.Trigger({{"模式", WatchBoard::ModeName()}});
    // Emptied at once, without waiting for the server's answer.
    input->SetText({});
}

void WatchChatPanel::OnWatchChatMsg(const Tessel::RPC::RPCReq& req) {
    // Copied because "avatar" is added to it below. A push without parameters becomes an empty
    // object and fails the next test.
    JObject param = req.Param.value_or(JObject()).Copy();
    const std::optional<JObject> user = param["user"].GetObject();
    if (!user || !param["msg"].GetString())
        throw std::invalid_argument("\"user\" or \"msg\" is missing or of another kind");
    const bool mine = (*user)["id"].OptInt() == Client::Ins->Player->Me.ID;
    // Lifted out of "user" because WatchMsgItem::SetData looks for the picture at the top level;
    // the name it reads from "user" itself.
    param["avatar"] = (*user)["avatar"].OptInt();
    AddLine(mine ? mineMsgItem : oppMsgItem, param);
}

void WatchChatPanel::OnGameOver() {
    // "mail" makes WatchMsgItem show its system part. As no "extra" is given, the line offers no
    // coins to claim.
    AddLine(systemMsgItem, JObject{{"msg", GameOverText()}, {"mail", true}});
}

WatchMsgItem* WatchChatPanel::AddLine(QQmlComponent* look, const JObject& data) {
    auto* line = qobject_cast<WatchMsgItem*>(Toolkit::Template::Instantiate(*look, chatItemParent));
    if (!line)
        throw std::logic_error("A chat line's template is no WatchMsgItem");
    line->SetData(data);
    // The view's contentHeight may not include the new line until QML has laid it out, so
    // scrolling at once could stop short.
    Toolkit::Delay(0.1, {this, [this] { ScrollToBottom(); }});
    return line;
}

void WatchChatPanel::ScrollToBottom() {
    // Ends a scroll still running, so that two tweens do not both write contentY when lines come
    // quickly.
    _scroll.End();
    const double from = scrollbar->property("contentY").toDouble();
    // The lowest position is the content's height less the view's: 900 in a view of 400 gives 500.
    // Content of 300 would give -100 and is held at 0.
    const double to = std::max(0.0, scrollbar->property("contentHeight").toDouble() - scrollbar->height());
    Toolkit::Sequence(_scroll).Tween(from, to, 0.2,
                                     [this](double y) { scrollbar->setProperty("contentY", y); });
}

} // namespace UI
