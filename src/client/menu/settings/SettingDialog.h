/*
 * Declares the settings dialog: widgets that the QML template assigns through properties, click
 * handlers that it can invoke, and private helpers with which OnUIShow ties each toggle to what it
 * controls. The widget pointers are null until the template sets them, and all but redPoint are
 * required.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Toggle.h"

namespace GameClient {
// Declaring the name is enough, because events appear here only by reference.
class StatEvent;
}

namespace UI {

class AudioPlayer;

/// The player's switches, each stored as it is flipped, and the way to help, language and feedback.
class SettingDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Toggle* musicToggle MEMBER musicToggle REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* sfxToggle MEMBER sfxToggle REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* voiceToggle MEMBER voiceToggle REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* tipToggle MEMBER tipToggle REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* aiFirstToggle MEMBER aiFirstToggle REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* allowStrangerToggle MEMBER allowStrangerToggle REQUIRED)
    Q_PROPERTY(Toolkit::Label* versionLabel MEMBER versionLabel REQUIRED)
    Q_PROPERTY(QQuickItem* redPoint MEMBER redPoint)

public:
    static void Show();

    // Adds handlers to the toggles, so a second call on the same dialog would add them again and
    // report each flip twice.
    void OnUIShow() override;

    Q_INVOKABLE void OnIntroClick();
    Q_INVOKABLE void OnSwitchLangClick();
    Q_INVOKABLE void OnTermsOfServiceClick();
    Q_INVOKABLE void OnPrivacyPolicyClick();
    // Also clears the feedback mark, both here and in MainBoard's flag.
    Q_INVOKABLE void OnReportClick();

private:
    /// Sets the toggle, and from then on reports each change and applies it.
    void Bind(Toolkit::Toggle* toggle, bool isOn, const GameClient::StatEvent& event,
              std::function<void(bool)> apply);
    // Keeps a reference to the channel in the toggle's handler, so the channel must live as long
    // as that handler.
    void BindChannel(Toolkit::Toggle* toggle, AudioPlayer& channel, const GameClient::StatEvent& event);
    // `byDefault` applies while nothing is stored under `key`.
    void BindPreference(Toolkit::Toggle* toggle, const QString& key, bool byDefault,
                        const GameClient::StatEvent& event);

    // The first three toggles start from their channel's volume, and the next three from stored
    // preferences.
    Toolkit::Toggle* musicToggle = nullptr;
    Toolkit::Toggle* sfxToggle = nullptr;
    Toolkit::Toggle* voiceToggle = nullptr;
    Toolkit::Toggle* tipToggle = nullptr;
    Toolkit::Toggle* aiFirstToggle = nullptr;
    Toolkit::Toggle* allowStrangerToggle = nullptr;
    Toolkit::Label* versionLabel = nullptr;
    /// On the feedback button.
    QQuickItem* redPoint = nullptr;
};

} // namespace UI
