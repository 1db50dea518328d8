#pragma once

#include "client/net/rpc/RPCReq.h"

#include <map>

namespace Tessel::RPC {

using OnRPCReq = Toolkit::Callback<const RPCReq&>;

/// Marks a method of `T` as one that the server may call, and gives the name it is called by.
template <class T>
struct RPCInvokeAttribute {
    QString name;
    void (T::*method)(const RPCReq&);
};

/// Finds the handler of a server's request or push by its action, "Module.Method". A handler whose owner
/// has ended counts as removed, and a new one replaces the old.
///
///     router.Register("Friend.OnRequest", {this, [this](const RPCReq& req) { … }});
///     router.Register("Desk", this, {{"OnStart", &Table::OnStart}, {"OnLeave", &Table::OnLeave}});
class RPCRouter {
public:
    /// Throws std::invalid_argument unless the action has exactly one dot.
    void Register(const QString& action, OnRPCReq cb);
    void Register(const QString& module, const QString& method, OnRPCReq cb);
    /// Registers methods of `obj`, which is also their owner.
    template <std::derived_from<Toolkit::Owning> T>
    void Register(const QString& module, T* obj, std::initializer_list<RPCInvokeAttribute<T>> methods) {
        for (const RPCInvokeAttribute<T>& marked : methods)
            Register(module, marked.name, OnRPCReq(obj, std::bind_front(marked.method, obj)));
    }

    void Remove(const QString& module) { rpcMap.erase(module); }
    void Remove(const QString& module, const QString& method);
    void RemoveAll() { rpcMap.clear(); }

    /// Empty when nothing handles the action.
    OnRPCReq Get(const QString& action) const;

private:
    std::map<QString, std::map<QString, OnRPCReq>> rpcMap;
};

} // namespace Tessel::RPC
