/*
 * Sets the slider's fill on enabling, so that no old level shows until the timer fires, and
 * refreshes it while enabled.
 */
#include "framework/ui/widgets/BatteryIcon.h"

#include "toolkit/Device.h"
#include "toolkit/FrameLoop.h"

static const Toolkit::QmlType<BatteryIcon> qmlType("BatteryIconBase");

void BatteryIcon::OnEnable() {
    constexpr double interval = 30;
    ShowLevel();
    Toolkit::Repeat(interval, interval, {WhileEnabled(), [this] { ShowLevel(); }});
}

void BatteryIcon::ShowLevel() {
    slider->SetFillAmount(Toolkit::Device::BatteryLevel());
}
