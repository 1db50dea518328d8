#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// A new name, paid for with a rename card. A new player is asked for one first.
class ChangeNickDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* editBox MEMBER editBox REQUIRED)

public:
    /// Null while the dialog is closed.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show(const QString& originNick);

    void OnUIShowArgs(const QString& originNick);
    void OnUIClose() override { Group = nullptr; }

    Q_INVOKABLE void OnConfirmClick();

private:
    Toolkit::InputField* editBox = nullptr;
};

} // namespace UI
