/*
 * Provides the fixture that sets the language, loads the texts and builds a shell with an empty
 * screen stack, onto which tests then put pages; OpenShell must run before CoverWith, which
 * reaches the stack through MenuStack::Ins.
 */
#pragma once

#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedDict.h"
#include "framework/ui/stack/MenuStack.h"
#include "support/WindowTest.h"

namespace Testing {

/// A window with the shell, a screen stack and the texts, but no client.
class ShellTest : public WindowTest {
protected:
    using LanguageEnum = Tessel::Localization::LanguageEnum;

    void OpenShell(QSize size = Upright, LanguageEnum language = LanguageEnum::en) {
        Tessel::Localization::Localization::Init(language);
        // Texts from an earlier test in the same process go first, and the new ones are loaded
        // after the language is set.
        LocalizedDict::Ins().UnLoad();
        LString::Load_UITevloText();
        LString::Load_ClientScriptText();

        OpenWindow(size);
        Build(R"(Shell {
            backdrop: Picture {
                width: parent.width
                height: parent.parent.height
                source: "BgSkin/f_bg_101"
                fillMode: Picture.Crop
            }
            MenuStack { anchors.fill: parent }
        })");
    }

    /// Starts a page with a screen that holds `qml`.
    static Lumo::UIGroup* CoverWith(const QString& qml) {
        // The snippet lands between the braces of a UIBehaviour, so it may hold several items or
        // none.
        const QString source =
            "import QtQuick; import QtQuick.Layouts; import Xiangqi\nUIBehaviour { " + qml + " }";
        Lumo::UIGroup* group =
            UI::MenuStack::Ins->UIStack::Cover({{QUrl("qrc:/Board.qml"), source.toUtf8()}});
        Step();
        return group;
    }
};

} // namespace Testing
