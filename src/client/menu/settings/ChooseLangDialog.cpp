/*
 * Marks the current language's toggle on opening. Confirming stores the chosen toggle's name under
 * "lang", closes the dialog, saves, and restarts the game during a fade.
 */
#include "client/menu/settings/ChooseLangDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/Black.h"

namespace UI {

using namespace Tessel::Localization;
using namespace Toolkit;
using GameClient::Client;

static const QmlType<ChooseLangDialog> qmlType("ChooseLangDialog");

constexpr double fadeSeconds = 0.35;

void ChooseLangDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ChooseLangDialog"});
}

void ChooseLangDialog::OnUIShow() {
    // The object names must equal what LanguageName returns, or no toggle is marked.
    for (Toggle* toggle : {zh, zht, en, vi})
        toggle->SetOn(toggle->objectName() == LanguageName(Localization::Language()));
    ModMenu::Ins->ShowBanner();
}

void ChooseLangDialog::OnSwitchClick() {
    if (const Toggle* chosen = toggleGroup->ActiveToggle())
        Tessel::Security::PrefstoreAES::SetString("lang", chosen->objectName());
    Close();
    Services::SaveServices();
    // Owned by the client rather than by this dialog, which has been told to close before the fade
    // begins.
    Black::FadeOutIn(fadeSeconds, {Client::Ins, [] { Client::Ins->RestartGame(); }});
}

} // namespace UI
