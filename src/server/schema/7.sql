-- Friends, follows, private chat, battle invitations and reports of players. The badges compare times in
-- milliseconds, so that what happens in the second after a list was shown is still new.

-- When the player last saw their friends and fans: a new friend or fan is one that came later. `chats_seen`
-- is the last message there was when they last saw their conversations.
ALTER TABLE player ADD COLUMN friends_seen INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player ADD COLUMN chats_seen INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player ADD COLUMN fans_seen INTEGER NOT NULL DEFAULT 0;

-- A friendship is two rows, one for each side. `since` is in milliseconds.
CREATE TABLE friend (
    player INTEGER NOT NULL REFERENCES player,
    friend INTEGER NOT NULL REFERENCES player,
    since INTEGER NOT NULL,
    PRIMARY KEY (player, friend)
) WITHOUT ROWID;

-- A request that waits for the answer of the player asked.
CREATE TABLE friend_request (
    asker INTEGER NOT NULL REFERENCES player,
    asked INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL,
    PRIMARY KEY (asker, asked)
) WITHOUT ROWID;
CREATE INDEX friend_request_by_asked ON friend_request (asked, time);

-- `time` is in milliseconds.
CREATE TABLE follow (
    follower INTEGER NOT NULL REFERENCES player,
    followed INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL,
    PRIMARY KEY (follower, followed)
) WITHOUT ROWID;
CREATE INDEX follow_by_followed ON follow (followed, time);

-- A private message. A mail is the server's own: a gift of `coins` from the sender, whose text each reader
-- gets in their language, and which its recipient claims once, at `claimed`.
CREATE TABLE chat_message (
    id INTEGER PRIMARY KEY,
    sender INTEGER NOT NULL REFERENCES player,
    recipient INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL,
    text TEXT NOT NULL,
    mail INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER NOT NULL DEFAULT 0,
    unread INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX chat_message_by_pair ON chat_message (sender, recipient, id);
CREATE INDEX chat_message_unread ON chat_message (recipient, sender) WHERE unread;
CREATE INDEX chat_message_claimed ON chat_message (recipient, claimed) WHERE claimed > 0;

-- A conversation as one of its two players lists it. A closed one stays out of the list until the next
-- message.
CREATE TABLE conversation (
    player INTEGER NOT NULL REFERENCES player,
    other INTEGER NOT NULL REFERENCES player,
    last_message INTEGER NOT NULL REFERENCES chat_message,
    closed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, other)
) WITHOUT ROWID;
CREATE INDEX conversation_by_last ON conversation (player, last_message);

-- An invitation to the friend desk where the inviter waits. It goes with the desk.
CREATE TABLE invitation (
    desk INTEGER PRIMARY KEY REFERENCES desk ON DELETE CASCADE,
    inviter INTEGER NOT NULL REFERENCES player,
    invitee INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL
);

-- What a player reported of another, for the operator.
CREATE TABLE player_report (
    id INTEGER PRIMARY KEY,
    reporter INTEGER NOT NULL REFERENCES player,
    reported INTEGER NOT NULL REFERENCES player,
    reason INTEGER NOT NULL,
    content TEXT NOT NULL,
    time INTEGER NOT NULL
);
