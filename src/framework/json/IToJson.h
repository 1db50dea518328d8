#pragma once

namespace Tessel::Data::Json {

class JObject;

/// A record that can be written as a JSON object.
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JObject ToJson() const = 0;
};

} // namespace Tessel::Data::Json
