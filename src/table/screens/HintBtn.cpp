/*
 * Turns a confirmed hint into a move of the selected piece to the square under the hint. The click
 * counts only during play and with a piece selected.
 */
#include "table/screens/HintBtn.h"

#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/focus/FocusFinger.h"
#include "game/screens/Qiyo.h"

namespace UI {

using Game::Qiyo;

static const Toolkit::QmlType<HintBtn> qmlType("HintBtn");

void HintBtn::OnPointerClick() {
    if (!Qiyo::Ins || Qiyo::Ins->State != Game::GameState::Playing)
        return;
    Qiyo& chess = *Qiyo::Ins;
    Game::QiyoPiece* selected = chess.NowPlayer().CurSelected;
    if (!selected)
        return;
    // An online game needs a login for a move; without one the player gets a tip and the selection
    // stays.
    if (Qiyo::GameInfo->Mode == Game::GameMode::OnlinePvp && !GameClient::Client::Ins->Network->IsLogin()) {
        CommonTip::Show(LocalizedUtil::t(LString::QIYO_ON_BOARD_CLICK));
        return;
    }
    // The finger rests until the controller has taken the move.
    if (FocusFinger::Ins)
        FocusFinger::Ins->setVisible(false);
    // The target square is worked out from the hint's own focus position, so the hint must stand
    // over its square.
    const QPointF at = GetFocusPos(true);
    chess.AddMove(selected->sq, chess.Board->WorldPosToSq(float(at.x()), float(at.y())), false);
}

} // namespace UI
