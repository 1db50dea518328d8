/*
 * Declares a dialog that the static `Show` opens and `OnUIShowArgs` fills, with its parts supplied
 * by the template as properties.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

/// A notice with a title, a text that may be long, and one button.
class NoticeDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* titleText MEMBER TitleText)
    Q_PROPERTY(Toolkit::Label* contentText MEMBER ContentText REQUIRED)
    Q_PROPERTY(Toolkit::Button* btnConfirm MEMBER BtnConfirm REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/NoticeDialog"};

    static void Show(const QString& title, const QString& content);
    void OnUIShowArgs(const QString& title, const QString& content);

private:
    // Not REQUIRED, so a template may leave it out and this stays null.
    Toolkit::Label* TitleText = nullptr;
    Toolkit::Label* ContentText = nullptr;
    // REQUIRED, since `OnUIShowArgs` uses it without a null check.
    Toolkit::Button* BtnConfirm = nullptr;
};
