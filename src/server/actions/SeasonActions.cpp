#include "server/actions/Actions.h"
#include "server/model/Bag.h"
#include "server/model/Rules.h"
#include "server/model/Season.h"

namespace Server {
namespace {

/// The season lobby. The settlement of the season before is told here, once.
JToken Clear(Call& call) {
    Season season(call.State, call.Sender.PlayerId);
    JObject lobby{
        {"cur", season.Score()},
        {"remain", Season::DaysLeft(call.State)},
        {"curId", season.Number()},
        {"ticket", season.Tickets()},
    };
    if (const std::optional<int> last = season.TakeSettledScore()) {
        lobby["last"] = *last;
        // The settlement has been paid; the client takes the new totals of what it brought.
        const Bag bag(call.State, call.Sender.PlayerId);
        JArray totals{bag.EntryToJson(Coin)};
        // The season settled last, which is the one before unless the player stayed away for a whole season.
        const int settled = static_cast<int>(call.State.Db.Number(
            "SELECT MAX(season) FROM season_log WHERE player = ?", {call.Sender.PlayerId}));
        for (const int skin : Season::RewardOf(call.State, *last, settled).Skins)
            totals.Add(bag.EntryToJson(skin));
        lobby["rewards"] = totals;
    }
    return lobby;
}

// Those who played a season match this season, by score.
JToken FetchRankList(Call& call) {
    const int count = call.Args.Int("count", 1, Rules::ListLength);
    Season mine(call.State, call.Sender.PlayerId);
    JArray list;
    int place = 0;
    int myPlace = 0;
    for (const Row& row :
         call.State.Db.All("SELECT id FROM player JOIN season_player ON season_player.player = player.id "
                           "WHERE season = ? AND games > 0 ORDER BY season_score DESC, id LIMIT ?",
                           {mine.Number(), Rules::ListLength})) {
        ++place;
        if (row.Int("id") == call.Sender.PlayerId)
            myPlace = place;
        if (place > count)
            continue;
        JObject entry = Player(call.State, row.Int("id")).ProfileToJson();
        entry["index"] = place;
        list.Add(entry);
    }
    JObject me = call.Me().ProfileToJson();
    me["index"] = myPlace;
    return JObject{{"me", me}, {"list", list}};
}

JToken SeasonLog(Call& call) {
    Season(call.State, call.Sender.PlayerId);
    JArray seasons;
    for (const Row& row : call.State.Db.All(
             "SELECT season, score FROM season_log WHERE player = ? ORDER BY season", {call.Sender.PlayerId}))
        seasons.Add(JObject{{"id", row.Int("season")}, {"score", row.Int("score")}});
    return seasons;
}

JToken BuyTicket(Call& call) {
    Season season(call.State, call.Sender.PlayerId);
    season.BuyTickets();
    return JObject{{"ticket", season.Tickets()}, {"coin", call.Me().Items().Amount(Coin)}};
}

} // namespace

std::vector<Action> SeasonActions() {
    return {
        {"Season.Clear", Clear},
        {"Season.FetchRankList", FetchRankList},
        {"Season.SeasonLog", SeasonLog},
        {"Season.BuyTicket", BuyTicket},
    };
}

} // namespace Server
