#pragma once

#include "client/core/BaseModule.h"

#include <QMap>

/// The numbers of the table "MiscConfig": what fields, matches and desks cost.
class DataModule : public GameClient::BaseModule {
public:
    /// Throws std::runtime_error, naming the row, when one is broken, repeated or missing. Without the
    /// table at all every list stays empty.
    void Init(const JObject& db, Toolkit::Callback<> cb) override;

    QList<int> CreateCostCoin;
    // These four have a number for each coin field of the lobby.
    QList<int> ModeEnterCost;
    QList<int> ModeEnterReward;
    QList<int> ModeEnterCostMin;
    /// 0 or less where there is no upper limit.
    QList<int> ModeEnterCostMax;
    /// How many coin fields there are: the length of each of those four.
    int FieldCount() const { return int(ModeEnterCost.size()); }
    QList<int> BuyDeskCoin;
    int RankModeCost = 0;
    /// What opening a stall costs; the server takes it.
    int StallCreateCoin = 0;
    int RankTicketCost = 0;
    int MaxTicket = 3;

    /// Every row, by its key.
    QMap<QString, QList<int>> MiscConfigs;

private:
    void AddRow(const JToken& row);
    QList<int> Row(const QString& key) const;
};
