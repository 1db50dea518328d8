-- The server's first tables. A released file is never edited: later changes go into 2.sql, 3.sql, ...
-- Times are Unix seconds. Tokens and device ids are stored as their SHA-256.

CREATE TABLE server (
    founded INTEGER NOT NULL
);

-- The account service.

CREATE TABLE account (
    id INTEGER PRIMARY KEY,
    open_id TEXT NOT NULL UNIQUE,
    user_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    visitor_device TEXT UNIQUE,
    card_bound INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE account_token (
    token TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES account,
    expires INTEGER NOT NULL
) WITHOUT ROWID;

-- The game. A player belongs either to a device or to an account.

CREATE TABLE player (
    id INTEGER PRIMARY KEY,
    visitor_device TEXT UNIQUE,
    account INTEGER UNIQUE REFERENCES account,
    token TEXT UNIQUE,
    last_device TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL,
    avatar INTEGER NOT NULL,
    location TEXT NOT NULL DEFAULT '',
    rank_score INTEGER NOT NULL DEFAULT 0,
    normal_score INTEGER NOT NULL DEFAULT 1000,
    season_score INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0,
    draws INTEGER NOT NULL DEFAULT 0,
    escapes INTEGER NOT NULL DEFAULT 0,
    reward_coins INTEGER NOT NULL DEFAULT 0,
    CHECK ((visitor_device IS NULL) != (account IS NULL))
);

CREATE TABLE bag (
    player INTEGER NOT NULL REFERENCES player,
    item INTEGER NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, item)
) WITHOUT ROWID;

CREATE TABLE skin_in_use (
    player INTEGER NOT NULL REFERENCES player,
    item_type INTEGER NOT NULL,
    item INTEGER NOT NULL,
    PRIMARY KEY (player, item_type)
) WITHOUT ROWID;

CREATE TABLE puzzle_progress (
    player INTEGER NOT NULL REFERENCES player,
    chapter INTEGER NOT NULL,
    next_level INTEGER NOT NULL,
    PRIMARY KEY (player, chapter)
) WITHOUT ROWID;

-- When a player last did something, and how much of it on that day.
CREATE TABLE tally (
    player INTEGER NOT NULL REFERENCES player,
    name TEXT NOT NULL,
    last_time INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (player, name)
) WITHOUT ROWID;

-- The platform service.

CREATE TABLE feedback (
    id INTEGER PRIMARY KEY,
    device TEXT NOT NULL,
    sender TEXT NOT NULL,
    time INTEGER NOT NULL,
    content TEXT NOT NULL,
    answer TEXT NOT NULL DEFAULT '',
    answer_unread INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX feedback_by_device ON feedback (device);

CREATE TABLE report_session (
    id TEXT PRIMARY KEY,
    last_alive INTEGER NOT NULL,
    device TEXT NOT NULL DEFAULT '',
    package TEXT NOT NULL DEFAULT '',
    version TEXT NOT NULL DEFAULT '',
    device_info TEXT NOT NULL DEFAULT ''
) WITHOUT ROWID;
CREATE INDEX report_session_by_age ON report_session (last_alive);

CREATE TABLE report_event (
    session TEXT NOT NULL REFERENCES report_session ON DELETE CASCADE,
    type TEXT NOT NULL,
    time INTEGER NOT NULL,
    uid TEXT NOT NULL,
    name TEXT NOT NULL,
    UNIQUE (session, type, time, uid)
);
