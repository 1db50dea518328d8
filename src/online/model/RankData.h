#pragma once

#include "framework/json/Json.h"

/// The five season tiers. The number names a tier's sprites and texts.
enum class RankType { NewGuy = 101, Chessman = 102, Expert = 103, Master = 104, GrandMaster = 105 };

namespace UI {

/// One star step of a season tier: a row of the table "RankData".
struct RankData {
    /// Throws when a key is missing or of the wrong kind.
    explicit RankData(const JObject& row)
        : RankType(row["RankType"].AsEnum<::RankType>()), Score(row["Score"].AsInt()),
          UpNeedScore(row["UpNeedScore"].AsInt()), Star(row["Star"].AsInt()) {}

    /// How far `score` has come through this step, from 0 to 1.
    double Progress(int score) const { return std::clamp((double(score) - Score) / UpNeedScore, 0.0, 1.0); }

    ::RankType RankType;
    /// The season score at which the step begins, and how many points it spans.
    int Score;
    int UpNeedScore;
    /// Lit stars, from 0 to 10.
    int Star;
};

} // namespace UI
