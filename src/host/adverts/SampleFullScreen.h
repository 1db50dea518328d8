#pragma once

#include "toolkit/Callback.h"
#include "toolkit/widgets/Label.h"

namespace Host {

/// A sample advert that takes the whole screen. One that runs for some `seconds` is a video: it ends by
/// itself, and does not count as watched when it is closed before that.
class SampleFullScreen : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(int seconds MEMBER _secondsLeft)
    Q_PROPERTY(Toolkit::Label* countdown MEMBER _countdown)

public:
    void Play(Toolkit::Callback<bool> onEnd);
    Q_INVOKABLE void Close();

private:
    void ShowTimeLeft();

    int _secondsLeft = 0;
    Toolkit::Label* _countdown = nullptr;
    Toolkit::Callback<bool> _onEnd;
};

} // namespace Host
