#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A message with one or two buttons. An empty text hides its part. The dialog is gone by the time an
/// action runs, so the action may open another.
class CommonDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* titleText MEMBER TitleText)
    Q_PROPERTY(Toolkit::Label* contentText MEMBER ContentText REQUIRED)
    Q_PROPERTY(Toolkit::Label* confirmText MEMBER ConfirmText REQUIRED)
    Q_PROPERTY(Toolkit::Label* cancelText MEMBER CancelText REQUIRED)
    Q_PROPERTY(Toolkit::Button* btnConfirm MEMBER BtnConfirm REQUIRED)
    Q_PROPERTY(Toolkit::Button* btnCancel MEMBER BtnCancel REQUIRED)
    Q_PROPERTY(QQuickItem* goCancelBtn MEMBER goCancelBtn REQUIRED)

public:
    using Action = Toolkit::Callback<>;

    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/CommonDialog"};

    /// `isBtn` shows the close button in the corner.
    static void Show(const QString& title, const QString& content, const QString& confirmText,
                     const QString& cancelText, Action confirmAction, Action cancelAction, bool isBtn);
    static void Alert(const QString& content, Action confirmAction = {});
    static void Alert(const QString& content, const QString& confirmText, Action confirmAction);
    static void Confirm(const QString& content, Action confirmAction, Action cancelAction = {},
                        bool isBtn = true);
    static void Confirm(const QString& content, const QString& confirmText, const QString& cancelText,
                        Action confirmAction, Action cancelAction = {}, bool isBtn = true);

    void OnUIShowArgs(const QString& title, const QString& content, const QString& confirmText,
                      const QString& cancelText, const Action& confirmAction, const Action& cancelAction,
                      bool isBtn);
    void OnUIClose() override;

    /// The close button answers too: as cancel, or as confirm when that is the only choice.
    Q_INVOKABLE void OnCloseClick();

private:
    void Offer(Toolkit::Button* button, Toolkit::Label* caption, const QString& text, const Action& action);

    Toolkit::Label* TitleText = nullptr;
    Toolkit::Label* ContentText = nullptr;
    Toolkit::Label* ConfirmText = nullptr;
    Toolkit::Label* CancelText = nullptr;
    Toolkit::Button* BtnConfirm = nullptr;
    Toolkit::Button* BtnCancel = nullptr;
    QQuickItem* goCancelBtn = nullptr;
};

} // namespace UI
