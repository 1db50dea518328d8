#include "stall/screens/StallJoinDialog.h"

#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "online/model/StallModule.h"
#include "stall/screens/GuildSelectBoard.h"
#include "table/screens/GameBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallJoinDialog> qmlType("StallJoinDialog");

void StallJoinDialog::JoinDesk(const std::shared_ptr<StallDeskInfo>& desk) {
    if (!desk->passwd.isEmpty()) {
        show(4, desk->id);
        return;
    }
    // The cell that asked may show another desk by the time the answer comes: the module sees it through.
    desk->JoinDesk(std::nullopt, {Client::Ins->stall, [desk](bool joined) {
                                      // The answer carries the desk's game with this player seated; without
                                      // one there is no table.
                                      if (joined && desk->DeskInfo)
                                          GameBoard::Show(Game::GameInfo::StallGame(desk), desk->DeskInfo,
                                                          std::nullopt);
                                  }});
}

void StallJoinDialog::show(int IsJion, int id) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallJoinDialog"}, Lumo::Args<StallJoinDialog>(IsJion, id));
}

void StallJoinDialog::OnUIShowArgs(int kind, int deskID) {
    isJion = kind;
    id = deskID;
    joinObj->setVisible(kind == 1);
    establishObj->setVisible(kind == 2);
    passwdObj->setVisible(kind == 4);
    titleText->SetText(LocalizedUtil::t(kind == 1   ? LString::STALL_JOIN
                                        : kind == 2 ? LString::STALL_CREATE
                                                    : LString::STALL_PASSWORD_TITLE));
    createMoney->SetText(LocalizedUtil::t(LString::STALL_CREATE_COST, Client::Ins->data->StallCreateCoin));
}

void StallJoinDialog::Joined(bool done) {
    if (!done)
        return;
    if (GuildSelectBoard::ins)
        GuildSelectBoard::ins->Refresh();
    Close();
}

void StallJoinDialog::OnJoinClick() {
    Client::Ins->stall->JoinMyStall(inputNumber->Text().trimmed(),
                                    {this, [this](bool done) { Joined(done); }});
}

void StallJoinDialog::OnCreateClick() {
    Client::Ins->stall->CreateMyStall(inputName->Text().trimmed(),
                                      {this, [this](bool done) { Joined(done); }});
}

void StallJoinDialog::InputPasswd() {
    const std::shared_ptr<StallDeskInfo> desk = Client::Ins->stall->deskDic.Find(id);
    // The desk may have gone from the stall since the row was tapped.
    if (!desk) {
        Close();
        return;
    }
    desk->JoinDesk(inputPasswd->Text(),
                   {this, [this, desk](bool joined) {
                        if (!joined) {
                            CommonDialog::Alert(LocalizedUtil::t(LString::STALL_PASSWORD_WRONG));
                            return;
                        }
                        // Leaving the table goes back to the stall, not to the password.
                        Close();
                        if (desk->DeskInfo)
                            GameBoard::Show(Game::GameInfo::StallGame(desk), desk->DeskInfo, std::nullopt);
                    }});
}

} // namespace UI
