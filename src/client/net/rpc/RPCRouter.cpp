/*
 * Keeps the handlers in a map of modules, each with a map of methods, so that a whole module can
 * go at once.
 */
#include "client/net/rpc/RPCRouter.h"

namespace Tessel::RPC {

void RPCRouter::Register(const QString& action, OnRPCReq cb) {
    const QStringList parts = action.split('.');
    if (parts.size() != 2)
        throw std::invalid_argument("RPC action should be Module.Method");
    Register(parts[0], parts[1], std::move(cb));
}

void RPCRouter::Register(const QString& module, const QString& method, OnRPCReq cb) {
    rpcMap[module][method] = std::move(cb);
}

void RPCRouter::Remove(const QString& module, const QString& method) {
    if (const auto methods = rpcMap.find(module); methods != rpcMap.end())
        methods->second.erase(method);
}

OnRPCReq RPCRouter::Get(const QString& action) const {
    const QStringList parts = action.split('.');
    // "Kick" splits into one part and "A.B.C" into three; unlike Register, this finds nothing and
    // does not throw.
    const auto methods = parts.size() == 2 ? rpcMap.find(parts[0]) : rpcMap.end();
    if (methods == rpcMap.end())
        return {};
    const auto handler = methods->second.find(parts[1]);
    // Returned by value, so a handler may remove itself while it runs.
    return handler == methods->second.end() ? OnRPCReq() : handler->second;
}

} // namespace Tessel::RPC
