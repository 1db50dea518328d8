#pragma once

#include "app/Application.h"
#include "framework/json/Json.h"
#include "support/WindowTest.h"

namespace Testing {

/// How a test wants the game started.
struct Launch {
    /// The size defaults to the reference size of the edition; the data folder is the test's own.
    App::Options options = {};
    /// Stored as the player's choice, unless empty.
    QString language = {};
    /// Build values of the configuration, as another edition would have them.
    JObject build = {};
    /// Written as the desktop host's host.json, unless empty: `{{"Config", JObject{{"UseKeru", true}}}}`.
    JObject host = {};
};

/// A test of the real app, offscreen, with its real embedded server, on the virtual clock.
class AppTest : public WindowTest {
public:
    /// Closes what the main menu opens by itself, a new player's name, the day's sign-in and a Chinese
    /// player's place, for a test about something else: the player keeps the name he was given, has no
    /// place and leaves the day unsigned.
    /// Without `menuShown` it first lets the main menu open after the login.
    static void DeclineMainMenuQuestions(bool menuShown = false);

protected:
    /// Starts the game and returns with the splash showing. One that is running is quit first, so a
    /// second call is a new launch on the same data.
    void Open(Launch launch = {});
    /// The same, then waits until the modules are ready.
    void Start(Launch launch = {});
    /// The same, then waits until the login that follows by itself no longer blocks the window.
    void StartLoggedIn(Launch launch = {});
    static void WaitForLogin();
    void Quit() { _app.reset(); }

private:
    std::unique_ptr<App::Application> _app;
};

} // namespace Testing
