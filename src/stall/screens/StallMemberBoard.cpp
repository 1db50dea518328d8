/*
 * Fills the member list and its counts from the StallModule, again on each member event and on
 * resume. The static ins lets the member cells refresh this board after a change. A search only
 * replaces the rows in the list, so the next Refresh brings all members back.
 */
#include "stall/screens/StallMemberBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallItemMemberBoard.h"
#include "stall/screens/StallMemberSearch.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallMemberBoard> qmlType("StallMemberBoard");

void StallMemberBoard::show(std::shared_ptr<StallInfo> Info) {
    ModMenu::Ins->Cover({"UI/StallMemberBoard"}, Lumo::Args<StallMemberBoard>(std::move(Info)));
}

StallMemberBoard::~StallMemberBoard() {
    if (ins == this)
        ins = nullptr;
}

void StallMemberBoard::OnUIShowArgs(std::shared_ptr<StallInfo> stall) {
    ins = this;
    info = std::move(stall);
    isOpenBlacklist = false;
    StallModule::EventOnMemberStall.Register({this, [this] { Refresh(); }});
    memberNum->SetText(LocalizedUtil::t(LString::STALL_MEMBERS, Client::Ins->stall->MemberInfos.Count()));
    Refresh();
}

void StallMemberBoard::Refresh() {
    StallModule& stalls = *Client::Ins->stall;
    stalls.SetNoSpeakNum();
    member->SetDatas(stalls.GetMemberList());
    noSpeakNum->SetText(QString::number(stalls.NoSpeakDic.Count()));
    blacklistNum->SetText(QString::number(stalls.BlackDic.Count()));
}

// Text that is no number converts to 0 and so opens the muted list. The flag is set before the
// list board is shown, because that board reads it through ins.
void StallMemberBoard::NoSpeakList(const QString& num) {
    isOpenBlacklist = num.toInt() != 0;
    if (info)
        StallItemMemberBoard::show(info);
}

void StallMemberBoard::OnSearchClick() {
    member->SetDatas(SearchMembers(Client::Ins->stall->GetMemberList(), searchText->Text()));
}

} // namespace UI
