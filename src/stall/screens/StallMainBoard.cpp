/*
 * Draws the board of one stall and opens the boards and dialogs its buttons lead to. OnUIShowArgs
 * keeps the stall, copies the player's duty and draws; after that the desk event, a resume and the
 * answer to a favourite change all go through Refresh, which reads the desks and favourites afresh
 * from the StallModule. The handlers that need the stall do nothing while info is null, and
 * OnUIClose uses the same info to leave the stall.
 */
#include "stall/screens/StallMainBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallBuyDeskDialog.h"
#include "stall/screens/StallCreateDeskDialog.h"
#include "stall/screens/StallDeskOwnerManageBoard.h"
#include "stall/screens/StallItemMemberBoard.h"
#include "stall/screens/StallMemberBoard.h"
#include "stall/screens/StallSearchBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallMainBoard> qmlType("StallMainBoard");

void StallMainBoard::show(std::shared_ptr<StallInfo> Info) {
    ModMenu::Ins->Cover({"UI/StallMainBoard"}, Lumo::Args<StallMainBoard>(std::move(Info)));
}

void StallMainBoard::OnUIShowArgs(std::shared_ptr<StallInfo> stall) {
    ins = this;
    info = std::move(stall);
    StallModule::EventOnStallDeskStall.Register({this, [this] { Refresh(); }});
    const StallModule& stalls = *Client::Ins->stall;
    // The duty is copied once here, and Refresh and OnMemberClick work from the copy; with no Me
    // the player counts as a plain member.
    _dutyType = stalls.Me ? stalls.Me->duty : DutyType::MEMBER;
    Refresh();
}

void StallMainBoard::OnUIClose() {
    if (info)
        Client::Ins->stall->LeaveStall(info->id);
    // A board shown later may already have taken ins, so only its current holder clears it.
    if (ins == this)
        ins = nullptr;
}

void StallMainBoard::Refresh() {
    const StallModule& stalls = *Client::Ins->stall;
    const bool owner = _dutyType == DutyType::MASTEER;
    adTableBtn->setVisible(owner);
    adStallBtn->setVisible(owner);
    if (owner)
        adMemberBtn->setVisible(true);
    // The signal goes out only on a real change. For a plain member the flag turns from false to
    // true on the first Refresh; for the owner it stays false and nothing is emitted.
    if (_alignRight != !owner) {
        _alignRight = !owner;
        emit alignRightChanged();
    }
    const auto desks = stalls.deskDic.Values();
    stallListItem->SetDatas(desks);
    if (desks.empty())
        loading->SetText(LocalizedUtil::t(LString::STALL_NO_DESKS), LoadingItem::Empty);
    else
        loading->SetText(std::nullopt);
    stallNum->SetText(LocalizedUtil::t(LString::STALL_MAIN_DESKS, stalls.deskDic.Count()));
    // The title is the owner's words: shown as they are written, never read as markup.
    id_name->SetText(info ? LocalizedUtil::t(LString::STALL_MAIN_TITLE, info->id, info->title) : QString());
    desc->SetText(info ? info->notice : QString());
    const bool liked = info && stalls.FavoriteStallInfoDic.Contains(info->id);
    likeObj->setVisible(liked);
    dislikeObj->setVisible(!liked);
}

void StallMainBoard::OnDonateOnClick() {
    if (info)
        StallBuyDeskDialog::show(info->id);
}

void StallMainBoard::OnSearchOnClick() {
    StallSearchBoard::show(Client::Ins->stall->deskDic.Values());
}

void StallMainBoard::OnLickClick() {
    // The answer's flag is ignored: Refresh looks the id up in FavoriteStallInfoDic, so the two
    // like objects follow the module.
    if (info)
        Client::Ins->stall->StallCollection(info->id, {this, [this](bool) { Refresh(); }});
}

void StallMainBoard::OnMemberClick() {
    if (!info)
        return;
    // Only MEMBER gets the plain list; every other duty gets the board with mute and blacklist
    // counts.
    if (_dutyType == DutyType::MEMBER)
        StallItemMemberBoard::show(info);
    else
        StallMemberBoard::show(info);
}

void StallMainBoard::OnDeskBoardClick() {
    StallDeskOwnerManageBoard::show();
}

void StallMainBoard::OnCreateDeskClick() {
    if (info)
        StallCreateDeskDialog::show(info);
}

} // namespace UI
