/*
 * Stores each member as a token named after its key, which is what look-ups and Keys read. Merge
 * and Copy work recursively through MergeAlike and the tokens' own Copy.
 */
#include "framework/json/JObject.h"

namespace Tessel::Data::Json {

JObject::JObject(std::initializer_list<Member> members) : JObject() {
    // A repeated key keeps its first place but takes the last value.
    for (const Member& member : members)
        Add(member.Key, member.Value);
}

std::optional<JObject> JObject::Parse(const QString& text) {
    return JToken::Parse(text).GetObject();
}

JObject JObject::OptParse(const QString& text, const JObject& fallback) {
    return JToken::OptParse(text).OptObject(fallback);
}

void JObject::Add(const QString& name, const JToken& token) {
    Shared().Put(name, Named(token, name));
}

void JObject::Remove(const QString& name) {
    JChildren& members = Shared();
    if (const int position = members.PositionOf(name); position >= 0)
        members.Erase(position);
}

QStringList JObject::Keys() const {
    QStringList keys;
    for (const JToken& member : *this)
        keys.append(member.Name());
    return keys;
}

JObject JObject::Merge(const JObject& other) {
    if (Equals(other))
        return *this;
    // A key absent here yields a None token, which MergeAlike rejects, so the member is added.
    // {"a": {"x": 1}, "b": 2} merged with {"a": {"y": 3}, "b": 4} gives {"a": {"x": 1, "y": 3},
    // "b": 4}.
    for (const JToken& theirs : other)
        if (!MergeAlike((*this)[theirs.Name()], theirs))
            Add(theirs.Name(), theirs.Copy());
    return *this;
}

JObject JObject::Copy() const {
    return JObject().Merge(*this);
}

} // namespace Tessel::Data::Json
