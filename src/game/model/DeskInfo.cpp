/*
 * Reads a server desk from JSON, with strict readers for the keys it cannot do without and
 * fallbacks for the rest.
 */
#include "game/model/DeskInfo.h"

namespace Game {

namespace {

// A seat that is missing or not an object counts as absent, not as a default player.
std::optional<DeskPlayerInfo> ReadSeat(const JToken& seat) {
    const std::optional<JObject> object = seat.GetObject();
    return object ? std::optional(DeskPlayerInfo(*object)) : std::nullopt;
}

// An empty array gives an empty list, which differs from none: no moves yet, against no list sent.
std::optional<std::vector<int>> ReadMoves(const JToken& moves) {
    const std::optional<JArray> array = moves.GetArray();
    if (!array)
        return std::nullopt;
    return array->ToList([](const JToken& move) { return move.AsInt(); });
}

} // namespace

DeskInfo::DeskInfo(const JObject& json)
    : id(json["id"].AsInt()), state(json["state"].AsEnum<GameState>()),
      mode(json["mode"].AsEnum<OnlineGameMode>()), watcher(json["watcher"].AsInt()),
      myPlayer(ReadSeat(json["myPlayer"])), oppPlayer(ReadSeat(json["oppPlayer"])),
      moveList(ReadMoves(json["moveList"])), result(json["result"].OptEnum(GameResult::None)),
      winner(json["winner"].OptInt(-1)), recordID(json["recordID"].OptInt()) {}

} // namespace Game
