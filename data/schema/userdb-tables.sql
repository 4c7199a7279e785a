-- Tables of userdb: the operator's settings and the list of recent entries.

-- Settings, one row per key. Keys are stored upper-cased, and the program finds a key by
-- exact comparison, so a key with a lower-case letter would never be read: refused here.
--
-- cValue has no declared type on purpose. A column without a type has no affinity: SQLite
-- keeps each value as it was written, an integer as an integer, a floating-point number as
-- a floating-point number and a text as the very same text. With NUMERIC affinity a text
-- such as "007" or "1e3" (an owner's name, a caption) would come back as a number; with
-- TEXT affinity an integer would come back as a text. A Boolean is kept as the integer 0
-- or 1 (the supplied OMBRELMOD is 0), which every reader converts to a Boolean.
CREATE TABLE config (
  cMegNev VARCHAR(50) NOT NULL PRIMARY KEY CHECK (cMegNev = upper(cMegNev)),
  cValue
);

-- The latest label entries offered again by the main window, at most four flagged rows.
CREATE TABLE recent (
  recent       BOOLEAN,       -- not 0 on every row of the list
  reccount     INTEGER,       -- 1 = oldest
  airline      VARCHAR(50),
  awb          VARCHAR(50),
  hawb         VARCHAR(50),
  destinat     VARCHAR(50),
  ftranspnt    VARCHAR(50),
  totalpcs     INTEGER,
  hawbpcs      INTEGER,
  printcount   INTEGER,
  startcount   INTEGER,
  counted      INTEGER,       -- 1 when the labels were numbered
  labelcount   INTEGER,
  Megjegyzes   VARCHAR(300),
  ComboOptInfo INTEGER,
  HAWBBarcode  VARCHAR(14)
);
