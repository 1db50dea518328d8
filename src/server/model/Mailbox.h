#pragma once

#include "server/model/World.h"

#include <QHostAddress>

namespace Server {

/// One message to the operator.
struct Feedback {
    int Id;
    /// UTC, to the minute.
    QString Date;
    /// The player's id, as far as it is known.
    QString Sender;
    QString Content;
    /// Empty while there is none.
    QString Answer;
};

/// Feedback and the operator's answers. A conversation belongs to a device: the feedback page's address
/// carries no login, and a player's id is known to everyone, but a device's is not.
class Mailbox {
public:
    explicit Mailbox(World& world) : _world(world) {}

    /// Refuses the message when its device or its address has sent enough this hour or today.
    void Post(const QString& device, const QHostAddress& from, const QString& sender, const QString& content);
    bool HasUnreadAnswer(const QString& device) const;
    /// The device's latest messages, newest first. Their answers now count as read.
    std::vector<Feedback> Open(const QString& device);

    std::vector<Feedback> All() const;
    /// False when there is no such message.
    bool Answer(int id, const QString& answer);

private:
    World& _world;
};

} // namespace Server
