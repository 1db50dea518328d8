#pragma once

#include "toolkit/Component.h"

#include <QPointer>

class QQmlComponent;

/// The decoration of a ranking screen: a hand that bounces in and sets off a burst of sparks, and a
/// light that runs over the title for `interval` seconds and then rests for `wait`.
class RankingAnimation : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* hand MEMBER hand REQUIRED)
    /// Follows `pass` through its property "deltaTime", and is told by "resting" when it waits.
    Q_PROPERTY(QQuickItem* flowLight MEMBER flowLight REQUIRED)
    /// The burst, an effect that destroys itself when it has played.
    Q_PROPERTY(QQmlComponent* system MEMBER system REQUIRED)
    Q_PROPERTY(double wait MEMBER wait)
    Q_PROPERTY(double interval MEMBER interval)
    Q_PROPERTY(double pass MEMBER pass)

protected:
    void OnEnable() override;

private:
    void BringInHand();
    void Burst();
    void RunLight();

    QQuickItem* hand = nullptr;
    QQuickItem* flowLight = nullptr;
    QQmlComponent* system = nullptr;
    double wait = 2;
    double interval = 1;
    double pass = 0;
    double timer = 0;
    double timer2 = 0;
    QPointer<QQuickItem> particle;
    /// Where the template put the hand, at which it comes to rest.
    std::optional<QPointF> _rest;
};
