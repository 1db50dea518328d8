/*
 * Writes the local time into the label it is attached to, at once on enabling and then repeatedly.
 */
#include "framework/ui/widgets/TimeLabel.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

static const Toolkit::QmlType<TimeLabel> qmlType("TimeLabel");

void TimeLabel::OnEnable() {
    timeLabel = qobject_cast<Toolkit::Label*>(Item());
    if (!timeLabel) {
        // Returns before the repeat is set up, so ShowTime does not run without a label.
        Item()->setVisible(false);
        Toolkit::Log::Error("TimeLabel组件必须挂在在Text上");
        return;
    }
    ShowTime();
    Toolkit::Repeat(1, 1, {WhileEnabled(), [this] { ShowTime(); }});
}

void TimeLabel::ShowTime() {
    timeLabel->SetText(Toolkit::Time::LocalNow().toString("HH:mm"));
}
