-- Online play. A desk holds the game in progress; a game record outlives it.

-- One game, from its start. Its result stays 0 while it is played. A robot seat has no player; its
-- name and avatar are kept so that the record still shows who played.
CREATE TABLE game_record (
    id INTEGER PRIMARY KEY,
    mode INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    red INTEGER REFERENCES player,
    black INTEGER REFERENCES player,
    robot_name TEXT NOT NULL DEFAULT '',
    robot_avatar INTEGER NOT NULL DEFAULT 0,
    moves TEXT NOT NULL DEFAULT '',
    result INTEGER NOT NULL DEFAULT 0,
    winner INTEGER NOT NULL DEFAULT -1,
    red_change INTEGER NOT NULL DEFAULT 0,
    black_change INTEGER NOT NULL DEFAULT 0,
    started INTEGER NOT NULL,
    finished INTEGER NOT NULL DEFAULT 0,
    view_count INTEGER NOT NULL DEFAULT 0,
    -- When a player put it on the record wall.
    posted INTEGER
);
CREATE INDEX game_record_by_red ON game_record (red, finished);
CREATE INDEX game_record_by_black ON game_record (black, finished);

-- What a finished game paid to a player, so that it pays once: 'coins' or 'score'.
CREATE TABLE payout (
    record INTEGER NOT NULL REFERENCES game_record,
    player INTEGER NOT NULL REFERENCES player,
    kind TEXT NOT NULL,
    PRIMARY KEY (record, player, kind)
) WITHOUT ROWID;

CREATE TABLE collected_record (
    player INTEGER NOT NULL REFERENCES player,
    record INTEGER NOT NULL REFERENCES game_record,
    time INTEGER NOT NULL,
    PRIMARY KEY (player, record)
) WITHOUT ROWID;

-- `since` is when the seats or their readiness last changed, in Unix seconds: the ready time-out and a
-- robot's arrival count from it. `step_start` is when the side to move began its move, in milliseconds.
-- `offer` is a pending undo (1) or draw (2) offer of the side `offer_side`.
CREATE TABLE desk (
    id INTEGER PRIMARY KEY,
    mode INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    state INTEGER NOT NULL DEFAULT 1,
    record INTEGER REFERENCES game_record,
    moves TEXT NOT NULL DEFAULT '',
    step_start INTEGER NOT NULL DEFAULT 0,
    offer INTEGER NOT NULL DEFAULT 0,
    offer_side INTEGER NOT NULL DEFAULT 0,
    since INTEGER NOT NULL,
    started INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE seat (
    desk INTEGER NOT NULL REFERENCES desk,
    side INTEGER NOT NULL CHECK (side IN (0, 1)),
    player INTEGER UNIQUE REFERENCES player,
    robot_name TEXT NOT NULL DEFAULT '',
    robot_avatar INTEGER NOT NULL DEFAULT 0,
    ready INTEGER NOT NULL DEFAULT 0,
    time_used INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (desk, side)
) WITHOUT ROWID;

CREATE TABLE watcher (
    player INTEGER PRIMARY KEY REFERENCES player,
    desk INTEGER NOT NULL REFERENCES desk
);
CREATE INDEX watcher_by_desk ON watcher (desk);
