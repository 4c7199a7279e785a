-- Builds userdb with the sqlite3 shell, run from this folder into an empty file
-- (BuildDatabase.cmake): the schema and the settings that come with the system.
.bail on
-- The file is new and moved into place only when complete: no journal file is needed.
PRAGMA journal_mode = MEMORY;
BEGIN;
.read schema/userdb-tables.sql

-- The plain edition. The program never writes this key; an installation of the Ombrel
-- edition stores 1 here.
INSERT INTO config (cMegNev, cValue) VALUES ('OMBRELMOD', 0);

COMMIT;
VACUUM;
