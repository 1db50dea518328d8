#pragma once

#include "toolkit/Node.h"

namespace Game {

/// The root of an effect that is made, plays once and goes: the check seal, the mate banner, the start
/// stamp. Its template gives the motion; the effect starts it when first shown and destroys itself when
/// it has ended, so whoever spawns one only places it.
///
/// The motion must not hold still with a PauseAnimation: Qt times a lone pause by the wall clock rather
/// than by the game's, so a slow drift stands in for a hold.
class SpawnedFx : public Toolkit::Node {
    Q_OBJECT
    // A QML animation of the template, with its `running` left unset.
    Q_PROPERTY(QObject* animation MEMBER _animation REQUIRED)
    // The side it is about, for a look of that side's colour; -1 for none.
    Q_PROPERTY(int side READ Side NOTIFY sideChanged)

public:
    int Side() const { return _side; }
    void SetSide(int side);

signals:
    void sideChanged();

protected:
    void OnEnable() override;

private slots:
    void Finish();

private:
    QObject* _animation = nullptr;
    bool _started = false;
    int _side = -1;
};

} // namespace Game
