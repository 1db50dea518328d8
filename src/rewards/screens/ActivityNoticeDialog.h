#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// An activity's notice: the server's title and text, shown as plain text, and one button.
class ActivityNoticeDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* titleText MEMBER TitleText)
    Q_PROPERTY(Toolkit::Label* contentText MEMBER ContentText)
    Q_PROPERTY(Toolkit::Button* btnConfirm MEMBER BtnConfirm REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/ActivityNoticeDialog"};

    /// `confirmAction` runs once the dialog has closed by its button.
    static void Show(const QString& title, const QString& content, Toolkit::Callback<> confirmAction = {});
    void OnUIShowArgs(const QString& title, const QString& content, const Toolkit::Callback<>& confirmAction);

private:
    Toolkit::Label* TitleText = nullptr;
    Toolkit::Label* ContentText = nullptr;
    Toolkit::Button* BtnConfirm = nullptr;
    Toolkit::Lifetime _confirm{this};
};

} // namespace UI
