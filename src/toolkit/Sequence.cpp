/*
 * Plays a queue of timed steps, asking for one more frame as long as a step is unfinished. The
 * public methods only append to the queue, and the first step runs at the next frame at the
 * earliest. The frame callback shares ownership of the queue, so the `Sequence` itself may be a
 * temporary that is gone before anything plays.
 */
#include "toolkit/Sequence.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Time.h"

#include <QPointer>
#include <QQuickItem>

#include <deque>

namespace Toolkit {

struct Sequence::Steps : std::enable_shared_from_this<Steps> {
    struct Step {
        // `apply` gets a progress below 1 while the time runs, then exactly 1 once. A step of zero
        // seconds gets only the 1.
        double seconds;
        std::function<void(double progress)> apply;
    };

    explicit Steps(Owner sequenceOwner) : owner(std::move(sequenceOwner)) {}

    void ContinueNextFrame() {
        NextFrame({owner, [self = shared_from_this()] { self->Advance(); }});
    }

    void Advance() {
        // The owner is asked again before each step, since the step before may have ended it.
        while (!waiting.empty() && owner.Alive()) {
            // The step leaves the queue only after its call returns, and appending to a deque
            // keeps this reference valid, so a step may add others.
            const Step& step = waiting.front();
            const double elapsed = Time::Now() - stepStart;
            if (elapsed < step.seconds) {
                step.apply(elapsed / step.seconds);
                ContinueNextFrame();
                return;
            }
            step.apply(1);
            // The next step starts when this one was due to end, not when the frame came. With two
            // steps of 0.2 s and a frame at 0.25 s, the second is already at 0.05 / 0.2 = 0.25, so
            // late frames do not add up.
            stepStart += step.seconds;
            waiting.pop_front();
        }
    }

    Owner owner;
    std::deque<Step> waiting;
    double stepStart = Time::Now();
};

Sequence::Sequence(Owner owner) : _steps(std::make_shared<Steps>(std::move(owner))) {
    // The chain must be filled before this frame comes, since an empty queue asks for no other.
    _steps->ContinueNextFrame();
}

Sequence& Sequence::Tween(double from, double to, double seconds, std::function<void(double)> apply,
                          QEasingCurve easing) {
    _steps->waiting.push_back({seconds, [=](double progress) {
                                   // The end value is passed as it is, so neither rounding nor a
                                   // curve that ends elsewhere can miss it.
                                   apply(progress < 1 ? std::lerp(from, to, easing.valueForProgress(progress))
                                                      : to);
                               }});
    return *this;
}

Sequence& Sequence::Fade(QQuickItem* item, double opacity, double seconds) {
    return TweenItem(item, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, seconds);
}

Sequence& Sequence::Scale(QQuickItem* item, double scale, double seconds) {
    return TweenItem(item, &QQuickItem::scale, &QQuickItem::setScale, scale, seconds);
}

Sequence& Sequence::Wait(double seconds) {
    _steps->waiting.push_back({seconds, [](double) {}});
    return *this;
}

Sequence& Sequence::Call(std::function<void()> call) {
    _steps->waiting.push_back({0, [call = std::move(call)](double) { call(); }});
    return *this;
}

Sequence& Sequence::TweenItem(QQuickItem* item, qreal (QQuickItem::*get)() const,
                              void (QQuickItem::*set)(qreal), double to, double seconds) {
    // Empty until the first call, which reads the item's value at that moment. It is shared
    // because the closure is const and all its copies need the same start.
    const auto from = std::make_shared<std::optional<double>>();
    // The pointer becomes null when the item is destroyed; the step then changes nothing but still
    // takes its time.
    return Tween(0, 1, seconds, [=, target = QPointer(item)](double progress) {
        if (!target)
            return;
        if (!*from)
            *from = std::invoke(get, target.data());
        std::invoke(set, target.data(), std::lerp(**from, to, progress));
    });
}

} // namespace Toolkit
