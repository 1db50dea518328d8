#pragma once

#include "client/core/Client.h"
#include "client/core/EventModule.h"

namespace GameClient {

/// The number of event handles made so far.
inline int EvtID = 0;

/// The handle of a kind of change, kept as a static of the class that announces it:
///
///     static inline const ClientEvent EvtConnect;
///     NetworkModule::EvtConnect.Register({this, [this] { Refresh(); }});
///
/// The listeners live in the event module, so a restart drops them all, and without a client root
/// every operation does nothing.
template <class... Args>
class ClientEventOf {
public:
    using Listener = Toolkit::Callback<Args...>;

    ClientEventOf() : ID(++EvtID) {}

    void Register(Listener listener) const {
        if (EventModule* events = Events())
            events->Register(ID, std::move(listener));
    }
    void Remove(const Listener& listener) const {
        if (EventModule* events = Events())
            events->Remove(ID, listener);
    }
    void RemoveAll() const {
        if (EventModule* events = Events())
            events->RemoveAll(ID);
    }
    void Trigger(Args... args) const {
        if (EventModule* events = Events())
            events->Trigger<Args...>(ID, args...);
    }

    const int ID;

private:
    static EventModule* Events() { return Client::Ins ? Client::Ins->Event : nullptr; }
};

using ClientEvent = ClientEventOf<>;

} // namespace GameClient
