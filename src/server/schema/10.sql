-- Stalls: clubs that players open, with members and desks of their own. The tables are made only where
-- they are missing, so that a folder rewound to an older version takes this file again.

-- `visited` is when a member was last inside: a stall that nobody enters for days is taken back.
-- `next_desk` is the number that the next desk bought for it gets; numbers are never used twice.
CREATE TABLE IF NOT EXISTS stall (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES player,
    title TEXT NOT NULL,
    notice TEXT NOT NULL,
    created INTEGER NOT NULL,
    visited INTEGER NOT NULL,
    next_desk INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS stall_by_owner ON stall (owner);
CREATE INDEX IF NOT EXISTS stall_by_visit ON stall (visited);

-- `duty` is 10 for the owner, 9 for a manager, 1 for a member. `inside` while the member is in the stall
-- and online, `left_at` when they last left it.
CREATE TABLE IF NOT EXISTS stall_member (
    stall INTEGER NOT NULL REFERENCES stall ON DELETE CASCADE,
    player INTEGER NOT NULL REFERENCES player,
    duty INTEGER NOT NULL,
    muted INTEGER NOT NULL DEFAULT 0,
    blacklisted INTEGER NOT NULL DEFAULT 0,
    inside INTEGER NOT NULL DEFAULT 0,
    left_at INTEGER NOT NULL DEFAULT 0,
    joined INTEGER NOT NULL,
    PRIMARY KEY (stall, player)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS stall_member_by_player ON stall_member (player, inside);

CREATE TABLE IF NOT EXISTS stall_favorite (
    player INTEGER NOT NULL REFERENCES player,
    stall INTEGER NOT NULL REFERENCES stall ON DELETE CASCADE,
    PRIMARY KEY (player, stall)
) WITHOUT ROWID;

-- A desk that a member bought for the stall until `expires`, with its clock in seconds and its stake.
-- The password is kept as it was typed, because the owner reads it; it is never logged. `game` is the desk
-- of online play while somebody sits there, and `master` the player who sets stake and clock, -1 for none.
CREATE TABLE IF NOT EXISTS stall_desk (
    stall INTEGER NOT NULL REFERENCES stall ON DELETE CASCADE,
    number INTEGER NOT NULL,
    donor INTEGER NOT NULL REFERENCES player,
    description TEXT NOT NULL DEFAULT '',
    password TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    total_time INTEGER NOT NULL,
    step_time INTEGER NOT NULL,
    count_down INTEGER NOT NULL,
    stake INTEGER NOT NULL DEFAULT 0,
    master INTEGER NOT NULL DEFAULT -1,
    game INTEGER UNIQUE REFERENCES desk ON DELETE SET NULL,
    PRIMARY KEY (stall, number)
) WITHOUT ROWID;

-- A stall that was taken back, until each of its members has been told.
CREATE TABLE IF NOT EXISTS stall_taken_back (
    player INTEGER NOT NULL REFERENCES player,
    stall INTEGER NOT NULL,
    PRIMARY KEY (player, stall)
) WITHOUT ROWID;
