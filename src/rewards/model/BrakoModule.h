#pragma once

#include "client/core/BaseModule.h"

namespace GameClient {

/// The store channel's daily coins: in the build for a phone maker's store, once a day, after the player
/// has connected the store's account. The server draws the amount and keeps the day.
class BrakoModule : public BaseModule {
public:
    void Init(const JObject& data, Toolkit::Callback<> done) override;

    /// This is the store channel's build.
    bool IsBrako() const;
    /// Today's reward has not been taken on this device, by the days of UTC+8.
    bool CanGet() const;
    /// Asks the server for today's coins. `onDone` gets whether they came.
    void GetReward(Toolkit::Callback<bool> onDone = {});

    void Load();
    void Save() const;

    /// The Unix second of the last reward; 0 before the first.
    qint64 todayClickTime = 0;
};

} // namespace GameClient
