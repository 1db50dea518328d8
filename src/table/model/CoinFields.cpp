/*
 * Answers each question straight from the field tables of the running client, caching nothing, so
 * the client and its data must exist before the first call.
 */
#include "table/model/CoinFields.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"

#include <algorithm>

namespace UI {

namespace {

const DataModule& Tables() {
    return *GameClient::Client::Ins->data;
}

} // namespace

// The data refuses field tables of unequal lengths when it loads.
int CoinFields::Count() {
    return Tables().FieldCount();
}

bool CoinFields::IsField(int field) {
    return field >= 0 && field < Count();
}

int CoinFields::OfStake(int stake) {
    // A stake that no field has gives -1, which IsField refuses; when two fields share a stake,
    // the lower one is found.
    const int field = int(Tables().ModeEnterReward.indexOf(stake));
    return IsField(field) ? field : -1;
}

bool CoinFields::Admits(int field, int coins) {
    if (!IsField(field))
        return false;
    const int most = Tables().ModeEnterCostMax[field];
    // A maximum of 0 or less sets no upper limit: with a minimum of 1000 and a maximum of 0, 5000
    // coins pass and 999 do not.
    return (most <= 0 || coins <= most) && coins >= Tables().ModeEnterCostMin[field];
}

int CoinFields::ForCoins(int coins) {
    // Searches down from the top: with minimums of 0, 100 and 1000, 500 coins give field 1. Field
    // 0 is never tested, being the answer when nothing higher fits.
    for (int field = Count() - 1; field > 0; --field) {
        if (Tables().ModeEnterCostMin[field] <= coins)
            return field;
    }
    return 0;
}

int CoinFields::Stake(int field) {
    return IsField(field) ? Tables().ModeEnterReward[field] : 0;
}

int CoinFields::EntryCost(int field) {
    return IsField(field) ? Tables().ModeEnterCost[field] : 0;
}

} // namespace UI
