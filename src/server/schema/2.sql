-- When the player's VIP time ends.
ALTER TABLE player ADD COLUMN vip_until INTEGER NOT NULL DEFAULT 0;
