/*
 * Shows a list of stall members whose content depends on the player's duty. Refresh reads it from
 * the module on opening, on each member event and on return to the screen. For managing duties it
 * also asks StallMemberBoard which of two lists is wanted, so that board's isOpenBlacklist decides
 * what appears here.
 */
#include "stall/screens/StallItemMemberBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallMemberBoard.h"
#include "stall/screens/StallMemberSearch.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallItemMemberBoard> qmlType("StallItemMemberBoard");

void StallItemMemberBoard::show(std::shared_ptr<StallInfo> Info) {
    ModMenu::Ins->Cover({"UI/StallItemMemberBoard"}, Lumo::Args<StallItemMemberBoard>(std::move(Info)));
}

void StallItemMemberBoard::OnUIShowArgs(std::shared_ptr<StallInfo> stall) {
    info = std::move(stall);
    ins = this;
    StallModule::EventOnMemberStall.Register({this, [this] { Refresh(); }});
    Refresh();
}

void StallItemMemberBoard::OnUIClose() {
    if (ins == this)
        ins = nullptr;
}

void StallItemMemberBoard::Refresh() {
    StallModule& stalls = *Client::Ins->stall;
    // Until the player's own record is known he is treated as a plain member, so the managing
    // lists stay out of view.
    const DutyType duty = stalls.Me ? stalls.Me->duty : DutyType::MEMBER;
    if (duty == DutyType::MEMBER) {
        member->SetDatas(stalls.GetMemberList());
        memberNum->SetText(LocalizedUtil::t(LString::STALL_MEMBERS, stalls.MemberInfos.Count()));
        return;
    }
    stalls.SetNoSpeakNum();
    // With no StallMemberBoard open the muted list is the default.
    const bool blacklist = StallMemberBoard::ins && StallMemberBoard::ins->isOpenBlacklist;
    const RecordMap<StallMemberInfo>& shown = blacklist ? stalls.BlackDic : stalls.NoSpeakDic;
    member->SetDatas(shown.Values());
    // Rows and count come from the same collection, and the label follows the same flag.
    memberNum->SetText(
        LocalizedUtil::t(blacklist ? LString::STALL_BLACK_COUNT : LString::STALL_MUTED_COUNT, shown.Count()));
}

void StallItemMemberBoard::OnSearchClick() {
    // Only the rows change: memberNum keeps its last count, and the next Refresh replaces the
    // search result.
    member->SetDatas(SearchMembers(Client::Ins->stall->GetMemberList(), searchText->Text()));
}

} // namespace UI
