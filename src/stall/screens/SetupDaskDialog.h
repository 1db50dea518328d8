/*
 * Declares the dialog that changes one property of a desk, with the mode and the desk handed over
 * by show and kept for the button handlers.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// A desk's new description, or its new password (none opens it).
class SetupDaskDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descObj MEMBER descObj REQUIRED)
    Q_PROPERTY(QQuickItem* passwdObj MEMBER passwdObj REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inputDesc MEMBER inputDesc REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inputPasswd MEMBER inputPasswd REQUIRED)
    Q_PROPERTY(Toolkit::Label* titleText MEMBER titleText REQUIRED)

public:
    // True for isPasswd opens the password mode, false the description mode.
    static void show(std::shared_ptr<GameClient::StallDeskInfo> Info, bool isPasswd);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallDeskInfo> desk, bool passwd);
    Q_INVOKABLE void OnChangeDescClick();
    Q_INVOKABLE void OnChangePasswdClick();

    // Shared with the caller, so the desk outlives the row it was opened from. When it is null the
    // buttons do nothing.
    std::shared_ptr<GameClient::StallDeskInfo> Info;
    bool isPasswd = false;

private:
    // The common end of both changes; it closes the dialog only on success.
    void Saved(bool saved);

    QQuickItem* descObj = nullptr;
    QQuickItem* passwdObj = nullptr;
    Toolkit::InputField* inputDesc = nullptr;
    Toolkit::InputField* inputPasswd = nullptr;
    Toolkit::Label* titleText = nullptr;
};

} // namespace UI
