-- Days that pass by the operator's word.

-- Seconds by which the server's clock runs ahead of the one it was given; the operator only ever adds to it.
ALTER TABLE server ADD COLUMN clock_ahead INTEGER NOT NULL DEFAULT 0;
