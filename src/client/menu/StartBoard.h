#pragma once

#include "framework/ui/stack/UIGroup.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The first screen. It logs in without a tap, and stays beneath the main menu for a logout to come back to.
class StartBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* txtVersion MEMBER txtVersion REQUIRED)
    Q_PROPERTY(Toolkit::Label* txtInfoCN MEMBER txtInfoCN REQUIRED)
    Q_PROPERTY(QQuickItem* goFeebackBtn MEMBER goFeebackBtn REQUIRED)

public:
    static inline QPointer<Lumo::UIGroup> Group;

    static QString TermsOfServiceURL();
    static QString PrivacyPolicyURL();

    static void Show();
    /// Logs in if need be, then opens a new main menu in place of whatever is above the start screen.
    static void ToMainBoard();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    Q_INVOKABLE void OnLoginClick();
    Q_INVOKABLE void OnFeedbackClick();
    Q_INVOKABLE void OnTermsOfServiceClick();
    Q_INVOKABLE void OnPrivacyPolicyClick();

private:
    void LoginFail();

    Toolkit::Label* txtVersion = nullptr;
    /// The advice on healthy play that games show in mainland China.
    Toolkit::Label* txtInfoCN = nullptr;
    QQuickItem* goFeebackBtn = nullptr;
};

} // namespace UI
