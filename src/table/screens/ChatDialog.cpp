/*
 * Builds a row for each preset chat message and sends the chosen one to the desk by number, not by
 * text. That number is the position in Defines::ChatPreset, so reordering the presets changes what
 * a number means to whoever receives it.
 */
#include "table/screens/ChatDialog.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LocalizedUtil.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Template.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ChatItem> itemType("ChatItem");
static const Toolkit::QmlType<ChatDialog> dialogType("ChatDialog");

void ChatItem::Set(int id, const QString& msg) {
    this->id = id;
    this->msg = msg;
    msgLabel->SetText(msg);
}

void ChatItem::OnPresetClick() {
    // The callback is left empty and the picker closes below without waiting for an answer.
    Client::Ins->Network->Req("Desk.SendChatPreset", {{"id", id}}, {}, {.block = false});
    const GameBoard* table = GameBoard::Ins;
    // With no table, or a table without a desk, the event is still sent, with an empty mode.
    StatEvent::联机对战_发送聊天.Trigger(
        {{"模式", table && table->deskInfo ? ToString(table->deskInfo->mode) : QString()}, {"序号", id}});
    ModMenu::Ins->Back(true);
}

void ChatDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ChatDialog"});
}

void ChatDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    // If the same dialog is shown again it keeps its rows; without this check every message would
    // be added a second time.
    if (inited)
        return;
    inited = true;
    for (int id = 0; id < int(Defines::ChatPreset.size()); ++id) {
        auto* row = qobject_cast<ChatItem*>(Toolkit::Template::Instantiate(*rowTemplate, container));
        row->Set(id, LocalizedUtil::t(Defines::ChatPreset[id]));
        row->setObjectName("chat" + QString::number(id));
    }
    Client::Ins->Ads->ShowBanner();
}

} // namespace UI
