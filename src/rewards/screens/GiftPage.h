#pragma once

#include "rewards/screens/BaseActivityPage.h"
#include "rewards/screens/TimeGiftItem.h"

#include <QQmlListProperty>

namespace UI {

/// The midday and the evening gift, as a page of the activities screen.
class GiftPage : public GameClient::BaseActivityPage {
    Q_OBJECT
    /// The midday slot, then the evening one.
    Q_PROPERTY(QQmlListProperty<UI::TimeGiftItem> times READ TimeList REQUIRED)

public:
    void RefreshUI() override;

private:
    QQmlListProperty<TimeGiftItem> TimeList() { return {this, &times}; }
    void OnEnable() override;

    QList<TimeGiftItem*> times;
};

} // namespace UI
