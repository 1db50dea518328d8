/*
 * Plays a hand's entrance and keeps a light running, starting both whenever the component is
 * enabled. The entrance is a single sequence that ends in Burst, while RunLight is called every
 * frame and switches between running and resting. Both are tied to WhileEnabled().
 */
#include "online/screens/RankingAnimation.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Node.h"
#include "toolkit/QmlType.h"
#include "toolkit/Sequence.h"
#include "toolkit/Template.h"

#include <QQuickItem>

using namespace Toolkit;

static const QmlType<RankingAnimation> qmlType("RankingAnimation");

namespace {

/// Where the hand starts, from its place of rest: off to the lower left.
constexpr QPointF Entry{-500, 500};
constexpr double MoveSeconds = 0.5;
constexpr double FadeSeconds = 0.25;

} // namespace

void RankingAnimation::OnEnable() {
    BringInHand();
    EveryFrame({WhileEnabled(), [this] { RunLight(); }});
}

void RankingAnimation::BringInHand() {
    // The resting place is read only once. On a later enable the hand may have been stopped
    // halfway, and its position then would become a wrong target.
    if (!_rest)
        _rest = hand->position();
    const QPointF rest = *_rest;
    hand->setOpacity(0);
    hand->setPosition(rest + Entry);
    const QEasingCurve bounce(QEasingCurve::InBounce);
    Sequence(WhileEnabled())
        .Tween(
            0, 1, MoveSeconds,
            [this, rest, bounce](double t) {
                hand->setPosition(rest + Entry * (1 - bounce.valueForProgress(t)));
                // Opacity follows plain time, not the bounce: it is 2t here, so the hand is opaque
                // at t = 0.5, and min holds it at 1 from there on.
                hand->setOpacity(std::min(1.0, t * MoveSeconds / FadeSeconds));
            },
            QEasingCurve::Linear)
        .Call([this] { Burst(); });
}

void RankingAnimation::Burst() {
    // The QPointer clears itself when the burst is destroyed, so a new one can start then, but
    // never a second beside a living one.
    if (!system || particle)
        return;
    particle = Template::Instantiate(*system, hand->parentItem());
    particle->setPosition(hand->position() + QPointF(hand->width() / 2 - particle->width() / 2,
                                                     hand->height() / 2 - particle->height() / 2));
}

void RankingAnimation::RunLight() {
    // The light advances only while it runs, and holds where it stopped while it rests.
    const double delta = FrameLoop::Delta();
    // With the default values the light runs for about one second and rests for about two. pass is
    // not reset between runs, so the light goes on from where it stopped.
    if (timer < interval) {
        timer += delta;
        pass += delta;
    } else {
        timer2 += delta;
        if (timer2 >= wait)
            timer = timer2 = 0;
    }
    flowLight->setProperty("deltaTime", pass);
    flowLight->setProperty("resting", timer >= interval);
}
