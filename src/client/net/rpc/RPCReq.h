#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

namespace Tessel::RPC {

struct RPCResp;
using OnRPCResp = Toolkit::Callback<const RPCResp&>;

/// A request or a push, in either direction. A handler that answers later keeps a copy.
struct RPCReq {
    /// Throws when the frame has no numeric "ID" or no action.
    static RPCReq FromJson(const JObject& frame);
    JObject ToJson() const;

    bool NeedResp() const { return OnResp.has_value(); }
    /// The parameters, or an empty object for a call without them.
    JObject Params() const { return Param.value_or(JObject()); }
    /// Members that a handler cannot do without: a missing one, or one of another kind, throws, which the
    /// router logs, and the handler changes nothing.
    static int RequiredInt(const JObject& param, const QString& key);
    static bool RequiredBool(const JObject& param, const QString& key);

    /// These answer a request from the server. For a push they do nothing.
    void Ret(const std::optional<QString>& error, const JToken& ret = {}) const;
    void RetError(const QString& error, const JToken& ret = {}) const { Ret(error, ret); }
    void RetSuccess(const JToken& ret = {}) const { Ret(std::nullopt, ret); }

    int ID = 0;
    /// "Module.Method".
    QString Action;
    std::optional<JObject> Param = {};
    /// Without one it is a push. One whose owner has ended still makes it a request.
    std::optional<OnRPCResp> OnResp = {};
    /// A failure of the network may send it again.
    bool AllowRetry = false;
    /// The running time at which it was last sent.
    double StartTime = 0;
    int SendTimes = 0;
};

} // namespace Tessel::RPC
