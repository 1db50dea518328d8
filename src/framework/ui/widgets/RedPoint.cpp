/*
 * Shows or hides the badge by the count's sign; a hidden badge keeps its last number.
 */
#include "framework/ui/widgets/RedPoint.h"

namespace UI {

static const Toolkit::QmlType<RedPoint> qmlType("RedPointBase");

void RedPoint::SetText(int count) {
    setVisible(count >= 0);
    if (count >= 0)
        countText->SetText(QString::number(count));
}

} // namespace UI
