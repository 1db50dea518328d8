/*
 * Finds players by name and lists them above recommended ones. A search sends both requests
 * together, and each reply fills its own container with rows made from the searchItem template;
 * OnGetMoreClick appends further pages of the same search. Requests are bound to _search, which is
 * ended whenever the node is cleared or a new search starts. _searched and searchPage remember
 * what the next page continues.
 */
#include "social/screens/SearchNode.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "social/screens/FriendListItem.h"
#include "toolkit/Template.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<SearchNode> qmlType("SearchNode");

// Showing always starts from empty rows and then searches again for whatever the box still holds;
// with an empty box the node stays blank. Hiding changes only the visibility.
void SearchNode::SetActive(bool active) {
    if (!active) {
        setVisible(false);
        return;
    }
    Clear();
    setVisible(true);
    OnSearchClick();
}

void SearchNode::Clear() {
    // The old search is ended before its rows go, as its replies belong to the list being removed.
    _search.End();
    ClearRows();
}

void SearchNode::ClearRows() {
    for (QQuickItem* container : {searchRows, recommendRows})
        for (QQuickItem* row : container->childItems())
            Toolkit::Destroy(row);
    Toolkit::SetActive({searchResult, getMoreObj, recommend}, false);
}

void SearchNode::OnSearchClick() {
    const QString name = editBox->Text().trimmed();
    // An empty or blank name leaves the present results and their paging untouched.
    if (name.isEmpty())
        return;
    _search.End();
    // Kept apart from the box, so that asking for more continues this search even if the player
    // has since typed another name.
    _searched = name;
    searchPage = 1;
    NetworkModule& network = *Client::Ins->Network;
    // Replies come in the order of the requests, so the players found stand before the recommended.
    network.Req("User.Find", {{"name", name}, {"page", 1}},
                {_search, [this](const RPCResp& resp) {
                     // The earlier rows stay until a search succeeds, so a failed one does not
                     // empty the page.
                     if (!resp.Success())
                         return;
                     StatEvent::好友_查找用户.Trigger();
                     // The recommendations asked with the search are still to come.
                     ClearRows();
                     const std::vector<PlayerRow> rows = ReadPlayerRows(resp.Ret);
                     // ClearRows has already hidden the result area, so finding nobody leaves just
                     // the tip, and the recommendations can still appear.
                     if (rows.empty()) {
                         CommonTip::Show(LocalizedUtil::t(LString::SEARCH_NODE_PANEL_ON_SEARCH_CLICK));
                         return;
                     }
                     Toolkit::SetActive({searchResult, getMoreObj}, true);
                     AddRows(rows, searchRows);
                 }});
    network.Req("Friend.Recommend", {{"type", 1}}, {_search, [this](const RPCResp& resp) {
                                                        const std::vector<PlayerRow> rows =
                                                            resp.Success() ? ReadPlayerRows(resp.Ret)
                                                                           : std::vector<PlayerRow>();
                                                        // Recommendations are an extra: a failure and an
                                                        // empty answer both leave their section hidden,
                                                        // without a tip.
                                                        if (rows.empty())
                                                            return;
                                                        Toolkit::SetActive(recommend, true);
                                                        AddRows(rows, recommendRows);
                                                    }});
}

void SearchNode::OnGetMoreClick() {
    if (_searched.isEmpty())
        return;
    // The page is worked out here but kept only on success. After page 1 this asks for 2; if that
    // fails, searchPage is still 1 and the next click asks for 2 again.
    const int page = searchPage + 1;
    Client::Ins->Network->Req("User.Find", {{"name", _searched}, {"page", page}},
                              {_search, [this, page](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   searchPage = page;
                                   StatEvent::好友_查找用户.Trigger();
                                   const std::vector<PlayerRow> rows = ReadPlayerRows(resp.Ret);
                                   if (rows.empty())
                                       CommonTip::Show(
                                           LocalizedUtil::t(LString::UI_SEARCHNODE_ONGETMORECLICK));
                                   else
                                       AddRows(rows, searchRows);
                               }});
}

// Appends to the container, so later pages stand below the earlier ones; a caller wanting a fresh
// list clears it first.
void SearchNode::AddRows(const std::vector<PlayerRow>& rows, QQuickItem* container) {
    for (const PlayerRow& row : rows) {
        auto* cell = qobject_cast<FriendListItem*>(Toolkit::Template::Instantiate(*searchItem, container));
        // A wrong template is a mistake in the program, not bad data from the server, so it throws
        // rather than skipping the row.
        if (!cell)
            throw std::logic_error("A search row's template is no FriendListItem");
        cell->SetRow(row);
    }
}

} // namespace UI
