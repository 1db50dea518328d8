/*
 * Makes the values of `GameMode` known to QML under one name, through a registration deferred from
 * a static initialiser.
 */
#include "game/model/GameMode.h"

#include "toolkit/QmlType.h"

[[maybe_unused]] static const bool qmlType = [] {
    Toolkit::DeferQmlRegistration([] {
        qmlRegisterUncreatableMetaObject(Game::Modes::staticMetaObject, Toolkit::QmlModule, 1, 0, "GameMode",
                                         "It only names the kinds of game");
    });
    return true;
}();
