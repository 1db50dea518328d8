#pragma once

#include "app/AppTest.h"
#include "support/ScriptedServer.h"

namespace Testing {

/// A test that plays the whole game as its player would: by touch, or in the TV edition by the remote's
/// keys alone.
class Journey : public AppTest {
protected:
    /// Starts the game and waits, without touching anything, until the main menu is in front.
    void Begin(Launch launch = {});
    static void WaitForMainMenu();

    /// Clicks the control; on TV, walks the focus there and confirms.
    static void Choose(const QString& name);
    /// The same, then waits for the answer of the server that the choice asked.
    static void ChooseAndWait(const QString& name);
    static void Back();
    /// Goes through the settings and the language dialog, and waits for the new main menu.
    static void SwitchLanguage(const QString& language);

    /// Returns once the client has taken in all that the scripted server sent before, and the server has
    /// answered all that the client asked: a request of the test's own, asked last, comes back last.
    void RoundTrip(ScriptedServer& server);

    /// Asks the server as this client, past the wait tip, and returns the result; a refusal throws, which
    /// fails the test.
    JToken Ask(const QString& action, const std::optional<JObject>& params = std::nullopt);

    /// The text of that key in the current language.
    static QString Text(const QString& key);
    /// `Picture`, as build/gallery/<folder>/<language>-<upright or tv>-<name>.png.
    static void Snapshot(const QString& folder, const QString& name);
};

} // namespace Testing
