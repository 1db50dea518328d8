/*
 * Turns the server's reply about a stored game into a checked RecordDetail. Read fills the short
 * part first and stops there unless the full answer was asked for; where a required value is
 * missing it logs the whole reply and gives up the record, so a caller never gets one half read.
 */
#include "table/model/RecordDetail.h"

#include "toolkit/Log.h"

namespace UI {

using Game::GameResult;

namespace {

/// A result written as its name, such as "Mate", or as its number.
std::optional<GameResult> ResultOfText(const QString& text) {
    // A name's position here is cast to GameResult, so the order must follow the values of that
    // enum.
    static const QStringList names{"None", "Mate", "Draw", "Timeout", "GiveUp", "Leave"};
    bool number = false;
    int value = text.toInt(&number);
    if (!number)
        value = int(names.indexOf(text));
    // An unknown name arrives as -1 and a number such as 6 lies past the last name; both are
    // refused before the cast.
    if (value < 0 || value >= int(names.size()))
        return std::nullopt;
    return GameResult(value);
}

} // namespace

std::vector<int> RecordDetail::Moves(const JToken& list) {
    std::vector<int> moves;
    // An entry that is no number still takes its place in the list, so the moves after it keep
    // their index.
    for (const JToken& entry : list.OptArray())
        moves.push_back(entry.IsNumber() ? entry.GetInt().value_or(0) : 0);
    return moves;
}

std::optional<RecordDetail> RecordDetail::Read(const JToken& reply, bool full) {
    const JObject detail = reply.OptObject();
    RecordDetail read;
    const std::optional<bool> collect = detail["collect"].GetBool();
    if (!collect) {
        Toolkit::Log::Error("The record has no \"collect\": {0}", reply.ToString());
        return std::nullopt;
    }
    read.collect = *collect;
    read.fen = detail["fen"].OptString();
    read.moveList = Moves(detail["moveList"]);
    if (!full)
        return read;

    const std::optional<int> winner = detail["winner"].GetInt();
    const std::optional<GameResult> result = ResultOfText(detail["result"].OptString());
    if (!winner || !result) {
        Toolkit::Log::Error("The record has no \"winner\" or no \"result\" of a known kind: {0}",
                            reply.ToString());
        return std::nullopt;
    }
    read.winner = *winner;
    read.result = *result;
    read.players = detail["players"];
    return read;
}

} // namespace UI
