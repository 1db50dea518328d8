#pragma once

#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "rewards/screens/DailySignDialog.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/LocationDialog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QString>

#include <ctime>
#include <functional>

/// What a benchmark's own game process sets before Qt starts: a window of the software renderer, offscreen,
/// with its runtime and cache files in `folder`.
inline void UseOffscreenGame(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", qPrintable(folder));
    qputenv("XDG_CACHE_HOME", qPrintable(folder + "/cache"));
}

/// Whether the main menu is in front. What it opens by itself (a new player's name, the day's sign-in, a
/// place) the benchmark's player declines.
inline bool MainMenuInFront() {
    if ((UI::ChangeNickDialog::Group || UI::DailySignDialog::Group || UI::LocationDialog::Group) &&
        UI::ModMenu::Ins)
        UI::ModMenu::Ins->Back(true);
    return UI::MainBoard::InMainBoard;
}

/// Milliseconds since `since` started.
inline double Millis(const QElapsedTimer& since) {
    return double(since.nsecsElapsed()) / 1e6;
}

/// The CPU time of the whole game process, in milliseconds: the work of a frame is done on several threads,
/// since the software renderer hands parts of its drawing to a pool of them.
inline double ProcessCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Runs the app's own loop until `condition` holds; false after half a minute.
inline bool RunUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(30'000))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void RunFor(double seconds) {
    QElapsedTimer waited;
    waited.start();
    RunUntil([&] { return waited.hasExpired(qint64(seconds * 1000)); });
}

/// The visible item of that id or objectName.
inline QQuickItem* Find(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        const QQmlContext* context = qmlContext(child);
        if (child->objectName() == name || (context && context->nameForObject(child) == name))
            return child;
        if (QQuickItem* found = Find(child, name))
            return found;
    }
    return nullptr;
}
