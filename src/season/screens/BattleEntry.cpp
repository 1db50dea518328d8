/*
 * Keeps a list of battle entries that join when built and leave when destroyed; the pointers it
 * hands out last as long as their entry.
 */
#include "season/screens/BattleEntry.h"

#include <algorithm>

namespace UI {

BattleEntry::BattleEntry(BattleEntryData data) : _data(std::move(data)) {
    All().push_back(this);
}

BattleEntry::~BattleEntry() {
    std::erase(All(), this);
}

std::vector<BattleEntry*>& BattleEntry::All() {
    // Built inside the first entry's constructor, so it is ready in whatever order statics are
    // built, and outlives them.
    static std::vector<BattleEntry*> entries;
    return entries;
}

std::vector<const BattleEntryData*> BattleEntry::InOrder() {
    std::vector<const BattleEntryData*> entries;
    for (const BattleEntry* entry : All())
        entries.push_back(&entry->_data);
    std::ranges::stable_sort(entries, {}, &BattleEntryData::Order);
    return entries;
}

const BattleEntryData* BattleEntry::Named(const QString& name) {
    for (const BattleEntry* entry : All())
        if (entry->_data.Name == name)
            return &entry->_data;
    return nullptr;
}

} // namespace UI
