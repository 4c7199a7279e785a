-- Builds fixdb with the sqlite3 shell, run from this folder into an empty file
-- (BuildDatabase.cmake): the schema, then the reference data. Every list is read into a
-- temporary table first and copied over with its checks, so that a malformed row stops
-- the build instead of landing in the database.
.bail on
-- The file is new and moved into place only when complete: no journal file is needed.
PRAGMA journal_mode = MEMORY;
BEGIN;
.read schema/fixdb-tables.sql
.read schema/print-views.sql

-- Airlines and their air waybill prefixes. No logo files come with the system.
.import --csv --schema temp reference/airlines.csv airline_list
CREATE TEMP TABLE airline_checked (
  prefix TEXT NOT NULL UNIQUE CHECK (prefix GLOB '[0-9][0-9][0-9]'),
  name   TEXT NOT NULL CHECK (name <> '' AND name = trim(name) AND length(name) <= 50)
);
INSERT INTO airline_checked SELECT prefix, name FROM airline_list;
INSERT INTO firms (PREFIX, ALHEADER, ALLOGO) SELECT prefix, name, NULL FROM airline_checked;

-- City and airport codes: the airports of the generated list and the metropolitan city
-- codes kept by hand; a code in both lists is stored once.
.import --csv --schema temp reference/airport-codes.csv airport_list
.import --csv --schema temp reference/metropolitan-codes.csv metropolitan_list
CREATE TEMP TABLE city_checked (
  code TEXT NOT NULL CHECK (code GLOB '[A-Z][A-Z][A-Z]')
);
INSERT INTO city_checked SELECT code FROM airport_list;
INSERT INTO city_checked SELECT code FROM metropolitan_list;
INSERT INTO cities (city) SELECT DISTINCT code FROM city_checked ORDER BY code;

-- Option lists.
.import --csv --schema temp reference/option-lists.csv option_list
CREATE TEMP TABLE option_checked (
  id          INTEGER NOT NULL UNIQUE CHECK (typeof(id) = 'integer' AND id > 0),
  type        TEXT NOT NULL CHECK (type <> ''),
  first_part  TEXT NOT NULL CHECK (first_part <> '' AND length(first_part) <= 100),
  second_part TEXT NOT NULL CHECK (length(second_part) <= 100)
);
INSERT INTO option_checked SELECT id, type, first_part, second_part FROM option_list;
INSERT INTO ComboLists (ClAzon, ClType, ClMegNev, ClMegNev_SecondPart)
  SELECT id, type, first_part, second_part FROM option_checked ORDER BY id;

COMMIT;
VACUUM;
