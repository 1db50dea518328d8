#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "table/screens/WatchMsgItem.h"

namespace UI {

/// A message of a private conversation, after the time at which it came when that is worth telling.
class ChatLine : public CellOf<JObject> {
    Q_OBJECT
    Q_PROPERTY(UI::WatchMsgItem* message MEMBER message REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)

public:
    /// The member of a row that holds its time line, which only some rows have.
    static inline const QString StampKey = "stamp";

private:
    void Fill(const JObject& row) override;

    WatchMsgItem* message = nullptr;
    Toolkit::Label* timeLabel = nullptr;
};

} // namespace UI
