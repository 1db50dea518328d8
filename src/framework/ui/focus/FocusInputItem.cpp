/*
 * Shares the arrow, confirm and back keys between the navigation and the input field around it,
 * depending on whether the field is being edited. While it has the focus, KeepText runs in every
 * frame and guards the text against changes made outside editing.
 */
#include "framework/ui/focus/FocusInputItem.h"

#include "toolkit/FrameLoop.h"

namespace Tessel::Focus {

static const Toolkit::QmlType<FocusInputItem> qmlType("FocusInputItem");

void FocusInputItem::Awake() {
    FocusControlItem::Awake();
    inputItem = Toolkit::GetComponent<Toolkit::InputField>(Item());
    if (!inputItem)
        throw std::logic_error("A FocusInputItem must be written inside an input field");
}

FocusItem* FocusInputItem::Get(FocusDirType dir, const FocusItems& candidates) {
    // Returning itself keeps the focus here, so the caret can move without the navigation
    // following.
    if (inputItem->IsEditing() && (dir == FocusDirType::Left || dir == FocusDirType::Right))
        return this;
    inputItem->EndEditing();
    return FocusControlItem::Get(dir, candidates);
}

void FocusInputItem::OnFocused() {
    FocusControlItem::OnFocused();
    // Must be read before KeepText first runs, or that would write an older text back into the
    // field.
    strInput = inputItem->Text();
    Toolkit::EveryFrame({WhileFocused(), [this] { KeepText(); }});
}

void FocusInputItem::OnLostFocuse() {
    FocusControlItem::OnLostFocuse();
    inputItem->EndEditing();
}

void FocusInputItem::DoPointerClick() {
    if (inputItem->IsEditing())
        inputItem->EndEditing();
    else
        FocusControlItem::DoPointerClick();
}

bool FocusInputItem::TakeBack() {
    // Read before the editing ends; only a press that ended it is used up here.
    const bool editing = inputItem->IsEditing();
    inputItem->EndEditing();
    return editing;
}

void FocusInputItem::KeepText() {
    // What was typed in the frame in which the editing ended counts too.
    if (std::exchange(_wasEditing, inputItem->IsEditing()) || _wasEditing)
        strInput = inputItem->Text();
    else
        inputItem->SetText(strInput);
}

} // namespace Tessel::Focus
