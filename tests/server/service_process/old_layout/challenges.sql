PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE challenge_steps (user_id TEXT NOT NULL, set_index INTEGER NOT NULL, step INTEGER NOT NULL, stars INTEGER NOT NULL, PRIMARY KEY(user_id, set_index, step));
CREATE TABLE challenge_tickets (user_id TEXT PRIMARY KEY, tickets INTEGER NOT NULL);
INSERT INTO challenge_tickets VALUES('0da3add1-b151-4bda-8268-9425f5b8488c',5);
INSERT INTO challenge_tickets VALUES('c9a5dd07-b9a2-4794-9f25-135ada8937c9',5);
INSERT INTO challenge_tickets VALUES('2ea9ba5f-31d3-4f25-ab01-7f7209eda3a3',5);
CREATE TABLE tutorial_states (user_id TEXT PRIMARY KEY, state INTEGER NOT NULL);
COMMIT;
