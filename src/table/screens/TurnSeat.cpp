/*
 * Polls the game every frame and sets the far seat's visibility, name and turn mark from it,
 * telling QML when the side changes.
 */
#include "table/screens/TurnSeat.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/screens/Qiyo.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using Game::Qiyo;

static const Toolkit::QmlType<TurnSeat> qmlType("TurnSeat");

void TurnSeat::Awake() {
    Update();
    Toolkit::EveryFrame({this, [this] { Update(); }});
}

void TurnSeat::Update() {
    const bool twoHere = Qiyo::GameInfo && Qiyo::GameInfo->Mode == Game::GameMode::LocalPvp;
    Item()->setVisible(twoHere && !(plate && plate->isVisible()));
    // The far side is the one that is not MySide: 0 gives 1, 1 gives 0. Without a game it is 1.
    const int side = Qiyo::GameInfo ? 1 - Qiyo::GameInfo->MySide : 1;
    if (std::exchange(_side, side) != side)
        emit sideChanged();
    const QString name = LocalizedUtil::t(side == 0 ? LString::GAME_OVER_ITEM_GET_SIDE_NAME
                                                    : LString::GAME_OVER_ITEM_GET_SIDE_NAME_1);
    // Written only when it differs, since this runs every frame.
    if (sideName->Text() != name)
        sideName->SetText(name);
    turnMark->setVisible(Item()->isVisible() && Qiyo::Ins && Qiyo::Ins->State == Game::GameState::Playing &&
                         Qiyo::Ins->NowSide() == side);
}

} // namespace UI
