/*
 * Stores feedback per device and gives it back with the operator's answers. Answer sets the unread
 * flag that HasUnreadAnswer reports and Open clears, while All reads every message and leaves the
 * flags alone.
 */
#include "server/model/Mailbox.h"

#include "server/base/Refusal.h"
#include "server/model/Rules.h"

#include <QDateTime>

namespace Server {
namespace {

std::vector<Feedback> ToFeedback(const std::vector<Row>& rows) {
    std::vector<Feedback> messages;
    for (const Row& row : rows) {
        // The zone is part of the text: second 0 gives "1970-01-01 00:00 UTC".
        const QString date =
            QDateTime::fromSecsSinceEpoch(row.Long("time"), Qt::UTC).toString("yyyy-MM-dd HH:mm t");
        messages.push_back(
            {row.Int("id"), date, row.Text("sender"), row.Text("content"), row.Text("answer")});
    }
    return messages;
}

} // namespace

void Mailbox::Post(const QString& device, const QHostAddress& from, const QString& sender,
                   const QString& content) {
    // Cleaned before it is measured, so blank text counts as empty and surrounding spaces do not
    // use up the length.
    const QString text = content.trimmed().remove('\r');
    Require(!text.isEmpty() && text.size() <= Rules::MaxFeedbackLength, Messages::BadFeedback);
    const qint64 today = _world.Db.Number("SELECT count(*) FROM feedback WHERE device = ? AND time >= ?",
                                          {device, _world.StartOfToday()});
    Require(today < Rules::FeedbackMessagesInDay, Messages::DailyLimit);
    // Comes after the other checks, so that a message refused by them does not count towards the
    // hourly limits of its address and device.
    _world.Senders.Take(1,
                        {{"feedback from " + from.toString(), Rules::FeedbackFromAddressInHour},
                         {"feedback of " + device, Rules::FeedbackFromDeviceInHour}},
                        _world.Now());
    _world.Db.Run("INSERT INTO feedback (device, sender, time, content) VALUES (?, ?, ?, ?)",
                  {device, sender, _world.Now(), text});
}

bool Mailbox::HasUnreadAnswer(const QString& device) const {
    return _world.Db.Number("SELECT count(*) FROM feedback WHERE device = ? AND answer_unread", {device}) > 0;
}

std::vector<Feedback> Mailbox::Open(const QString& device) {
    // Messages that came from no known device are nobody's to read.
    if (device.isEmpty())
        return {};
    // Only the flag changes; the answers themselves stay and are read by the query below.
    _world.Db.Run("UPDATE feedback SET answer_unread = 0 WHERE device = ? AND answer_unread", {device});
    return ToFeedback(
        _world.Db.All("SELECT * FROM feedback WHERE device = ? ORDER BY id DESC LIMIT 100", {device}));
}

std::vector<Feedback> Mailbox::All() const {
    return ToFeedback(_world.Db.All("SELECT * FROM feedback ORDER BY id"));
}

bool Mailbox::Answer(int id, const QString& answer) {
    // Answering again replaces the earlier answer and marks it unread once more.
    return _world.Db.Run("UPDATE feedback SET answer = ?, answer_unread = 1 WHERE id = ?", {answer, id}) > 0;
}

} // namespace Server
