/*
 * Edits the item vector that handles of one array share, so a change through one handle shows in
 * the others. Positions are checked before the vector is touched, and stored items have their
 * names cleared, since only an object's members carry a key. Copy is built on Merge, which copies
 * what it takes over.
 */
#include "framework/json/JArray.h"

#include "framework/json/JExceptions.h"

#include <algorithm>

namespace Tessel::Data::Json {

JArray::JArray(std::initializer_list<JToken> items) : JArray() {
    AddRange(items);
}

std::optional<JArray> JArray::Parse(const QString& text) {
    return JToken::Parse(text).GetArray();
}

JArray JArray::OptParse(const QString& text, const JArray& fallback) {
    return JToken::OptParse(text).OptArray(fallback);
}

void JArray::Insert(int index, const JToken& token) {
    // The limit is one past the last item, so that an index equal to the count appends, as Add
    // does.
    CheckIndex(index, Count() + 1);
    Shared().tokens.insert(Shared().tokens.begin() + index, Named(token, {}));
}

void JArray::Set(int index, const JToken& token) {
    CheckIndex(index, Count());
    Shared().tokens[index] = Named(token, {});
}

bool JArray::Remove(const JToken& token) {
    const int index = IndexOf(token);
    if (index >= 0)
        RemoveAt(index);
    return index >= 0;
}

void JArray::RemoveAt(int index) {
    CheckIndex(index, Count());
    Shared().tokens.erase(Shared().tokens.begin() + index);
}

JToken JArray::At(int index) const {
    CheckIndex(index, Count());
    return Shared().tokens[index];
}

int JArray::IndexOf(const JToken& token) const {
    const std::vector<JToken>& items = Shared().tokens;
    const auto found = std::find(items.begin(), items.end(), token);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void JArray::CopyTo(std::span<JToken> target, int index) const {
    // All items must fit behind `index`: 3 items into a span of 5 allow 0 to 2, and a span shorter
    // than the array allows none.
    CheckIndex(index, static_cast<int>(target.size()) - Count() + 1);
    std::copy(begin(), end(), target.begin() + index);
}

JArray JArray::Merge(const JArray& other) {
    if (Equals(other))
        return *this;
    // Items past the end of the other array stay: [1, 2, 3] merged with [9] gives [9, 2, 3].
    for (int index = 0; index < other.Count(); ++index) {
        const JToken theirs = other.At(index);
        if (index >= Count())
            Add(theirs.Copy());
        else if (!MergeAlike(At(index), theirs))
            Set(index, theirs.Copy());
    }
    return *this;
}

JArray JArray::Copy() const {
    // Starting empty, Merge adds a copy of each item, so nested objects and arrays are not shared
    // with this one.
    return JArray().Merge(*this);
}

void JArray::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw JIndexOutOfRangeException(QString("Index %1 out of array range! (count=%2,name=\"%3\")")
                                            .arg(index)
                                            .arg(Count())
                                            .arg(Name()));
}

} // namespace Tessel::Data::Json
