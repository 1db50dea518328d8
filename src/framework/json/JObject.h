#pragma once

#include "framework/json/IToJson.h"
#include "framework/json/JCollection.h"

#include <QStringList>

namespace Tessel::Data::Json {

/// A JSON object: `JObject{{"id", 3}, {"name", name}}`. Members keep the order they were added in.
class JObject : public JCollection, public IToJson {
public:
    struct Member {
        Member(QString key, const JToken& value) : Key(std::move(key)), Value(value) {}
        QString Key;
        JToken Value;
    };

    JObject() : JCollection(JType::Object) {}
    JObject(std::initializer_list<Member> members);

    /// Nothing when the text holds another kind of value. Throws `JParseException`.
    static std::optional<JObject> Parse(const QString& text);
    static JObject OptParse(const QString& text, const JObject& fallback = {});

    /// Adds the member, or replaces its value where it stands.
    void Add(const QString& name, const JToken& token);
    void Remove(const QString& name);
    bool ContainsKey(const QString& name) const { return Shared().PositionOf(name) >= 0; }
    QStringList Keys() const;

    /// Copies the other's members in, merging objects and arrays deeply. Nothing is removed.
    JObject Merge(const JObject& other);
    JObject Copy() const;
    JObject ToJson() const override { return *this; }

private:
    friend class JToken;
    struct Sharing {};
    JObject(Sharing, const JToken& object) : JCollection(object) {}
};

} // namespace Tessel::Data::Json
