PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE push_rewards (user_id TEXT NOT NULL, reward_id TEXT NOT NULL, PRIMARY KEY(user_id, reward_id));
CREATE TABLE offer_states (user_id TEXT NOT NULL, offer_id TEXT NOT NULL, state INTEGER NOT NULL, PRIMARY KEY(user_id, offer_id));
COMMIT;
