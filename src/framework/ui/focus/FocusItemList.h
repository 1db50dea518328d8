/*
 * Lets a template fill a list of guarded pointers through the list property type of QML.
 */
#pragma once

#include "framework/ui/focus/FocusItem.h"

#include <QQmlListProperty>

namespace Tessel::Focus {

/// Items that a template lists. An entry turns null when its item is destroyed.
using FocusItemList = QList<QPointer<FocusItem>>;
using FocusItemListProperty = QQmlListProperty<FocusItem>;

// The property keeps a pointer to the list, not a copy, so the list must live as long as its
// owner.
inline FocusItemListProperty AsProperty(QObject* owner, FocusItemList& list) {
    static constexpr auto of = [](FocusItemListProperty* self) {
        return static_cast<FocusItemList*>(self->data);
    };
    // Destroyed items still count towards the size and read as null, so the indexes of the others
    // do not shift.
    return {owner,
            &list,
            [](FocusItemListProperty* self, FocusItem* item) { of(self)->append(item); },
            [](FocusItemListProperty* self) { return of(self)->size(); },
            [](FocusItemListProperty* self, qsizetype index) { return of(self)->at(index).data(); },
            [](FocusItemListProperty* self) { of(self)->clear(); }};
}

} // namespace Tessel::Focus
