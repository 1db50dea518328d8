#pragma once

#include "framework/json/JToken.h"

#include <QHash>
#include <iterator>
#include <vector>

namespace Tessel::Data::Json {

/// What the handles of one object or array share.
struct JChildren {
    /// An object of up to this many members is searched: building a hash for each small object would cost
    /// more than all the searches it saves.
    static constexpr size_t SearchedUpTo = 32;

    JType type;
    std::vector<JToken> tokens;
    /// Of a larger object's keys; empty for a small one.
    QHash<QString, int> positions;

    /// Of an object's member; -1 for none.
    int PositionOf(const QString& key) const;
    /// Adds or replaces an object's member.
    void Put(const QString& key, const JToken& named);
    void Erase(int position);
};

/// An object or an array. A range-for visits its children in order; an object's carry their key in `Name()`.
class JCollection : public JToken {
public:
    /// Goes by position, so the collection may change while it is walked.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = JToken;
        using reference = JToken;
        using pointer = void;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Children children, size_t position = 0)
            : _children(std::move(children)), _position(position) {}

        JToken operator*() const { return _children->tokens[_position]; }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_children, _position++); }
        bool operator==(const Iterator& other) const {
            return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : _position == other._position;
        }

    private:
        bool AtEnd() const { return !_children || _position >= _children->tokens.size(); }

        Children _children;
        size_t _position = 0;
    };

    Iterator begin() const { return GetEnumerator(); }
    Iterator end() const { return {}; }
    Iterator GetEnumerator() const { return Iterator(std::get<Children>(_value)); }

    bool IsEmpty() const { return Count() == 0; }
    void Clear();

protected:
    explicit JCollection(JType type);
    explicit JCollection(const JToken& collection) : JToken(collection) {}

    JChildren& Shared() const { return *std::get<Children>(_value); }
    static JToken Named(JToken token, const QString& name);
    /// Merges two objects or two arrays. False for any other pair, where the caller replaces instead.
    static bool MergeAlike(const JToken& mine, const JToken& theirs);

private:
    friend class JToken;
};

} // namespace Tessel::Data::Json
