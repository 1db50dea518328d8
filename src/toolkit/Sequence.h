#pragma once

#include "toolkit/Lifetime.h"

#include <QEasingCurve>

#include <functional>

class QQuickItem;

namespace Toolkit {

/// Tweens, waits and calls, one after another. It starts by itself and stops, where it is, when its
/// owner ends or a step throws:
///
///     _fade.End();
///     Sequence(_fade).Fade(panel, 1, 0.2).Wait(1.2).Fade(panel, 0, 0.6).Call([this] { Hide(); });
class Sequence {
public:
    static constexpr QEasingCurve::Type DefaultEasing = QEasingCurve::OutQuad;

    explicit Sequence(Owner owner);

    /// Calls `apply` each frame with a value on the way from `from` to `to`, the last time with `to`.
    Sequence& Tween(double from, double to, double seconds, std::function<void(double)> apply,
                    QEasingCurve easing = DefaultEasing);
    /// These two start from whatever value the item has when their turn comes.
    Sequence& Fade(QQuickItem* item, double opacity, double seconds);
    Sequence& Scale(QQuickItem* item, double scale, double seconds);
    Sequence& Wait(double seconds);
    Sequence& Call(std::function<void()> call);

private:
    struct Steps;

    Sequence& TweenItem(QQuickItem* item, qreal (QQuickItem::*get)() const, void (QQuickItem::*set)(qreal),
                        double to, double seconds);

    std::shared_ptr<Steps> _steps;
};

} // namespace Toolkit
