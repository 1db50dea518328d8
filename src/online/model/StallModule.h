#pragma once

#include "client/core/BaseModule.h"

namespace GameClient {

struct LoginReply;

/// The module of online play. A login reply tells it the season's numbers and whether a game of the
/// player's is still running at a desk, which it then takes up: the table goes on with it, or the seat is
/// given up when nobody looks at it any more.
class StallModule : public BaseModule {
public:
    void Init(const JObject& db, Toolkit::Callback<> cb) override;

private:
    void ReadSeasons(const LoginReply& login);
    void TakeUpDesk(const LoginReply& login);
    /// Asks for the desk and opens the table at it, over the main menu.
    void OpenResumedDesk();

    /// The first login found a game, which opens once the main menu that the connection opens is up.
    bool _deskToOpen = false;
};

} // namespace GameClient
