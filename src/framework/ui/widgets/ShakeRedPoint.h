#pragma once

#include "toolkit/Component.h"

#include <QVector3D>

namespace UI {

/// Shakes its item about its transform origin, again and again, for as long as it shows.
class ShakeRedPoint : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(QVector3D strength MEMBER strength)
    Q_PROPERTY(Loop loopType MEMBER LoopType)

public:
    /// With `Yoyo` every other shake runs backwards, swelling instead of dying down.
    enum Loop { Restart, Yoyo };
    Q_ENUM(Loop)

    /// Seconds that one shake takes.
    double duration = 1.2;
    /// The widest swing in degrees. Items are flat, so only z counts.
    QVector3D strength{0, 0, 20};
    Loop LoopType = Restart;

private:
    void OnEnable() override;
    void OnDisable() override { Item()->setRotation(_rest); }

    /// The angles of one shake, from rest to rest.
    QList<double> MakeSwings() const;
    void Shake(QList<double> angles);

    double _rest = 0;
};

} // namespace UI
