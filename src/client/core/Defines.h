#pragma once

#include "game/model/GameMode.h"

#include <QString>

#include <array>
#include <map>

/// Names, prices, limits and tables that many screens and modules share.
namespace GameClient::Defines {

// Keys of the preferences.
inline constexpr char SettingAiFirst[] = "AiFirst";
inline constexpr char SettingAllowStranger[] = "AllowStranger";
inline constexpr char SettingShowHint[] = "ShowHint";
inline constexpr char SettingCoin[] = "Coin";
inline constexpr char SettingBamboo[] = "Bamboo";
inline constexpr char SettingUDID[] = "UDID";
inline constexpr char SettingPlayerInfo[] = "PlayerInfo";
inline constexpr char SettingEndGame[] = "EndGame";
inline constexpr char SettingLastFriendQuery[] = "LastFriendQuery";
inline constexpr char SettingLastChatQuery[] = "LastChatQuery";
inline constexpr char ShowReviewTimes[] = "ShowPraiseTime";
inline constexpr char hadAlreadyReview[] = "hadAlreadyReview";
inline constexpr char SettingLocalTip[] = "LocalTip";
inline constexpr char FreeAdCoinGetTime[] = "FreeAdCoinGetTime";
inline constexpr char TodayBrakoGetTime[] = "TodayBrakoGetTime";
inline constexpr char VipWatchAdTimes[] = "VipWatchAdTimes";
inline constexpr char FreeAdBambooGetTime[] = "FreeAdBambooGetTime";
inline constexpr char NeedUploadProp[] = "NeedUploadProp";
inline constexpr char NeedUploadSkin[] = "NeedUploadSkin";

// Events of the Java side.
inline constexpr char LogoutEvent[] = "User.Logout";
inline constexpr char IAPUpdateEvent[] = "IAP.Update";
inline constexpr char IAPResultEvent[] = "IAP.Result";
inline constexpr char ConfigUpdateEvent[] = "Config.Update";

// Sharing.
inline constexpr char ShareAssetsImage[] = "AssetImage";
inline constexpr char ShareMarketUrl[] = "MarketURL";

// Prices and rewards.
inline constexpr char ChangeNameCardPrice[] = "300";
inline constexpr char RemoveAdsPrice[] = "2.99$";
inline constexpr int RemoveAdsPropId = 105;
inline constexpr int EndGameTicketPrice = 150;
inline constexpr int EndGameBuyTimes = 3;
inline constexpr int UnlockChapterCost = 4000;
inline constexpr int TipCost = 200;
inline constexpr int UndoCost = 200;
inline constexpr int GetCoinLimit = 20;
inline constexpr int VipRewardCoin = 50;
inline constexpr float VipSign = 0.5f;
inline constexpr int enterBambooPay = 100;
inline constexpr int sysmGiveBamboo = 150;
inline constexpr int sysmGiveTimes = 2;
inline constexpr int minBambooPoint = 150;
inline constexpr int drawBambooCount = 50;

// The lucky wheel, and what adverts earn.
inline constexpr int LuckyTurn_FreeTurnTimes = 1;
inline constexpr int LuckyTurn_Daily_TurnTimes = 5;
inline constexpr int LuckyTurn_AdTurnInterval = 0;
inline constexpr int TVModeLuckyTurnCostCoin = 500;
inline constexpr int OnlineGameOver_Score_ShowAd = -15;
inline constexpr int OnlineGameOver_Scrre_Reset_DailyTimes = 3;
inline constexpr int FreeAdGetTimeInterval = 600; // seconds
inline constexpr int FreeAdTimesFlashSales = 2;
inline constexpr int VipAdTimes = 8;

// When to ask for a review.
inline constexpr int ReviewReward = 1000;
inline constexpr int ReviewDays = 15;
inline constexpr int NeedGameCount = 30;
inline constexpr int ContinueWinCount = 1;
inline constexpr int limitShowTimes = 3;

// Waits and limits.
inline constexpr int ReconnectSecond = 10;
inline constexpr int ReadyCountDownFrom = 20;              // seconds
inline constexpr int ShowCDLimit = 15;                     // seconds
inline constexpr int ChatIdleTime = 60;                    // seconds
inline constexpr int BookBoardWatchRefreshInterval = 5000; // milliseconds
inline constexpr int NameLengthLimit = 16;                 // characters
inline constexpr int ChatInputLimit = 100;                 // characters
inline constexpr int InformInputCount = 5;

/// The built-in avatars that a player may choose.
inline constexpr struct {
    int start;
    int length;
} AvatarRange{1, 15};

/// What a game pays: for a win, and for any other end.
using RewardTable = std::map<Game::GameMode, std::array<int, 2>>;
extern const RewardTable BattleReward;
extern const RewardTable BambooReward;

/// Text keys of the ready-made chat lines. A line travels as its index.
extern const std::array<QString, 14> ChatPreset;

// Text keys that explain the two kinds of score.
inline constexpr char RankRule[] = "RANK_RULE";
inline constexpr char ScoreRule[] = "SCORE_RULE";

struct Title {
    int score;
    QString key;
};
/// Each title begins at its score.
extern const std::array<Title, 15> RankName;
/// Each title ends just below its score; the last has no end.
extern const std::array<Title, 18> ScoreName;

QString GetRankNameByScore(int score);
QString GetScoreNameByScore(int score);
QString GetSeasonRankNameByScore(int score);

} // namespace GameClient::Defines
