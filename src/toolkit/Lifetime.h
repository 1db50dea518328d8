#pragma once

#include <memory>

namespace Toolkit {

class Owning;

/// What pending work hangs on. Work begun under a lifetime stops when the lifetime is destroyed or
/// ended; work begun after `End` belongs to a fresh span.
class Lifetime {
public:
    Lifetime() = default;
    /// A lifetime that also ends whenever `parent`'s does.
    explicit Lifetime(const Owning* parent) : _parent(parent) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { _span.reset(); }

private:
    friend class Owner;
    struct Span;

    std::weak_ptr<const Span> CurrentSpan() const;

    const Owning* _parent = nullptr;
    mutable std::shared_ptr<const Span> _span;
};

/// Base of everything that can own work, so that `this` names the owner.
class Owning {
public:
    /// Drops every call, tween and listener that this object has begun so far.
    void EndOwnedWork() { _lifetime.End(); }

protected:
    ~Owning() = default;

private:
    friend class Lifetime;
    friend class Owner;

    Lifetime _lifetime;
};

/// Tells whether the span of a lifetime in which it was made still lasts.
class Owner {
public:
    Owner(const Lifetime& lifetime) : _span(lifetime.CurrentSpan()) {}
    Owner(const Owning* owning) : Owner(owning->_lifetime) {}

    bool Alive() const;

private:
    std::weak_ptr<const Lifetime::Span> _span;
};

/// The owner of work that refers to nothing shorter-lived than the process.
const Lifetime& Process();

} // namespace Toolkit
