#pragma once

#include "client/core/BaseModule.h"
#include "toolkit/Signal.h"

#include <any>
#include <map>

namespace GameClient {

/// Holds the listeners of every `ClientEvent`, by the event's number.
class EventModule : public BaseModule {
public:
    template <class... Args>
    void Register(int evt, Toolkit::Callback<Args...> listener) {
        Chain<Args...>(evt).Add(std::move(listener));
    }
    template <class... Args>
    void Remove(int evt, const Toolkit::Callback<Args...>& listener) {
        Chain<Args...>(evt).Remove(listener);
    }
    void RemoveAll(int evt) { evtMap.erase(evt); }
    void RemoveAll() { evtMap.clear(); }

    /// A listener that throws is logged and ends this firing; the caller never sees the exception.
    template <class... Args>
    void Trigger(int evt, Args... args) {
        Toolkit::Guard([&] { Chain<Args...>(evt)(args...); });
    }

private:
    template <class... Args>
    Toolkit::Signal<Args...>& Chain(int evt) {
        using Signal = Toolkit::Signal<Args...>;
        return std::any_cast<Signal&>(evtMap.try_emplace(evt, Signal()).first->second);
    }

    std::map<int, std::any> evtMap;
};

} // namespace GameClient
