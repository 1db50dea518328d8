#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "framework/ui/widgets/RedPoint.h"
#include "social/screens/PlayerIconItem.h"

namespace UI {

/// A conversation of the list: with whom, the last message and how long ago it came, and the unread
/// count. A press opens it; in edit mode a button closes it.
class ChatListItem : public CellOf<JObject> {
    Q_OBJECT
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* msgLabel MEMBER msgLabel REQUIRED)
    Q_PROPERTY(QQuickItem* removeBtn MEMBER removeBtn REQUIRED)
    Q_PROPERTY(UI::RedPoint* redPoint MEMBER redPoint REQUIRED)

public:
    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnRemoveClick();

private:
    void Fill(const JObject& conversation) override;

    PlayerIconItem* player = nullptr;
    Toolkit::Label* timeLabel = nullptr;
    Toolkit::Label* msgLabel = nullptr;
    QQuickItem* removeBtn = nullptr;
    RedPoint* redPoint = nullptr;
};

} // namespace UI
