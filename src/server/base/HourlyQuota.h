#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace Server {

/// Counts what each sender, such as a device or an address, did in the current hour of the clock. It lives
/// in memory: a restart forgets it, and a rollback does not undo it, so that a request that fails later
/// still counts.
class HourlyQuota {
public:
    struct Limit {
        QString Sender;
        int Max;
    };

    /// Counts `amount` for each sender, or refuses the request and counts nothing when that would take one
    /// of them past its limit.
    void Take(int amount, const std::vector<Limit>& limits, qint64 now);

private:
    qint64 _hour = 0;
    QHash<QString, int> _counts;
};

} // namespace Server
