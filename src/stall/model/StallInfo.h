#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

namespace GameClient {

/// One row of the stall lists: mine, the hot ones and my favourites.
struct MyStallInfo {
    /// Throws the JSON type error without "id", "ownerName", "title" or "owner".
    explicit MyStallInfo(const JObject& row);

    int id = 0;
    /// The owner's name.
    QString name;
    QString title;
    /// Members online.
    int num = 0;
    int ownerID = 0;
};

/// The stall the player has entered.
class StallInfo {
public:
    /// Every key is required: throws the JSON type error otherwise.
    explicit StallInfo(const JObject& stall);

    /// The owner's requests; `onDone` hears whether the server took the new text.
    void ChangeStallNotice(const QString& notice, Toolkit::Callback<bool> onDone = {});
    void ChangeStallName(const QString& title, Toolkit::Callback<bool> onDone = {});

    int id = 0;
    /// The owner's player id.
    int owner = 0;
    QString title;
    /// The owner's name.
    QString name;
    qint64 createAt = 0;
    qint64 offlineTime = 0;
    QString notice;
};

} // namespace GameClient
