/*
 * Builds the JSON records with which a scripted server describes a stall, from a single list row
 * up to the whole reply to entering one. The larger builders are made of the smaller ones and
 * share the same IDs, so the player, the opponent and the stall agree between records. Optional
 * parts are left out entirely instead of being sent as null.
 */
#pragma once

#include "framework/json/Json.h"

namespace Testing::Stalls {

constexpr int MyID = 7;
constexpr int OppID = 8;
constexpr int StallID = 12;

inline JObject Row(int id, const QString& title, int online = 2, int owner = MyID) {
    return {{"id", id}, {"ownerName", "Ann"}, {"title", title}, {"online", online}, {"owner", owner}};
}

inline JObject Stall(const QString& title = "Old Oak", const QString& notice = "Tea at four") {
    return {{"id", StallID},   {"owner", MyID},      {"title", title},  {"ownerName", "Ann"},
            {"createAt", 100}, {"offlineTime", 100}, {"notice", notice}};
}

inline JObject Member(int id, const QString& name, int duty, int state = 0, int account = 0, int desk = -1) {
    JObject member{
        {"id", id},       {"name", name},           {"avatar", 2}, {"duty", duty}, {"offlineTime", 0},
        {"state", state}, {"accountState", account}};
    // A negative desk leaves "deskID" out, which is how a member at no desk is described.
    if (desk >= 0)
        member["deskID"] = desk;
    return member;
}

inline JObject Seat(int id, const QString& name, int side, bool ready = false, int coin = 0) {
    return {{"id", id},       {"name", name}, {"avatar", 3},   {"side", side}, {"ready", ready},
            {"online", true}, {"coin", coin}, {"timeUsed", 0}, {"stepUsed", 0}};
}

/// The live game of a desk: state 1 waits, 2 plays.
inline JObject LiveGame(int deskID, int state, bool opponent, int watchers = 0) {
    // The game's ID differs from its desk's, 101 for desk 1, so that mixing up the two would show.
    JObject game{{"id", 100 + deskID},
                 {"state", state},
                 {"mode", 7},
                 {"watcher", watchers},
                 {"myPlayer", Seat(MyID, "Ann", 0)},
                 {"moveList", JArray()}};
    // Without an opponent the member is absent, as at a desk where one player waits.
    if (opponent)
        game["oppPlayer"] = Seat(OppID, "Bao", 1);
    return game;
}

inline JObject Desk(int id, const QString& passwd = "", std::optional<JObject> game = std::nullopt,
                    int master = -1, int coin = 0) {
    JObject desk{{"id", id},
                 {"ownerID", MyID},
                 {"ownerName", "Ann"},
                 {"desc", ""},
                 {"passwd", passwd},
                 {"targetDay", 1e9},
                 {"createAt", 100},
                 {"coin", coin},
                 {"master", master},
                 {"mode", JObject{{"totalTime", 1200}, {"stepTime", 90}, {"countDown", 30}, {"stepAdd", 0}}}};
    // "desk" here is the live game inside the desk record. Leaving it out describes a desk where
    // no game is on.
    if (game)
        desk["desk"] = *game;
    return desk;
}

inline JObject Entered(int myDuty, const JArray& desks, JArray members = {}) {
    // An empty list means the default three, so a reply without members cannot be built this way.
    // The player's own duty appears both here and under "me", and has to be the same in both.
    if (members.Count() == 0)
        members =
            JArray{Member(MyID, "Ann", myDuty), Member(OppID, "Bao", 1, 2, 0, 1), Member(9, "Cai", 9, 4, 1)};
    return {{"stall", Stall()}, {"me", Member(MyID, "Ann", myDuty)}, {"desks", desks}, {"member", members}};
}

} // namespace Testing::Stalls
