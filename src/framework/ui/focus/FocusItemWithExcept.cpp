/*
 * Narrows the candidates by the direction's list, then leaves the choice to the base's search.
 */
#include "framework/ui/focus/FocusItemWithExcept.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusItemWithExcept> qmlType("FocusItemWithExcept");

FocusItem* FocusItemWithExcept::Seek(FocusDirType dir, const FocusItems& candidates) {
    const FocusItemList excepted =
        std::array{LeftExcept, RightExcept, UpExcept, DownExcept}[static_cast<size_t>(dir)];
    // The caller's list is const, so the entries are removed from a copy.
    FocusItems allowed = candidates;
    allowed.removeIf([&excepted](FocusItem* item) { return excepted.contains(item); });
    return FocusItem::Seek(dir, allowed);
}

} // namespace Tessel::Focus
