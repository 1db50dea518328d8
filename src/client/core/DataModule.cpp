/*
 * Turns the rows of "MiscConfig" into lists of numbers and copies the known rows into named
 * fields. Init parses every row through AddRow before it looks one up through Row. A bad row
 * throws before `cb` is called, while a missing table is logged and start-up goes on.
 */
#include "client/core/DataModule.h"

#include "toolkit/Format.h"
#include "toolkit/Log.h"

namespace {

[[noreturn]] void Refuse(const QString& row, const char* fault) {
    throw std::runtime_error(Toolkit::Format("MiscConfig: the row {0} {1}", row, fault).toStdString());
}

} // namespace

void DataModule::Init(const JObject& db, Toolkit::Callback<> cb) {
    // Without the language's tables the game still starts, with no fields, costs or rewards to offer.
    if (!db["MiscConfig"].IsArray()) {
        Toolkit::Log::Warning("MiscConfig: the table is missing");
        cb();
        return;
    }
    for (const JToken& row : db["MiscConfig"].OptArray())
        AddRow(row);

    CreateCostCoin = Row("CreateCostCoin");
    ModeEnterCost = Row("ModeEnterCost");
    ModeEnterReward = Row("ModeEnterReward");
    ModeEnterCostMax = Row("ModeEnterCostMax");
    ModeEnterCostMin = Row("ModeEnterCostMin");
    // A field is an index of all four rows, so they must agree on how many there are.
    for (const auto& [key, row] :
         {std::pair("ModeEnterReward", &ModeEnterReward), std::pair("ModeEnterCostMin", &ModeEnterCostMin),
          std::pair("ModeEnterCostMax", &ModeEnterCostMax)})
        if (row->size() != ModeEnterCost.size())
            Refuse(key, "has another number of fields than ModeEnterCost");
    BuyDeskCoin = Row("BuyDeskCoin");
    // The argument of value() is an index, not a default: a row "500,600" gives 500. AddRow
    // refuses empty texts, so a first number exists.
    RankModeCost = Row("RankModeCost").value(0);
    StallCreateCoin = Row("StallCreateCoin").value(0);
    RankTicketCost = Row("RankTicketCost").value(0);
    cb();
}

void DataModule::AddRow(const JToken& row) {
    const std::optional<QString> key = row.OptObject()["Key"].GetString();
    const std::optional<QString> value = row.OptObject()["Value"].GetString();
    if (!key || !value)
        Refuse(row.ToJsonString(), "needs a Key and a Value, both texts");
    // Checked before parsing, as the loop below would otherwise append the second row's numbers to
    // the first's.
    if (MiscConfigs.contains(*key))
        Refuse(*key, "is there twice");

    for (const QString& piece : value->split(',')) {
        bool isNumber = false;
        MiscConfigs[*key].append(piece.trimmed().toInt(&isNumber));
        // toInt gives 0 on failure, so the flag alone tells a bad piece from a real 0. "100, 200"
        // passes; "100,,200" does not.
        if (!isNumber)
            Refuse(*key, "is not a list of whole numbers");
    }
}

QList<int> DataModule::Row(const QString& key) const {
    // Without this check the lookup would return an empty list for a missing key.
    if (!MiscConfigs.contains(key))
        Refuse(key, "is missing");
    return MiscConfigs[key];
}
