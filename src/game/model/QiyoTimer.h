#pragma once

#include "game/model/TimeOption.h"

#include <functional>
#include <optional>

namespace Game {

/// The clock of one side. It runs while that side is to move and changes only when called: the server,
/// not the clock, ends a game on time. Without a time control every operation does nothing and every
/// reading is 0.
///
/// Times are in seconds, but for `StepStart`, which is the wall clock's Unix milliseconds.
class QiyoTimer {
public:
    /// Gives the time control in force whenever it is asked, so that a changed desk rule counts at once.
    using OptionSource = std::function<std::optional<TimeOption>()>;

    /// A stopped clock without a time control.
    QiyoTimer() = default;
    /// A stopped clock.
    explicit QiyoTimer(OptionSource option) : _option(std::move(option)) {}

    std::optional<TimeOption> Option() const { return _option ? _option() : std::nullopt; }

    /// Starts the clock for a move, unless it runs already.
    void TurnStart();
    /// Stops it and books the move's time, with the option's addition when `stepAdd` is set. A move
    /// that has reached its limit is booked as nothing.
    void TurnEnd(bool stepAdd);
    /// Takes the server's numbers: the used total and, when given, the start of the running move (0 for
    /// a stopped clock).
    void Set(qint64 totalTimeUsed, std::optional<qint64> stepStart = std::nullopt);
    /// Rejoins a desk: `stepUsedMillis` of the running move are gone already; 0 or less for none.
    void Restore(qint64 totalTimeUsed, qint64 stepUsedMillis);
    /// Sets `StepLimit` for the running or the next move.
    void CalcLimit();
    /// Whether the running move has reached its limit. Stops the clock when it has.
    bool CheckTimeOut();

    qint64 TotalTimeRemain() const;
    /// Whole seconds of the running move, any part of a second counting as one.
    qint64 StepTimeUsed() const;
    qint64 StepTime() const { return Opt().StepTime; }
    /// What is left of the running move, or what the next move will have.
    qint64 StepTimeRemain() const;
    /// The side's clock as the plates show it.
    qint64 TimeRemain() const;
    QString StepTimeRemainStr() const { return FormatToMinSecond(StepTimeRemain()); }
    QString TimeRemainStr() const { return FormatToMinSecond(TimeRemain()); }
    /// The side has used up its total and lives on the countdown of each move.
    bool IsCountDown() const { return StepTimeUsed() >= TotalTimeRemain(); }

    /// Minutes and seconds, each of at least two digits: 65 is "01:05", 6000 is "100:00".
    static QString FormatToMinSecond(qint64 time);

    /// Of the total, the running move not included.
    qint64 TotalTimeUsed = 0;
    /// When the running move began, in Unix milliseconds; 0 while stopped.
    qint64 StepStart = 0;
    /// The time allowed for the running or the next move.
    qint64 StepLimit = 0;

private:
    bool IsRunning() const { return StepStart > 0; }
    /// The time control, or zeros without one.
    TimeOption Opt() const { return Option().value_or(TimeOption{}); }
    qint64 StepTimeUsedMs() const;

    OptionSource _option;
    bool _isTimeout = false;
};

} // namespace Game
