#pragma once

#include "framework/json/Json.h"

namespace GameClient {

/// Something that the player did, for the app's analytics service. The catalogue is fixed, and each field
/// is named as its id:
///
///     StatEvent::设置_背景音乐.Trigger({{"开启", on}});
class StatEvent {
public:
    constexpr explicit StatEvent(const char* id) : _id(id) {}

    void Trigger(const JObject& param = {}) const;

#define STAT_EVENT(id) static const StatEvent id;
#include "platform/analytics/StatEvents.inc"
#undef STAT_EVENT

private:
    const char* _id;
};

} // namespace GameClient
