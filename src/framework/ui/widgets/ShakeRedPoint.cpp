/*
 * Makes a list of angles around the item's rest rotation and plays it as a chain of tweens whose
 * last step starts the next shake. The angles are drawn once per enabling, so later shakes repeat
 * them.
 */
#include "framework/ui/widgets/ShakeRedPoint.h"

#include "toolkit/Random.h"
#include "toolkit/Sequence.h"

#include <QtMath>

namespace UI {

static const Toolkit::QmlType<ShakeRedPoint> qmlType("ShakeRedPoint");

namespace {

constexpr int swingsPerSecond = 10;
/// Degrees by which a swing's direction may stray from straight back; what strays is lost to its width.
constexpr int randomness = 90;

} // namespace

void ShakeRedPoint::OnEnable() {
    _rest = Item()->rotation();
    // Shakes that take no time would follow each other without end.
    if (duration > 0)
        Shake(MakeSwings());
}

QList<double> ShakeRedPoint::MakeSwings() const {
    // A duration of 1.2 gives 12 swings: 11 angles between the two rests, 0.1 s apart.
    const int count = std::max(2, int(duration * swingsPerSecond));
    QList<double> angles{_rest};
    for (int i = 0; i < count - 1; ++i) {
        const double fade = 1 - double(i) / count;
        // Half a turn per step changes sides, and straying by at most 90 degrees never crosses
        // back. With a strength of 20, step 6 of 12 and 60 degrees astray, the swing is 20 * 0.5 *
        // 0.5 = 5 degrees.
        const double direction = 180 * i + Toolkit::Random().bounded(-randomness, randomness);
        angles += _rest + strength.z() * fade * std::cos(qDegreesToRadians(direction));
    }
    return angles << _rest;
}

void ShakeRedPoint::Shake(QList<double> angles) {
    const double swingTime = duration / double(angles.size() - 1);
    Toolkit::Sequence shake(WhileEnabled());
    for (qsizetype i = 1; i < angles.size(); ++i)
        shake.Tween(angles[i - 1], angles[i], swingTime,
                    [this](double angle) { Item()->setRotation(angle); });

    // Turned round after each shake, so the directions alternate; both ends are at rest, so
    // nothing jumps.
    if (LoopType == Yoyo)
        std::ranges::reverse(angles);
    shake.Call([this, angles] { Shake(angles); });
}

} // namespace UI
