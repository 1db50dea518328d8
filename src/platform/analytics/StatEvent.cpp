/*
 * Defines the catalogue's events and sends a triggered one through the client's analytics module,
 * with an empty label.
 */
#include "platform/analytics/StatEvent.h"

#include "client/core/Client.h"
#include "platform/analytics/AnalytcsModule.h"

namespace GameClient {

// The id is the entry's own name as text, so renaming an entry changes what is reported.
#define STAT_EVENT(id) const StatEvent StatEvent::id(#id);
#include "platform/analytics/StatEvents.inc"
#undef STAT_EVENT

void StatEvent::Trigger(const JObject& param) const {
    Client::Ins->Analytcs->Event(_id, {}, param);
}

} // namespace GameClient
