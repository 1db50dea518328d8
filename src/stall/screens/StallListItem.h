#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "social/screens/PlayerIconItem.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/Label.h"

#include <memory>

namespace UI {

/// A desk of the stall: its number and description, its players or empty seats, the lock, the watchers,
/// and a colour for the state of its game. Sitting down and watching start here.
class StallListItem : public CellOf<std::shared_ptr<GameClient::StallDeskInfo>> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* watchNum MEMBER watchNum REQUIRED)
    Q_PROPERTY(Toolkit::Label* idText MEMBER id REQUIRED)
    Q_PROPERTY(Toolkit::Label* tableName MEMBER tableName REQUIRED)
    Q_PROPERTY(UI::PlayerIconItem* liftPlayerIcon MEMBER liftPlayerIcon REQUIRED)
    Q_PROPERTY(UI::PlayerIconItem* rightPlayerIcon MEMBER RightPlayerIcon REQUIRED)
    Q_PROPERTY(QQuickItem* emptyLeft MEMBER empty_left REQUIRED)
    Q_PROPERTY(QQuickItem* emptyRight MEMBER empty_right REQUIRED)
    Q_PROPERTY(QQuickItem* lockObj MEMBER lockObj REQUIRED)
    Q_PROPERTY(QColor deskColor READ DeskColor NOTIFY deskColorChanged)
    Q_PROPERTY(QQuickItem* watchBtn MEMBER watchBtn)

public:
    Q_INVOKABLE void OnJoinClick();
    Q_INVOKABLE void OnWatchDesk();

    QColor DeskColor() const { return _deskColor; }

signals:
    void deskColorChanged();

private:
    void Fill(const std::shared_ptr<GameClient::StallDeskInfo>& row) override;
    void GetData();
    void DeskState();

    Toolkit::Label* watchNum = nullptr;
    Toolkit::Label* id = nullptr;
    Toolkit::Label* tableName = nullptr;
    PlayerIconItem* liftPlayerIcon = nullptr;
    PlayerIconItem* RightPlayerIcon = nullptr;
    QQuickItem* empty_left = nullptr;
    QQuickItem* empty_right = nullptr;
    QQuickItem* lockObj = nullptr;
    QQuickItem* watchBtn = nullptr;
    QColor _deskColor = Qt::white;
};

} // namespace UI
