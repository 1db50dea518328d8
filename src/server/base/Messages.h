#pragma once

#include "server/base/Language.h"

/// Everything the server says to a player. The game shows these texts as they come.
namespace Server::Messages {

// clang-format off

// Any request
inline constexpr Message BadRequest{"请求有误", "請求有誤",
    "The request is not valid.", "Yêu cầu không hợp lệ."};
inline constexpr Message UnknownAction{"服务器不支持此功能", "伺服器不支援此功能",
    "This server does not offer that.", "Máy chủ không hỗ trợ tính năng này."};
inline constexpr Message ServerFault{"服务器出错了，请稍后再试", "伺服器發生錯誤，請稍後再試",
    "Something went wrong on the server. Please try again.", "Máy chủ gặp sự cố. Vui lòng thử lại."};
inline constexpr Message ServerBusy{"服务器繁忙，请稍后再试", "伺服器忙碌中，請稍後再試",
    "The server is busy. Please try again.", "Máy chủ đang bận. Vui lòng thử lại."};
inline constexpr Message TooManyRequests{"操作过于频繁，请稍后再试", "操作過於頻繁，請稍後再試",
    "Too many requests at once. Please wait a moment.", "Quá nhiều yêu cầu cùng lúc. Vui lòng đợi một lát."};
inline constexpr Message HourlyLimit{"本小时的次数已用完，请稍后再试", "本小時的次數已用完，請稍後再試",
    "That is all for this hour. Please try again later.", "Đã hết lượt trong giờ này. Vui lòng thử lại sau."};
inline constexpr Message DailyLimit{"今日次数已用完，请明天再来", "今日次數已用完，請明天再來",
    "That is all for today. Come back tomorrow.", "Hôm nay đã hết lượt. Hẹn bạn ngày mai."};

// Logging in
inline constexpr Message NotLoggedIn{"请先登录", "請先登入",
    "Please log in first.", "Vui lòng đăng nhập trước."};
inline constexpr Message LoginExpired{"登录已失效，请重新登录", "登入已失效，請重新登入",
    "Your login has expired. Please log in again.", "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại."};
inline constexpr Message LoggedInElsewhere{"你的账号已在别处登录，是否重新登录？", "你的帳號已在別處登入，是否重新登入？",
    "Your account has logged in somewhere else. Log in here again?",
    "Tài khoản của bạn vừa đăng nhập ở nơi khác. Đăng nhập lại tại đây?"};

// Accounts
inline constexpr Message WrongPassword{"用户名或密码错误", "使用者名稱或密碼錯誤",
    "Wrong user name or password.", "Sai tên đăng nhập hoặc mật khẩu."};
inline constexpr Message UserNameTaken{"该用户名已被注册", "此使用者名稱已被註冊",
    "That user name is taken.", "Tên đăng nhập này đã có người dùng."};
inline constexpr Message BadUserName{"用户名须为6至16位字母、数字或下划线", "使用者名稱須為6至16個字母、數字或底線",
    "A user name has 6 to 16 letters, digits or underscores.",
    "Tên đăng nhập gồm 6–16 chữ cái, chữ số hoặc dấu gạch dưới."};
inline constexpr Message BadPassword{"密码须为6至16位，不含空格", "密碼須為6至16個字元，不含空格",
    "A password has 6 to 16 characters and no spaces.", "Mật khẩu gồm 6–16 ký tự, không có dấu cách."};
inline constexpr Message BadIdentityCard{"姓名或身份证号不正确", "姓名或身分證號不正確",
    "The name or card number is not valid.", "Họ tên hoặc số căn cước không hợp lệ."};

// Players, items and the shop
inline constexpr Message NoSuchPlayer{"找不到该玩家", "找不到該玩家",
    "There is no such player.", "Không tìm thấy người chơi này."};
inline constexpr Message BadNickname{"昵称须为1至16个可见字符", "暱稱須為1至16個可見字元",
    "A nickname has 1 to 16 visible characters.", "Biệt danh gồm 1–16 ký tự hiển thị được."};
inline constexpr Message SameNickname{"新昵称与原昵称相同", "新暱稱與原暱稱相同",
    "That is already your nickname.", "Đây đã là biệt danh của bạn."};
inline constexpr Message BadFeedback{"反馈内容须为1至2000字", "意見內容須為1至2000字",
    "Feedback has 1 to 2000 characters.", "Góp ý gồm 1–2000 ký tự."};
inline constexpr Message NotEnoughCoins{"铜币不足", "銅幣不足",
    "Not enough coins.", "Không đủ xu."};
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
inline constexpr Message TooSoon{"还没到领取时间", "還沒到領取時間",
    "Not yet. Please try again in a few minutes.", "Chưa đến giờ nhận. Vui lòng thử lại sau ít phút."};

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
inline constexpr Message PerpetualCheck{"不可长将，请变着", "不可長將，請變著",
    "Perpetual check is not allowed. Play another move.", "Không được chiếu mãi. Hãy đi nước khác."};
inline constexpr Message OutOfTime{"你已超时", "你已超時",
    "Your time is up.", "Bạn đã hết giờ."};
inline constexpr Message OfferPending{"请等待对方答复", "請等待對方答覆",
    "Please wait for your opponent's answer.", "Vui lòng chờ đối thủ trả lời."};
inline constexpr Message NothingToUndo{"没有可以悔的棋", "沒有可以悔的棋",
    "There is no move to take back.", "Không có nước nào để đi lại."};
inline constexpr Message NoOffer{"没有待答复的请求", "沒有待答覆的請求",
    "There is nothing to answer.", "Không có yêu cầu nào cần trả lời."};
inline constexpr Message NoSuchField{"没有这个场次", "沒有這個場次",
    "There is no such field.", "Không có khu vực này."};
inline constexpr Message CoinsOutOfField{"你的铜币不符合该场次的要求", "你的銅幣不符合該場次的要求",
    "Your coins do not suit that field.", "Số xu của bạn không phù hợp với khu vực này."};
inline constexpr Message NothingEarned{"没有可领取的奖励", "沒有可領取的獎勵",
    "There is nothing to collect.", "Không có phần thưởng để nhận."};
inline constexpr Message NoSuchRecord{"找不到该棋谱", "找不到該棋譜",
    "There is no such record.", "Không tìm thấy ván cờ này."};

// The daily endgame
inline constexpr Message NotTodaysPuzzle{"这不是今天的残局", "這不是今天的殘局",
    "That is not today's puzzle.", "Đây không phải thế cờ của hôm nay."};
inline constexpr Message NoTriesLeft{"今日挑战次数已用完", "今日挑戰次數已用完",
    "You have no tries left today.", "Hôm nay bạn đã hết lượt thử."};
inline constexpr Message NoTryStarted{"请先开始挑战", "請先開始挑戰",
    "Start a try first.", "Hãy bắt đầu một lượt thử trước."};
inline constexpr Message LikeSelf{"不能给自己点赞", "不能給自己按讚",
    "You cannot like yourself.", "Bạn không thể tự thích mình."};

// Season matches
inline constexpr Message NoTicket{"你没有赛季门票", "你沒有賽季門票",
    "You have no season ticket.", "Bạn không có vé mùa giải."};
inline constexpr Message TicketsLeft{"门票用完后才能购买", "門票用完後才能購買",
    "You can buy tickets only when you have none left.", "Bạn chỉ có thể mua vé khi đã hết vé."};
inline constexpr Message SeasonsOver{"排位赛季已结束", "排位賽季已結束",
    "The season matches are over.", "Các trận đấu mùa giải đã kết thúc."};

// clang-format on

} // namespace Server::Messages
