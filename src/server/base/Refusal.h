#pragma once

#include "server/base/Messages.h"

#include <stdexcept>

namespace Server {

/// Thrown to turn a request down. What the request had changed is rolled back, and the sender gets the
/// reason in their language.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const Message& reason) : std::runtime_error(reason.En), Reason(reason) {}

    Message Reason;
};

inline void Require(bool condition, const Message& otherwise = Messages::BadRequest) {
    if (!condition)
        throw Refusal(otherwise);
}

/// The guard around every request: runs `work`, and hands `onFailure` what to tell the sender when it
/// throws. Anything but a Refusal is our own fault, and is logged under `name`. True when all went well.
template <typename Work, typename OnFailure>
bool Attempt(const QString& name, const Work& work, const OnFailure& onFailure) {
    try {
        work();
        return true;
    } catch (const Refusal& refusal) {
        onFailure(refusal.Reason);
    } catch (const std::exception& fault) {
        qWarning("%s failed: %s", qUtf8Printable(name), fault.what());
        onFailure(Messages::ServerFault);
    }
    return false;
}

} // namespace Server
