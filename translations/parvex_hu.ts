<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>LogoFiles</name>
    <message>
        <source>Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp</source>
        <translation>Képfájlok (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG képfájlok (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows bitképek (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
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
        <translation>Légifuvarlevél száma:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Rendeltetési hely:</translation>
    </message>
    <message>
        <source>Total MAWB Pieces:</source>
        <translation>MAWB összes darab:</translation>
    </message>
    <message>
        <source>First Transfer Point:</source>
        <translation>Első átrakóhely:</translation>
    </message>
    <message>
        <source>House Air-waybill Number:</source>
        <translation>Házi légifuvarlevél száma:</translation>
    </message>
    <message>
        <source>HAWB Pieces Number:</source>
        <translation>HAWB darabszám:</translation>
    </message>
    <message>
        <source>Num. of Labels to be Printed:</source>
        <translation>Nyomtatandó címkék száma:</translation>
    </message>
    <message>
        <source>First Label's Sequence Number:</source>
        <translation>Első címke sorszáma:</translation>
    </message>
    <message>
        <source>Labels with Sequence Number</source>
        <translation>Sorszámozott címkék</translation>
    </message>
    <message>
        <source>Consolidation</source>
        <translation>Gyűjtőküldemény</translation>
    </message>
    <message>
        <source>Print HAWB labels</source>
        <translation>HAWB címkék nyomtatása</translation>
    </message>
    <message>
        <source>&amp;Data Entry</source>
        <translation>&amp;Adatbevitel</translation>
    </message>
    <message>
        <source>All H&amp;AWB</source>
        <translation>&amp;Mind HAWB</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>Pos.:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Picture and Text</source>
        <translation>Kép és szöveg</translation>
    </message>
    <message>
        <source>Picture Only</source>
        <translation>Csak kép</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Csak szöveg</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Új munkamenet</translation>
    </message>
    <message>
        <source>Parvex</source>
        <translation>Parvex</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>Clear all labels.</source>
        <translation>Az összes címke törlése.</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Címkék</translation>
    </message>
    <message>
        <source>Recently entered labels.</source>
        <translation>Legutóbb bevitt címkék.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>Print entered labels</source>
        <translation>A bevitt címkék nyomtatása</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>Customize the application.</source>
        <translation>A program beállítása.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Contents of the help.</source>
        <translation>A súgó tartalma.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Kilépés a programból.</translation>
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
        <translation>Kiegészítő információ:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Do you wish use text optional information?</source>
        <translation>A szöveges kiegészítő információt kívánja használni?</translation>
    </message>
</context>
<context>
    <name>TF_Options</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Ombrel options</source>
        <translation>Ombrel beállítások</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Alkalmaz</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Tulajdonos:</translation>
    </message>
    <message>
        <source>Labels per page:</source>
        <translation>Címke oldalanként:</translation>
    </message>
    <message>
        <source>Print Carrier's Logo</source>
        <translation>Légitársaság logójának nyomtatása</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Alapértelmezések</translation>
    </message>
    <message>
        <source>Save Window Position</source>
        <translation>Ablakpozíció mentése</translation>
    </message>
    <message>
        <source>Consoldation</source>
        <translation>Konszolidáció</translation>
    </message>
    <message>
        <source>Labels with Sequence Number</source>
        <translation>Sorszámozott címkék</translation>
    </message>
    <message>
        <source>Print HAWB</source>
        <translation>HAWB nyomtatása</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>&amp;Nyomtató beállítása</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Print Setup for 4 lab./pg.</source>
        <translation>Beállítás 4 címke/oldalhoz</translation>
    </message>
    <message>
        <source>Print Setup for 6 lab./pg.</source>
        <translation>Beállítás 6 címke/oldalhoz</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Nyomtató:</translation>
    </message>
    <message>
        <source>Printer tray::</source>
        <translation>Papírtálca:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papírméret:</translation>
    </message>
    <message>
        <source>Length of a Label</source>
        <translation>Címke hossza</translation>
    </message>
    <message>
        <source>Column Space</source>
        <translation>Oszlopköz</translation>
    </message>
    <message>
        <source>Top Margin:</source>
        <translation>Felső margó:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Bal margó:</translation>
    </message>
    <message>
        <source>Bottom Margin:</source>
        <translation>Alsó margó:</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Jobb margó:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logó:</translation>
    </message>
    <message>
        <source>Box Titles on HAWB labels</source>
        <translation>Mezőcímek a HAWB címkéken</translation>
    </message>
    <message>
        <source>Air-waybill Number:</source>
        <translation>Légifuvarlevél száma:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Rendeltetési hely:</translation>
    </message>
    <message>
        <source>Total MAWB Pieces:</source>
        <translation>MAWB összes darabszáma:</translation>
    </message>
    <message>
        <source>House Air Waybill Number:</source>
        <translation>Házi légifuvarlevél száma:</translation>
    </message>
    <message>
        <source>HAWB Piece Number:</source>
        <translation>HAWB darabszám:</translation>
    </message>
    <message>
        <source>First Transfer Point:</source>
        <translation>Első átszállási pont:</translation>
    </message>
    <message>
        <source>Optional Information:</source>
        <translation>Kiegészítő információ:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit airport codes.</source>
        <translation>Repülőtér-kódok szerkesztése.</translation>
    </message>
    <message>
        <source>Edit airline data.</source>
        <translation>Légitársaság-adatok szerkesztése.</translation>
    </message>
    <message>
        <source>Dorvik mode</source>
        <translation>Dorvik mód</translation>
    </message>
    <message>
        <source>Edit optional information</source>
        <translation>Kiegészítő információ szerkesztése</translation>
    </message>
    <message>
        <source>Select optional information from list</source>
        <translation>Kiegészítő információ választása listából</translation>
    </message>
    <message>
        <source>HAWB show barcode</source>
        <translation>HAWB vonalkód megjelenítése</translation>
    </message>
    <message>
        <source>HAWB BarCode prefix</source>
        <translation>HAWB vonalkód előtag</translation>
    </message>
</context>
<context>
    <name>TGPreview</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>TfrmAirportData</name>
    <message>
        <source>Airport data</source>
        <translation>Repülőtér adatai</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Előtag:</translation>
    </message>
    <message>
        <source>Airport:</source>
        <translation>Repülőtér:</translation>
    </message>
    <message>
        <source>New Logo</source>
        <translation>Új logó</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Logó törlése</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp</source>
        <translation>Képfájlok (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG képfájlok (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows bitképek (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>TfrmGetMemo</name>
    <message>
        <source>Edit text</source>
        <translation>Szöveg szerkesztése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Nyomtatóbeállítások</translation>
    </message>
    <message>
        <source>Please select a printer:</source>
        <translation>Kérem, válasszon nyomtatót:</translation>
    </message>
    <message>
        <source>Please select printer tray:</source>
        <translation>Kérem, válasszon papírtálcát:</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmShowDataGrid</name>
    <message>
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>uResourceStrings</name>
    <message>
        <source>Already exists this prefix!</source>
        <comment>64816</comment>
        <translation>Ez az előtag már létezik!</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected record?</source>
        <comment>64817</comment>
        <translation>Biztosan törli a kijelölt tételt?</translation>
    </message>
    <message>
        <source>New city code</source>
        <comment>64818</comment>
        <translation>Új városkód</translation>
    </message>
    <message>
        <source>Edit city code</source>
        <comment>64819</comment>
        <translation>Városkód szerkesztése</translation>
    </message>
    <message>
        <source>City code:</source>
        <comment>64820</comment>
        <translation>Városkód:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <comment>64821</comment>
        <translation>Előtag:</translation>
    </message>
    <message>
        <source>Airline:</source>
        <comment>64822</comment>
        <translation>Légitársaság:</translation>
    </message>
    <message>
        <source>City code:</source>
        <comment>64823</comment>
        <translation>Városkód:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <comment>64824</comment>
        <translation>Előtag</translation>
    </message>
    <message>
        <source>Airline</source>
        <comment>64825</comment>
        <translation>Légitársaság</translation>
    </message>
    <message>
        <source>City</source>
        <comment>64826</comment>
        <translation>Város</translation>
    </message>
    <message>
        <source>Cannot read the file %s.</source>
        <comment>64827</comment>
        <translation>A(z) %s fájl nem olvasható.</translation>
    </message>
    <message>
        <source>%s is not a bitmap or JPEG picture.</source>
        <comment>64828</comment>
        <translation>A(z) %s nem bitkép és nem JPEG kép.</translation>
    </message>
    <message>
        <source>Cannot write the file %s.</source>
        <comment>64829</comment>
        <translation>A(z) %s fájl nem írható.</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>64832</comment>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Dst:</source>
        <comment>64833</comment>
        <translation>Cél:</translation>
    </message>
    <message>
        <source>Total No.:</source>
        <comment>64834</comment>
        <translation>Össz. db:</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>64835</comment>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>Parvex</source>
        <comment>64836</comment>
        <translation>Parvex</translation>
    </message>
    <message>
        <source>Starting up...</source>
        <comment>64838</comment>
        <translation>Indítás...</translation>
    </message>
    <message>
        <source>Cannot connect to database. %s file is missing.</source>
        <comment>64841</comment>
        <translation>Nem sikerült kapcsolódni az adatbázishoz. A(z) %s fájl hiányzik.</translation>
    </message>
    <message>
        <source>Unassigned Query in TfrmQrParent class.</source>
        <comment>64842</comment>
        <translation>A TfrmQrParent osztályban nincs lekérdezés hozzárendelve.</translation>
    </message>
    <message>
        <source>Please select a printer.</source>
        <comment>64843</comment>
        <translation>Kérjük, válasszon nyomtatót.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <comment>64844</comment>
        <translation>db</translation>
    </message>
    <message>
        <source>Do you wish use text optional information?</source>
        <comment>64845</comment>
        <translation>Szeretne szöveges kiegészítő információt használni?</translation>
    </message>
    <message>
        <source>Language changed please restart application.</source>
        <comment>64846</comment>
        <translation>A nyelv megváltozott, kérjük, indítsa újra az alkalmazást.</translation>
    </message>
    <message>
        <source>Prefix must 3 char length!</source>
        <comment>64847</comment>
        <translation>Az előtagnak 3 karakter hosszúnak kell lennie!</translation>
    </message>
    <message>
        <source>You have not entered data to the labels or deleted all the labels.</source>
        <comment>64848</comment>
        <translation>Nem adott meg adatot a címkékhez, vagy az összes címkét törölte.</translation>
    </message>
    <message>
        <source>You have changed the number of labels per page.All label data will be lost. Do you want to continue?</source>
        <comment>64849</comment>
        <translation>Megváltoztatta az oldalankénti címkék számát. Minden címkeadat elvész. Folytatja?</translation>
    </message>
    <message>
        <source>If you change the number of labels on one page the software will restart and delete all the labels.</source>
        <comment>64850</comment>
        <translation>Ha megváltoztatja az egy oldalon lévő címkék számát, a program újraindul, és minden címkét töröl.</translation>
    </message>
    <message>
        <source>The database containing the labels is missing or damaged. The application can not start. To get help please contact to Orvane.</source>
        <comment>64851</comment>
        <translation>A címkéket tartalmazó adatbázis hiányzik vagy sérült. Az alkalmazás nem indítható el. Segítségért forduljon az Orvane ügyfélszolgálatához.</translation>
    </message>
    <message>
        <source>City or airport code does not exists.</source>
        <comment>64855</comment>
        <translation>A város- vagy repülőtérkód nem létezik.</translation>
    </message>
    <message>
        <source>Enter Air Waybill Number.</source>
        <comment>64856</comment>
        <translation>Adja meg a légifuvarlevél számát.</translation>
    </message>
    <message>
        <source>Enter IATA city code of Destination.</source>
        <comment>64857</comment>
        <translation>Adja meg a rendeltetési hely IATA-városkódját.</translation>
    </message>
    <message>
        <source>Enter Total Number of Pieces.</source>
        <comment>64858</comment>
        <translation>Adja meg az összes darabszámot.</translation>
    </message>
    <message>
        <source>Enter IATA city code of First Tr. Point.</source>
        <comment>64859</comment>
        <translation>Adja meg az első átrakási hely IATA-városkódját.</translation>
    </message>
    <message>
        <source>Enter House Air Waybill Number.</source>
        <comment>64860</comment>
        <translation>Adja meg a házi légifuvarlevél számát.</translation>
    </message>
    <message>
        <source>Enter Total Number of HAWB Pieces.</source>
        <comment>64861</comment>
        <translation>Adja meg a házi légifuvarlevél összes darabszámát.</translation>
    </message>
    <message>
        <source>Enter number of labels to print.</source>
        <comment>64862</comment>
        <translation>Adja meg a nyomtatandó címkék számát.</translation>
    </message>
    <message>
        <source>Enter seq.num. of first label.</source>
        <comment>64863</comment>
        <translation>Adja meg az első címke sorszámát.</translation>
    </message>
    <message>
        <source>Orvane Parvex application can only be run only in one instance.</source>
        <comment>64877</comment>
        <translation>Az Orvane Parvex alkalmazás csak egy példányban futtatható.</translation>
    </message>
    <message>
        <source>The Parvex program is allowed to run only one instance in Windows. To restart the program, exit the running instance first.</source>
        <comment>64878</comment>
        <translation>A Parvex program egyszerre csak egy példányban futhat. A program újraindításához előbb lépjen ki a futó példányból.</translation>
    </message>
    <message>
        <source>There is no label to print.</source>
        <comment>64879</comment>
        <translation>Nincs nyomtatható címke.</translation>
    </message>
    <message>
        <source>There is no label in slot %1 to copy.</source>
        <comment>64880</comment>
        <translation>Nincs másolható címke a(z) %1. helyen.</translation>
    </message>
    <message>
        <source>The length of a label for %1 labels a page must be at least %2 mm: a shorter label cannot hold what it prints.</source>
        <comment>64881</comment>
        <translation>A címke hossza %1 címke/oldal esetén legalább %2 mm legyen: egy rövidebb címkére nem fér rá, amit nyomtat.</translation>
    </message>
    <message>
        <source>%1 labels a page of %2 mm with a top margin of %3 mm do not fit on an A4 sheet: they would print from %4 mm to %5 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the top margin or the length of a label.</source>
        <comment>64882</comment>
        <translation>%1 címke/oldal %2 mm-es címkékkel és %3 mm-es felső margóval nem fér el egy A4-es lapon: a nyomat a lap tetejétől %4 mm és %5 mm között lenne, de 1 mm és 296 mm között kell maradnia. Változtassa meg a felső margót vagy a címke hosszát.</translation>
    </message>
    <message>
        <source>Two columns of labels for %1 labels a page need %2 mm each and at least 1 mm from the edges of the sheet: a left margin of %3 mm, a right margin of %4 mm and a column space of %5 mm leave %6 mm. Change the margins or the column space.</source>
        <comment>64883</comment>
        <translation>%1 címke/oldal esetén a két címkeoszlop mindegyikének %2 mm szélesnek kell lennie, a lap szélétől legalább 1 mm-re: %3 mm bal margó, %4 mm jobb margó és %5 mm oszlopköz mellett %6 mm marad. Változtassa meg a margókat vagy az oszlopközt.</translation>
    </message>
    <message>
        <source>%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm in the settings.</source>
        <comment>64884</comment>
        <translation>%1 címke/oldal %2 mm-es felső margó alatt a legrövidebb címkékkel sem fér el egy A4-es lapon. A beállításokban állítsa a %1 címke/oldal felső margóját legfeljebb %3 mm-re.</translation>
    </message>
    <message>
        <source>The print system does not answer, so nothing can be printed. Check that the print service is running, then try again.</source>
        <comment>64885</comment>
        <translation>A nyomtatási rendszer nem válaszol, ezért semmit sem lehet nyomtatni. Ellenőrizze, hogy fut-e a nyomtatási szolgáltatás, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The help cannot be shown: no program on this computer opens help pages.</source>
        <comment>64886</comment>
        <translation>A súgó nem jeleníthető meg: ezen a számítógépen egyetlen program sem nyit meg súgóoldalakat.</translation>
    </message>
    <message>
        <source>The XML job asks for %1 labels; a job may print at most %2 labels. Nothing of the job was imported.</source>
        <comment>64887</comment>
        <translation>Az XML-feladat %1 címkét kér; egy feladat legfeljebb %2 címkét nyomtathat. A feladatból semmi sem került beolvasásra.</translation>
    </message>
    <message>
        <source>Job %1 on printer "%2" was not cancelled after the print failed, as the print system did not confirm it: the labels may still print. Check the printer's queue before printing them again.</source>
        <comment>64890</comment>
        <translation>A(z) %1. számú nyomtatási feladat a(z) „%2” nyomtatón a hiba után nem lett törölve, mert a nyomtatási rendszer ezt nem erősítette meg: a címkék még kinyomtatódhatnak. Mielőtt újra nyomtatná őket, nézze meg a nyomtató sorát.</translation>
    </message>
    <message>
        <source>Labels keep at least 1 mm from the edges of the sheet: with a left margin of %1 mm the labels for %2 labels a page would print closer to the left edge. Set the left margin to at least 1 mm.</source>
        <comment>64893</comment>
        <translation>A címkék legalább 1 mm-re maradnak a lap széleitől: %1 mm-es bal margóval a %2 címke/oldal címkéi közelebb kerülnének a lap bal széléhez. Állítsa a bal margót legalább 1 mm-re.</translation>
    </message>
    <message>
        <source>Labels keep at least 1 mm from the edges of the sheet: with a right margin of %1 mm the labels for %2 labels a page would print closer to the right edge. Set the right margin to at least 1 mm.</source>
        <comment>64894</comment>
        <translation>A címkék legalább 1 mm-re maradnak a lap széleitől: %1 mm-es jobb margóval a %2 címke/oldal címkéi közelebb kerülnének a lap jobb széléhez. Állítsa a jobb margót legalább 1 mm-re.</translation>
    </message>
    <message>
        <source>%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm and the length of a label to %4 mm in the settings.</source>
        <comment>64895</comment>
        <translation>%1 címke/oldal %2 mm-es felső margó alatt a legrövidebb címkékkel sem fér el egy A4-es lapon. A beállításokban állítsa a %1 címke/oldal felső margóját legfeljebb %3 mm-re, a címke hosszát pedig %4 mm-re.</translation>
    </message>
</context>
</TS>
