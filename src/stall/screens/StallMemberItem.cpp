/*
 * Draws one member's row and carries out what its buttons ask. Fill closes the setup panel and
 * lets GetInfo work out badges, state text and buttons from the member's duty and state. The setup
 * handlers send the opposite of the present setting, and each answer ends in AfterChange, which
 * closes the panel and redraws whichever member boards exist.
 */
#include "stall/screens/StallMemberItem.h"

#include "client/core/TimeUtil.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallItemMemberBoard.h"
#include "stall/screens/StallJoinDialog.h"
#include "stall/screens/StallMemberBoard.h"

namespace UI {

using namespace GameClient;

// Templates must use this name, which differs from the class name.
static const Toolkit::QmlType<StallMemberItem> qmlType("StallMemberItemBase");

namespace {

// Without a Me the player is treated as a plain member, which hides the setup controls.
DutyType MyDuty() {
    const StallModule& stalls = *Client::Ins->stall;
    return stalls.Me ? stalls.Me->duty : DutyType::MEMBER;
}

} // namespace

void StallMemberItem::Fill(const std::shared_ptr<StallMemberInfo>& row) {
    if (row)
        playerIcon->SetData(row->Info);
    // An open panel belongs to the member shown before, so a new row starts with it closed.
    isOpenSetup = false;
    setupObj->setVisible(false);
    GetInfo();
}

void StallMemberItem::GetInfo() {
    const std::shared_ptr<StallMemberInfo>& info = Data();
    if (!info)
        return;
    ownerBadge->setVisible(info->duty == DutyType::MASTEER);
    managerBadge->setVisible(info->duty == DutyType::MANAGER);
    QString state;
    // Stays false for FREE, LEAVE and OTHER. The button is then hidden, so its caption may keep an
    // older text.
    bool button = false;
    switch (info->state) {
    case StateType::FREE:
        state = LocalizedUtil::t(LString::STALL_STATE_FREE);
        break;
    case StateType::WATCH:
        state = LocalizedUtil::t(LString::STALL_STATE_WATCH);
        stateBtnText->SetText(LocalizedUtil::t(LString::STALL_WATCH_BUTTON));
        button = true;
        break;
    case StateType::PREPARE:
        state = LocalizedUtil::t(LString::STALL_STATE_PREPARE, info->deskID);
        stateBtnText->SetText(LocalizedUtil::t(LString::STALL_SIT));
        button = true;
        break;
    case StateType::PLAYING:
        state = LocalizedUtil::t(LString::STALL_STATE_PLAYING, info->deskID);
        stateBtnText->SetText(LocalizedUtil::t(LString::STALL_WATCH_BUTTON));
        button = true;
        break;
    case StateType::LEAVE:
        // An absent member shows a time made from offlineTime in place of a state name.
        state = TimeUtil::TimeSpan(info->offlineTime);
        break;
    case StateType::OTHER:
        break;
    }
    stateText->SetText(state);
    // Only a waiting member's desk can be joined from his row.
    joinBtn->setVisible(button);
    // For WATCH and PLAYING the button is visible but disabled. A member waiting at desk 12 gives
    // an enabled one that leads to desk 12.
    joinBtn->setEnabled(info->state == StateType::PREPARE);
    const StallModule& stalls = *Client::Ins->stall;
    // Nobody gets the setup button on his own row.
    const bool own = stalls.Me && stalls.Me->id == info->id;
    setUpBtn->setVisible(!own && MyDuty() != DutyType::MEMBER);
}

void StallMemberItem::OnJoinClick() {
    const std::shared_ptr<StallMemberInfo>& info = Data();
    // The state is checked again at the click, since it may have changed after the row was drawn.
    // A desk no longer in deskDic is passed over in silence.
    if (!info || info->state != StateType::PREPARE)
        return;
    if (const std::shared_ptr<StallDeskInfo> desk = Client::Ins->stall->deskDic.Find(info->deskID))
        StallJoinDialog::JoinDesk(desk);
}

void StallMemberItem::OnSetupClick() {
    const std::shared_ptr<StallMemberInfo>& info = Data();
    if (!info)
        return;
    isOpenSetup = !isOpenSetup;
    setupObj->setVisible(isOpenSetup);
    // Only the owner may appoint managers; a manager opens the same panel without this button.
    managerBtn->setVisible(MyDuty() == DutyType::MASTEER);
    const AccountStateType account = info->accountState;
    noSpeak->setVisible(account == AccountStateType::FORBIDSPEAK);
    speak->setVisible(account != AccountStateType::FORBIDSPEAK);
    managerText->SetText(LocalizedUtil::t(info->duty == DutyType::MANAGER ? LString::STALL_MANAGER_OFF
                                                                          : LString::STALL_MANAGER_ON));
    noSpeakText->SetText(
        LocalizedUtil::t(IsMuted(account) ? LString::STALL_MUTE_OFF : LString::STALL_MUTE_ON));
    blacklistText->SetText(
        LocalizedUtil::t(IsBlacklisted(account) ? LString::STALL_BLACK_OFF : LString::STALL_BLACK_ON));
}

void StallMemberItem::AfterChange() {
    isOpenSetup = false;
    setupObj->setVisible(false);
    // Either board may be absent, so each pointer is tested on its own.
    if (StallMemberBoard::ins)
        StallMemberBoard::ins->Refresh();
    if (StallItemMemberBoard::ins)
        StallItemMemberBoard::ins->Refresh();
}

// The answer is the module's to apply; the panel closes with whatever came, if the cell still shows the
// member.
void StallMemberItem::OnManagerClick() {
    // The argument is the wanted setting: a plain member gives true and is appointed, a manager
    // gives false and loses the post. The copied pointer keeps the member alive during the call,
    // even if the cell is filled anew.
    if (const std::shared_ptr<StallMemberInfo> info = Data())
        info->SetStallMemberAuthor(info->duty != DutyType::MANAGER, {this, [this](bool) { AfterChange(); }});
}

void StallMemberItem::OnNoSpeakClick() {
    if (const std::shared_ptr<StallMemberInfo> info = Data())
        info->SetStallMemberForbid(!IsMuted(info->accountState), {this, [this](bool) { AfterChange(); }});
}

void StallMemberItem::OnBlacklistClick() {
    if (const std::shared_ptr<StallMemberInfo> info = Data())
        info->SetStallMemberBlack(!IsBlacklisted(info->accountState),
                                  {this, [this](bool) { AfterChange(); }});
}

} // namespace UI
