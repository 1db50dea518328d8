#pragma once

#include "client/core/BaseModule.h"

namespace GameClient {

/// Starts both kinds of reporting: sessions and logins, which go to the platform service, and named events
/// (`StatEvent`), which go to the Java side.
class AnalytcsModule final : public BaseModule {
public:
    void Init(const JObject& data, Toolkit::Callback<> done) override;

    /// Until this is called, the reports are made under the device's id.
    void SetAccount(const QString& id, const QString& name);
    void SetValid();

    /// The app has resumed or paused. The platform client follows that by itself.
    void OnStart() {}
    void OnEnd() {}

    /// Numbers stay numbers; any other value travels as its text. The Java side takes no label.
    void Event(const QString& id, const QString& label, const JObject& param = {});

private:
    class ZentaConfig;
};

} // namespace GameClient
