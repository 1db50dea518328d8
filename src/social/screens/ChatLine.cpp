/*
 * Fills one chat row: the time line, which just some rows carry, and the message itself.
 */
#include "social/screens/ChatLine.h"

namespace UI {

static const Toolkit::QmlType<ChatLine> qmlType("ChatLineBase");

void ChatLine::Fill(const JObject& row) {
    Toolkit::ShowIfAny(timeLabel, row[StampKey].OptString());
    message->SetData(row);
}

} // namespace UI
