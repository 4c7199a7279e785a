#pragma once

#include "layouts/ufrmQrParent.h"
#include "platform/report/PageRenderer.h"
#include "store/udmDB.h"
#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include <QMap>
#include <QPointF>
#include <QTemporaryDir>
#include <optional>
#include <vector>

// A label sheet in a fresh copy of the supplied database, opened by a data module registered
// as dmDB, with a host folder of its own (its Logo/ folder is the test's). Boxes are recorded.
class LabelSheet {
public:
    LabelSheet();
    ~LabelSheet();

    struct Label {
        QString awb;
        QString hawb;
        QString airline = QStringLiteral("TEST AIR");
        QString destination = QStringLiteral("BUD");
        QString transfer = QStringLiteral("VIE");
        double totalPcs = 3;
        double hawbPcs = 2;
    };
    static Label label(const QString& awb, const QString& hawb = {})
    {
        Label l;
        l.awb = awb;
        l.hawb = hawb;
        return l;
    }
    // One label group: its group row (unless `withGroupRow` is off) and `count` copies of the
    // label from `slot` on.
    void addGroup(int group, int slot, int count, const Label& label, bool hawb = false, bool counted = true,
                  int start = 1, bool withGroupRow = true);
    // An empty slot.
    void addBlank(int slot);
    // Every kind of label in a row: an AWB label, a HAWB label, a blank one after it, an AWB
    // label; then blank labels to the end of the second page of perPage.
    void addEveryKindOfLabel(const Label& awb, const Label& hawb, int perPage);
    // Empty slots after the last one up to `slot`.
    void padTo(int slot);
    // An airline with this prefix and logo file name (null for none).
    void addAirline(const QString& prefix, const QString& name, const QString& logo);
    // The 16-digit barcode text of an AWB (its digits) and piece number (0: not numbered).
    static QString barcodeOf(const QString& awb, int piece);
    // Writes BARLABEL and LABELCOUNT as the print command would for a counted group from 1.
    void setBarcodes(const QMap<int, QString>& bySlot);
    void setting(const QString& key, const Value& value) { db.WriteConfig(key, value); }
    // The margins and label length of one page size, in millimetres; null: not stored.
    struct PageSettings {
        const char* top = nullptr;
        const char* size = nullptr;
        const char* left = nullptr;
        const char* right = nullptr;
        const char* space = nullptr;
    };
    void setPageSettings(int perPage, const PageSettings& settings);
    // The forwarder's fields of the label in `slot`: HAWB barcode number, free-text remark and
    // option-list id (-1: none); and its piece number (null: not numbered).
    void setForwarderFields(int slot, const QString& hawbBarcode, const QString& remark = {}, int optionId = -1);
    void setPieceNumber(int slot, const Value& piece);
    QString logoFolder() const;

    // The rows are written by statements: the standing label and group queries read them again,
    // as the program's writers leave them.
    void readTablesAgain();
    // The Ombrel edition on or off: it is read when the database opens, so the data module opens
    // it again (keeping the test's host folder) and reads the tables again.
    void setEdition(bool ombrel);
    // The print view, six or four a page (after readTablesAgain).
    std::unique_ptr<Query> printView(int perPage);

    TempDataFolder data;
    QTemporaryDir host;
    TdmDB db;
    BoxRecorder boxes;
};

// The layout that prints `perPage` (4 or 6) labels a page, the forwarder's or the standard one,
// on the view.
std::unique_ptr<TfrmQrParent> newLayout(int perPage, bool forwarder, Query* view);

// One band as it printed: where, how high and what its enabled printables showed: a text its
// caption, a data text "=" and its field, a barcode "|" and its text, a picture "picture" or
// "no picture".
struct PrintedBand {
    int page = 0;
    int slot = 0;  // 1-based slot of the sheet
    QString band;
    QPointF at;     // top-left corner on the page, pixels at 96 per inch
    double heightPx = 0;
    QMap<QString, QString> shown;
};

// Walks a layout over its view, with the page margins of the settings and a recorder on every
// band; no paper. The margins are taken as they stand: labels that would not fit on the sheet
// are not fitted (walkPreparedLayout after FitLabelsOnSheet does what a print run does).
std::vector<PrintedBand> walkLayout(TfrmQrParent& layout);
// The same walk with the margins that the layout has now.
std::vector<PrintedBand> walkPreparedLayout(TfrmQrParent& layout);

// The bands that printed for one slot, and the label's height.
std::vector<PrintedBand> bandsOfSlot(const std::vector<PrintedBand>& all, int slot);
QStringList bandNames(const std::vector<PrintedBand>& bands);
double labelHeightPx(const std::vector<PrintedBand>& bands);
// Checks a sheet of addEveryKindOfLabel as printed: each slot its chain of bands (a blank one the
// header alone) at a full label's height, on its page, in its cell of the default margins.
void expectEveryKindInItsCell(const std::vector<PrintedBand>& printed, int perPage, double labelPx,
                              const QStringList& awbChain, const QStringList& hawbChain);
std::optional<PrintedBand> findBand(const std::vector<PrintedBand>& bands, const QString& name);
