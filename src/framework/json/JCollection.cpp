/*
 * Keeps the children of objects and arrays in one ordered vector, with a hash from key to position
 * once an object outgrows plain searching. That hash is either empty or covers each member, so
 * Put, Erase and Clear must change it together with the vector.
 */
#include "framework/json/JCollection.h"

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

namespace Tessel::Data::Json {

JCollection::JCollection(JType type) {
    _value = std::make_shared<JChildren>(JChildren{type, {}, {}});
}

int JChildren::PositionOf(const QString& key) const {
    if (!positions.isEmpty())
        return positions.value(key, -1);
    for (size_t position = 0; position < tokens.size(); ++position) {
        if (tokens[position].Name() == key)
            return static_cast<int>(position);
    }
    return -1;
}

void JChildren::Put(const QString& key, const JToken& named) {
    if (const int position = PositionOf(key); position >= 0) {
        tokens[position] = named;
        return;
    }
    tokens.push_back(named);
    if (!positions.isEmpty()) {
        // The 33rd member triggers this, and the hash takes in all members at once; later ones are
        // inserted singly.
        positions.insert(key, static_cast<int>(tokens.size() - 1));
    } else if (tokens.size() > SearchedUpTo) {
        for (size_t position = 0; position < tokens.size(); ++position)
            positions.insert(tokens[position].Name(), static_cast<int>(position));
    }
}

void JChildren::Erase(int position) {
    if (!positions.isEmpty()) {
        // The key is read from the token, so this has to precede the erase below.
        positions.remove(tokens[position].Name());
        // Members behind the gap move up by one: erasing position 2 turns 5 into 4.
        for (int& other : positions)
            if (other > position)
                --other;
    }
    tokens.erase(tokens.begin() + position);
}

void JCollection::Clear() {
    Shared().tokens.clear();
    Shared().positions.clear();
}

JToken JCollection::Named(JToken token, const QString& name) {
    // The token was passed by value, so the caller's own keeps its name.
    token._name = name;
    return token;
}

bool JCollection::MergeAlike(const JToken& mine, const JToken& theirs) {
    // The handle shares `mine`'s children, so the merge changes them in place.
    if (mine.IsObject() && theirs.IsObject())
        mine.AsObject().Merge(theirs.AsObject());
    else if (mine.IsArray() && theirs.IsArray())
        mine.AsArray().Merge(theirs.AsArray());
    else
        return false;
    return true;
}

} // namespace Tessel::Data::Json
