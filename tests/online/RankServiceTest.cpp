/*
 * Checks what RankService derives from a season score and how its rank table is laid out. The
 * fixture loads the table before each test body, and the tests then query it or load it once more.
 * The season-number test needs only the two numbers it sets.
 */
#include "online/model/RankService.h"

#include "support/Test.h"

namespace {

class RankServiceTest : public Testing::Test {
protected:
    RankServiceTest() { ranks.Load(); }

    RankService ranks;
};

TEST_F(RankServiceTest, EveryScoreHasAStep) {
    // The pairs sit on the edges: 49 is still star 0 and 50 is star 1; 549 is star 10 and 550 is
    // star 0 of the next tier. Scores below 0 or past the top must clamp.
    const std::tuple<int, RankType, int> cases[] = {
        {-30, RankType::NewGuy, 0},   {0, RankType::NewGuy, 0},          {49, RankType::NewGuy, 0},
        {50, RankType::NewGuy, 1},    {549, RankType::NewGuy, 10},       {550, RankType::Chessman, 0},
        {5499, RankType::Master, 10}, {8000, RankType::GrandMaster, 10}, {INT_MAX, RankType::GrandMaster, 10},
    };
    for (const auto& [score, tier, stars] : cases) {
        EXPECT_EQ(ranks.GetRankDataByScore(score).RankType, tier) << score;
        EXPECT_EQ(ranks.GetRankDataByScore(score).Star, stars) << score;
    }
}

TEST_F(RankServiceTest, TheTableHasElevenStepsATierWithoutGapsHoweverOftenItIsLoaded) {
    ranks.Load();
    ASSERT_EQ(ranks.RankDatasDict.size(), 5u);
    // Runs on across the tiers, so a gap or an overlap between two tiers fails as surely as one
    // within a tier.
    int next = 0;
    for (const auto& [tier, steps] : ranks.RankDatasDict) {
        ASSERT_EQ(steps.size(), 11u);
        for (int star = 0; const UI::RankData& step : steps) {
            EXPECT_EQ(step.Star, star++);
            EXPECT_EQ(step.Score, next);
            EXPECT_GT(step.UpNeedScore, 0);
            next += step.UpNeedScore;
        }
    }
}

TEST_F(RankServiceTest, AScoreEarnsItsOwnBandAndAllBelow) {
    for (const auto& [score, bands] : {std::pair(-1, 0u), {549, 1u}, {550, 2u}, {1'000'000, 5u}})
        EXPECT_EQ(ranks.GetRankReward(score).size(), bands) << score;

    const UI::RankReward pieces({{"MinRank", 0}, {"MaxRank", 9}, {"CoinCount", 1}, {"SkinType", 300}});
    EXPECT_EQ(pieces.GetSkinId(3), 3003);
}

TEST_F(RankServiceTest, TheSeasonNumbersTellOfAMissedSeasonAndOfTheEnd) {
    // From 9 to 10 nothing was missed; from 9 to 11 season 10 was.
    ranks.SetSeason(9, 10);
    EXPECT_FALSE(ranks.ShowRedPoint() || ranks.SeasonOut());
    ranks.SetSeason(9, 11);
    EXPECT_TRUE(ranks.ShowRedPoint() && ranks.SeasonOut());
}

} // namespace
