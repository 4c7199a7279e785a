<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LogoFiles</name>
    <message>
        <source>Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bilddateien (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG-Bilddateien (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows-Bitmaps (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Orvane Parvex</source>
        <translation>Orvane Parvex</translation>
    </message>
    <message>
        <source>Air-waybill Number:</source>
        <translation>Luftfrachtbriefnummer:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestimmungsort:</translation>
    </message>
    <message>
        <source>Total MAWB Pieces:</source>
        <translation>MAWB-Stückzahl gesamt:</translation>
    </message>
    <message>
        <source>First Transfer Point:</source>
        <translation>Erster Umladeort:</translation>
    </message>
    <message>
        <source>House Air-waybill Number:</source>
        <translation>House-Luftfrachtbriefnr.:</translation>
    </message>
    <message>
        <source>HAWB Pieces Number:</source>
        <translation>HAWB-Stückzahl:</translation>
    </message>
    <message>
        <source>Num. of Labels to be Printed:</source>
        <translation>Anzahl zu druckender Etiketten:</translation>
    </message>
    <message>
        <source>First Label's Sequence Number:</source>
        <translation>Laufnummer des ersten Etiketts:</translation>
    </message>
    <message>
        <source>Labels with Sequence Number</source>
        <translation>Etiketten mit Laufnummer</translation>
    </message>
    <message>
        <source>Consolidation</source>
        <translation>Sammelladung</translation>
    </message>
    <message>
        <source>Print HAWB labels</source>
        <translation>HAWB-Etiketten drucken</translation>
    </message>
    <message>
        <source>&amp;Data Entry</source>
        <translation>&amp;Dateneingabe</translation>
    </message>
    <message>
        <source>All H&amp;AWB</source>
        <translation>Alle H&amp;AWB</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Pos.:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Picture and Text</source>
        <translation>Bild und Text</translation>
    </message>
    <message>
        <source>Picture Only</source>
        <translation>Nur Bild</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Parvex</source>
        <translation>Parvex</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Clear all labels.</source>
        <translation>Alle Etiketten löschen.</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message>
        <source>Recently entered labels.</source>
        <translation>Zuletzt eingegebene Etiketten.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print entered labels</source>
        <translation>Eingegebene Etiketten drucken</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>Customize the application.</source>
        <translation>Die Anwendung anpassen.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents of the help.</source>
        <translation>Inhalt der Hilfe.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Anwendung beenden.</translation>
    </message>
</context>
<context>
    <name>TF_Main_Ombrel</name>
    <message>
        <source>Orvane Parvex Ombrel</source>
        <translation>Orvane Parvex Ombrel</translation>
    </message>
    <message>
        <source>Optional information:</source>
        <translation>Zusatzinformation:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Do you wish use text optional information?</source>
        <translation>Möchten Sie die Zusatzinformation als Text verwenden?</translation>
    </message>
</context>
<context>
    <name>TF_Options</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Ombrel options</source>
        <translation>Ombrel-Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>Labels per page:</source>
        <translation>Etiketten pro Seite:</translation>
    </message>
    <message>
        <source>Print Carrier's Logo</source>
        <translation>Logo der Fluggesellschaft drucken</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Save Window Position</source>
        <translation>Fensterposition speichern</translation>
    </message>
    <message>
        <source>Consoldation</source>
        <translation>Konsolidierung</translation>
    </message>
    <message>
        <source>Labels with Sequence Number</source>
        <translation>Etiketten mit laufender Nummer</translation>
    </message>
    <message>
        <source>Print HAWB</source>
        <translation>HAWB drucken</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>&amp;Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print Setup for 4 lab./pg.</source>
        <translation>Einrichtung für 4 Etik./S.</translation>
    </message>
    <message>
        <source>Print Setup for 6 lab./pg.</source>
        <translation>Einrichtung für 6 Etik./S.</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Printer tray::</source>
        <translation>Papierfach:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Length of a Label</source>
        <translation>Etikettenlänge</translation>
    </message>
    <message>
        <source>Column Space</source>
        <translation>Spaltenabstand</translation>
    </message>
    <message>
        <source>Top Margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source>Bottom Margin:</source>
        <translation>Unterer Rand:</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Rechter Rand:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Box Titles on HAWB labels</source>
        <translation>Feldtitel auf HAWB-Etiketten</translation>
    </message>
    <message>
        <source>Air-waybill Number:</source>
        <translation>Luftfrachtbriefnummer:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestimmungsort:</translation>
    </message>
    <message>
        <source>Total MAWB Pieces:</source>
        <translation>MAWB-Stückzahl gesamt:</translation>
    </message>
    <message>
        <source>House Air Waybill Number:</source>
        <translation>House-Luftfrachtbriefnummer:</translation>
    </message>
    <message>
        <source>HAWB Piece Number:</source>
        <translation>HAWB-Stücknummer:</translation>
    </message>
    <message>
        <source>First Transfer Point:</source>
        <translation>Erster Umladepunkt:</translation>
    </message>
    <message>
        <source>Optional Information:</source>
        <translation>Zusatzinformation:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit airport codes.</source>
        <translation>Flughafencodes bearbeiten.</translation>
    </message>
    <message>
        <source>Edit airline data.</source>
        <translation>Daten der Fluggesellschaften bearbeiten.</translation>
    </message>
    <message>
        <source>Dorvik mode</source>
        <translation>Dorvik-Modus</translation>
    </message>
    <message>
        <source>Edit optional information</source>
        <translation>Zusatzinformation bearbeiten</translation>
    </message>
    <message>
        <source>Select optional information from list</source>
        <translation>Zusatzinformation aus Liste wählen</translation>
    </message>
    <message>
        <source>HAWB show barcode</source>
        <translation>HAWB-Barcode anzeigen</translation>
    </message>
    <message>
        <source>HAWB BarCode prefix</source>
        <translation>HAWB-Barcode-Präfix</translation>
    </message>
</context>
<context>
    <name>TGPreview</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmAirportData</name>
    <message>
        <source>Airport data</source>
        <translation>Flughafendaten</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Airport:</source>
        <translation>Flughafen:</translation>
    </message>
    <message>
        <source>New Logo</source>
        <translation>Neues Logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Logo löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bilddateien (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG-Bilddateien (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows-Bitmaps (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>TfrmGetMemo</name>
    <message>
        <source>Edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmPrinterSettings</name>
    <message>
        <source>Printer Settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Please select a printer:</source>
        <translation>Bitte wählen Sie einen Drucker:</translation>
    </message>
    <message>
        <source>Please select printer tray:</source>
        <translation>Bitte wählen Sie das Papierfach:</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmShowDataGrid</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>uResourceStrings</name>
    <message>
        <source>Already exists this prefix!</source>
        <comment>64816</comment>
        <translation>Dieses Präfix ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected record?</source>
        <comment>64817</comment>
        <translation>Möchten Sie den ausgewählten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>New city code</source>
        <comment>64818</comment>
        <translation>Neuer Städtecode</translation>
    </message>
    <message>
        <source>Edit city code</source>
        <comment>64819</comment>
        <translation>Städtecode bearbeiten</translation>
    </message>
    <message>
        <source>City code:</source>
        <comment>64820</comment>
        <translation>Städtecode:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <comment>64821</comment>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Airline:</source>
        <comment>64822</comment>
        <translation>Fluggesellschaft:</translation>
    </message>
    <message>
        <source>City code:</source>
        <comment>64823</comment>
        <translation>Städtecode:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <comment>64824</comment>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Airline</source>
        <comment>64825</comment>
        <translation>Fluggesellschaft</translation>
    </message>
    <message>
        <source>City</source>
        <comment>64826</comment>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Cannot read the file %s.</source>
        <comment>64827</comment>
        <translation>Die Datei %s kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%s is not a bitmap or JPEG picture.</source>
        <comment>64828</comment>
        <translation>%s ist kein Bitmap- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>Cannot write the file %s.</source>
        <comment>64829</comment>
        <translation>Die Datei %s kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>64832</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Dst:</source>
        <comment>64833</comment>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Total No.:</source>
        <comment>64834</comment>
        <translation>Stück ges.:</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>64835</comment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Parvex</source>
        <comment>64836</comment>
        <translation>Parvex</translation>
    </message>
    <message>
        <source>Starting up...</source>
        <comment>64838</comment>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Cannot connect to database. %s file is missing.</source>
        <comment>64841</comment>
        <translation>Keine Verbindung zur Datenbank möglich. Die Datei %s fehlt.</translation>
    </message>
    <message>
        <source>Unassigned Query in TfrmQrParent class.</source>
        <comment>64842</comment>
        <translation>Der Klasse TfrmQrParent ist keine Abfrage zugewiesen.</translation>
    </message>
    <message>
        <source>Please select a printer.</source>
        <comment>64843</comment>
        <translation>Bitte wählen Sie einen Drucker aus.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <comment>64844</comment>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Do you wish use text optional information?</source>
        <comment>64845</comment>
        <translation>Möchten Sie optionale Textinformationen verwenden?</translation>
    </message>
    <message>
        <source>Language changed please restart application.</source>
        <comment>64846</comment>
        <translation>Die Sprache wurde geändert. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Prefix must 3 char length!</source>
        <comment>64847</comment>
        <translation>Das Präfix muss 3 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>You have not entered data to the labels or deleted all the labels.</source>
        <comment>64848</comment>
        <translation>Sie haben keine Daten für die Etiketten eingegeben oder alle Etiketten gelöscht.</translation>
    </message>
    <message>
        <source>You have changed the number of labels per page.All label data will be lost. Do you want to continue?</source>
        <comment>64849</comment>
        <translation>Sie haben die Anzahl der Etiketten pro Seite geändert. Alle Etikettendaten gehen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>If you change the number of labels on one page the software will restart and delete all the labels.</source>
        <comment>64850</comment>
        <translation>Wenn Sie die Anzahl der Etiketten pro Seite ändern, wird die Software neu gestartet und alle Etiketten werden gelöscht.</translation>
    </message>
    <message>
        <source>The database containing the labels is missing or damaged. The application can not start. To get help please contact to Orvane.</source>
        <comment>64851</comment>
        <translation>Die Datenbank mit den Etiketten fehlt oder ist beschädigt. Die Anwendung kann nicht gestartet werden. Bitte wenden Sie sich an Orvane, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>City or airport code does not exists.</source>
        <comment>64855</comment>
        <translation>Der Städte- oder Flughafencode ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Enter Air Waybill Number.</source>
        <comment>64856</comment>
        <translation>Geben Sie die Luftfrachtbriefnummer ein.</translation>
    </message>
    <message>
        <source>Enter IATA city code of Destination.</source>
        <comment>64857</comment>
        <translation>Geben Sie den IATA-Städtecode des Bestimmungsorts ein.</translation>
    </message>
    <message>
        <source>Enter Total Number of Pieces.</source>
        <comment>64858</comment>
        <translation>Geben Sie die Gesamtstückzahl ein.</translation>
    </message>
    <message>
        <source>Enter IATA city code of First Tr. Point.</source>
        <comment>64859</comment>
        <translation>Geben Sie den IATA-Städtecode des ersten Umladeorts ein.</translation>
    </message>
    <message>
        <source>Enter House Air Waybill Number.</source>
        <comment>64860</comment>
        <translation>Geben Sie die Hausluftfrachtbriefnummer ein.</translation>
    </message>
    <message>
        <source>Enter Total Number of HAWB Pieces.</source>
        <comment>64861</comment>
        <translation>Geben Sie die Gesamtstückzahl des Hausluftfrachtbriefs ein.</translation>
    </message>
    <message>
        <source>Enter number of labels to print.</source>
        <comment>64862</comment>
        <translation>Geben Sie die Anzahl der zu druckenden Etiketten ein.</translation>
    </message>
    <message>
        <source>Enter seq.num. of first label.</source>
        <comment>64863</comment>
        <translation>Geben Sie die laufende Nummer des ersten Etiketts ein.</translation>
    </message>
    <message>
        <source>Orvane Parvex application can only be run only in one instance.</source>
        <comment>64877</comment>
        <translation>Die Anwendung Orvane Parvex kann nur in einer Instanz ausgeführt werden.</translation>
    </message>
    <message>
        <source>The Parvex program is allowed to run only one instance in Windows. To restart the program, exit the running instance first.</source>
        <comment>64878</comment>
        <translation>Das Programm Parvex darf nur in einer Instanz laufen. Um das Programm neu zu starten, beenden Sie zuerst die laufende Instanz.</translation>
    </message>
    <message>
        <source>There is no label to print.</source>
        <comment>64879</comment>
        <translation>Es sind keine Etiketten zum Drucken vorhanden.</translation>
    </message>
    <message>
        <source>There is no label in slot %1 to copy.</source>
        <comment>64880</comment>
        <translation>Auf Platz %1 ist kein Etikett zum Kopieren.</translation>
    </message>
    <message>
        <source>The length of a label for %1 labels a page must be at least %2 mm: a shorter label cannot hold what it prints.</source>
        <comment>64881</comment>
        <translation>Die Etikettenlänge für %1 Etiketten pro Seite muss mindestens %2 mm betragen: Ein kürzeres Etikett kann nicht aufnehmen, was es druckt.</translation>
    </message>
    <message>
        <source>%1 labels a page of %2 mm with a top margin of %3 mm do not fit on an A4 sheet: they would print from %4 mm to %5 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the top margin or the length of a label.</source>
        <comment>64882</comment>
        <translation>%1 Etiketten pro Seite mit %2 mm Länge und %3 mm oberem Rand passen nicht auf ein A4-Blatt: Der Druck reichte von %4 mm bis %5 mm unter der Blattoberkante und muss zwischen 1 mm und 296 mm bleiben. Ändern Sie den oberen Rand oder die Etikettenlänge.</translation>
    </message>
    <message>
        <source>Two columns of labels for %1 labels a page need %2 mm each and at least 1 mm from the edges of the sheet: a left margin of %3 mm, a right margin of %4 mm and a column space of %5 mm leave %6 mm. Change the margins or the column space.</source>
        <comment>64883</comment>
        <translation>Zwei Etikettenspalten für %1 Etiketten pro Seite brauchen je %2 mm und mindestens 1 mm Abstand von den Blatträndern: Ein linker Rand von %3 mm, ein rechter Rand von %4 mm und ein Spaltenabstand von %5 mm lassen %6 mm. Ändern Sie die Ränder oder den Spaltenabstand.</translation>
    </message>
    <message>
        <source>%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm in the settings.</source>
        <comment>64884</comment>
        <translation>%1 Etiketten pro Seite passen unter einem oberen Rand von %2 mm auch in ihrer kürzesten Form nicht auf ein A4-Blatt. Stellen Sie in den Einstellungen den oberen Rand für %1 Etiketten pro Seite auf höchstens %3 mm.</translation>
    </message>
    <message>
        <source>The print system does not answer, so nothing can be printed. Check that the print service is running, then try again.</source>
        <comment>64885</comment>
        <translation>Das Drucksystem antwortet nicht, daher kann nichts gedruckt werden. Prüfen Sie, ob der Druckdienst läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The help cannot be shown: no program on this computer opens help pages.</source>
        <comment>64886</comment>
        <translation>Die Hilfe kann nicht angezeigt werden: Auf diesem Computer öffnet kein Programm Hilfeseiten.</translation>
    </message>
    <message>
        <source>The XML job asks for %1 labels; a job may print at most %2 labels. Nothing of the job was imported.</source>
        <comment>64887</comment>
        <translation>Der XML-Auftrag verlangt %1 Etiketten; ein Auftrag darf höchstens %2 Etiketten drucken. Vom Auftrag wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Job %1 on printer "%2" was not cancelled after the print failed, as the print system did not confirm it: the labels may still print. Check the printer's queue before printing them again.</source>
        <comment>64890</comment>
        <translation>Auftrag %1 für den Drucker „%2“ wurde nach dem Fehler nicht abgebrochen, da das Drucksystem dies nicht bestätigt hat: Die Etiketten werden möglicherweise noch gedruckt. Prüfen Sie die Warteschlange des Druckers, bevor Sie sie erneut drucken.</translation>
    </message>
    <message>
        <source>Labels keep at least 1 mm from the edges of the sheet: with a left margin of %1 mm the labels for %2 labels a page would print closer to the left edge. Set the left margin to at least 1 mm.</source>
        <comment>64893</comment>
        <translation>Etiketten halten mindestens 1 mm Abstand von den Blatträndern: Mit einem linken Rand von %1 mm kämen die Etiketten für %2 Etiketten pro Seite näher an den linken Blattrand. Stellen Sie den linken Rand auf mindestens 1 mm.</translation>
    </message>
    <message>
        <source>Labels keep at least 1 mm from the edges of the sheet: with a right margin of %1 mm the labels for %2 labels a page would print closer to the right edge. Set the right margin to at least 1 mm.</source>
        <comment>64894</comment>
        <translation>Etiketten halten mindestens 1 mm Abstand von den Blatträndern: Mit einem rechten Rand von %1 mm kämen die Etiketten für %2 Etiketten pro Seite näher an den rechten Blattrand. Stellen Sie den rechten Rand auf mindestens 1 mm.</translation>
    </message>
    <message>
        <source>%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm and the length of a label to %4 mm in the settings.</source>
        <comment>64895</comment>
        <translation>%1 Etiketten pro Seite passen unter einem oberen Rand von %2 mm auch in ihrer kürzesten Form nicht auf ein A4-Blatt. Stellen Sie in den Einstellungen den oberen Rand für %1 Etiketten pro Seite auf höchstens %3 mm und die Etikettenlänge auf %4 mm.</translation>
    </message>
</context>
</TS>
