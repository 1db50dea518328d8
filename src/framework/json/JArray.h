#pragma once

#include "framework/json/JCollection.h"

#include <functional>
#include <span>

namespace Tessel::Data::Json {

/// A JSON array. Braces always list its items: `JArray{1, 2}`, and `JArray{row}` holds one row.
/// `JArray::From(list)` converts a container.
class JArray : public JCollection {
public:
    JArray() : JCollection(JType::Array) {}
    JArray(std::initializer_list<JToken> items);

    template <class List>
    static JArray From(const List& list) {
        JArray array;
        array.AddRange(list);
        return array;
    }
    /// `convert` may be a member function: `JArray::From(players, &Player::ToJson)`.
    template <class List, class Convert>
    static JArray From(const List& list, Convert convert) {
        JArray array;
        for (const auto& element : list)
            array.Add(std::invoke(convert, element));
        return array;
    }

    /// Nothing when the text holds another kind of value. Throws `JParseException`.
    static std::optional<JArray> Parse(const QString& text);
    static JArray OptParse(const QString& text, const JArray& fallback = {});

    void Add(const JToken& token) { Insert(Count(), token); }
    template <class List>
    void AddRange(const List& list) {
        std::vector<JToken> added; // first, since the list may be this very array
        for (const auto& element : list)
            added.push_back(Create(element));
        for (const JToken& token : added)
            Add(token);
    }
    void Insert(int index, const JToken& token);
    void Set(int index, const JToken& token);
    bool Remove(const JToken& token);
    void RemoveAt(int index);

    JToken At(int index) const;
    /// None when the array is empty.
    JToken First() const { return IsEmpty() ? JToken() : At(0); }
    JToken Last() const { return IsEmpty() ? JToken() : At(Count() - 1); }
    int IndexOf(const JToken& token) const;
    bool Contains(const JToken& token) const { return IndexOf(token) >= 0; }
    void CopyTo(std::span<JToken> target, int index) const;

    /// Every item converted: `ToList([](JToken item) { return item.OptInt(); })`.
    template <class Convert>
    auto ToList(Convert convert) const {
        std::vector<std::remove_cvref_t<std::invoke_result_t<Convert, JToken>>> list;
        list.reserve(Count());
        for (JToken item : *this)
            list.push_back(std::invoke(convert, std::move(item)));
        return list;
    }
    template <class Convert>
    auto ToArray(Convert convert) const {
        return ToList(convert);
    }

    /// Copies the other's items over these, position by position, merging objects and arrays deeply.
    JArray Merge(const JArray& other);
    JArray Copy() const;

private:
    friend class JToken;
    struct Sharing {};
    JArray(Sharing, const JToken& array) : JCollection(array) {}

    void CheckIndex(int index, int limit) const;
};

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (std::same_as<T, QVariant>)
        return FromVariant(value);
    else if constexpr (std::convertible_to<T, JToken>)
        return value;
    else
        return JArray::From(value);
}

} // namespace Tessel::Data::Json
