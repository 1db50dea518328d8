/*
 * Carries out the operator's commands directly on a server's data folder. Run finds the command in
 * the table that Commands returns, checks the number and kinds of the arguments, opens the folder
 * and calls the table's function, which forwards to a method. The methods check their values with
 * Expect, work through the world and its models, and return the text to print. Commands that read
 * a value and then write what depends on it do both in one transaction, as a running server may
 * use the same database.
 */
#include "server/Operator.h"

#include "server/base/Secrets.h"
#include "server/model/Accounts.h"
#include "server/model/Activities.h"
#include "server/model/Mailbox.h"
#include "server/model/Player.h"
#include "server/model/PlayerReports.h"
#include "server/model/Redeem.h"
#include "server/model/Rules.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

namespace Server {
namespace {

/// A mistyped number of days should not throw the server's day years ahead, which cannot be undone.
constexpr int MaxDaysAtOnce = 366;

// The message is built before the call even when the condition holds, so it must not dereference
// what the condition is there to check.
void Expect(bool condition, const QString& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

// Runs inside the constructor's initialiser, so a mistyped folder is refused before a World is
// opened on it.
const QString& ExistingFolder(const QString& folder) {
    Expect(QFile::exists(folder + '/' + World::DatabaseFile), QString("No server has run in %1").arg(folder));
    return folder;
}

// Accepts what fits an int and is not negative: "12" passes, while "-1", "abc" and "3000000000" do
// not. The conversion has to stand left of `valid`, which it sets. Arguments::Number relies on
// this check, because it ignores conversion errors.
bool IsWholeNumber(const QString& text) {
    bool valid = false;
    return text.toInt(&valid) >= 0 && valid;
}

/// A player's text must not be able to send commands to the operator's terminal.
QString Quote(QString text, const QString& prefix) {
    return prefix + text.replace(QRegularExpression(R"([^\P{Cc}\n])"), " ").replace('\n', '\n' + prefix);
}

} // namespace

// For the command that answers feedback this gives "--answer NUMBER TEXT".
QString Operator::Command::Usage() const {
    QStringList words{QString("--") + Name};
    for (const Parameter& parameter : Parameters)
        words << parameter.Name;
    return words.join(' ');
}

QString Operator::Run(const QString& dataFolder, const QString& name, const QStringList& arguments) {
    // The name is compared as text, without the leading dashes.
    const auto command = std::ranges::find(Commands(), name, &Command::Name);
    if (command == Commands().end())
        throw UsageError(QString("There is no command --%1").arg(name));
    const qsizetype wanted = qsizetype(command->Parameters.size());
    // The count of given arguments is also the index of the first missing one: add-code with 2
    // arguments names parameter 2, AMOUNT.
    if (arguments.size() < wanted)
        throw UsageError(
            QString("%1: %2 is missing").arg(command->Usage(), command->Parameters[arguments.size()].Name));
    // A text of several words must arrive as one argument: for answer, the values 3, hello, there
    // are refused at 'there'.
    if (arguments.size() > wanted)
        throw UsageError(QString("%1: unexpected argument '%2'").arg(command->Usage(), arguments[wanted]));
    for (qsizetype index = 0; index < wanted; ++index) {
        const Parameter& parameter = command->Parameters[index];
        if (parameter.Of == Parameter::WholeNumber && !IsWholeNumber(arguments[index]))
            throw UsageError(QString("%1: %2 is a whole number, not '%3'")
                                 .arg(command->Usage(), parameter.Name, arguments[index]));
    }
    // Opened after all the usage checks, so a mistyped command line never touches the data folder.
    Operator on(dataFolder);
    return command->Run(on, Arguments(arguments));
}

Operator::Operator(const QString& dataFolder, WallClock clock)
    : _world(ExistingFolder(dataFolder), std::move(clock)) {}

QString Operator::ListFeedback() {
    QStringList lines;
    // Each message gives three entries: a heading, the quoted text, and the answer or a note that
    // there is none. An empty Answer stands for "not answered".
    for (const Feedback& message : Mailbox(_world).All()) {
        const QString sender = message.Sender.isEmpty() ? "an unknown player" : "player " + message.Sender;
        lines << QString("%1. %2, from %3").arg(message.Id).arg(message.Date, sender)
              << Quote(message.Content, "  > ")
              << (message.Answer.isEmpty() ? "  (not answered)" : Quote(message.Answer, "  "));
    }
    return lines.isEmpty() ? "There is no feedback." : lines.join('\n');
}

QString Operator::ListReports() {
    // By the numbers of the game's report dialog.
    static const std::array<const char*, Rules::ReportReasons> reasons{
        "abuse", "cheating", "an offensive name", "stalling", "another reason"};
    QStringList lines;
    for (const PlayerReport& report : PlayerReports(_world).All()) {
        // Reasons count from 1, so 2 reads as "cheating". The name and the reason go in through
        // one call of arg, which fills %5 and %6 together; in separate calls, a player named "%6"
        // would have the reason put into the name.
        lines << QString("%1. %2, player %3 reported player %4 (now named %5) for %6")
                     .arg(report.Id)
                     .arg(report.Date)
                     .arg(report.Reporter)
                     .arg(report.Reported)
                     .arg(Quote(report.ReportedName, ""), reasons.at(report.Reason - 1))
              << Quote(report.Content, "  > ");
    }
    return lines.isEmpty() ? "There are no reports." : lines.join('\n');
}

QString Operator::Answer(int feedback, const QString& text) {
    // An answer of nothing but spaces is refused, since ListFeedback would show an empty one as
    // not answered.
    Expect(!text.trimmed().isEmpty(), "The answer is empty");
    Expect(Mailbox(_world).Answer(feedback, text.trimmed()),
           QString("There is no feedback %1").arg(feedback));
    return QString("Answered feedback %1.").arg(feedback);
}

QString Operator::Compensate(int playerId, int coins) {
    // The waiting coins are read and replaced in one transaction, so a change made by a running
    // server cannot fall between the two and be lost.
    return _world.Db.Transact([&] {
        std::optional<Player> player = Player::Find(_world, playerId);
        Expect(player.has_value(), QString("There is no player %1").arg(playerId));
        // The client adds them to its total and reports that, so more would not be believed.
        const int waiting = player->Record().Int("reward_coins");
        // The limit covers old and new coins together: if it were 1000 with 300 waiting, 700 would
        // pass and 701 would not. Subtracting on the right avoids an overflow that adding a huge
        // `coins` could cause.
        Expect(coins > 0 && coins <= Rules::MaxCoinRiseAtOnce - waiting,
               QString("From 1 to %1 coins can wait for a player, and %2 already do")
                   .arg(Rules::MaxCoinRiseAtOnce)
                   .arg(waiting));
        // This sets the total rather than adding to it, and the reply names that total too.
        player->SetRewardCoins(waiting + coins);
        return QString("Player %1 gets %2 coins at the next login.").arg(playerId).arg(waiting + coins);
    });
}

QString Operator::AddCode(const QString& code, int platformItem, int amount, int uses) {
    // The code is printed back, not logged: the operator hands it out.
    Expect(RedeemCodes::IsWellFormed(code), QString("A code has %1 to %2 letters and digits")
                                                .arg(Rules::MinCodeLength)
                                                .arg(Rules::MaxCodeLength));
    // The operator types the platform's number, but the code is stored with the game's own. By the
    // rule in the message below, game item 5 is typed as 94.
    const std::optional<int> item = RedeemCodes::GameItem(platformItem);
    // `item` is tested first, so it is dereferenced only when the number could be translated.
    Expect(item && _world.Items.Contains(*item),
           QString("There is no item %1: 100 is the coins, and the game's items have 89 added")
               .arg(platformItem));
    Expect(amount > 0 && amount <= Rules::MaxCodeAmount,
           QString("A code gives 1 to %1 of its item").arg(Rules::MaxCodeAmount));
    Expect(uses > 0 && uses <= Rules::MaxCodeUses,
           QString("A code has 1 to %1 uses").arg(Rules::MaxCodeUses));
    // The check for an existing code and the insertion share a transaction, so the same code
    // cannot be added by another process between them. The reply shows the code trimmed and in
    // capitals: " ab12" is printed as AB12.
    return _world.Db.Transact([&] {
        RedeemCodes codes(_world);
        Expect(!codes.Exists(code), "That code exists already");
        codes.Add(code, *item, amount, uses);
        return QString("The code %1 gives %2 of item %3, %4 times.")
            .arg(code.trimmed().toUpper())
            .arg(amount)
            .arg(platformItem)
            .arg(uses);
    });
}

QString Operator::ResetPassword(const QString& userName) {
    const std::optional<Account> account = Accounts(_world).Named(userName);
    Expect(account.has_value(), QString("There is no user %1").arg(userName));
    const QString password = Secrets::NewPassword();
    // Hashed before the transaction opens, which then holds nothing but the write. The account
    // gets the hash; the plain password goes only into the returned text.
    const QString hash = Secrets::HashPassword(password);
    _world.Db.Transact([&] { Accounts(_world).ChangePassword(*account, hash); });
    return QString("The new password of %1 is %2").arg(account->UserName, password);
}

QString Operator::AdvanceClock(int days) {
    Expect(days >= 1 && days <= MaxDaysAtOnce,
           QString("From 1 to %1 days can pass at once").arg(MaxDaysAtOnce));
    _world.AdvanceClock(qint64(days) * Rules::SecondsInDay);
    // Read back from the database, so it counts earlier advances too: 3 days and later 2 more are
    // reported as 5. The division drops any part of a day.
    const qint64 ahead = _world.Db.Number("SELECT clock_ahead FROM server") / Rules::SecondsInDay;
    // Now is read after the advance, and so is the season below, so the reply describes the new
    // time. The zone is a fixed offset of 28800 seconds, whatever the machine's own zone is.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(_world.Now(), QTimeZone(8 * 60 * 60));
    return QString("The server's clock is %1 days ahead: it is %2 in UTC+8, in season %3.")
        .arg(ahead)
        .arg(now.toString("yyyy-MM-dd HH:mm"))
        .arg(_world.Season());
}

QString Operator::LoadActivities(const QString& file) {
    // Load replaces the list and returns the number that is reported.
    return QString("The main menu shows %1 activities.").arg(Activities(_world).Load(file));
}

const std::vector<Operator::Command>& Operator::Commands() {
    using enum Parameter::Kind;
    // Built once, on the first call. Run depends on this: it compares an iterator from one call
    // with the end from another, and both must belong to the same vector.
    static const std::vector<Command> commands{
        {"feedback",
         {},
         "List the players' feedback.",
         [](Operator& on, const Arguments&) { return on.ListFeedback(); }},
        {"reports",
         {},
         "List what players reported of others.",
         [](Operator& on, const Arguments&) { return on.ListReports(); }},
        {"answer",
         {{"NUMBER", WholeNumber}, {"TEXT"}},
         "Answer feedback NUMBER with TEXT.",
         [](Operator& on, const Arguments& args) { return on.Answer(args.Number(0), args.Text(1)); }},
        {"compensate",
         {{"PLAYER", WholeNumber}, {"COINS", WholeNumber}},
         "Give the player with the id PLAYER COINS at the next login.",
         [](Operator& on, const Arguments& args) { return on.Compensate(args.Number(0), args.Number(1)); }},
        {"add-code",
         {{"CODE"}, {"ITEM", WholeNumber}, {"AMOUNT", WholeNumber}, {"USES", WholeNumber}},
         "Add a redeem code that gives AMOUNT of ITEM (100 coins, else the game's item + 89), USES times.",
         [](Operator& on, const Arguments& args) {
             // The indices follow the order of the parameter list above, so the two must change
             // together. Number belongs to parameters marked WholeNumber, as the others reach this
             // point unchecked.
             return on.AddCode(args.Text(0), args.Number(1), args.Number(2), args.Number(3));
         }},
        {"reset-password",
         {{"USER"}},
         "Give USER a new password.",
         [](Operator& on, const Arguments& args) { return on.ResetPassword(args.Text(0)); }},
        {"advance-clock",
         {{"DAYS", WholeNumber}},
         "Let DAYS days pass on the server's clock, for good; a running server follows.",
         [](Operator& on, const Arguments& args) { return on.AdvanceClock(args.Number(0)); }},
        {"activities",
         {{"FILE"}},
         "Replace the activities of the main menu with those of the JSON file FILE.",
         [](Operator& on, const Arguments& args) { return on.LoadActivities(args.Text(0)); }},
    };
    return commands;
}

} // namespace Server
