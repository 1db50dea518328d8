/*
 * Owners refer weakly to the span that their lifetime holds, so dropping or replacing it ends them
 * all.
 */
#include "toolkit/Lifetime.h"

#include <optional>

namespace Toolkit {

struct Lifetime::Span {
    std::optional<Owner> parent;

    bool Lasts() const { return !parent || parent->Alive(); }
};

std::weak_ptr<const Lifetime::Span> Lifetime::CurrentSpan() const {
    // A span whose parent has ended gives way to a fresh one.
    if (!_span || !_span->Lasts())
        _span = std::make_shared<const Span>(_parent ? Span{Owner(_parent)} : Span{});
    return _span;
}

bool Owner::Alive() const {
    const auto span = _span.lock();
    return span && span->Lasts();
}

const Lifetime& Process() {
    static const Lifetime lifetime;
    return lifetime;
}

} // namespace Toolkit
