-- Daily rewards, activities, house ads and merged players.

-- What the last login said of the device: its UTC offset in whole hours, and whether it is a TV box.
ALTER TABLE player ADD COLUMN time_zone INTEGER NOT NULL DEFAULT 8;
ALTER TABLE player ADD COLUMN on_tv INTEGER NOT NULL DEFAULT 0;

-- Where a player is in the sign-in cycle: days signed, from 0 to 7.
CREATE TABLE sign_in (
    player INTEGER PRIMARY KEY REFERENCES player,
    days INTEGER NOT NULL
);

-- A slot of the wheel that was drawn and whose prize is not yet taken.
CREATE TABLE wheel_spin (
    player INTEGER PRIMARY KEY REFERENCES player,
    slot INTEGER NOT NULL
);

-- A player's online seconds of one day (numbered as in daily_claim), and since when the running
-- connection counts; NULL while offline.
CREATE TABLE online_time (
    player INTEGER PRIMARY KEY REFERENCES player,
    day INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    since INTEGER
);

-- The operator's announcements. Texts are JSON objects by language; `picture` holds the image's bytes.
CREATE TABLE activity (
    id INTEGER PRIMARY KEY,
    version INTEGER NOT NULL,
    record TEXT NOT NULL,
    picture BLOB,
    picture_type TEXT NOT NULL DEFAULT ''
);
-- One row once there were activities, built-in or the operator's, so that an empty list stays empty: the
-- last version given, which each new or changed activity takes the next of.
CREATE TABLE activity_list (
    last_version INTEGER NOT NULL
);

-- A house ad's landing page, with the digest of a token for each device; `visited` once it was opened.
CREATE TABLE house_ad_visit (
    device TEXT NOT NULL,
    ad INTEGER NOT NULL,
    token TEXT NOT NULL UNIQUE,
    visited INTEGER NOT NULL DEFAULT 0,
    rewarded INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (device, ad)
) WITHOUT ROWID;

-- A player whose progress another took over, once.
CREATE TABLE merged_player (
    source INTEGER PRIMARY KEY REFERENCES player,
    target INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL
);
