#pragma once

#include "client/core/BaseModule.h"
#include "client/core/NotifyMark.h"
#include "rewards/model/SignInfo.h"

#include <optional>

namespace GameClient {

/// The daily sign-in: the player's place in the seven-day cycle, which the server keeps, and its red
/// point, lit while today is not signed.
class SignModule : public BaseModule {
public:
    void Init(const JObject& db, Toolkit::Callback<> done) override;

    /// Asks the server for the state. A failure or an answer that cannot be read keeps the state before.
    void Query(Toolkit::Callback<bool> onDone = {});
    /// Claims today's reward, or with `isDouble` the same reward again after a video. On success the
    /// bag holds the server's new total and the player is told what came.
    void GetReward(bool isDouble, Toolkit::Callback<bool> onDone = {});

    /// None before the first answer that could be read.
    std::optional<SignItemInfo> Info;
    GameClient::NotifyMark NotifyMark;

private:
    void TakeState(const JToken& reply);
    void TakeReward(bool isDouble, const JObject& reply);
    void OpenByItself();
};

} // namespace GameClient
