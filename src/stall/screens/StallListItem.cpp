/*
 * Draws one desk in the stall's list and lets the player join it or watch its game. Fill passes to
 * GetData, which takes the row from Data(), sets the lock, both seats, the watcher count and the
 * watch button, and ends with DeskState for the colour. The actions copy the desk's shared pointer
 * first, since the cell may be given another desk while the server answers.
 */
#include "stall/screens/StallListItem.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallJoinDialog.h"
#include "table/screens/WatchBoard.h"

namespace UI {

using namespace GameClient;
using Game::GameState;

static const Toolkit::QmlType<StallListItem> qmlType("StallListItemBase");

void StallListItem::Fill(const std::shared_ptr<StallDeskInfo>&) {
    GetData();
}

void StallListItem::GetData() {
    const std::shared_ptr<StallDeskInfo>& info = Data();
    // A desk may have no game. Then both seats are shown empty, the watcher count is 0 and
    // watching is off.
    const std::optional<Game::DeskInfo> game = info ? info->DeskInfo : std::nullopt;
    lockObj->setVisible(info && !info->passwd.isEmpty());
    // A seat that nobody holds is shown empty; a recycled cell keeps nobody from its last desk.
    const std::optional<Game::DeskPlayerInfo> left = game ? game->myPlayer : std::nullopt;
    const std::optional<Game::DeskPlayerInfo> right = game ? game->oppPlayer : std::nullopt;
    liftPlayerIcon->setVisible(left.has_value());
    empty_left->setVisible(!left);
    // Visibility is set in both cases, but the icon gets data only when the seat holds a player,
    // as an empty optional must not be dereferenced.
    if (left)
        liftPlayerIcon->SetData(*left);
    RightPlayerIcon->setVisible(right.has_value());
    empty_right->setVisible(!right);
    if (right)
        RightPlayerIcon->SetData(*right);
    watchNum->SetText(LocalizedUtil::t(LString::STALL_DESK_WATCHERS, game ? game->watcher : 0));
    id->SetText(info ? QString::number(info->id) : QString());
    tableName->SetText(info ? info->GetDeskName(false) : QString());
    Toolkit::SetActive(watchBtn, game && game->state == GameState::Playing);
    DeskState();
}

void StallListItem::DeskState() {
    const std::shared_ptr<StallDeskInfo>& info = Data();
    // White stands for a cell without a desk or a desk without a game.
    QColor color = Qt::white;
    if (info && info->DeskInfo) {
        switch (info->DeskInfo->state) {
        case GameState::Prepare:
            color = QColor("#20EF04");
            break;
        case GameState::Playing:
            color = QColor("#EE3F03");
            break;
        case GameState::End:
            color = QColor("#00E7FF");
            break;
        }
    }
    // The signal goes out only on a real change: refilling a playing desk yields #EE3F03 again and
    // notifies nobody.
    if (color != _deskColor) {
        _deskColor = color;
        emit deskColorChanged();
    }
}

void StallListItem::OnJoinClick() {
    if (const std::shared_ptr<StallDeskInfo> desk = Data())
        StallJoinDialog::JoinDesk(desk);
}

void StallListItem::OnWatchDesk() {
    const std::shared_ptr<StallDeskInfo> desk = Data();
    // The state is checked again at the tap, because the game may have ended since the button was
    // drawn.
    if (!desk || !desk->DeskInfo || desk->DeskInfo->state != GameState::Playing)
        return;
    desk->enterStallDeskWatch({Client::Ins->stall, [desk](bool watching) {
                                   // DeskInfo is tested once more, as it can change between
                                   // request and answer; the captured pointer keeps the desk alive
                                   // until then.
                                   if (watching && desk->DeskInfo)
                                       WatchBoard::Show(Game::GameInfo::StallGame(desk), *desk->DeskInfo);
                               }});
}

} // namespace UI
