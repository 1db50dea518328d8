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
    // A line that names whom it is about, and how much its letters are scaled on the screen, so that they
    // can be drawn large enough to read.
    Q_PROPERTY(QString caption READ Caption NOTIFY captionChanged)
    Q_PROPERTY(double shownScale READ ShownScale NOTIFY captionChanged)

public:
    int Side() const { return _side; }
    void SetSide(int side);
    const QString& Caption() const { return _caption; }
    double ShownScale() const { return _shownScale; }
    void SetCaption(const QString& caption, double shownScale);

signals:
    void sideChanged();
    void captionChanged();

protected:
    void OnEnable() override;

private slots:
    void Finish();

private:
    QObject* _animation = nullptr;
    bool _started = false;
    int _side = -1;
    QString _caption;
    double _shownScale = 1;
};

} // namespace Game
