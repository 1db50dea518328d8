/*
 * Keeps one side's clock from two stored numbers, the used total and the start of the running
 * move, and works out the readings from the wall clock when asked. TurnStart fixes the move's
 * limit, CheckTimeOut compares against it, and TurnEnd books the time.
 */
#include "game/model/QiyoTimer.h"

#include "toolkit/Log.h"
#include "toolkit/Time.h"

#include <algorithm>

namespace Game {

void QiyoTimer::TurnStart() {
    if (!Option() || IsRunning())
        return;
    _isTimeout = false;
    CalcLimit();
    StepStart = Toolkit::Time::UnixMillis();
}

void QiyoTimer::TurnEnd(bool stepAdd) {
    // Has to come first: a move at its limit gets `StepStart` zeroed here, so the next check
    // returns before anything is booked.
    CheckTimeOut();
    if (!Option() || !IsRunning())
        return;

    const qint64 used = StepTimeUsed();
    const qint64 remain = TotalTimeRemain();
    // A move on the countdown takes nothing more from the total.
    if (remain > 0)
        TotalTimeUsed = used < remain ? TotalTimeUsed + used : Opt().TotalTime;
    if (stepAdd)
        TotalTimeUsed += Opt().StepAdd;
    StepStart = 0;
}

void QiyoTimer::Set(qint64 totalTimeUsed, std::optional<qint64> stepStart) {
    _isTimeout = false;
    TotalTimeUsed = totalTimeUsed;
    // Without a given start, a running move runs on and just its limit is renewed.
    if (stepStart)
        StepStart = *stepStart;
    CalcLimit();
}

void QiyoTimer::Restore(qint64 totalTimeUsed, qint64 stepUsedMillis) {
    Set(totalTimeUsed, stepUsedMillis > 0 ? Toolkit::Time::UnixMillis() - stepUsedMillis : 0);
}

void QiyoTimer::CalcLimit() {
    const TimeOption option = Opt();
    // With a step of 60 and a countdown of 30, a rest of 0 gives 30, 40 gives 70, and 100 gives
    // 60.
    const qint64 remain = TotalTimeRemain();
    // A move may always use the rest of the total and one countdown, but no more than a step.
    if (remain <= 0)
        StepLimit = option.CountDown;
    else if (remain < option.StepTime)
        StepLimit = remain + option.CountDown;
    else
        StepLimit = option.StepTime;
}

bool QiyoTimer::CheckTimeOut() {
    if (_isTimeout)
        return true;
    if (!Option() || !IsRunning() || StepTimeUsed() < StepLimit)
        return false;
    Toolkit::Log::Info("超时");
    StepStart = 0;
    _isTimeout = true;
    return true;
}

qint64 QiyoTimer::TotalTimeRemain() const {
    return std::max<qint64>(0, Opt().TotalTime - TotalTimeUsed);
}

qint64 QiyoTimer::StepTimeUsedMs() const {
    return IsRunning() ? Toolkit::Time::UnixMillis() - StepStart : 0;
}

qint64 QiyoTimer::StepTimeUsed() const {
    const qint64 ms = StepTimeUsedMs();
    return ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
}

qint64 QiyoTimer::StepTimeRemain() const {
    if (_isTimeout)
        return 0;
    const qint64 remain = TotalTimeRemain();
    if (!IsRunning())
        return remain <= 0 ? Opt().CountDown : std::min(remain, StepTime());
    const qint64 used = StepTimeUsed();
    const qint64 allowance = std::min(remain, StepTime());
    // With 40 left, a step of 60 and a limit of 70, 10 seconds used show 30, and 50 used show 20
    // of the countdown.
    return used < allowance ? allowance - used : std::max<qint64>(StepLimit - used, 0);
}

qint64 QiyoTimer::TimeRemain() const {
    const qint64 remain = TotalTimeRemain();
    if (!IsRunning()) {
        if (remain > 0)
            return remain;
        return _isTimeout ? 0 : Opt().CountDown;
    }
    const qint64 used = StepTimeUsed();
    return used < remain ? remain - used : std::max<qint64>(0, StepLimit - used);
}

QString QiyoTimer::FormatToMinSecond(qint64 time) {
    return QString("%1:%2").arg(time / 60, 2, 10, QChar('0')).arg(time % 60, 2, 10, QChar('0'));
}

} // namespace Game
