/*
 * Defers making the slot enum known to QML as "SkinType", a type QML can name but not create.
 */
#include "social/model/SkinType.h"

#include "toolkit/QmlType.h"

[[maybe_unused]] static const bool qmlType = [] {
    Toolkit::DeferQmlRegistration([] {
        qmlRegisterUncreatableMetaObject(GameClient::Skins::staticMetaObject, Toolkit::QmlModule, 1, 0,
                                         "SkinType", "It only names the slots");
    });
    return true;
}();
