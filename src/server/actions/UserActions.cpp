#include "server/actions/Actions.h"
#include "server/model/DailyClaim.h"
#include "server/model/Mailbox.h"
#include "server/model/Nicknames.h"
#include "server/model/PlayerReports.h"
#include "server/model/PlayerRows.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

namespace Server {
namespace {

JToken GetUserInfo(Call& call) {
    const std::optional<JObject> row = PlayerRows(call.State, call.Sender.PlayerId).One(call.Args.Int("id"));
    Require(row.has_value(), Messages::NoSuchPlayer);
    return *row;
}

// The name is looked for anywhere in players' names, its "%" and "_" as the letters they are.
JToken Find(Call& call) {
    const QString name = call.Args.Text("name", 1, Rules::MaxNicknameLength, Messages::BadSearch).trimmed();
    Require(!name.isEmpty(), Messages::BadSearch);
    const int page = call.Args.Unchecked("page").IsNone() ? 1 : call.Args.Int("page", 1, Rules::SearchPages);
    QString pattern = name;
    pattern.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    const std::vector<Row> found = call.State.Db.All(
        "SELECT id FROM player WHERE id != ? AND name LIKE ? ESCAPE '\\' ORDER BY id LIMIT ? OFFSET ?",
        {call.Sender.PlayerId, '%' + pattern + '%', Rules::SearchPageLength,
         (page - 1) * Rules::SearchPageLength});
    return PlayerRows(call.State, call.Sender.PlayerId).Of(Ids(found));
}

JToken ChangeAvatar(Call& call) {
    call.Me().SetAvatar(call.Args.Int("avatar", 1, Rules::AvatarCount));
    return {};
}

JToken Report(Call& call) {
    const int reported = ExistingPlayer(call, "uid");
    Require(reported != call.Sender.PlayerId, Messages::NotToYourself);
    const std::optional<qint64> reason = call.Args.Whole("reason");
    Require(reason && *reason >= 1 && *reason <= Rules::ReportReasons, Messages::BadReport);
    const QString content =
        call.Args.Text("content", 1, Rules::MaxReportLength, Messages::BadReport).trimmed();
    Require(content.size() >= Rules::MinReportLength && IsPlainText(content), Messages::BadReport);
    PlayerReports(call.State).File(call.Sender.PlayerId, reported, int(*reason), content);
    return {};
}

// The client sends the counters of an older version at every login. Its coins are taken once, like any
// other coins that it reports; card counts are never taken from a client.
JToken MergeLocalItem(Call& call) {
    Bag bag = call.Me().Items();
    Tally merged(call.State, call.Me().Id(), "merged coins");
    for (const JToken counter : call.Args.Array("param", 16)) {
        const Params entry(counter);
        const qint64 amount = entry.Int("amount");
        if (entry.Int("id") == Coin && amount > 0 && !merged.LastTime()) {
            bag.AcceptCoinTotal(bag.Amount(Coin) + amount);
            merged.Add();
        }
    }
    return bag.ToJson();
}

// The older version's nickname, taken once for each player in place of the one the server gave. The reply
// names the player as he is now, also when the name was not taken.
JToken MergeLocalName(Call& call) {
    const QString name = call.Args.Text("name", 1, Rules::MaxNicknameLength, Messages::BadNickname).trimmed();
    Require(IsValidNickname(name), Messages::BadNickname);
    Tally merged(call.State, call.Me().Id(), "merged name");
    if (!merged.LastTime()) {
        call.Me().SetName(name);
        merged.Add();
    }
    return JObject{{"name", call.Me().Record().Text("name")}};
}

JToken UploadEndGame(Call& call) {
    const Params progress = call.Args.Object("info");
    for (const QString& key : progress.Names()) {
        const int chapter = key.toInt();
        Require(chapter >= 1 && chapter <= Rules::MaxChapter);
        call.Me().ReachLevel(chapter, progress.Int(key, 0, Rules::MaxLevel));
    }
    return {};
}

JToken UploadLocal(Call& call) {
    call.Me().SetLocation(call.Args.Text("local", 0, Rules::MaxLocationLength));
    return {};
}

JToken ClearRewardCoin(Call& call) {
    call.Me().SetRewardCoins(0);
    return {};
}

JToken SendFeedback(Call& call) {
    const QString content = call.Args.Text("content", 1, Rules::MaxFeedbackLength, Messages::BadFeedback);
    Mailbox(call.State)
        .Post(call.Me().Record().Text("last_device"), call.Sender.From, QString::number(call.Me().Id()),
              content);
    return {};
}

// The client announces the amount from its remote configuration, so that is where it comes from here.
JToken GetAdBamboo(Call& call) {
    const JObject config = call.State.Config.Read()["config"].OptObject();
    const int reward = std::max(config["ADAwardBamboo"].OptInt(Rules::DefaultAdBamboo), 0);
    Tally(call.State, call.Me().Id(), "ad bamboo").AddWithin(Rules::AdBambooTimesInDay);
    return call.Me().Items().Give(Bamboo, reward);
}

JToken GetTurnReward(Call& call) {
    DailyClaim(call.State, call.Me().Id(), "turn reward").TakeToday();
    return call.Me().Items().Give(Bamboo, Rules::TurnRewardBamboo);
}

} // namespace

std::vector<Action> UserActions() {
    return {
        {"User.GetUserInfo", GetUserInfo},       {"User.MergeLocalItem", MergeLocalItem},
        {"User.MergeLocalName", MergeLocalName}, {"User.UploadEndGame", UploadEndGame},
        {"User.UploadLocal", UploadLocal},       {"User.ClearRewardCoin", ClearRewardCoin},
        {"User.Feedback", SendFeedback},         {"User.GetAdBamboo", GetAdBamboo},
        {"User.GetTurnReward", GetTurnReward},   {"User.Find", Find},
        {"User.ChangeAvatar", ChangeAvatar},     {"User.Black", Report},
    };
}

} // namespace Server
