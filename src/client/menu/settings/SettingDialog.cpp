/*
 * Fills the settings dialog from the current state and makes each switch act as soon as it is
 * flipped. Every switch goes through Bind: BindChannel ties it to the volume of an audio channel,
 * BindPreference to a yes-or-no value in PrefstoreAES. The buttons open other dialogs or native
 * views, and the feedback button also clears the flag in MainBoard that TopPanel reads for its own
 * red point.
 */
#include "client/menu/settings/SettingDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/menu/settings/ChooseLangDialog.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/ui/media/AudioManager.h"
#include "platform/analytics/StatEvent.h"
#include "platform/bridge/NativeModule.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;
using Tessel::Security::PrefstoreAES;

static const QmlType<SettingDialog> qmlType("SettingDialog");

void SettingDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/SettingDialog"});
}

void SettingDialog::OnUIShow() {
    StatEvent::设置入口.Trigger();

    AudioManager& audio = *AudioManager::Ins;
    BindChannel(musicToggle, audio.MusicPlayer, StatEvent::设置_背景音乐);
    BindChannel(sfxToggle, audio.SfxPlayer, StatEvent::设置_游戏音效);
    BindChannel(voiceToggle, audio.VoicePlayer, StatEvent::设置_人物语音);
    // The third argument is what a toggle shows until a choice is stored: here on, and for
    // aiFirstToggle off.
    BindPreference(tipToggle, Defines::SettingShowHint, true, StatEvent::设置_落子提示);
    BindPreference(aiFirstToggle, Defines::SettingAiFirst, false, StatEvent::设置_电脑先行);
    BindPreference(allowStrangerToggle, Defines::SettingAllowStranger, true, StatEvent::设置_允许陌生人约战);
    // A second handler beside the one from BindChannel: switching music on also starts a random
    // track, while switching it off only sets the volume to 0.
    musicToggle->onValueChanged.Add({this, [&audio](bool on) {
                                         if (on)
                                             audio.PlayRandomMusic();
                                     }});

    versionLabel->SetText("v" + Client::Ins->Config->Version);
    SetActive(redPoint, MainBoard::showFeedbackPoint);
    ModMenu::Ins->ShowBanner();
}

void SettingDialog::Bind(Toggle* toggle, bool isOn, const StatEvent& event, std::function<void(bool)> apply) {
    // Set before the handler is added, so that opening the dialog neither reports an event nor
    // writes the value back.
    toggle->SetOn(isOn);
    // Captures copies, because the handler is called long after this method's arguments are gone.
    toggle->onValueChanged.Add({this, [event, apply](bool on) {
                                    event.Trigger({{"开启", on}});
                                    apply(on);
                                }});
}

void SettingDialog::BindChannel(Toggle* toggle, AudioPlayer& channel, const StatEvent& event) {
    // Knows only two levels: a channel at 0.4 shows as on, and switching it off and on again
    // leaves it at 1.
    Bind(toggle, channel.Vol() > 0, event, [&channel](bool on) { channel.SetVol(on ? 1 : 0); });
}

void SettingDialog::BindPreference(Toggle* toggle, const QString& key, bool byDefault,
                                   const StatEvent& event) {
    Bind(toggle, PrefstoreAES::GetBool(key, byDefault), event,
         [key](bool on) { PrefstoreAES::SetBool(key, on); });
}

void SettingDialog::OnIntroClick() {
    StatEvent::设置_游戏说明.Trigger();
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/IntroDialog"});
}

void SettingDialog::OnSwitchLangClick() {
    ChooseLangDialog::Show();
}

void SettingDialog::OnTermsOfServiceClick() {
    Client::Ins->Native->OpenNativeView(StartBoard::TermsOfServiceURL());
}

void SettingDialog::OnPrivacyPolicyClick() {
    Client::Ins->Native->OpenNativeView(StartBoard::PrivacyPolicyURL());
}

void SettingDialog::OnReportClick() {
    Client::Ins->Native->OpenNativeView(Client::Ins->Config->FeedbackURL());
    // Opening the page counts as having seen the answer. The mark here goes out at once, and
    // TopPanel's follows when it next resumes.
    SetActive(redPoint, false);
    MainBoard::showFeedbackPoint = false;
}

} // namespace UI
