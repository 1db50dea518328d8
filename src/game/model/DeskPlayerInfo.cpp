/*
 * Fills a seat from JSON; these initialisers replace the defaults in the class, which serve only
 * the empty seat.
 */
#include "game/model/DeskPlayerInfo.h"

namespace Game {

DeskPlayerInfo::DeskPlayerInfo(const JObject& json)
    : PlayerInfo(json), Side(json["side"].OptInt()), Ready(json["ready"].OptBool()),
      Online(json["online"].OptBool()), Robot(json["robot"].OptBool()), Score(json["score"].OptInt()),
      Coin(json["coin"].OptInt()), TimeUsed(json["timeUsed"].OptInt()), StepUsed(json["stepUsed"].OptInt()) {}

} // namespace Game
