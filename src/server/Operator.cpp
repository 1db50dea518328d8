#include "server/Operator.h"

#include "server/base/Secrets.h"
#include "server/model/Accounts.h"
#include "server/model/Mailbox.h"
#include "server/model/Player.h"
#include "server/model/Rules.h"

#include <QFile>
#include <QRegularExpression>

namespace Server {
namespace {

void Expect(bool condition, const QString& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

const QString& ExistingFolder(const QString& folder) {
    Expect(QFile::exists(folder + '/' + World::DatabaseFile), QString("No server has run in %1").arg(folder));
    return folder;
}

/// A player's text must not be able to send commands to the operator's terminal.
QString Quote(QString text, const QString& prefix) {
    return prefix + text.replace(QRegularExpression(R"([^\P{Cc}\n])"), " ").replace('\n', '\n' + prefix);
}

} // namespace

Operator::Operator(const QString& dataFolder) : _world(ExistingFolder(dataFolder)) {}

QString Operator::ListFeedback() {
    QStringList lines;
    for (const Feedback& message : Mailbox(_world).All()) {
        const QString sender = message.Sender.isEmpty() ? "an unknown player" : "player " + message.Sender;
        lines << QString("%1. %2, from %3").arg(message.Id).arg(message.Date, sender)
              << Quote(message.Content, "  > ")
              << (message.Answer.isEmpty() ? "  (not answered)" : Quote(message.Answer, "  "));
    }
    return lines.isEmpty() ? "There is no feedback." : lines.join('\n');
}

QString Operator::Answer(int feedback, const QString& text) {
    Expect(!text.trimmed().isEmpty(), "The answer is empty");
    Expect(Mailbox(_world).Answer(feedback, text.trimmed()),
           QString("There is no feedback %1").arg(feedback));
    return QString("Answered feedback %1.").arg(feedback);
}

QString Operator::Compensate(int playerId, int coins) {
    return _world.Db.Transact([&] {
        std::optional<Player> player = Player::Find(_world, playerId);
        Expect(player.has_value(), QString("There is no player %1").arg(playerId));
        // The client adds them to its total and reports that, so more would not be believed.
        const int waiting = player->Record().Int("reward_coins");
        Expect(coins > 0 && coins <= Rules::MaxCoinRiseAtOnce - waiting,
               QString("From 1 to %1 coins can wait for a player, and %2 already do")
                   .arg(Rules::MaxCoinRiseAtOnce)
                   .arg(waiting));
        player->SetRewardCoins(waiting + coins);
        return QString("Player %1 gets %2 coins at the next login.").arg(playerId).arg(waiting + coins);
    });
}

QString Operator::ResetPassword(const QString& userName) {
    const std::optional<Account> account = Accounts(_world).Named(userName);
    Expect(account.has_value(), QString("There is no user %1").arg(userName));
    const QString password = Secrets::NewPassword();
    const QString hash = Secrets::HashPassword(password);
    _world.Db.Transact([&] { Accounts(_world).ChangePassword(*account, hash); });
    return QString("The new password of %1 is %2").arg(account->UserName, password);
}

} // namespace Server
