-- The daily endgame. A day is counted from 0 at the first midnight of UTC+8 after the Unix epoch.

-- One try at a day's puzzle, from its start. `result` is 0 while it is played, 1 cleared, 2 failed and
-- 3 given up for a later try. `started` is in milliseconds, `time` the clearing time in 100-ns ticks.
CREATE TABLE daily_try (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES player,
    day INTEGER NOT NULL,
    started INTEGER NOT NULL,
    result INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX daily_try_by_day ON daily_try (day, result, time);
CREATE INDEX daily_try_by_player ON daily_try (player, day);

-- Tries bought for a day, over the free ones.
CREATE TABLE daily_ticket (
    player INTEGER NOT NULL REFERENCES player,
    day INTEGER NOT NULL,
    tries INTEGER NOT NULL,
    PRIMARY KEY (player, day)
) WITHOUT ROWID;

-- A like that `player` gave to `liked` on the endgame ranking.
CREATE TABLE endgame_like (
    player INTEGER NOT NULL REFERENCES player,
    liked INTEGER NOT NULL REFERENCES player,
    PRIMARY KEY (player, liked)
) WITHOUT ROWID;
CREATE INDEX endgame_like_by_liked ON endgame_like (liked);
