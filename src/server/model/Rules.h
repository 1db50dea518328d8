#pragma once

/// The numbers that this server chose. Prices are not among them: those come from the game's own tables.
namespace Server::Rules {

constexpr int SecondsInDay = 24 * 60 * 60;

// A new player
constexpr int FirstPlayerId = 10001;
constexpr int AvatarCount = 15;
constexpr int StartingCoins = 2000;
constexpr int StartingBamboo = 50;
constexpr int StartingUndoCards = 5;
constexpr int StartingHintCards = 5;
constexpr int StartingRenameCards = 1;

// The client reports its own coin total, and is believed this far.
constexpr int MaxCoinRiseAtOnce = 10'000;
constexpr int MaxCoinRiseInDay = 100'000;
constexpr int MaxAmount = 99'999'999;

// Gifts
constexpr int FreeOfferWaitSeconds = 600;
constexpr int DefaultAdBamboo = 100;
constexpr int AdBambooTimesInDay = 5;
constexpr int TurnRewardBamboo = 10;

// Purchases and redeem codes
/// An order that nobody pays within this time is forgotten.
constexpr int UnpaidOrderSeconds = SecondsInDay;
/// Unpaid orders that a player keeps; a newer one takes the place of the oldest.
constexpr int UnpaidOrdersKept = 20;
/// The claim of the first-pay offer, which a player takes once, by paying or by a video.
constexpr char FirstPayClaim[] = "first pay";
/// Wrong codes that a device may try in an hour.
constexpr int RedeemMissesInHour = 5;
constexpr int MinCodeLength = 4;
constexpr int MaxCodeLength = 32;
constexpr int MaxCodeAmount = 100'000;
constexpr int MaxCodeUses = 1'000'000;
/// The platform service numbers the game's items with this added, except for the coins.
constexpr int PlatformItemOffset = 89;
constexpr int PlatformCoinItem = 100;

// Online play
constexpr int ReadySeconds = 20;
/// On top of a countdown, for the time that frames take to travel.
constexpr int GraceSeconds = 2;
constexpr int RobotWaitSeconds = 5;
/// How long a seat at a desk without a game waits for its player to come back. A client finds a dead line
/// within 15 s and then tries again every second.
constexpr int ReconnectSeconds = 30;
/// How deep a robot searches at each coin field, from the cheapest; a rank game's robot is the strongest.
constexpr int RobotDepths[] = {3, 4, 5};
/// The search looks at its time only between the moves that it tries first, so this is a rough bound.
constexpr int RobotThinkMillis = 3000;
constexpr int ScoreStep = 32;
/// What a VIP's win at a coins desk pays on top of the stake; the client's result shows it as the VIP bonus.
constexpr int VipWinCoins = 50;
constexpr int ScoreRecoveriesInDay = 3;
constexpr int MinRecoverableLoss = 15;
constexpr int ChatPresetCount = 14;
constexpr int MaxWatchChatLength = 100;
constexpr int ListLength = 50;

// The daily endgame. The price and the tries of a purchase are the game's own.
constexpr int DailyFreeTries = 3;
constexpr int DailyTicketPrice = 450;
constexpr int DailyTicketTries = 3;
/// For the first clear of a day.
constexpr int DailyClearReward = 200;
/// A clearing time is believed when it is at most this much below the server's own measure.
constexpr int DailyTimeGraceSeconds = 5;
/// Days of the clearing-time ranking, today's included, and rows of each day.
constexpr int DailyRankDays = 7;
constexpr int DailyRankLength = 10;

// Friends, follows and private chat
constexpr int MaxFriends = 500;
/// Requests that wait for one player's answer, and that one player waits for.
constexpr int MaxWaitingRequests = 50;
constexpr int MaxFollows = 500;
/// The fans listed: the latest.
constexpr int FansListLength = 500;
constexpr int MaxChatLength = 100;
constexpr int ChatMessagesInMinute = 20;
/// The latest messages of a conversation that it shows, and the conversations listed.
constexpr int ChatHistoryLength = 1000;
constexpr int ConversationListLength = 100;
/// What the daily gift to a friend holds. It costs its sender nothing.
constexpr int FriendGiftCoins = 100;
constexpr int GiftClaimsInDay = 20;
constexpr int SearchPageLength = 20;
constexpr int SearchPages = 10;
constexpr int Recommendations = 10;
/// How long an invitation to a friend battle waits for its answer.
constexpr int InvitationSeconds = 60;
/// Reasons of a report: 1 abuse, 2 cheating, 3 an offensive name, 4 stalling, 5 anything else.
constexpr int ReportReasons = 5;
constexpr int MinReportLength = 5;
constexpr int MaxReportLength = 200;

// Stalls
constexpr int MaxStallsOwned = 3;
/// Stalls that one player belongs to, their own among them.
constexpr int MaxStallsJoined = 20;
constexpr int MaxStallMembers = 100;
constexpr int MaxStallManagers = 5;
constexpr int MaxStallDesks = 20;
constexpr int MaxDesksBoughtAtOnce = 5;
constexpr int HotStalls = 10;
/// A stall that no member has been inside for so long is taken back.
constexpr int StallIdleDays = 10;
constexpr int MaxStallTitleLength = 16;
constexpr int MaxStallNoticeLength = 100;
constexpr int MaxDeskDescriptionLength = 16;
constexpr int MaxDeskPasswordLength = 16;
/// Wrong desk passwords that a player may type in an hour of the clock.
constexpr int WrongDeskPasswordsInHour = 5;
/// What a desk's master may choose, in coins and seconds.
constexpr int StallStakes[] = {0, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int StallTotalTimes[] = {300, 600, 900, 1200, 1800, 3600};
constexpr int StallStepTimes[] = {30, 60, 90, 120, 180};
constexpr int StallCountDowns[] = {10, 20, 30, 60};

// Sizes
constexpr int MaxNicknameLength = 16;
constexpr int MaxLocationLength = 64;
constexpr int MaxFeedbackLength = 2000;
constexpr int MaxChapter = 99;
constexpr int MaxLevel = 100;

// Periods
constexpr int SeasonDays = 90;
constexpr int AccountTokenDays = 30;
constexpr int ReportDays = 90;
constexpr int FeedbackMessagesInDay = 20;

// What one device and one address may send in an hour of the clock, and what the server keeps of it
constexpr int FeedbackFromDeviceInHour = 10;
constexpr int FeedbackFromAddressInHour = 30;
constexpr int ReportedEventsFromDeviceInHour = 1000;
constexpr int ReportedEventsFromAddressInHour = 2000;
constexpr int MaxStoredEvents = 200'000;

} // namespace Server::Rules
