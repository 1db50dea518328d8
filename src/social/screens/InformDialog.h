#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/InputField.h"
#include "toolkit/widgets/ToggleGroup.h"

namespace UI {

/// A report of another player: one reason of a fixed list, and what happened in the player's words.
class InformDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    /// One toggle for each reason, whose argument is the reason's number.
    Q_PROPERTY(Toolkit::ToggleGroup* toggleGroup MEMBER toggleGroup REQUIRED)
    Q_PROPERTY(Toolkit::InputField* informInputField MEMBER informInputField REQUIRED)
    Q_PROPERTY(Toolkit::Label* hint MEMBER hint REQUIRED)

public:
    static void Show(int playerID);

    void OnUIShowArgs(int playerID);

    Q_INVOKABLE void OnConfirmClick();

    int playerID = 0;

private:
    Toolkit::ToggleGroup* toggleGroup = nullptr;
    Toolkit::InputField* informInputField = nullptr;
    /// What the field shows while it is empty.
    Toolkit::Label* hint = nullptr;
};

} // namespace UI
