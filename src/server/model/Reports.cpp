/*
 * Takes in the usage events that clients upload and keeps them by session. An upload passes the
 * hourly quotas and the limit on stored events as a whole before its events are written one by
 * one. Each usable event creates or refreshes its session, which heartbeats can then keep alive,
 * and an "open" event also fills in the session's device and package.
 */
#include "server/model/Reports.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

constexpr int MaxEventsInUpload = 500;
constexpr int MaxDeviceInfoLength = 4096;

/// Until a player has logged in, the client reports under its device id.
QString StorableUid(const QString& uid) {
    // Text that is no number reads as 0 and so is digested, as are zero and negative numbers; an
    // empty uid stays empty.
    return uid.isEmpty() || uid.toInt() > 0 ? uid : Secrets::Digest(uid);
}

} // namespace

// An event that is sent again counts again, or one batch could be sent for ever.
void Reports::Store(const Params& upload, const QHostAddress& from) {
    // Runs before the empty batch returns, so any upload clears out sessions silent for longer
    // than Rules::ReportDays.
    _world.Db.Run("DELETE FROM report_session WHERE last_alive < ?",
                  {_world.Now() - Rules::ReportDays * Rules::SecondsInDay});
    const JArray events = upload.Array("logs", MaxEventsInUpload);
    if (events.Count() == 0)
        return;
    std::vector<HourlyQuota::Limit> limits{
        {"reports from " + from.toString(), Rules::ReportedEventsFromAddressInHour}};
    // The address limit holds in any case; an upload that names no device is measured by that
    // alone.
    if (const QString device = upload.OptionalDevice("udid"); !device.isEmpty())
        limits.push_back({"reports of " + device, Rules::ReportedEventsFromDeviceInHour});
    _world.Senders.Take(events.Count(), limits, _world.Now());
    const qint64 stored = _world.Db.Number("SELECT count(*) FROM report_event");
    // The whole batch must fit, malformed and repeated events included: with 199,900 stored, 150
    // more are refused and none is written.
    Require(stored + events.Count() <= Rules::MaxStoredEvents, Messages::ServerBusy);
    for (const JToken event : events)
        StoreEvent(Params(event), upload);
}

// Only a session that its events have stored, so that heartbeats fill no table.
void Reports::MarkAlive(const QString& session) {
    _world.Db.Run("UPDATE report_session SET last_alive = ? WHERE id = ?", {_world.Now(), session});
}

void Reports::StoreEvent(const Params& event, const Params& upload) {
    const QString session = event.OptionalText("sid");
    const QString type = event.OptionalText("type");
    const std::optional<qint64> time = event.Whole("time");
    if (session.isEmpty() || type.isEmpty() || !time)
        return;

    // The session's row must exist before the "open" branch below, whose UPDATE would otherwise
    // change nothing.
    _world.Db.Run("INSERT INTO report_session (id, last_alive) VALUES (?, ?) "
                  "ON CONFLICT DO UPDATE SET last_alive = excluded.last_alive",
                  {session, _world.Now()});
    _world.Db.Run(
        "INSERT OR IGNORE INTO report_event (session, type, time, uid, name) VALUES (?, ?, ?, ?, ?)",
        {session, type, *time, StorableUid(event.OptionalText("uid")), event.OptionalText("name")});
    // The device data comes from the upload around the event. The info is cut by length after it
    // becomes text, so a long one need not remain valid JSON.
    if (type == "open") {
        _world.Db.Run(
            "UPDATE report_session SET device = ?, package = ?, version = ?, device_info = ? WHERE id = ?",
            {upload.OptionalDevice("udid"), upload.OptionalText("pkgType"), upload.OptionalText("pkgVersion"),
             upload.Unchecked("info").ToJsonString().left(MaxDeviceInfoLength), session});
    }
}

} // namespace Server
