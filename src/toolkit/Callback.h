#pragma once

#include "toolkit/Lifetime.h"

#include <functional>
#include <memory>

namespace Toolkit {

/// A function with an owner, written `{this, [this] { … }}`. Calling it does nothing once the owner
/// has ended, or when it is empty (`{}`). Whatever is called later is held as one of these.
///
/// Copies compare equal, which is how a listener is found again to be removed.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> function)
        : _target(std::make_shared<const Target>(Target{std::move(owner), std::move(function)})) {}

    /// Whether a call would reach the function.
    explicit operator bool() const { return _target && _target->owner.Alive(); }

    void operator()(Args... args) const {
        // The function may overwrite or destroy this very callback while it runs.
        if (const auto target = _target; target && target->owner.Alive())
            target->function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback&) const = default;

private:
    struct Target {
        Owner owner;
        std::function<void(Args...)> function;
    };

    std::shared_ptr<const Target> _target;
};

} // namespace Toolkit
