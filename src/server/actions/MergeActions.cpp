#include "server/actions/Actions.h"
#include "server/base/Secrets.h"
#include "server/model/Accounts.h"

namespace Server {
namespace {

/// A password check holds up the game socket for a quarter of a second, so an address may try a few.
constexpr int PasswordMergesFromAddressInHour = 10;

/// The player whose progress the request names: a device's visitor, or the player of an account whose
/// password it knows.
Player MergeSource(Call& call) {
    if (call.Args.Names().contains("account")) {
        call.State.Senders.Take(
            1, {{"merge from " + call.Sender.From.toString(), PasswordMergesFromAddressInHour}},
            call.State.Now());
        const std::optional<Account> account = Accounts(call.State).Named(call.Args.OptionalText("account"));
        const bool matches = Secrets::PasswordMatches(call.Args.OptionalText("pwd"),
                                                      account ? account->PasswordHash : QString());
        Require(matches && account, Messages::WrongPassword);
        const std::optional<Player> player = Player::OfAccount(call.State, account->Id);
        Require(player.has_value(), Messages::NoSuchPlayer);
        return *player;
    }
    const std::optional<Player> visitor = Player::OfDevice(call.State, call.Args.Device("udid"));
    Require(visitor.has_value(), Messages::NoSuchPlayer);
    return *visitor;
}

// The other player keeps what it had; the asker gets the better of each score and of each chapter.
JToken Merge(Call& call) {
    Player me = call.Me();
    const Player source = MergeSource(call);
    Require(source.Id() != me.Id(), Messages::MergeSelf);
    Require(call.State.Db.Number("SELECT count(*) FROM merged_player WHERE source = ?", {source.Id()}) == 0,
            Messages::AlreadyMerged);
    call.State.Db.Run("INSERT INTO merged_player (source, target, time) VALUES (?, ?, ?)",
                      {source.Id(), me.Id(), call.State.Now()});

    const Row theirs = source.Record();
    call.State.Db.Run(
        "UPDATE player SET rank_score = max(rank_score, ?), normal_score = max(normal_score, ?) "
        "WHERE id = ?",
        {theirs.Int("rank_score"), theirs.Int("normal_score"), me.Id()});
    for (const Row& row :
         call.State.Db.All("SELECT chapter, next_level FROM puzzle_progress WHERE player = ?", {source.Id()}))
        me.ReachLevel(row.Int("chapter"), row.Int("next_level"));

    const Row mine = me.Record();
    return JObject{{"rScore", mine.Int("rank_score")},
                   {"name", mine.Text("name")},
                   {"nScore", mine.Int("normal_score")},
                   {"endGame", me.PuzzlesToJson()}};
}

} // namespace

std::vector<Action> MergeActions() {
    return {{"User.Merge", Merge}};
}

} // namespace Server
