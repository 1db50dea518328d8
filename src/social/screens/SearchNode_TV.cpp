/*
 * Fills two lists from the server: the first with the friend requests that wait or the players a
 * name search finds, the second with recommendations, which are asked for only when no request
 * waits. SetActive clears the page before it asks anew, and Clear ends _replies, so answers to
 * earlier calls no longer reach the lists. The reply handlers set isSearchMode before they hand
 * rows over, because the rows choose their buttons by it.
 */
#include "social/screens/SearchNode_TV.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<SearchNode_TV> qmlType("SearchNode_TV");

void SearchNode_TV::SetActive(bool active) {
    if (!active) {
        setVisible(false);
        return;
    }
    Clear();
    setVisible(true);
    RefreshReqOrRec();
}

void SearchNode_TV::Clear() {
    // Without this a reply still under way could fill the lists again after they are emptied.
    _replies.End();
    scroller->SetDatas(std::vector<PlayerRow>());
    recommendScroller->SetDatas(std::vector<PlayerRow>());
    ShowHeader(nullptr);
}

void SearchNode_TV::ShowHeader(QQuickItem* header) {
    // At most one of the two headers shows; nullptr matches neither and hides both.
    for (QQuickItem* each : {req, searchResult})
        each->setVisible(each == header);
    recommend->setVisible(recommendScroller->Count() > 0);
}

void SearchNode_TV::RefreshReqOrRec() {
    NetworkModule& network = *Client::Ins->Network;
    network.Req("Friend.GetReqList", std::nullopt,
                {_replies, [this, &network](const RPCResp& resp) {
                     if (!resp.Success())
                         return;
                     isSearchMode = false;
                     const std::vector<PlayerRow> requests = ReadPlayerRows(resp.Ret);
                     if (!requests.empty()) {
                         scroller->SetDatas(requests);
                         ShowHeader(req);
                         return;
                     }
                     // Asked from inside the first reply, since only an empty list of requests
                     // calls for it.
                     network.Req("Friend.Recommend", {{"type", 1}},
                                 {_replies, [this](const RPCResp& resp) {
                                      if (!resp.Success())
                                          return;
                                      isSearchMode = true;
                                      recommendScroller->SetDatas(ReadPlayerRows(resp.Ret));
                                      recommend->setVisible(recommendScroller->Count() > 0);
                                  }});
                 }});
}

void SearchNode_TV::OnSearchClick() {
    // Spaces alone count as no name, and " Bo " is searched as "Bo".
    const QString name = editBox->Text().trimmed();
    if (name.isEmpty())
        return;
    Client::Ins->Network->Req("User.Find", {{"name", name}},
                              {_replies, [this](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   StatEvent::好友_查找用户.Trigger();
                                   // The old rows go whatever was found, so a search without hits
                                   // leaves an empty list under its header, with a tip.
                                   scroller->SetDatas(std::vector<PlayerRow>());
                                   ShowHeader(searchResult);
                                   const std::vector<PlayerRow> rows = ReadPlayerRows(resp.Ret);
                                   if (rows.empty()) {
                                       CommonTip::Show(
                                           LocalizedUtil::t(LString::SEARCH_NODE_PANEL_ON_SEARCH_CLICK));
                                       return;
                                   }
                                   isSearchMode = true;
                                   scroller->SetDatas(rows);
                               }});
}

void SearchNode_TV::RefreshRows() {
    scroller->Refresh();
    recommendScroller->Refresh();
}

} // namespace UI
