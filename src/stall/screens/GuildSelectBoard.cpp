/*
 * Opens the screen where the player picks a stall, and keeps one of three lists on show. A tab
 * sets index, Refresh picks the matching scroller and rows from the stall module, and ShowList
 * hides the other two and chooses the waiting, failed or empty text. Tab changes, the module's
 * enter and leave events, the server's answer and returning to the screen all end in Refresh. The
 * static isOn and ins are also read by the rows, which decide from them whether to show their
 * delete control.
 */
#include "stall/screens/GuildSelectBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "season/screens/BattleEntry.h"
#include "stall/screens/StallJoinDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<GuildSelectBoard> qmlType("GuildSelectBoard");
// The stalls are one of the ways into battle of the ranked-battle screen.
static const BattleEntry stalls({.Name = "stalls",
                                 .Order = 20,
                                 .Key = "STALL_SELECT_TITLE",
                                 .NoteKey = "STALL_ENTRY_NOTE",
                                 .Icon = "Piece301/bc",
                                 .Open = [] { GuildSelectBoard::Show(); }});

void GuildSelectBoard::Show() {
    Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/StallSelectBoard"});
}

void GuildSelectBoard::OnUIShow() {
    ins = this;
    // isOn and Group are static and outlive the screen, so the edit mode is reset here as well as
    // on closing.
    isOn = false;
    index = 0;
    _lists = Lists::Loading;
    for (TabBtn* tab : Tags)
        tab->onActiveChange.Add({this, [this](bool on, const QString& arg) { OnTabClick(on, arg); }});
    if (!Tags.isEmpty()) {
        // A first tab that is already active is handled by hand; otherwise activating it reports
        // through the handler added above. While index is still 0, Refresh draws nothing.
        if (Tags.first()->isActived)
            OnTabClick(true, Tags.first()->customArg);
        else
            Tags.first()->SetActive(true);
    }
    StallModule::EventOnNumberEnter.Register({this, [this] { Refresh(); }});
    StallModule::EventOnNumberLeave.Register({this, [this] { Refresh(); }});
    // The lists are the server's: they are asked for whenever the screen opens.
    Client::Ins->stall->Query({this, [this](bool done) {
                                   _lists = done ? Lists::Here : Lists::Failed;
                                   Refresh();
                               }});
}

void GuildSelectBoard::OnUIClose() {
    if (ins == this)
        ins = nullptr;
    isOn = false;
    Group = nullptr;
}

void GuildSelectBoard::OnUIResume(bool) {
    Refresh();
}

void GuildSelectBoard::OnTabClick(bool on, const QString& arg) {
    if (!on)
        return;
    // Only the tab being switched on counts; the one going off would otherwise put its own number
    // back into index.
    index = arg.toInt();
    Refresh();
}

void GuildSelectBoard::ShowList(SimpleScroller* list, const std::vector<std::shared_ptr<MyStallInfo>>& rows) {
    for (SimpleScroller* each : {myStall, hotStall, likeStall})
        each->setVisible(each == list);
    list->SetDatas(rows);
    // Rows already held win over the state of the query: with two known stalls and a failed query
    // the two are shown and no failure text appears.
    if (!rows.empty())
        loading->SetText(std::nullopt);
    else if (_lists == Lists::Loading)
        loading->SetText(LocalizedUtil::t(LString::STALL_LIST_LOADING), LoadingItem::Loading);
    else if (_lists == Lists::Failed)
        loading->SetText(LocalizedUtil::t(LString::STALL_LIST_FAILED), LoadingItem::Failed);
    else
        loading->SetText(LocalizedUtil::t(LString::STALL_LIST_EMPTY), LoadingItem::Empty);
}

void GuildSelectBoard::Refresh() {
    const StallModule& stalls = *Client::Ins->stall;
    switch (index) {
    case 1:
        ShowList(myStall, stalls.GetStallInfo());
        break;
    case 2:
        ShowList(hotStall, stalls.GetHotStallInfo());
        break;
    case 3:
        ShowList(likeStall, stalls.GetLikeStallInfo());
        break;
    default:
        break;
    }
}

void GuildSelectBoard::OnJoinClick() {
    StallJoinDialog::show(1, 0);
}

void GuildSelectBoard::OnCreateClick() {
    StallJoinDialog::show(2, 0);
}

void GuildSelectBoard::OnEditClick() {
    if (Client::Ins->stall->MyStallInfoDic.Count() == 0)
        return;
    // The mode flips only while the player has a stall of his own; the redraw that follows lets
    // the rows read the new value.
    isOn = !isOn;
    Refresh();
}

} // namespace UI
