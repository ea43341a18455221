PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE trophies (user_id TEXT NOT NULL, trophy_type INTEGER NOT NULL, earned_count INTEGER NOT NULL, last_given INTEGER NOT NULL, told INTEGER NOT NULL, PRIMARY KEY (user_id, trophy_type));
COMMIT;
