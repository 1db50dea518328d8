#pragma once

#include "toolkit/widgets/Clickable.h"
#include "toolkit/widgets/Label.h"

namespace Toolkit {

/// A text that the player edits. Qt's text input, named as `editor`, does the editing; a click from
/// the remote starts it.
class InputField : public Label, public IPointerClickHandler {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER _editor REQUIRED)

public:
    bool IsEditing() const { return _editor->hasActiveFocus(); }
    void EndEditing() { _editor->setFocus(false); }

    void OnPointerClick() override;

private:
    void OnDisable() override { EndEditing(); }

    QQuickItem* _editor = nullptr;
};

} // namespace Toolkit
