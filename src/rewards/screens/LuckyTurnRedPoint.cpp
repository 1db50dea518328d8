#include "rewards/screens/LuckyTurnRedPoint.h"

#include "client/core/Client.h"
#include "rewards/model/LuckyTurnModule.h"
#include "toolkit/Node.h"

namespace UI {

static const Toolkit::QmlType<LuckyTurnRedPoint> qmlType("LuckyTurnRedPoint");

// The listener ends when the item is next hidden, so showing it again leaves one.
void LuckyTurnRedPoint::OnEnable() {
    GameClient::Client::Ins->LuckyTurn->NotifyMark.OnChange.Add(
        {WhileEnabled(), [this](bool lit) { IsRedPoint(lit); }});
}

void LuckyTurnRedPoint::IsRedPoint(bool _isShow) {
    if (goRedPoint)
        Toolkit::SetActive(goRedPoint, _isShow);
}

} // namespace UI
