#include "framework/json/JCollection.h"

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

namespace Tessel::Data::Json {

JCollection::JCollection(JType type) {
    _value = std::make_shared<JChildren>(JChildren{type, {}, {}});
}

void JCollection::Clear() {
    Shared().tokens.clear();
    Shared().positions.clear();
}

JToken JCollection::Named(JToken token, const QString& name) {
    token._name = name;
    return token;
}

bool JCollection::MergeAlike(const JToken& mine, const JToken& theirs) {
    if (mine.IsObject() && theirs.IsObject())
        mine.AsObject().Merge(theirs.AsObject());
    else if (mine.IsArray() && theirs.IsArray())
        mine.AsArray().Merge(theirs.AsArray());
    else
        return false;
    return true;
}

} // namespace Tessel::Data::Json
