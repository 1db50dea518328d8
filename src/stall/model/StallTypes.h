#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace GameClient {

/// A member's duty in a stall, as the server numbers it.
enum class DutyType { MEMBER = 1, MANAGER = 9, MASTEER = 10 };

/// Where a member is in the stall.
enum class StateType { FREE = 0, WATCH = 1, PREPARE = 2, PLAYING = 3, LEAVE = 4, OTHER = 5 };

/// What a member may not do: speak, enter, or both.
enum class AccountStateType { NORMAL = 0, FORBIDSPEAK = 1, BLACKLIST = 2, ALL = 3 };

inline bool IsMuted(AccountStateType state) {
    return state == AccountStateType::FORBIDSPEAK || state == AccountStateType::ALL;
}
inline bool IsBlacklisted(AccountStateType state) {
    return state == AccountStateType::BLACKLIST || state == AccountStateType::ALL;
}

/// Records by id, walked in the order they were stored: the screens list them so.
template <class Record>
class RecordMap {
public:
    using Ptr = std::shared_ptr<Record>;

    Ptr Find(int id) const {
        for (const auto& [key, record] : _items)
            if (key == id)
                return record;
        return nullptr;
    }
    bool Contains(int id) const { return Find(id) != nullptr; }
    /// Replaces the record of that id where it stands, or adds it at the end.
    void Set(int id, Ptr record) {
        for (auto& [key, stored] : _items)
            if (key == id) {
                stored = std::move(record);
                return;
            }
        _items.emplace_back(id, std::move(record));
    }
    /// Keeps a record already stored under that id.
    void AddFirst(int id, Ptr record) {
        if (!Contains(id))
            _items.emplace_back(id, std::move(record));
    }
    // The same under the record's own id.
    void Set(Ptr record) {
        const int id = record->id;
        Set(id, std::move(record));
    }
    void AddFirst(Ptr record) {
        const int id = record->id;
        AddFirst(id, std::move(record));
    }
    void Remove(int id) {
        std::erase_if(_items, [id](const auto& item) { return item.first == id; });
    }
    void Clear() { _items.clear(); }
    int Count() const { return int(_items.size()); }
    /// A fresh list of the records.
    std::vector<Ptr> Values() const {
        std::vector<Ptr> values;
        for (const auto& item : _items)
            values.push_back(item.second);
        return values;
    }

private:
    std::vector<std::pair<int, Ptr>> _items;
};

} // namespace GameClient
