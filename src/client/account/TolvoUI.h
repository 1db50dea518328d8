#pragma once

#include "client/account/LoginModule.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/InputField.h"
#include "toolkit/widgets/Toggle.h"

#include <QRegularExpression>

namespace UI {

enum class TolvoUIType { UserAgreement, Login, Register, FindPassword, BindCard, About };

/// The screen of the account service: one panel with a page each to log in, register, find a lost
/// password and bind an identity card, and one about the game.
class TolvoUI : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goLogin MEMBER goLogin REQUIRED)
    Q_PROPERTY(QQuickItem* goRegister MEMBER goRegister REQUIRED)
    Q_PROPERTY(QQuickItem* goFindPassword MEMBER goFindPassword REQUIRED)
    Q_PROPERTY(QQuickItem* goBindCard MEMBER goBindCard REQUIRED)
    Q_PROPERTY(QQuickItem* goAbout MEMBER goAbout REQUIRED)
    Q_PROPERTY(QQuickItem* goFindPasswordButton MEMBER goFindPasswordButton REQUIRED)
    Q_PROPERTY(QQuickItem* goArgeementTip MEMBER goArgeementTip REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpLoginUserName MEMBER inpLoginUserName REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpLoginPassword MEMBER inpLoginPassword REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpRegisterUserName MEMBER inpRegisterUserName REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpRegisterPassword MEMBER inpRegisterPassword REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpRegisterCheck MEMBER inpRegisterCheck REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpCardName MEMBER inpCardName REQUIRED)
    Q_PROPERTY(Toolkit::InputField* inpCardID MEMBER inpCardID REQUIRED)
    Q_PROPERTY(Toolkit::Image* imgQRCode MEMBER imgQRCode REQUIRED)
    Q_PROPERTY(Toolkit::Label* txtTip MEMBER txtTip REQUIRED)
    Q_PROPERTY(Toolkit::Label* txtVersion MEMBER txtVersion REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* togLoginCheck MEMBER togLoginCheck REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* togRegiserCheck MEMBER togRegiserCheck REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> goCNs MEMBER goCNs)
    Q_PROPERTY(QList<QQuickItem*> goENs MEMBER goENs)

public:
    static constexpr char ITEM_NAME[] = "UI/Tolvo";

    /// `onLogin`, which may be empty, is answered exactly once, however the screen closes.
    static void Show(const QString& keruAppID, GameClient::OnLoginData onLogin, TolvoUIType type);
    void OnUIShowArgs(GameClient::OnLoginData onLogin, TolvoUIType type);
    void OnUIClose() override;

    void ShowUI(TolvoUIType type);
    Q_INVOKABLE void ShowLogin() { ShowUI(TolvoUIType::Login); }
    Q_INVOKABLE void ShowRegister();
    Q_INVOKABLE void ShowFindPassword();
    Q_INVOKABLE void ShowAbout() { ShowUI(TolvoUIType::About); }

    Q_INVOKABLE void DoQuickLogin();
    Q_INVOKABLE void DoLogin();
    Q_INVOKABLE void DoRegister();
    Q_INVOKABLE void DoFindPassword();
    Q_INVOKABLE void DoBindCard();
    Q_INVOKABLE void DoFeedBack();
    Q_INVOKABLE void DoTerms();
    Q_INVOKABLE void DoPrivacy();
    Q_INVOKABLE void DoClose();

private:
    /// Shows the wait tip. False while an earlier request is still under way, which outlasts its tip.
    bool BeginRequest();
    GameClient::OnLoginData AccountReply();
    void ReqCallback(const std::optional<JObject>& data);
    void OnBindReply(bool bound);

    GameClient::OnLoginData OnLogin;
    std::optional<JObject> loginData;
    TolvoUIType uiType = TolvoUIType::Login;
    QString username;
    QString password;
    bool _requesting = false;

    /// Eighteen places, the last a check character, or the older fifteen digits.
    const QRegularExpression regCard{
        R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|)"
        R"(^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)"};
    const QRegularExpression regName{R"(^[\x{4E00}-\x{9FA5}\x{F900}-\x{FA2D}·s]{2,20}$)"};

    QQuickItem* goLogin = nullptr;
    QQuickItem* goRegister = nullptr;
    QQuickItem* goFindPassword = nullptr;
    QQuickItem* goBindCard = nullptr;
    QQuickItem* goAbout = nullptr;
    QQuickItem* goFindPasswordButton = nullptr;
    QQuickItem* goArgeementTip = nullptr;
    Toolkit::InputField* inpLoginUserName = nullptr;
    Toolkit::InputField* inpLoginPassword = nullptr;
    Toolkit::InputField* inpRegisterUserName = nullptr;
    Toolkit::InputField* inpRegisterPassword = nullptr;
    Toolkit::InputField* inpRegisterCheck = nullptr;
    Toolkit::InputField* inpCardName = nullptr;
    Toolkit::InputField* inpCardID = nullptr;
    Toolkit::Image* imgQRCode = nullptr;
    Toolkit::Label* txtTip = nullptr;
    Toolkit::Label* txtVersion = nullptr;
    Toolkit::Toggle* togLoginCheck = nullptr;
    Toolkit::Toggle* togRegiserCheck = nullptr;
    /// Shown in simplified Chinese, and in every other language.
    QList<QQuickItem*> goCNs;
    QList<QQuickItem*> goENs;
};

} // namespace UI
