PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE settings (user_id TEXT PRIMARY KEY, language INTEGER, flag_shown INTEGER, camera INTEGER);
COMMIT;
