/*
 * Runs a sample advert's countdown, closes it and tells the caller whether it was watched to its
 * end.
 */
#include "host/adverts/SampleFullScreen.h"

#include "framework/text/LString.h"
#include "toolkit/FrameLoop.h"

namespace Host {

using namespace Toolkit;

static const QmlType<SampleFullScreen> qmlType("SampleFullScreen");

void SampleFullScreen::Play(Callback<bool> onEnd) {
    _onEnd = std::move(onEnd);
    if (_secondsLeft == 0)
        return;

    const auto tick = [this] {
        if (--_secondsLeft == 0)
            Close();
        else
            ShowTimeLeft();
    };
    ShowTimeLeft();
    Repeat(1, 1, {this, tick});
}

void SampleFullScreen::ShowTimeLeft() {
    ShowIfAny(_countdown, LocalizedUtil::t(LString::SAMPLE_AD_COUNTDOWN, _secondsLeft));
}

// With 5 seconds, closing at the fifth tick answers true and closing earlier answers false. An
// advert that began with 0 answers true whenever it is closed.
void SampleFullScreen::Close() {
    Destroy(this);
    _onEnd(_secondsLeft == 0);
}

} // namespace Host
