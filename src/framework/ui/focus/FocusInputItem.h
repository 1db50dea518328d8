#pragma once

#include "framework/ui/focus/FocusControlItem.h"
#include "toolkit/widgets/InputField.h"

namespace Tessel::Focus {

/// The focus item of an input field. Confirm starts editing; confirm, back, up and down end it. Until
/// then left and right belong to the caret.
class FocusInputItem : public FocusControlItem {
    Q_OBJECT

public:
    FocusItem* Get(FocusDirType dir, const FocusItems& candidates) override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void DoPointerClick() override;
    bool TakeBack() override;

private:
    void Awake() override;
    void KeepText();

    Toolkit::InputField* inputItem = nullptr;
    /// The text as the player left it.
    QString strInput;
    bool _wasEditing = false;
};

} // namespace Tessel::Focus
