-- Tables of fixdb: the label sheet and the reference data that it is printed with.
-- The print views read `labels` and `firms`; a view can only see the tables of its own
-- database file, so these tables and the views live together here.
--
-- Declared types are those of the program's label fields (VARCHAR(n) = text of n characters,
-- REAL = floating-point, BLOB = blob). SQLite takes only the affinity from them: it does not
-- cut a longer text, so whoever writes a text keeps it within its size.
-- Every table keeps its rowid, which the data layer may use to address a row it edits.

-- One row per slot of the sheet, in slot order. Exactly these fifteen columns: copying a
-- label copies every column of the row.
CREATE TABLE labels (
  REORDER      INTEGER NOT NULL,  -- slot number, 1 = first slot of the sheet
  LabGroup     INTEGER,           -- groupdata.gdAzon; NULL on a slot that never held a label
  AIRLINE      VARCHAR(50),
  AWB          VARCHAR(50),       -- NULL or empty on an empty slot
  DESTINAT     VARCHAR(50),
  FTRANSPNT    VARCHAR(50),
  TOTALPCS     REAL,
  HAWB         VARCHAR(50),
  HAWBPCS      REAL,
  BARLABEL     VARCHAR(50),       -- barcode text, written by the print command
  LABELCOUNT   INTEGER,           -- piece number, written by the print command
  ALLOGO       BLOB,              -- never filled; the print views take the logo from firms
  Megjegyzes   VARCHAR(300),
  ComboOptInfo INTEGER,           -- ComboLists.ClAzon, -1 for none
  HAWBBarcode  VARCHAR(14)
);
-- Not UNIQUE, although slot numbers are unique: the program opens a slot with
-- "update labels set reorder=reorder+1 where reorder>=n", and SQLite checks a unique
-- key row by row, so that shift would collide with the next slot half-way.
CREATE INDEX labels_reorder ON labels (REORDER);
-- Groups are deleted and counted by their id whenever the sheet changes.
CREATE INDEX labels_labgroup ON labels (LabGroup);

-- One row per label group of the sheet.
CREATE TABLE groupdata (
  gdAzon    INTEGER NOT NULL PRIMARY KEY,  -- = labels.LabGroup
  gdCount   INTEGER NOT NULL,              -- labels of the group to print
  gdStart   INTEGER NOT NULL,              -- piece number of the first label
  gdCounted INTEGER,                       -- 1 when the labels carry piece numbers
  gdHAWB    INTEGER                        -- 1 when the group prints as HAWB labels
);

-- Airlines by the three-character prefix of the air waybill number.
CREATE TABLE firms (
  PREFIX   VARCHAR(50) NOT NULL PRIMARY KEY,
  ALHEADER VARCHAR(50),   -- airline name printed on the label
  ALLOGO   VARCHAR(255)   -- logo file name with extension in the Logo folder, NULL for none
);

-- IATA city and airport codes that destinations and transfer points are checked against.
CREATE TABLE cities (
  city VARCHAR(50) NOT NULL PRIMARY KEY
);

-- Option lists by list type; DORVIK_OPTINFO holds the forwarder's service levels.
-- Ids start at 1: a label stores -1 for "no entry chosen".
CREATE TABLE ComboLists (
  ClAzon              INTEGER NOT NULL PRIMARY KEY CHECK (ClAzon > 0),
  ClType              VARCHAR(50) NOT NULL,
  ClMegNev            VARCHAR(100) NOT NULL,  -- first line of the entry
  ClMegNev_SecondPart VARCHAR(100) NOT NULL   -- second line of the entry
);
