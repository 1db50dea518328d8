#pragma once

#include "rewards/model/ActivityInfo.h"
#include "toolkit/widgets/Clickable.h"
#include "toolkit/widgets/Image.h"

namespace UI {

class Notice;

/// One page of the carousel: the activity's picture. A tap performs the activity; a drag moves the pages.
class ActivityItem : public Toolkit::Node, public Toolkit::IPointerClickHandler {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* bg MEMBER bg REQUIRED)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY shownChanged)
    /// The server's, shown as plain text until the picture comes.
    Q_PROPERTY(QString title READ Title NOTIFY shownChanged)

public:
    ActivityItem();

    void SetData(GameClient::ActivityInfo* activity);
    /// What a tap does: open the activity's screen, or show its notice.
    void GoToMenu();
    void OnPointerClick() override;

    bool HasPicture() const { return _hasPicture; }
    QString Title() const { return activity ? activity->Title.value_or("") : QString(); }

    GameClient::ActivityInfo* activity = nullptr;
    Notice* notice = nullptr;
    Toolkit::Image* bg = nullptr;
    QString className;

signals:
    void shownChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void EndDrag();

    double _pressX = 0;
    double _lastX = 0;
    bool _dragging = false;
    bool _hasPicture = false;
};

} // namespace UI
