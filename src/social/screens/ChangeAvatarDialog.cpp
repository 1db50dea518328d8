/*
 * Offers the built-in avatars in a grid, marks one and sends the choice to the server. The first
 * showing builds the cells; after that a press only moves the mark, and confirming sends the
 * marked cell's number. The player's own record changes only once the server has agreed.
 */
#include "social/screens/ChangeAvatarDialog.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/ui/media/AvatarManager.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Template.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ChangeAvatarDialog> qmlType("ChangeAvatarDialog");

void ChangeAvatarDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ChangeAvatarDialog"});
}

void ChangeAvatarDialog::OnUIShow() {
    // The grid is made once for each dialog, and keeps its choice when it is shown again.
    if (_cells.empty())
        Build();
    ModMenu::Ins->ShowBanner();
}

void ChangeAvatarDialog::Build() {
    currentID = Client::Ins->Player->Me.Avatar.OptInt(0);
    // The range is a first number and a count, so a first of 1 and a count of 3 would give 1, 2
    // and 3.
    const auto [first, count] = Defines::AvatarRange;
    for (int id = first; id < first + count; ++id) {
        auto* cell = qobject_cast<Avatar*>(Toolkit::Template::Instantiate(*avatarTemplate, content));
        if (!cell)
            throw std::logic_error("An avatar's template is no Avatar");
        cell->avatarId = id;
        // The number was written straight to the field, so the change has to be announced by hand.
        emit cell->avatarIdChanged();
        AvatarManager::SetAvatarForImage(cell->image, id);
        cell->iCheck->setVisible(false);
        _cells.push_back(cell);
        // When no cell matches, none is marked, and confirming does nothing until one is pressed.
        if (id == currentID)
            Select(cell);
    }
}

void ChangeAvatarDialog::Select(Avatar* cell) {
    if (cell == currentSelect)
        return;
    if (currentSelect)
        currentSelect->iCheck->setVisible(false);
    currentSelect = cell;
    cell->iCheck->setVisible(true);
}

void ChangeAvatarDialog::OnAvatarClick(const QString& id) {
    // The numbers are compared as text, so a string that matches no cell leaves the mark where it
    // was.
    for (Avatar* cell : _cells)
        if (QString::number(cell->avatarId) == id)
            Select(cell);
}

void ChangeAvatarDialog::OnConfirmClick() {
    if (!currentSelect)
        return;
    const int chosen = currentSelect->avatarId;
    // The module owns the answer: the avatar is the player's, whether the dialog waits or not.
    PlayerModule* players = Client::Ins->Player;
    // The answer may come after the dialog is destroyed, so `this` may be used only behind the
    // check of `alive`.
    Client::Ins->Network->Req("User.ChangeAvatar", {{"avatar", chosen}},
                              {players, [this, players, chosen, alive = QPointer(this)](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   // Set before the announcement, so that whoever hears it reads
                                   // the new avatar.
                                   players->Me.Avatar = chosen;
                                   players->SaveMyInfo();
                                   StatEvent::改头像.Trigger();
                                   if (alive)
                                       Close();
                               }});
}

} // namespace UI
