#pragma once

#include "framework/ui/focus/FocusItemList.h"

namespace Tessel::Focus {

/// A focus item with a list of neighbours for a direction, of which the first active one is taken.
/// When none of them is, the focus is cleared.
class FocusItemMulti : public FocusItem {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> lefts READ LeftsProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> rights READ RightsProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> ups READ UpsProperty)
    Q_PROPERTY(QQmlListProperty<Tessel::Focus::FocusItem> downs READ DownsProperty)

public:
    FocusItemList Lefts, Rights, Ups, Downs;

private:
    FocusItem* Seek(FocusDirType dir, const FocusItems& candidates) override;

    FocusItemListProperty LeftsProperty() { return AsProperty(this, Lefts); }
    FocusItemListProperty RightsProperty() { return AsProperty(this, Rights); }
    FocusItemListProperty UpsProperty() { return AsProperty(this, Ups); }
    FocusItemListProperty DownsProperty() { return AsProperty(this, Downs); }
};

} // namespace Tessel::Focus
