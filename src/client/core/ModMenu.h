#pragma once

#include "client/account/UpgradeOldVersion.h"
#include "framework/store/IUpdateListener.h"
#include "framework/ui/stack/MenuStack.h"
#include "toolkit/widgets/Label.h"

#include <memory>

namespace UI {

/// The screen stack of the game's one scene. It runs the whole start-up, behind the splash.
class ModMenu : public MenuStack, private Tessel::Update::IUpdateListener {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(Toolkit::Label* failure MEMBER _failure REQUIRED)

public:
    static inline ModMenu* Ins = nullptr;

    /// Loads the scene "Menu", which starts the client.
    static void LoadScene();

    ModMenu() { Ins = this; }
    ~ModMenu() override;

    /// For a group that is not open, goes to the main menu instead, or else to the start screen.
    void BackTo(Lumo::UIGroup* group, bool destroy = true) override;

    void ShowBanner() override;
    void HideBanner() override;

    /// Asks the updater, unless it has found nothing new within the last three hours.
    void CheckUpdateIfNeed();
    /// A downloaded patch needs a restart, which waits until the player is on the main menu.
    void RestartIfUpdate();

    /// The Unix second at which the updater last found nothing new; 0 for never. It outlasts a restart.
    static inline qint64 passUpdateTime = 0;

private:
    enum class PatchState { None, Downloading, Ready };

    void Awake() override;

    void Start();
    void OnClientInited();
    void onDisconnect();

    void OnPassUpdate() override;
    void OnFindMainUpdate(const QString& info) override;
    void OnFindPatchUpdate(const QString& info, float size) override;
    void OnError(const QString& error) override;
    // A patch downloads in the background, with nothing to show.
    void OnPatchDownloadProgress(const QString&, float, int, int) override {}
    void OnPatchDownloadFail(const QString&) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}

    /// The splash.
    QQuickItem* loading = nullptr;
    /// On the splash: why the start-up has stopped.
    Toolkit::Label* _failure = nullptr;
    /// The wait between a lost connection and its notice is running.
    bool isShowDisconnect = false;
    PatchState hasPatch = PatchState::None;
    std::unique_ptr<GameClient::UpgradeOldVersion> _oldVersion;
};

} // namespace UI
