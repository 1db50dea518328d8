#pragma once

#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "social/screens/ChangeNickDialog.h"

#include <QByteArray>
#include <QString>

/// What a benchmark's own game process sets before Qt starts: a window of the software renderer, offscreen,
/// with its runtime and cache files in `folder`.
inline void UseOffscreenGame(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", qPrintable(folder));
    qputenv("XDG_CACHE_HOME", qPrintable(folder + "/cache"));
}

/// Whether the main menu is in front. A new player is first asked for a name, which the benchmark's player
/// declines, keeping the one he was given.
inline bool MainMenuInFront() {
    if (UI::ChangeNickDialog::Group && UI::ModMenu::Ins)
        UI::ModMenu::Ins->Back(true);
    return UI::MainBoard::InMainBoard;
}
