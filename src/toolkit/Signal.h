#pragma once

#include "toolkit/Callback.h"
#include "toolkit/Guard.h"

#include <algorithm>
#include <vector>

namespace Toolkit {

/// An ordered list of listeners. A listener leaves by itself when its owner ends. Adding or removing
/// one during a firing changes only later firings.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& other) { return !other; });
        _listeners.push_back(std::move(listener));
    }

    /// Removes the listener's latest registration.
    void Remove(const Listener& listener) {
        const auto last = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (last != _listeners.rend())
            _listeners.erase(std::next(last).base());
    }

    void Clear() { _listeners.clear(); }

    bool IsEmpty() const {
        return std::ranges::all_of(_listeners, [](const Listener& listener) { return !listener; });
    }

    /// An exception ends the firing and reaches the caller.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(_listeners))
            listener(args...);
    }

    /// An exception is logged and the next listener still runs.
    void FireGuarded(Args... args) const {
        for (const Listener& listener : std::vector(_listeners))
            Guard([&] { listener(args...); });
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace Toolkit
