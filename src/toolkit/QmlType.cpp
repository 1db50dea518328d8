/*
 * Gathers registrations in one list during static initialisation and runs them later, in the order
 * they came.
 */
#include "toolkit/QmlType.h"

namespace Toolkit {

namespace {

std::vector<std::function<void()>>& Waiting() {
    // Being local, the list is built at its first use, whichever source file's statics run first.
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

} // namespace

void DeferQmlRegistration(std::function<void()> registration) {
    Waiting().push_back(std::move(registration));
}

void RunQmlRegistrations() {
    // Taking the list out leaves it empty, so a second run does not register the same types again.
    for (const auto& registration : std::exchange(Waiting(), {}))
        registration();
}

} // namespace Toolkit
