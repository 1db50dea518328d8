#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/InputField.h"

#include <memory>

namespace GameClient {
class StallDeskInfo;
}

namespace UI {

/// Joining a stall by its number (1), opening one (2), or the password of a locked desk (4).
class StallJoinDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* establishObj MEMBER establishObj REQUIRED)
    Q_PROPERTY(QQuickItem* joinObj MEMBER joinObj REQUIRED)
    Q_PROPERTY(QQuickItem* passwdObj MEMBER passwdObj REQUIRED)
    Q_PROPERTY(Toolkit::Label* createMoney MEMBER createMoney REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inputNumber MEMBER inputNumber REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inputName MEMBER inputName REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inputPasswd MEMBER inputPasswd REQUIRED)
    Q_PROPERTY(Toolkit::Label* titleText MEMBER titleText REQUIRED)

public:
    static void show(int IsJion, int id);
    /// Sits down at the desk and opens its table; a locked desk asks for its password first.
    static void JoinDesk(const std::shared_ptr<GameClient::StallDeskInfo>& desk);

    void OnUIShowArgs(int kind, int deskID);
    Q_INVOKABLE void OnJoinClick();
    Q_INVOKABLE void OnCreateClick();
    Q_INVOKABLE void InputPasswd();

    int isJion = 0;
    /// The locked desk's number.
    int id = 0;

private:
    /// The selection screen shows the stall just joined or opened.
    void Joined(bool done);

    QQuickItem* establishObj = nullptr;
    QQuickItem* joinObj = nullptr;
    QQuickItem* passwdObj = nullptr;
    Toolkit::Label* createMoney = nullptr;
    Toolkit::InputField* inputNumber = nullptr;
    Toolkit::InputField* inputName = nullptr;
    Toolkit::InputField* inputPasswd = nullptr;
    Toolkit::Label* titleText = nullptr;
};

} // namespace UI
