#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Shows what a kind of game offers and hides the rest, once, when the table is made:
///
///     IconButton { ShowByMode { modes: [GameMode.LocalAi, GameMode.LocalPvp] } }
class ShowByMode : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QList<int> modes MEMBER Modes)
    Q_PROPERTY(bool show MEMBER Show)
    Q_PROPERTY(QList<QQuickItem*> targets MEMBER Targets)

public:
    /// For the switch to a replay of the game just played.
    void ShowViewRecord();

    QList<int> Modes{0};
    bool Show = true;
    /// The item it is written in, when empty.
    QList<QQuickItem*> Targets;

private:
    void Awake() override;
    void Apply(int mode);
};

} // namespace UI
