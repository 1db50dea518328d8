/*
 * Holds the replies to players as constants, each with one text in four languages. A check such as
 * Params::Text or HourlyQuota::Take hands one of them to Require, and Message::In later picks the
 * text for the player's language. The texts are filled in by position, Chinese simplified then
 * traditional, English, Vietnamese, and a swapped pair would still compile. Messages compare equal
 * by their English text alone, so two entries must never share the same English wording. The
 * constants are inline, so that all sources that include them share one object.
 */
#pragma once

#include "server/base/Language.h"

/// Everything the server says to a player. The game shows these texts as they come.
namespace Server::Messages {

// clang-format off

// Any request
inline constexpr Message BadRequest{"请求有误", "請求有誤",
    "The request is not valid.", "Yêu cầu không hợp lệ."};
// Kept apart from BadRequest: here the server lacks what was asked for, so correcting the
// parameters would not help.
inline constexpr Message UnknownAction{"服务器不支持此功能", "伺服器不支援此功能",
    "This server does not offer that.", "Máy chủ không hỗ trợ tính năng này."};
inline constexpr Message ServerFault{"服务器出错了，请稍后再试", "伺服器發生錯誤，請稍後再試",
    "Something went wrong on the server. Please try again.", "Máy chủ gặp sự cố. Vui lòng thử lại."};
// HourlyQuota::Take refuses with this when it already counts 100,000 senders and a new one comes.
// Senders it knows are still held only to their own limits. The table empties at the first call in
// another clock hour, so trying again later can work.
inline constexpr Message ServerBusy{"服务器繁忙，请稍后再试", "伺服器忙碌中，請稍後再試",
    "The server is busy. Please try again.", "Máy chủ đang bận. Vui lòng thử lại."};
inline constexpr Message TooManyRequests{"操作过于频繁，请稍后再试", "操作過於頻繁，請稍後再試",
    "Too many requests at once. Please wait a moment.", "Quá nhiều yêu cầu cùng lúc. Vui lòng đợi một lát."};
// HourlyQuota::Take refuses with this. With a limit of 5 and 4 counted, an amount of 1 passes and
// 2 is refused. The hour is that of the clock, not 60 minutes from the first request: a sender
// refused at second 7199 starts from zero at 7200.
inline constexpr Message HourlyLimit{"本小时的次数已用完，请稍后再试", "本小時的次數已用完，請稍後再試",
    "That is all for this hour. Please try again later.", "Đã hết lượt trong giờ này. Vui lòng thử lại sau."};
// The text promises a new chance tomorrow, so it suits only limits that start again with the day.
inline constexpr Message DailyLimit{"今日次数已用完，请明天再来", "今日次數已用完，請明天再來",
    "That is all for today. Come back tomorrow.", "Hôm nay đã hết lượt. Hẹn bạn ngày mai."};

// Logging in
inline constexpr Message NotLoggedIn{"请先登录", "請先登入",
    "Please log in first.", "Vui lòng đăng nhập trước."};
inline constexpr Message LoginExpired{"登录已失效，请重新登录", "登入已失效，請重新登入",
    "Your login has expired. Please log in again.", "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại."};
// This one ends in a question, unlike LoginExpired, so it needs a place where the player can
// answer yes or no.
inline constexpr Message LoggedInElsewhere{"你的账号已在别处登录，是否重新登录？", "你的帳號已在別處登入，是否重新登入？",
    "Your account has logged in somewhere else. Log in here again?",
    "Tài khoản của bạn vừa đăng nhập ở nơi khác. Đăng nhập lại tại đây?"};

// Accounts
inline constexpr Message WrongPassword{"用户名或密码错误", "使用者名稱或密碼錯誤",
    "Wrong user name or password.", "Sai tên đăng nhập hoặc mật khẩu."};
inline constexpr Message UserNameTaken{"该用户名已被注册", "此使用者名稱已被註冊",
    "That user name is taken.", "Tên đăng nhập này đã có người dùng."};
// The bounds are written out in each language. Whoever changes the rule for names has to change
// the four texts along with the check.
inline constexpr Message BadUserName{"用户名须为6至16位字母、数字或下划线", "使用者名稱須為6至16個字母、數字或底線",
    "A user name has 6 to 16 letters, digits or underscores.",
    "Tên đăng nhập gồm 6–16 chữ cái, chữ số hoặc dấu gạch dưới."};
inline constexpr Message BadPassword{"密码须为6至16位，不含空格", "密碼須為6至16個字元，不含空格",
    "A password has 6 to 16 characters and no spaces.", "Mật khẩu gồm 6–16 ký tự, không có dấu cách."};
// One text covers both the name and the number, so the player does not learn which of them failed.
inline constexpr Message BadIdentityCard{"姓名或身份证号不正确", "姓名或身分證號不正確",
    "The name or card number is not valid.", "Họ tên hoặc số căn cước không hợp lệ."};

// Players, items and the shop
inline constexpr Message NoSuchPlayer{"找不到该玩家", "找不到該玩家",
    "There is no such player.", "Không tìm thấy người chơi này."};
// Params::Text measures length in UTF-16 units. If the nickname is measured that way, an emoji
// outside the basic plane takes two of the 16.
inline constexpr Message BadNickname{"昵称须为1至16个可见字符", "暱稱須為1至16個可見字元",
    "A nickname has 1 to 16 visible characters.", "Biệt danh gồm 1–16 ký tự hiển thị được."};
inline constexpr Message SameNickname{"新昵称与原昵称相同", "新暱稱與原暱稱相同",
    "That is already your nickname.", "Đây đã là biệt danh của bạn."};
// Params::Text can refuse with this through its last parameter. OptionalText would not do for such
// a check: it cuts 2001 units to the maximum it is given and refuses nothing.
inline constexpr Message BadFeedback{"反馈内容须为1至2000字", "意見內容須為1至2000字",
    "Feedback has 1 to 2000 characters.", "Góp ý gồm 1–2000 ký tự."};
inline constexpr Message NotEnoughCoins{"铜币不足", "銅幣不足",
    "Not enough coins.", "Không đủ xu."};
// Both Chinese texts are the same here but must both be given: Message::In does not fall back from
// one language to another.
inline constexpr Message NotEnoughBamboo{"竹子不足", "竹子不足",
    "Not enough bamboo.", "Không đủ trúc."};
inline constexpr Message NotEnoughCards{"道具不足", "道具不足",
    "Not enough cards.", "Không đủ thẻ."};
inline constexpr Message BagFull{"该物品已达持有上限", "該物品已達持有上限",
    "You cannot hold any more of that.", "Bạn không thể giữ thêm vật phẩm này."};
inline constexpr Message NotForSale{"该商品暂不出售", "該商品暫不販售",
    "That is not for sale.", "Vật phẩm này không bán."};
inline constexpr Message AlreadyOwned{"你已拥有该皮肤", "你已擁有該造型",
    "You already own that skin.", "Bạn đã có giao diện này."};
inline constexpr Message SkinNotOwned{"你还没有该皮肤", "你還沒有該造型",
    "You do not own that skin.", "Bạn chưa có giao diện này."};
// The English text speaks of a few minutes, so it fits short waits. For a wait until tomorrow,
// DailyLimit is the closer text.
inline constexpr Message TooSoon{"还没到领取时间", "還沒到領取時間",
    "Not yet. Please try again in a few minutes.", "Chưa đến giờ nhận. Vui lòng thử lại sau ít phút."};

// Purchases and offers
inline constexpr Message OfferTaken{"你已领取过该优惠", "你已領取過該優惠",
    "You have had this offer already.", "Bạn đã nhận ưu đãi này rồi."};
inline constexpr Message NoFlashSale{"当前没有限时特惠", "目前沒有限時特惠",
    "There is no flash sale for you now.", "Hiện không có ưu đãi chớp nhoáng nào cho bạn."};
// Params::Device returns a digest, so a device read through it matches a stored one only if that
// was digested too.
inline constexpr Message NotYourDevice{"该玩家未在此设备上登录", "該玩家未在此裝置上登入",
    "That player is not logged in on this device.", "Người chơi này chưa đăng nhập trên thiết bị này."};
// Two cases share this text, so it does not tell the player whether the order is missing or
// already paid.
inline constexpr Message NoSuchOrder{"订单不存在或已支付", "訂單不存在或已付款",
    "There is no such order, or it is paid already.", "Không có đơn hàng này, hoặc đơn đã được thanh toán."};
inline constexpr Message PaymentsOff{"本服务器不接受付款", "本伺服器不接受付款",
    "This server takes no payments.", "Máy chủ này không nhận thanh toán."};
inline constexpr Message NoSuchCode{"兑换码无效", "兌換碼無效",
    "That code is not valid.", "Mã đổi quà không hợp lệ."};
// Here the code as a whole has run out. CodeUsed means that this player has had it, and NoSuchCode
// that it is not valid at all. The English wordings are close but must stay different, as they
// decide equality.
inline constexpr Message CodeUsedUp{"该兑换码已被领完", "該兌換碼已被領完",
    "That code has been used up.", "Mã này đã hết lượt dùng."};
inline constexpr Message CodeUsed{"你已使用过该兑换码", "你已使用過該兌換碼",
    "You have used that code already.", "Bạn đã dùng mã này rồi."};
inline constexpr Message NothingToRestore{"没有可恢复的购买", "沒有可恢復的購買",
    "There is nothing to restore.", "Không có giao dịch nào để khôi phục."};
inline constexpr Message OnlyOne{"一次只能购买一件", "一次只能購買一件",
    "One at a time, please.", "Mỗi lần chỉ mua được một món."};
inline constexpr Message SoldForMoney{"该商品需付费购买", "該商品需付費購買",
    "That is sold for money only.", "Món này chỉ bán bằng tiền."};
// An hour is the longest wait if the tries are counted by HourlyQuota, whose counts end with the
// clock hour: a player stopped at 10:50 could go on at 11:00.
inline constexpr Message TooManyCodes{"兑换码错误次数过多，请一小时后再试", "兌換碼錯誤次數過多，請一小時後再試",
    "Too many wrong codes. Please try again in an hour.", "Nhập sai mã quá nhiều lần. Vui lòng thử lại sau một giờ."};

// Online play
inline constexpr Message NoSuchDesk{"该牌桌已不存在", "該牌桌已不存在",
    "That table is gone.", "Bàn này không còn nữa."};
inline constexpr Message NotAtDesk{"你不在牌桌上", "你不在牌桌上",
    "You are not at a table.", "Bạn không ngồi ở bàn nào."};
inline constexpr Message AtDesk{"你已在牌桌上", "你已在牌桌上",
    "You are already at a table.", "Bạn đang ngồi ở một bàn."};
inline constexpr Message GameRunning{"对局进行中", "對局進行中",
    "A game is being played.", "Ván cờ đang diễn ra."};
inline constexpr Message NoGame{"对局未在进行", "對局未在進行",
    "No game is being played.", "Không có ván cờ nào đang diễn ra."};
inline constexpr Message NotYourTurn{"还没轮到你走棋", "還沒輪到你走棋",
    "It is not your move.", "Chưa đến lượt bạn."};
inline constexpr Message IllegalMove{"这步棋不合规则", "這步棋不合規則",
    "That move is not allowed.", "Nước đi này không hợp lệ."};
// Separate from IllegalMove because the fault lies in repeating the check, not in how the piece
// moves; the player is told to vary.
inline constexpr Message PerpetualCheck{"不可长将，请变着", "不可長將，請變著",
    "Perpetual check is not allowed. Play another move.", "Không được chiếu mãi. Hãy đi nước khác."};
inline constexpr Message OutOfTime{"你已超时", "你已超時",
    "Your time is up.", "Bạn đã hết giờ."};
// This is for the side that waits for an answer. NoOffer is for the side that answers when nothing
// is open.
inline constexpr Message OfferPending{"请等待对方答复", "請等待對方答覆",
    "Please wait for your opponent's answer.", "Vui lòng chờ đối thủ trả lời."};
inline constexpr Message NothingToUndo{"没有可以悔的棋", "沒有可以悔的棋",
    "There is no move to take back.", "Không có nước nào để đi lại."};
inline constexpr Message NoOffer{"没有待答复的请求", "沒有待答覆的請求",
    "There is nothing to answer.", "Không có yêu cầu nào cần trả lời."};
inline constexpr Message NoSuchField{"没有这个场次", "沒有這個場次",
    "There is no such field.", "Không có khu vực này."};
// The wording leaves open whether the player has too few coins or too many, so one text serves
// both ends of a field's range.
inline constexpr Message CoinsOutOfField{"你的铜币不符合该场次的要求", "你的銅幣不符合該場次的要求",
    "Your coins do not suit that field.", "Số xu của bạn không phù hợp với khu vực này."};
inline constexpr Message NothingEarned{"没有可领取的奖励", "沒有可領取的獎勵",
    "There is nothing to collect.", "Không có phần thưởng để nhận."};
inline constexpr Message NoSuchRecord{"找不到该棋谱", "找不到該棋譜",
    "There is no such record.", "Không tìm thấy ván cờ này."};

// Friends, follows and private chat
inline constexpr Message NotToYourself{"不能对自己这样做", "不能對自己這樣做",
    "You cannot do that with yourself.", "Bạn không thể làm vậy với chính mình."};
inline constexpr Message AlreadyFriends{"你们已经是好友了", "你們已經是好友了",
    "You are friends already.", "Hai bạn đã là bạn bè."};
inline constexpr Message AlreadyAsked{"已发送过好友申请，请等待对方答复", "已送出過好友申請，請等待對方答覆",
    "You have asked already. Please wait for the answer.", "Bạn đã gửi lời mời rồi. Vui lòng chờ trả lời."};
inline constexpr Message NoSuchRequest{"没有该好友申请", "沒有該好友申請",
    "There is no such request.", "Không có lời mời kết bạn này."};
inline constexpr Message TooManyFriendRequests{"待处理的好友申请太多了", "待處理的好友申請太多了",
    "Too many requests are waiting.", "Có quá nhiều lời mời kết bạn đang chờ."};
// The English does not say whose list is full, so it holds whether the limit is met by the player
// or by the other side.
inline constexpr Message FriendListFull{"好友数量已达上限", "好友數量已達上限",
    "A friend list is full.", "Danh sách bạn bè đã đầy."};
inline constexpr Message NotFriends{"你们还不是好友", "你們還不是好友",
    "You are not friends.", "Hai bạn chưa là bạn bè."};
inline constexpr Message AlreadyFollowing{"你已关注该玩家", "你已關注該玩家",
    "You follow that player already.", "Bạn đã theo dõi người chơi này."};
inline constexpr Message NotFollowing{"你没有关注该玩家", "你沒有關注該玩家",
    "You do not follow that player.", "Bạn không theo dõi người chơi này."};
inline constexpr Message FollowListFull{"关注数量已达上限", "關注數量已達上限",
    "You follow as many players as you can.", "Bạn đã theo dõi tối đa số người chơi."};
inline constexpr Message BadChatMessage{"消息须为1至100个字", "訊息須為1至100個字",
    "A message has 1 to 100 characters of plain text.", "Tin nhắn gồm 1–100 ký tự văn bản thường."};
inline constexpr Message ChatTooFast{"发送太频繁，请稍后再试", "傳送太頻繁，請稍後再試",
    "You are sending too fast. Please wait a moment.", "Bạn gửi quá nhanh. Vui lòng chờ một lát."};
inline constexpr Message NoSuchConversation{"没有该会话", "沒有該對話",
    "There is no such conversation.", "Không có cuộc trò chuyện này."};
inline constexpr Message GiftSentToday{"今天已给该好友送过铜币", "今天已給該好友送過銅幣",
    "You have sent that friend a gift today.", "Hôm nay bạn đã tặng quà cho người bạn này."};
inline constexpr Message NoSuchGift{"没有可领取的铜币", "沒有可領取的銅幣",
    "There is no such gift.", "Không có quà này."};
inline constexpr Message GiftClaimed{"该铜币已领取", "該銅幣已領取",
    "That gift has been claimed.", "Quà này đã được nhận."};
// The %1 stands for the number of coins and is filled in after Message::In has picked the
// language, as with QString::arg: 200 gives "Your friend sends you 200 coins." Each translation
// needs its own %1, or the number is lost in that language.
inline constexpr Message GiftMail{"好友送你%1铜币，快来领取吧", "好友送你%1銅幣，快來領取吧",
    "Your friend sends you %1 coins. Claim them here.", "Bạn của bạn tặng bạn %1 xu. Hãy nhận tại đây."};
// The sender's counterpart to GiftMail. It takes the same single value, so both sides can be told
// the same amount.
inline constexpr Message GiftMailSent{"你送给好友%1铜币", "你送給好友%1銅幣",
    "You sent your friend %1 coins.", "Bạn đã tặng bạn mình %1 xu."};
// The bounds equal those in BadNickname, so that a full nickname of the greatest length can be
// searched for. They should change together.
inline constexpr Message BadSearch{"请输入1至16个字的昵称", "請輸入1至16個字的暱稱",
    "Search for a name of 1 to 16 characters.", "Hãy tìm một tên gồm 1–16 ký tự."};
inline constexpr Message PlayerOffline{"对方不在线", "對方不在線上",
    "That player is not online.", "Người chơi này không trực tuyến."};
inline constexpr Message PlayerBusy{"对方正在对局中", "對方正在對局中",
    "That player is in a game.", "Người chơi này đang chơi một ván."};
inline constexpr Message NoSuchInvitation{"该邀请已失效", "該邀請已失效",
    "The invitation is no longer open.", "Lời mời này không còn hiệu lực."};
// One text for two conditions, a chosen reason and a description of 5 to 200 characters; failing
// either one calls for it.
inline constexpr Message BadReport{"请选择原因，并用5至200个字说明", "請選擇原因，並用5至200個字說明",
    "Choose a reason, and describe it in 5 to 200 characters.", "Hãy chọn lý do và mô tả trong 5–200 ký tự."};
inline constexpr Message ReportedToday{"今天已举报过该玩家", "今天已檢舉過該玩家",
    "You have reported that player today.", "Hôm nay bạn đã báo cáo người chơi này."};

// The daily endgame
inline constexpr Message NotTodaysPuzzle{"这不是今天的残局", "這不是今天的殘局",
    "That is not today's puzzle.", "Đây không phải thế cờ của hôm nay."};
inline constexpr Message NoTriesLeft{"今日挑战次数已用完", "今日挑戰次數已用完",
    "You have no tries left today.", "Hôm nay bạn đã hết lượt thử."};
// NoTriesLeft means that the day's tries are spent; this one means that a try has to be started
// before the step asked for.
inline constexpr Message NoTryStarted{"请先开始挑战", "請先開始挑戰",
    "Start a try first.", "Hãy bắt đầu một lượt thử trước."};
inline constexpr Message LikeSelf{"不能给自己点赞", "不能給自己按讚",
    "You cannot like yourself.", "Bạn không thể tự thích mình."};

// Daily rewards
inline constexpr Message GiftClosed{"现在不是领取这份礼物的时间", "現在不是領取這份禮物的時間",
    "This gift cannot be taken at this hour.", "Bây giờ không phải lúc nhận món quà này."};
inline constexpr Message AlreadyRewarded{"奖励已经领取过了", "獎勵已經領取過了",
    "That reward has already been taken.", "Phần thưởng này đã được nhận."};
inline constexpr Message MergeSelf{"不能合并自己的账号", "不能合併自己的帳號",
    "An account cannot be merged into itself.", "Không thể hợp nhất tài khoản vào chính nó."};
inline constexpr Message AlreadyMerged{"该账号已经合并过了", "該帳號已經合併過了",
    "That account has already been merged.", "Tài khoản này đã được hợp nhất."};

// Season matches
inline constexpr Message NoTicket{"你没有赛季门票", "你沒有賽季門票",
    "You have no season ticket.", "Bạn không có vé mùa giải."};
// Tickets have to be used up first: a player who still holds one gets this, while NoTicket is for
// a player with none.
inline constexpr Message TicketsLeft{"门票用完后才能购买", "門票用完後才能購買",
    "You can buy tickets only when you have none left.", "Bạn chỉ có thể mua vé khi đã hết vé."};
inline constexpr Message SeasonsOver{"排位赛季已结束", "排位賽季已結束",
    "The season matches are over.", "Các trận đấu mùa giải đã kết thúc."};

// Stalls
inline constexpr Message NoSuchStall{"该棋摊不存在", "該棋攤不存在",
    "There is no such stall.", "Không có quán cờ này."};
// The text names the way out, joining by number. For a player on the blacklist that advice would
// be wrong, hence StallBlacklisted.
inline constexpr Message NotStallMember{"你还不是该棋摊的成员，请先按摊号加入", "你還不是該棋攤的成員，請先按攤號加入",
    "You are not a member of this stall. Join it by its number first.",
    "Bạn chưa là thành viên của quán cờ này. Hãy tham gia bằng số quán trước."};
inline constexpr Message StallBlacklisted{"你已被该棋摊拉入黑名单", "你已被該棋攤列入黑名單",
    "You are on this stall's blacklist.", "Bạn đang trong danh sách đen của quán cờ này."};
inline constexpr Message StallOwnerOnly{"只有摊长可以这样做", "只有攤長可以這樣做",
    "Only the stall's owner may do that.", "Chỉ chủ quán mới làm được việc này."};
// StallOwnerOnly depends on who acts; this one depends also on the member it is done to.
inline constexpr Message NotToThisMember{"你无权对该成员这样做", "你無權對該成員這樣做",
    "You may not do that to this member.", "Bạn không được làm vậy với thành viên này."};
inline constexpr Message TooManyStalls{"你的棋摊数量已达上限", "你的棋攤數量已達上限",
    "You have as many stalls as one may have.", "Bạn đã có số quán cờ tối đa."};
inline constexpr Message StallFull{"该棋摊成员已满", "該棋攤成員已滿",
    "This stall has no room for more members.", "Quán cờ này đã đủ thành viên."};
// Like the other texts on a stall's limits, it names no number, so a limit can change without new
// translations.
inline constexpr Message TooManyStallDesks{"该棋摊的桌子已达上限", "該棋攤的桌子已達上限",
    "This stall has as many desks as it may have.", "Quán cờ này đã có số bàn tối đa."};
inline constexpr Message TooManyManagers{"该棋摊的管理员已达上限", "該棋攤的管理員已達上限",
    "This stall has as many managers as it may have.", "Quán cờ này đã có số quản lý tối đa."};
inline constexpr Message BadStallText{"内容过长或含有不可用的字符", "內容過長或含有不可用的字元",
    "That text is too long or holds characters that cannot be used.",
    "Nội dung quá dài hoặc có ký tự không dùng được."};
// A desk's password may be a single character, while BadPassword asks for at least 6, so the two
// texts cannot stand in for each other.
inline constexpr Message BadDeskPassword{"密码须为1至16位字母、数字或符号，不含空格", "密碼須為1至16個字母、數字或符號，不含空格",
    "A password has 1 to 16 letters, digits or signs, without spaces.",
    "Mật khẩu gồm 1–16 chữ cái, chữ số hoặc ký hiệu, không có dấu cách."};
inline constexpr Message WrongDeskPassword{"密码错误", "密碼錯誤",
    "Wrong password.", "Sai mật khẩu."};
inline constexpr Message DeskFull{"该桌已坐满", "該桌已坐滿",
    "Both seats of this desk are taken.", "Bàn này đã đủ người."};
inline constexpr Message NotDeskMaster{"只有桌主可以设置押注和规则", "只有桌主可以設定押注和規則",
    "Only the desk's master sets the stake and the rules.", "Chỉ chủ bàn mới đặt mức cược và luật chơi."};
// The stake has to be covered by both players, so this can come up although the one who sets it
// has enough. NotEnoughCoins would then be untrue.
inline constexpr Message StakeNotCovered{"押注金币不足", "押注金幣不足",
    "The stake is more than a player at the desk has.", "Mức cược lớn hơn số xu của một người chơi tại bàn."};
inline constexpr Message GameInStall{"棋摊中有对局正在进行", "棋攤中有對局正在進行",
    "A game is being played in this stall.", "Đang có ván cờ diễn ra trong quán."};
inline constexpr Message MutedInStall{"你在该棋摊已被禁言", "你在該棋攤已被禁言",
    "You have been muted in this stall.", "Bạn đã bị cấm chat trong quán cờ này."};

// clang-format on

} // namespace Server::Messages
