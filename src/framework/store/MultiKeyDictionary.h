#pragma once

#include <map>

/// A map with two keys. `table[outer]` is the inner map, made empty when it is missing.
template <typename OuterKey, typename InnerKey, typename Value>
class MultiKeyDictionary : public std::map<OuterKey, std::map<InnerKey, Value>> {
public:
    bool ContainsKey(const OuterKey& key1, const InnerKey& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};
