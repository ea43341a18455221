PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE account_links (provider INTEGER NOT NULL, identity TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(provider, identity));
CREATE TABLE merge_notices (user_id TEXT PRIMARY KEY);
COMMIT;
