/*
 * Translates calls to and from their wire frames and hands a handler's answer to the callback that
 * OnResp holds.
 */
#include "client/net/rpc/RPCReq.h"

#include "client/net/rpc/RPCResp.h"

#include <stdexcept>

namespace Tessel::RPC {

RPCReq RPCReq::FromJson(const JObject& frame) {
    // "T" is not read here, so the result counts as a push until the receiver sets OnResp. A "P"
    // that is no object is treated as absent.
    return {.ID = frame["ID"].AsInt(), .Action = frame["A"].AsString(), .Param = frame["P"].GetObject()};
}

int RPCReq::RequiredInt(const JObject& param, const QString& key) {
    if (const std::optional<int> value = param[key].GetInt())
        return *value;
    throw std::invalid_argument(QString("\"%1\" is missing or not an integer").arg(key).toStdString());
}

bool RPCReq::RequiredBool(const JObject& param, const QString& key) {
    if (const std::optional<bool> value = param[key].GetBool())
        return *value;
    throw std::invalid_argument(QString("\"%1\" is missing or not a bool").arg(key).toStdString());
}

JObject RPCReq::ToJson() const {
    // The type follows from OnResp alone.
    JObject frame{{"T", NeedResp() ? "Req" : "Push"}, {"ID", ID}, {"A", Action}};
    if (Param)
        frame["P"] = *Param;
    return frame;
}

void RPCReq::Ret(const std::optional<QString>& error, const JToken& ret) const {
    if (OnResp)
        (*OnResp)({.Req = *this, .Error = error, .Ret = ret});
}

} // namespace Tessel::RPC
