/*
 * Declares a focus item with one list of exceptions per direction, which its Seek applies before
 * the ordinary search.
 */
#pragma once

#include "framework/ui/focus/FocusItemList.h"

namespace Tessel::Focus {

/// A focus item whose search leaves out the items listed for the direction.
class FocusItemWithExcept : public FocusItem {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> leftExcept READ LeftExceptProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> rightExcept READ RightExceptProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> upExcept READ UpExceptProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> downExcept READ DownExceptProperty)

public:
    // Each list counts for its own direction only: an item in LeftExcept can still be reached with
    // the up key.
    FocusItemList LeftExcept, RightExcept, UpExcept, DownExcept;

private:
    // Get calls this only after the fixed neighbour, so an active neighbour is taken even if it is
    // listed as an exception.
    FocusItem* Seek(FocusDirType dir, const FocusItems& candidates) override;

    FocusItemListProperty LeftExceptProperty() { return AsProperty(this, LeftExcept); }
    FocusItemListProperty RightExceptProperty() { return AsProperty(this, RightExcept); }
    FocusItemListProperty UpExceptProperty() { return AsProperty(this, UpExcept); }
    FocusItemListProperty DownExceptProperty() { return AsProperty(this, DownExcept); }
};

} // namespace Tessel::Focus
