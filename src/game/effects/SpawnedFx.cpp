#include "game/effects/SpawnedFx.h"

namespace Game {

static const Toolkit::QmlType<SpawnedFx> qmlType("SpawnedFx");

void SpawnedFx::OnEnable() {
    if (_started)
        return;
    _started = true;
    // A QML animation's finished() and start() are reached by name: its class is not public API.
    connect(_animation, SIGNAL(finished()), this, SLOT(Finish()), Qt::SingleShotConnection);
    QMetaObject::invokeMethod(_animation, "start");
}

void SpawnedFx::SetSide(int side) {
    if (std::exchange(_side, side) != side)
        emit sideChanged();
}

void SpawnedFx::SetCaption(const QString& caption, double shownScale) {
    _caption = caption;
    _shownScale = shownScale;
    emit captionChanged();
}

void SpawnedFx::Finish() {
    Toolkit::Destroy(this);
}

} // namespace Game
