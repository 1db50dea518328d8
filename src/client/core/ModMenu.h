#pragma once

#include "framework/ui/stack/MenuStack.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The screen stack of the game's one scene. It runs the whole start-up, behind the splash.
class ModMenu : public MenuStack {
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

private:
    void Awake() override;

    void Start();
    void OnClientInited();
    void onDisconnect();

    /// The splash.
    QQuickItem* loading = nullptr;
    /// On the splash: why the start-up has stopped.
    Toolkit::Label* _failure = nullptr;
    /// The wait between a lost connection and its notice is running.
    bool isShowDisconnect = false;
};

} // namespace UI
