/*
 * Fills a test label database and prints a layout through the report engine, logging what every
 * band printed. The constructor opens the database from the test host folder, empties the labels
 * and group tables and turns the preview off. The add and set methods then write rows keyed by the
 * slot number REORDER. printView and the walk functions open the queries again, so every row must
 * be written before they run. walkPreparedLayout hangs a Recorder on each band, renders into a
 * sink that counts pages, and returns the log that the slot and name helpers below filter.
 */
#include "LabelSheet.h"

#include "barcode/qrBarcode.h"
#include "layouts/ufrmQrAWB_4.h"
#include "layouts/ufrmQrAWB_6.h"
#include "layouts/ufrmQrAWB_Dorvik_4.h"
#include "layouts/ufrmQrAWB_Dorvik_6.h"
#include "platform/report/Length.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform::report;

LabelSheet::LabelSheet()
{
    // Until the destructor resets it, dmDB points at this fixture's database, so code that reads
    // dmDB works on the test's tables.
    dmDB = &db;
    db.OpenDatabase(testHostDir());
    // The logos come from the test's own host folder; the client library stays loaded.
    db.SetFolder(host.path());
    // Creating the Logo folder makes the path that logoFolder() returns exist before any logo is
    // written there.
    QDir(host.path()).mkpath(QStringLiteral("Logo"));
    db.ClearLabels();
    db.ClearGroupData();
    // Printing tests print without a preview on the PDF queue unless told otherwise.
    db.WriteConfig(QStringLiteral("ShowPreview"), Value(false));
}

LabelSheet::~LabelSheet()
{
    // Cleared so that dmDB does not keep pointing at the destroyed database.
    dmDB = nullptr;
}

QString LabelSheet::logoFolder() const
{
    return host.filePath(QStringLiteral("Logo"));
}

void LabelSheet::addGroup(int group, int slot, int count, const Label& label, bool hawb, bool counted, int start,
                          bool withGroupRow)
{
    // With withGroupRow false, only the label rows are written and no groupdata row exists for the
    // group.
    if (withGroupRow)
        db.ExecSQL(QStringLiteral("insert into groupdata (gdAzon,gdCount,gdStart,gdCounted,gdHAWB) values (:g,:n,:s,:c,:h)"),
                   {Value(group), Value(count), Value(start), Value(counted ? 1 : 0), Value(hawb ? 1 : 0)});
    // Each label takes the next slot: slot 4 with count 3 writes REORDER 4, 5 and 6. Barcode,
    // remark and HAWB barcode start empty, and ComboOptInfo starts at -1.
    for (int i = 0; i < count; ++i)
        db.ExecSQL(QStringLiteral("insert into labels (REORDER,LabGroup,AIRLINE,AWB,DESTINAT,FTRANSPNT,TOTALPCS,HAWB,HAWBPCS,"
                                  "BARLABEL,Megjegyzes,ComboOptInfo,HAWBBarcode) "
                                  "values (:r,:g,:al,:awb,:d,:f,:t,:h,:hp,'','',-1,'')"),
                   {Value(slot + i), Value(group), Value(label.airline), Value(label.awb), Value(label.destination),
                    Value(label.transfer), Value(label.totalPcs), Value(label.hawb), Value(label.hawbPcs)});
}

void LabelSheet::setPageSettings(int perPage, const PageSettings& s)
{
    // Any perPage other than 4 writes the L6_ keys.
    const QString prefix = perPage == 4 ? QStringLiteral("L4_") : QStringLiteral("L6_");
    const std::pair<const char*, const char*> keys[] = {
        {"TopMargin", s.top}, {"LabelSize", s.size}, {"LeftMargin", s.left}, {"RightMargin", s.right}, {"ColumnSpace", s.space}};
    for (const auto& [key, value] : keys)
        if (value)
            setting(prefix + QLatin1String(key), Value(QString::fromLatin1(value).toDouble()));
}

void LabelSheet::addBlank(int slot)
{
    db.ExecSQL(QStringLiteral("insert into labels (REORDER,AWB,HAWB,BARLABEL) values (:r,'','','')"), {Value(slot)});
}

void LabelSheet::padTo(int slot)
{
    // This is the highest slot so far, or 0 on an empty table. With last slot 2, padTo(3) asks for
    // 1 empty label.
    const int last = db.QueryScalarDef(QStringLiteral("select max(REORDER) from labels"), {}, Value(0)).toInt();
    db.AddEmptyLabels(slot - last);
}

void LabelSheet::addAirline(const QString& prefix, const QString& name, const QString& logo)
{
    // Insert or replace lets the same prefix be added again, replacing its earlier row. A null
    // logo is stored as a null value.
    db.ExecSQL(QStringLiteral("insert or replace into firms (PREFIX,ALHEADER,ALLOGO) values (:p,:n,:l)"),
               {Value(prefix), Value(name), logo.isNull() ? Value() : Value(logo)});
}

QString LabelSheet::barcodeOf(const QString& awb, int piece)
{
    // Only the digits are kept, then '0' and the piece number padded to four digits are appended:
    // "123-4567" with piece 7 gives "123456700007".
    QString digits;
    for (const QChar c : awb)
        if (c.isDigit())
            digits += c;
    return digits + QStringLiteral("0%1").arg(piece, 4, 10, QLatin1Char('0'));
}

void LabelSheet::setBarcodes(const QMap<int, QString>& bySlot)
{
    // The map keys are slots (REORDER), and the values are the barcodes written to them.
    for (auto it = bySlot.begin(); it != bySlot.end(); ++it)
        db.ExecSQL(QStringLiteral("update labels set BARLABEL=:b where REORDER=:r"), {Value(it.value()), Value(it.key())});
}

void LabelSheet::setForwarderFields(int slot, const QString& hawbBarcode, const QString& remark, int optionId)
{
    db.ExecSQL(QStringLiteral("update labels set HAWBBarcode=:h, Megjegyzes=:m, ComboOptInfo=:o where REORDER=:r"),
               {Value(hawbBarcode), Value(remark), Value(optionId), Value(slot)});
}

void LabelSheet::setPieceNumber(int slot, const Value& piece)
{
    // The piece arrives as a Value, so a test can store null or any other value as it stands.
    db.ExecSQL(QStringLiteral("update labels set LABELCOUNT=:c where REORDER=:r"), {piece, Value(slot)});
}

void LabelSheet::readTablesAgain()
{
    // Closing and opening again makes both queries read rows written since they were last opened.
    for (Query* query : {&db.qryLabels, &db.qryGroup}) {
        query->close();
        query->open();
    }
}

void LabelSheet::setEdition(bool ombrel)
{
    // The edition setting is written before the database is reopened. The folder in use is kept
    // and set again afterwards.
    setting(QStringLiteral("OmbrelMod"), Value(ombrel ? 1 : 0));
    const QString hostFolder = db.Folder();
    db.OpenDatabase(testHostDir());
    db.SetFolder(hostFolder);
    readTablesAgain();
}

std::unique_ptr<Query> LabelSheet::printView(int perPage)
{
    readTablesAgain();
    // The view name comes from perPage: 4 gives v_4PageLabelToPrint, in print order.
    return db.OpenQuery(QStringLiteral("select * from v_%1PageLabelToPrint order by OrderToPage").arg(perPage), {});
}

std::unique_ptr<TfrmQrParent> newLayout(int perPage, bool forwarder, Query* view)
{
    // The forwarder picks the Dorvik forms. Any perPage other than 4 gives a six-a-page form.
    if (forwarder && perPage == 4)
        return TfrmQrParent::New<TfrmQrAWB_Dorvik_4>(view);
    if (forwarder)
        return TfrmQrParent::New<TfrmQrAWB_Dorvik_6>(view);
    if (perPage == 4)
        return TfrmQrParent::New<TfrmQrAWB_4>(view);
    return TfrmQrParent::New<TfrmQrAWB_6>(view);
}

namespace {

class Recorder : public Printable {
public:
    Recorder(Band& band, const Query& view, const int& pages, std::vector<PrintedBand>& log)
        : band_(band), view_(view), pages_(pages), log_(log)
    {
    }

    void print(QPainter& painter, const QSizeF& bandSize) override
    {
        PrintedBand printed;
        // pages_ refers to the sink's count of pages already finished, so adding 1 gives the
        // 1-based page being printed.
        printed.page = pages_ + 1;
        // SlotIndex in the view counts from 0; adding 1 matches the slots the tests write, which
        // start at 1.
        printed.slot = view_.field(QStringLiteral("SlotIndex")).toInt() + 1;
        printed.band = band_.name();
        // Mapping the origin through the painter's transform gives the band's top-left corner on
        // the page, in pixels.
        printed.at = painter.transform().map(QPointF(0, 0));
        printed.heightPx = bandSize.height();
        for (const auto& each : band_.printables()) {
            // The Recorder itself and any disabled item are left out of the record.
            if (each.get() == this || !each->isEnabled())
                continue;
            QString state;
            // Each state is recorded as follows: a barcode as "|" plus its text, an image as
            // picture or no picture, a data text as "=" plus its field, and a text label as its
            // caption. Other kinds are not recorded.
            if (auto* barcode = dynamic_cast<TQRAsBarcode*>(each.get()))
                state = QLatin1Char('|') + QString::fromLatin1(barcode->Text());
            else if (auto* image = dynamic_cast<Image*>(each.get()))
                state = image->isEmpty() ? QStringLiteral("no picture") : QStringLiteral("picture");
            else if (auto* data = dynamic_cast<DataText*>(each.get()))
                state = QLatin1Char('=') + data->dataField();
            else if (auto* text = dynamic_cast<TextLabel*>(each.get()))
                state = text->caption();
            else
                continue;
            printed.shown.insert(each->name(), state);
        }
        log_.push_back(printed);
    }

private:
    Band& band_;
    const Query& view_;
    const int& pages_;
    std::vector<PrintedBand>& log_;
};

} // namespace

std::vector<PrintedBand> walkLayout(TfrmQrParent& layout)
{
    // Applies the page margins first. walkPreparedLayout is for layouts that are already set up.
    layout.ApplyPageMargins();
    return walkPreparedLayout(layout);
}

std::vector<PrintedBand> walkPreparedLayout(TfrmQrParent& layout)
{
    std::vector<PrintedBand> log;
    int pages = 0;
    // The sink only counts the finished pages; the Recorders read that count through a reference.
    PictureSink sink([&pages](const QPicture&) { ++pages; });
    for (const auto& band : layout.QRepLabel.bands())
        band->add<Recorder>(*band, *layout.PrintView(), pages, log);
    renderReport(layout.QRepLabel, sink);
    return log;
}

std::vector<PrintedBand> bandsOfSlot(const std::vector<PrintedBand>& all, int slot)
{
    std::vector<PrintedBand> found;
    for (const PrintedBand& band : all)
        if (band.slot == slot)
            found.push_back(band);
    return found;
}

QStringList bandNames(const std::vector<PrintedBand>& bands)
{
    QStringList names;
    for (const PrintedBand& band : bands)
        names << band.band;
    return names;
}

void LabelSheet::addEveryKindOfLabel(const Label& awb, const Label& hawb, int perPage)
{
    // Slot 1 holds an AWB and slot 2 a HAWB with its group row. Slot 3 is blank, slot 4 holds an
    // AWB, and blanks fill the rest of two pages.
    addGroup(1, 1, 1, awb);
    addGroup(2, 2, 1, hawb, true);
    padTo(3);
    addGroup(3, 4, 1, awb);
    padTo(perPage * 2);
}

void expectEveryKindInItsCell(const std::vector<PrintedBand>& printed, int perPage, double labelPx,
                              const QStringList& awbChain, const QStringList& hawbChain)
{
    using platform::report::Length;
    for (int slot = 1; slot <= perPage * 2; ++slot) {
        SCOPED_TRACE(slot);
        const auto bands = bandsOfSlot(printed, slot);
        ASSERT_FALSE(bands.empty());
        // Slots 1 and 4 expect the AWB chain and slot 2 the HAWB chain. Blank slots print only
        // qrbHeader.
        const QStringList expected = slot == 2 ? hawbChain : (slot == 1 || slot == 4) ? awbChain : QStringList{"qrbHeader"};
        EXPECT_EQ(bandNames(bands), expected);
        EXPECT_NEAR(labelHeightPx(bands), labelPx, 0.01);
        // Slot order on the sheet: left to right, then down; each page starts again.
        const int index = (slot - 1) % perPage;
        EXPECT_EQ(bands.front().page, (slot - 1) / perPage + 1);
        // The left column starts at the 7 mm margin. The right column adds a 96 mm column and a 6
        // mm space: index 1 gives 109 mm.
        EXPECT_NEAR(bands.front().at.x(), Length::mm(7 + (index % 2) * (96 + 6)).px(), 0.01);
        // Rows go down from the 5 mm top margin by whole label heights: on a six-a-page sheet,
        // index 4 is in row 2.
        EXPECT_NEAR(bands.front().at.y(), Length::mm(5).px() + (index / 2) * labelPx, 0.01);
    }
}

double labelHeightPx(const std::vector<PrintedBand>& bands)
{
    // The label's height is the sum of the heights of its slot's bands.
    double height = 0;
    for (const PrintedBand& band : bands)
        height += band.heightPx;
    return height;
}

std::optional<PrintedBand> findBand(const std::vector<PrintedBand>& bands, const QString& name)
{
    // Returns the first band with that name, or nothing if no band has it.
    for (const PrintedBand& band : bands)
        if (band.band == name)
            return band;
    return std::nullopt;
}
