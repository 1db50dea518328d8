-- Purchases for money, offers and redeem codes.

-- When the player last logged in, so that the platform service, which knows only a device, finds who uses
-- it now; and until when the player sees no adverts.
ALTER TABLE player ADD COLUMN last_login INTEGER NOT NULL DEFAULT 0;
ALTER TABLE player ADD COLUMN ad_free_until INTEGER NOT NULL DEFAULT 0;
CREATE INDEX player_by_last_device ON player (last_device, last_login);

-- An order of the platform service: one unit of a product for one player. `id` is random, so that nobody
-- guesses another's. `pay_token` is the SHA-256 of the token that pays it once, and is cleared then.
-- `state` is 1 created, 2 paid, 3 delivered. The prices are those of the order's creation; `skins` are
-- those of the flash sale that it paid for.
CREATE TABLE pay_order (
    id TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES player,
    product INTEGER NOT NULL,
    us_price REAL NOT NULL,
    cn_price REAL NOT NULL,
    pay_token TEXT,
    state INTEGER NOT NULL DEFAULT 1,
    skins TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE INDEX pay_order_by_player ON pay_order (player, state);
CREATE INDEX pay_order_by_age ON pay_order (state, created);

-- The flash sale that the server offers a player: its skins, empty while none is offered; when one was
-- last offered and last taken; the chance in per cent that the next try makes one; the player's wins at the
-- last try, since each game won makes one try.
CREATE TABLE flash_sale (
    player INTEGER PRIMARY KEY REFERENCES player,
    skins TEXT NOT NULL DEFAULT '',
    last_show INTEGER NOT NULL DEFAULT 0,
    last_buy INTEGER NOT NULL DEFAULT 0,
    chance INTEGER NOT NULL,
    wins_seen INTEGER NOT NULL DEFAULT 0
);

-- A code that the operator hands out, stored as the SHA-256 of its capitals. `item` is the game's number.
CREATE TABLE redeem_code (
    code TEXT PRIMARY KEY,
    item INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    uses_left INTEGER NOT NULL CHECK (uses_left >= 0)
) WITHOUT ROWID;

CREATE TABLE redeem_use (
    code TEXT NOT NULL REFERENCES redeem_code,
    player INTEGER NOT NULL REFERENCES player,
    time INTEGER NOT NULL,
    PRIMARY KEY (code, player)
) WITHOUT ROWID;

-- A code that a device tried and that was no code: a device that guesses is slowed down.
CREATE TABLE redeem_miss (
    device TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE INDEX redeem_miss_by_device ON redeem_miss (device, time);
