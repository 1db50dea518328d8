-- Season matches. The score of a player's season is `player.season_score`; the row says which season that
-- is, and the first look at it in a later season settles it.

-- `games` counts the season matches played in `season`; `unreported` is the final score of the season
-- settled last until the lobby has told it, -1 when there is none to tell.
CREATE TABLE IF NOT EXISTS season_player (
    player INTEGER PRIMARY KEY REFERENCES player,
    season INTEGER NOT NULL,
    tickets INTEGER NOT NULL,
    games INTEGER NOT NULL DEFAULT 0,
    unreported INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS season_player_by_season ON season_player (season, games);

-- The final score of each season that a player played in.
CREATE TABLE IF NOT EXISTS season_log (
    player INTEGER NOT NULL REFERENCES player,
    season INTEGER NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (player, season)
) WITHOUT ROWID;
