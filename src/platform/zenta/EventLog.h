#pragma once

#include "framework/json/Json.h"

namespace Tessel::ZentaCenter {

/// The events that the service has not yet received, in small files. An event is written to its new place
/// before it leaves its old one, so a crash may send one twice but never loses one.
///
/// While a batch is being sent, its file stays as it is and new events wait in a file of their own.
class EventLog {
public:
    static constexpr int LOG_BATCH_LIMIT = 50;
    /// Files of this age are given up, so that a device that is never online does not fill its disk.
    static constexpr qint64 MaxAgeSeconds = 14 * 24 * 3600;

    /// Takes up where the last run stopped.
    EventLog();

    void Add(const JObject& event);

    /// The oldest events. Nothing when there are none, or another batch is still out.
    std::optional<JArray> BeginSending();
    /// Ends what `BeginSending` began. A batch that was not delivered will be handed out again.
    void EndSending(bool delivered);

private:
    void DropSentBatch();
    void CheckLogFull();
    void MergePendingLog();
    void StartNewFile();

    QString curLogFile;
    /// What the current file holds, and what the pending one does.
    JArray logList;
    JArray pendingList;

    bool isSendingLog = false;
    QString _sentFile;
    /// The events of that file for which the batch had no room.
    JArray _rest;
};

} // namespace Tessel::ZentaCenter
