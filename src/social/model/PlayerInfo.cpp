/*
 * Reads a player from JSON and writes one back; a missing id becomes NoPlayer, and a missing score
 * stays empty rather than turning into 0.
 */
#include "social/model/PlayerInfo.h"

namespace GameClient {

PlayerInfo::PlayerInfo(const JObject& json)
    : ID(json["id"].GetInt().value_or(NoPlayer)), Name(json["name"].OptString()), Avatar(json["avatar"]),
      RScore(json["rScore"].GetInt()), NScore(json["nScore"].GetInt()), SScore(json["sScore"].GetInt()) {}

JObject PlayerInfo::ToJson() const {
    return {{"id", ID}, {"name", Name}, {"avatar", Avatar}, {"rScore", RScore}, {"nScore", NScore}};
}

} // namespace GameClient
