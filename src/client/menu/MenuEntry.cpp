/*
 * Keeps one registry of menu entries, which fills and empties as MenuEntry objects are made and
 * destroyed, and looks them up by group or by name. The results point into the registered entries,
 * so they are valid only while those entries live.
 */
#include "client/menu/MenuEntry.h"

#include <algorithm>

namespace UI {

// A function's static, so that the features' statics find it made whatever the order of their files.
std::vector<MenuEntry*>& MenuEntry::All() {
    static std::vector<MenuEntry*> entries;
    return entries;
}

MenuEntry::MenuEntry(MenuEntryData data) : _data(std::move(data)) {
    All().push_back(this);
}

MenuEntry::~MenuEntry() {
    std::erase(All(), this);
}

std::vector<const MenuEntryData*> MenuEntry::In(MenuPlace place) {
    std::vector<const MenuEntryData*> found;
    for (const MenuEntry* entry : All())
        if (entry->_data.Place == place)
            found.push_back(&entry->_data);
    // Stable, so entries of equal Order keep the sequence in which they registered.
    std::ranges::stable_sort(found, {}, &MenuEntryData::Order);
    return found;
}

Toolkit::Signal<>& MenuEntry::OnChanged() {
    static Toolkit::Signal<> changed;
    return changed;
}

const MenuEntryData* MenuEntry::Named(const QString& name) {
    const auto found =
        std::ranges::find(All(), name, [](const MenuEntry* entry) { return entry->_data.Name; });
    // Should two entries share a name, the one registered first is found.
    return found == All().end() ? nullptr : &(*found)->_data;
}

} // namespace UI
