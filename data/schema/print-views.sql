-- The print views: one row per slot of the sheet, empty slots included, ordered by the
-- program with "order by OrderToPage".

-- The slots with the columns that the label layouts read, plus SlotIndex, the 0-based
-- place of the slot on the sheet. SlotIndex counts rows in REORDER order rather than
-- taking REORDER itself, so that a sheet whose numbers have gaps (rows deleted before the
-- next renumbering) prints as the main window shows it: tile after tile.
--
-- ALLOGO: the logo of the airline whose prefix is the first three characters of the AWB,
-- as the base name of the file (the layouts add ".bmp"); firms.ALLOGO keeps the whole file
-- name, so the part from its last dot on is cut off. NULL when the airline is unknown or
-- has no logo. A subquery rather than a join, so that a slot never turns into two rows.
CREATE VIEW v_LabelToPrint AS
SELECT
  l.REORDER, l.LabGroup, l.AIRLINE, l.AWB, l.DESTINAT, l.FTRANSPNT, l.TOTALPCS,
  l.HAWB, l.HAWBPCS, l.BARLABEL, l.LABELCOUNT,
  (SELECT nullif(CASE WHEN instr(f.ALLOGO, '.') > 0
                      THEN substr(f.ALLOGO, 1,
                                  length(rtrim(f.ALLOGO, replace(f.ALLOGO, '.', ''))) - 1)
                      ELSE f.ALLOGO END, '')
     FROM firms AS f
    WHERE f.PREFIX = substr(l.AWB, 1, 3)) AS ALLOGO,
  l.Megjegyzes, l.ComboOptInfo, l.HAWBBarcode,
  l.SlotIndex
FROM (SELECT labels.*, row_number() OVER (ORDER BY REORDER, rowid) - 1 AS SlotIndex
        FROM labels) AS l;

-- OrderToPage: the sheet shows the slots row by row (slot 1 top left, slot 2 top right,
-- slot 3 under slot 1, ...), while the report fills a page column by column (first column
-- top to bottom, then the second). Each page therefore sends its left column first, then
-- its right column: for six a page (three rows) slots 1,3,5,2,4,6, then 7,9,11,8,10,12.
--   page = SlotIndex / perPage, column = SlotIndex % 2, row = (SlotIndex % perPage) / 2
--   OrderToPage = page * perPage + column * rows + row + 1
CREATE VIEW v_6PageLabelToPrint AS
SELECT *, (SlotIndex / 6) * 6 + (SlotIndex % 2) * 3 + (SlotIndex % 6) / 2 + 1 AS OrderToPage
  FROM v_LabelToPrint;

CREATE VIEW v_4PageLabelToPrint AS
SELECT *, (SlotIndex / 4) * 4 + (SlotIndex % 2) * 2 + (SlotIndex % 4) / 2 + 1 AS OrderToPage
  FROM v_LabelToPrint;
