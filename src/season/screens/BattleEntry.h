#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace UI {

/// A way into battle on the ranked-battle screen, which a feature adds from its own folder as a static
/// beside the screen it opens, as the main menu's entries are added:
///
///     static const UI::BattleEntry entry({.Name = "seasonMatch", .Order = 10, .Key = "…", .Open = [] { …
///     }});
struct BattleEntryData {
    /// The card's object name, by which the remote's focus and the tests know it.
    QString Name;
    int Order = 0;
    QString Key;
    QString NoteKey = {};
    /// A sprite for the card.
    QString Icon = {};
    std::function<void()> Open = {};
};

class BattleEntry {
public:
    explicit BattleEntry(BattleEntryData data);
    ~BattleEntry();
    BattleEntry(const BattleEntry&) = delete;
    BattleEntry& operator=(const BattleEntry&) = delete;

    /// By their order.
    static std::vector<const BattleEntryData*> InOrder();
    static const BattleEntryData* Named(const QString& name);

private:
    static std::vector<BattleEntry*>& All();

    BattleEntryData _data;
};

} // namespace UI
