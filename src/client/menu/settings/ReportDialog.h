#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// Sends a message of the player's to whoever runs the game server. The text stays if that fails.
class ReportDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* editBox MEMBER editBox REQUIRED)

public:
    static void Show();

    void OnUIShow() override;

    Q_INVOKABLE void OnConfirmClick();

private:
    Toolkit::InputField* editBox = nullptr;
};

} // namespace UI
