-- Days that pass by the operator's word, and what a player may do once a day.

-- Seconds by which the server's clock runs ahead of the one it was given; the operator only ever adds to it.
ALTER TABLE server ADD COLUMN clock_ahead INTEGER NOT NULL DEFAULT 0;

-- A player's claim to something that is theirs once a day, such as a daily gift. `day` is numbered as in
-- 4.sql, from 0 at the first midnight of UTC+8 after the Unix epoch.
CREATE TABLE daily_claim (
    player INTEGER NOT NULL REFERENCES player,
    key TEXT NOT NULL,
    day INTEGER NOT NULL,
    PRIMARY KEY (player, key, day)
) WITHOUT ROWID;

-- The claims that were counted as tallies before.
INSERT INTO daily_claim (player, key, day)
    SELECT player, name, (last_time + 8 * 60 * 60) / (24 * 60 * 60) FROM tally
    WHERE name IN ('turn reward', 'vip claim');
DELETE FROM tally WHERE name IN ('turn reward', 'vip claim');
