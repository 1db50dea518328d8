/*
 * Keeps events on disk until they are delivered. New events go to the current file, or to the
 * pending list while a batch is out; sending takes the oldest file, which may be the current one.
 * Each batch from `BeginSending` needs its `EndSending`, since until then new events only pile up
 * as pending.
 */
#include "platform/zenta/EventLog.h"

#include "platform/zenta/Storage.h"
#include "toolkit/Time.h"

namespace Tessel::ZentaCenter {

using Storage::PATH_ZENTA_EVENT_PENDING;

EventLog::EventLog() {
    if (const auto files = Storage::EventFiles(); !files.empty()) {
        curLogFile = files.rbegin()->second;
        logList = Storage::Read(curLogFile).OptArray();
    }
    if (curLogFile.isEmpty() || logList.Count() >= LOG_BATCH_LIMIT)
        StartNewFile();

    pendingList = Storage::Read(PATH_ZENTA_EVENT_PENDING).OptArray();
    MergePendingLog();
}

void EventLog::Add(const JObject& event) {
    if (isSendingLog) {
        pendingList.Add(event);
        Storage::Write(PATH_ZENTA_EVENT_PENDING, pendingList.ToString());
        return;
    }
    CheckLogFull();
    logList.Add(event);
    Storage::Write(curLogFile, logList.ToString());
}

std::optional<JArray> EventLog::BeginSending() {
    if (isSendingLog)
        return std::nullopt;
    const auto files = Storage::EventFiles();
    if (files.empty())
        return std::nullopt;

    isSendingLog = true;
    _sentFile = files.begin()->second;
    // A merge can take a file over the limit: of 59 events, 50 go out and 9 stay in `_rest`.
    _rest = {};
    JArray batch;
    // After a write that failed, the current file lacks events that the list has.
    for (const JToken event : _sentFile == curLogFile ? logList : Storage::Read(_sentFile).OptArray())
        (batch.Count() < LOG_BATCH_LIMIT ? batch : _rest).Add(event);
    return batch;
}

void EventLog::EndSending(bool delivered) {
    if (delivered)
        DropSentBatch();
    // Dropping must come first: after a merge the sent file could hold new events, which would be
    // deleted with it.
    MergePendingLog();
    isSendingLog = false;
}

void EventLog::DropSentBatch() {
    if (_rest.IsEmpty())
        Storage::Delete(_sentFile);
    else
        Storage::Write(_sentFile, _rest.ToString());

    if (_sentFile != curLogFile)
        return;
    if (_rest.IsEmpty())
        StartNewFile();
    else
        logList = _rest;
}

void EventLog::CheckLogFull() {
    if (logList.Count() < LOG_BATCH_LIMIT)
        return;
    // The files come oldest first, so the loop stops at the current one and never deletes it.
    for (const auto& [second, file] : Storage::EventFiles()) {
        if (file == curLogFile)
            break;
        if (second <= Toolkit::Time::UnixSeconds() - MaxAgeSeconds)
            Storage::Delete(file);
    }
    StartNewFile();
}

void EventLog::MergePendingLog() {
    if (pendingList.IsEmpty())
        return;
    CheckLogFull();

    // Merging into a copy leaves `logList` as it was if the write fails.
    JArray merged = logList.Copy();
    merged.AddRange(pendingList);
    // When the disk refuses, the events stay pending.
    if (!Storage::Write(curLogFile, merged.ToString()))
        return;
    logList = merged;
    pendingList = {};
    Storage::Delete(PATH_ZENTA_EVENT_PENDING);
    CheckLogFull();
}

void EventLog::StartNewFile() {
    // This only picks a name; the file appears with the first write.
    curLogFile = Storage::NewEventFile();
    logList = {};
}

} // namespace Tessel::ZentaCenter
