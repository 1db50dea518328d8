/*
 * Ties a button to the row it stands on. Gaining the focus starts the row's scroll, losing it
 * stops the scroll, and the row's parent tells whether another button belongs to the same list.
 */
#include "framework/ui/focus/FocusScrollViewButton.h"

#include "toolkit/Log.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusScrollViewButton> qmlType("FocusScrollViewButton");

void FocusScrollViewButton::FindRoot() {
    FocusItem::FindRoot();
    mItem = Toolkit::GetComponentInParent<FocusScrollViewItem>(Item());
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (mItem)
        mItem->ComeIntoView();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (mItem)
        mItem->IsCanMove = false;
}

double FocusScrollViewButton::StraightBonus(const FocusItem& candidate, double) const {
    const auto* button = qobject_cast<const FocusScrollViewButton*>(&candidate);
    if (!button)
        return KinBonus(candidate);
    const QQuickItem* rows = RowParent();
    // Buttons whose rows share a parent get 1000. The null test keeps two buttons without rows
    // from passing as neighbours.
    return button->RowParent() == rows && rows ? 1000 : 0;
}

QQuickItem* FocusScrollViewButton::RowParent() const {
    if (mItem)
        return mItem->Item()->parentItem();
    Toolkit::Log::Error("FocusScrollViewButton : {0} ViewItem is NULL", Item()->objectName());
    return nullptr;
}

} // namespace Tessel::Focus
