PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE watched (user_id TEXT NOT NULL, ad_type INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL, last_at REAL NOT NULL, PRIMARY KEY(user_id, ad_type));
CREATE TABLE match_video (user_id TEXT PRIMARY KEY, match_id TEXT NOT NULL, ad_type INTEGER NOT NULL, chips INTEGER NOT NULL, claimed INTEGER NOT NULL);
INSERT INTO match_video VALUES('0da3add1-b151-4bda-8268-9425f5b8488c','r-1',4,0,0);
INSERT INTO match_video VALUES('c9a5dd07-b9a2-4794-9f25-135ada8937c9','old-result-2',4,0,0);
COMMIT;
