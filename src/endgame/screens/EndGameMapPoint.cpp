/*
 * Ties a point on the map to its level: `SetLevel` comes first, then `RefreshByCurIndex` compares
 * the level's number with the current one to choose the flag and enable the button, whose state
 * `TellLocked` reads.
 */
#include "endgame/screens/EndGameMapPoint.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AvatarManager.h"
#include "game/model/GameInfo.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<EndGameMapPoint> qmlType("EndGameMapPoint");
static const Toolkit::QmlType<EndGameMapPoint_BVQM> qmlTypeBvqm("EndGameMapPoint_BVQM");

void EndGameMapPoint::Click() {
    if (level)
        GameBoard::Show(Game::GameInfo::LocalEndGame(level, false), std::nullopt, std::nullopt);
}

void EndGameMapPoint::TellLocked() {
    if (level && !button->isEnabled())
        CommonTip::Show(LocalizedUtil::t(LString::END_GAME_LEVEL_LOCKED));
}

void EndGameMapPoint::SetLevel(std::shared_ptr<Game::EndGameLevel> level) {
    // The parameter hides the member and is empty after the move, so the name below has to be read
    // through `this->level`.
    this->level = std::move(level);
    descLabel->SetText(this->level ? this->level->DisplayName() : QString());
}

void EndGameMapPoint::RefreshByCurIndex(int curIndex) {
    const int index = level ? level->Index : 0;
    flagSp->setVisible(index <= curIndex);
    // With level 4 current, levels 1 to 3 show `flag2`, level 4 shows `flag1`, and level 5 has no
    // flag and a disabled button.
    flagSp->SetSprite(index == curIndex ? flag1 : flag2);
    button->setEnabled(index <= curIndex);
}

void EndGameMapPoint_BVQM::RefreshByCurIndex(int curIndex) {
    const int index = level ? level->Index : 0;
    flagSp->setVisible(true);
    // Here `flag1` also marks the levels still ahead; only the button's state and the avatar set
    // the current one apart from them.
    flagSp->SetSprite(index < curIndex ? flag2 : flag1);
    button->setEnabled(index <= curIndex);
    Avater->setVisible(index == curIndex);
    if (index == curIndex)
        AvatarManager::SetAvatarForImage(Avater, Client::Ins->Player->Me.Avatar);
}

} // namespace UI
