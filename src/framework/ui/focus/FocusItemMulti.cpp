/*
 * Tries the listed neighbours in their order, and searches only if the direction has none listed.
 */
#include "framework/ui/focus/FocusItemMulti.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusItemMulti> qmlType("FocusItemMulti");

FocusItem* FocusItemMulti::Seek(FocusDirType dir, const FocusItems& candidates) {
    const FocusItemList listed = std::array{Lefts, Rights, Ups, Downs}[static_cast<size_t>(dir)];
    if (listed.isEmpty())
        return FocusItem::Seek(dir, candidates);

    for (FocusItem* item : listed) {
        if (item && item->IsActive())
            return item;
    }
    // Null rather than `this`, which would keep the focus here.
    return nullptr;
}

} // namespace Tessel::Focus
