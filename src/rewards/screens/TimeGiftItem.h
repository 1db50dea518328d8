#pragma once

#include "rewards/model/TimeBoxModule.h"
#include "toolkit/Lifetime.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One gift of the gift page: its hours, and the button that fits the hour: wait, take, or after its
/// hours take it with a video.
class TimeGiftItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(QQuickItem* getBtn MEMBER getBtn REQUIRED)
    Q_PROPERTY(QQuickItem* waitBtn MEMBER waitBtn REQUIRED)
    Q_PROPERTY(QQuickItem* adBtn MEMBER adBtn REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprRewarded MEMBER sprRewarded REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(Toolkit::Sprite sprIconOpen MEMBER sprIconOpen REQUIRED)
    Q_PROPERTY(Toolkit::Sprite sprIconClose MEMBER sprIconClose REQUIRED)
    Q_PROPERTY(QQuickItem* objLight MEMBER objLight REQUIRED)
    Q_PROPERTY(Toolkit::Label* labWaitTip MEMBER labWaitTip REQUIRED)

public:
    /// Shows the gift; without one, until the server has told of today's gifts, the slot waits.
    void Init(GameClient::TimeBoxType type);

    Q_INVOKABLE void OnGetClick();
    Q_INVOKABLE void OnMissClick();

    GameClient::TimeBoxTimeState TimeState = GameClient::TimeBoxTimeState::Before;

private:
    /// The record is looked up each time: a query replaces it.
    GameClient::TimeBoxItemInfo* info() const;
    void SetData();
    void Taken(bool taken);

    Toolkit::Label* timeLabel = nullptr;
    QQuickItem* getBtn = nullptr;
    QQuickItem* waitBtn = nullptr;
    QQuickItem* adBtn = nullptr;
    Toolkit::Image* sprRewarded = nullptr;
    Toolkit::Image* sprIcon = nullptr;
    Toolkit::Sprite sprIconOpen;
    Toolkit::Sprite sprIconClose;
    QQuickItem* objLight = nullptr;
    Toolkit::Label* labWaitTip = nullptr;
    GameClient::TimeBoxType _type = GameClient::TimeBoxType::Middle;
    /// The hour of the last redraw, so that the slot changes when its window opens or closes.
    int _hour = -1;
    Toolkit::Lifetime _clock{this};
};

} // namespace UI
