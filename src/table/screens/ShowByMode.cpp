/*
 * Shows or hides items by whether the game's mode is in a list, on waking and again for a replay.
 */
#include "table/screens/ShowByMode.h"

#include "game/screens/Qiyo.h"
#include "toolkit/Log.h"

namespace UI {

static const Toolkit::QmlType<ShowByMode> qmlType("ShowByMode");

void ShowByMode::Awake() {
    if (!Game::Qiyo::GameInfo) {
        Toolkit::Log::Error("ShowByMode: Can not get current game mode!");
        return;
    }
    Apply(int(Game::Qiyo::GameInfo->Mode));
}

void ShowByMode::ShowViewRecord() {
    Apply(int(Game::GameMode::ViewRecord));
}

void ShowByMode::Apply(int mode) {
    // Show false turns the list round: a listed mode gives true == false and hides, an unlisted
    // one false == false and shows.
    const bool visible = Modes.contains(mode) == Show;
    if (Targets.isEmpty())
        Item()->setVisible(visible);
    for (QQuickItem* target : Targets)
        target->setVisible(visible);
}

} // namespace UI
