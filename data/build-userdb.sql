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

-- The titles of the two waybill boxes. A HAWB label prints its own number in the big box and
-- the master AWB in the small one, and takes each box's title from these settings, so without
-- them the design titles would stand over the wrong numbers. An office's own titles replace
-- them. The titles that only HAWB labels set stay unset: they would carry over onto the AWB
-- labels printed after one.
INSERT INTO config (cMegNev, cValue) VALUES ('MAWBCAPTION', 'Air Waybill No.');
INSERT INTO config (cMegNev, cValue) VALUES ('HAWBNUM', 'HAWB No.');

-- The window's "Print HAWB labels" box starts clear, as the window designs it: without this
-- key it would read 0 and tick the box, and an office's first ordinary shipment would print as a
-- house label. An office that wants HAWB labels by default sets it in the settings.
INSERT INTO config (cMegNev, cValue) VALUES ('LABELHAWBDEF', 1);

COMMIT;
VACUUM;
