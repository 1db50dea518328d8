#include "server/base/HourlyQuota.h"

#include "server/base/Refusal.h"

namespace Server {
namespace {

constexpr int SecondsInHour = 60 * 60;
/// Senders cost nothing to invent, so the memory they take is bounded too.
constexpr int MaxSenders = 100'000;

} // namespace

void HourlyQuota::Take(int amount, const std::vector<Limit>& limits, qint64 now) {
    if (const qint64 hour = now / SecondsInHour; hour != _hour) {
        _hour = hour;
        _counts.clear();
    }
    for (const Limit& limit : limits) {
        const auto count = _counts.constFind(limit.Sender);
        Require(count != _counts.cend() || _counts.size() < MaxSenders, Messages::ServerBusy);
        Require((count == _counts.cend() ? 0 : *count) + amount <= limit.Max, Messages::HourlyLimit);
    }
    for (const Limit& limit : limits)
        _counts[limit.Sender] += amount;
}

} // namespace Server
