#pragma once

#include "toolkit/Signal.h"
#include "toolkit/Template.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace GameClient {
class NotifyMark;
}

namespace UI {

/// The groups of the main menu. Its templates have room in each for every entry that the game has, and a
/// group without entries takes no room.
enum class MenuPlace {
    /// The ways to play, as large cards.
    Modes,
    /// Buttons that are always there.
    Dock,
    /// Small buttons that come and go: gifts, offers, events.
    Offers,
    /// A panel in place of the still life, such as the events' carousel.
    Showcase,
    /// The top bar's counters of what the player owns, named "coinButton" and "bambooButton": a counter
    /// with an entry becomes a button.
    Purse,
};

/// One entry of the main menu, which a feature adds from its own folder, beside the screen it opens:
///
///     static const UI::MenuEntry entry({.Name = "endGame", .Place = UI::MenuPlace::Modes, .Order = 40,
///                                       .Key = "MAIN_BOARD_ENDGAME", …, .Open = [] { Show(); }});
///
/// The core knows no entry by name; the main menu shows what it finds here, ordered by `Order` in each group.
struct MenuEntryData {
    /// The button's object name, by which the remote's focus and the tests know it.
    QString Name;
    MenuPlace Place = MenuPlace::Dock;
    int Order = 0;
    /// Its caption, and for a mode its note.
    QString Key;
    QString NoteKey = {};
    /// A glyph of the icon font for a button, a sprite for a mode's card.
    QString Icon = {};
    /// What a press does.
    std::function<void()> Open = {};
    /// Whether it shows now; always when empty. Asked whenever the main menu comes to the front, and when
    /// its feature calls `MenuEntry::Changed`.
    std::function<bool()> Shown = {};
    /// Its red point, if it has one. Modules are made anew on a restart, so it is asked for each main menu.
    std::function<GameClient::NotifyMark*()> Mark = {};
    /// For the showcase: the panel that it shows.
    std::optional<Toolkit::Template> Panel = std::nullopt;
    /// A template laid over the button, for what more it shows than its name, such as a countdown; made
    /// once for each main menu.
    QString Badge = {};
};

/// Registers an entry for as long as it lives: a static of the feature's, or a test's placeholder.
class MenuEntry {
public:
    explicit MenuEntry(MenuEntryData data);
    ~MenuEntry();
    MenuEntry(const MenuEntry&) = delete;
    MenuEntry& operator=(const MenuEntry&) = delete;

    /// The entries of a group, by their order.
    static std::vector<const MenuEntryData*> In(MenuPlace place);
    static const MenuEntryData* Named(const QString& name);

    /// Tells the main menu that what entries' `Shown` answer may have changed, as when data that they
    /// wait for arrives while the menu is already in front.
    static void Changed() { OnChanged().FireGuarded(); }
    static Toolkit::Signal<>& OnChanged();

private:
    static std::vector<MenuEntry*>& All();

    MenuEntryData _data;
};

} // namespace UI
