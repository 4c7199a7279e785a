// Writes a sheet of every kind of label, six and four a page, standard and forwarder, to PDF
// files in the folder named on the command line (labels-6.pdf, labels-4.pdf, forwarder-6.pdf,
// forwarder-4.pdf), to look at as a person would. Not a test.
#include "layouts/LabelSheet.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    LabelSheet sheet;
    sheet.setting(QStringLiteral("Logo_Enabled"), Value(true));
    QImage logo(300, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(sheet.logoFolder() + QStringLiteral("/blue.bmp"), "BMP");
    sheet.addAirline(QStringLiteral("501"), QStringLiteral("BLUE AIR"), QStringLiteral("blue.bmp"));
    auto awb = LabelSheet::label(QStringLiteral("501-12345675"));
    sheet.addGroup(1, 1, 2, awb);
    auto hawb = LabelSheet::label(QStringLiteral("125-22222222"), QStringLiteral("HOUSE-0042"));
    hawb.airline = QStringLiteral("TEST AIRLINES");
    hawb.hawbPcs = 0;
    sheet.addGroup(2, 3, 1, hawb, true);
    sheet.addBlank(4);
    auto other = LabelSheet::label(QStringLiteral("125-33333333"), QStringLiteral("H-7"));
    other.airline = QStringLiteral("TEST AIRLINES");
    other.destination = QStringLiteral("JFK");
    other.transfer = QStringLiteral("FRA");
    sheet.addGroup(3, 5, 2, other, false, false);
    sheet.addGroup(4, 7, 1, hawb, true);
    sheet.padTo(8);
    sheet.setBarcodes({{1, "5011234567500001"}, {2, "5011234567500002"}, {5, "1253333333300000"}, {6, "1253333333300000"}});
    sheet.db.ExecSQL(QStringLiteral("update labels set LABELCOUNT=REORDER where REORDER<=2"), {});
    // The forwarder's fields: a HAWB barcode number with a free-text remark, and one from the
    // option list.
    sheet.setting(QStringLiteral("Owner"), Value(QStringLiteral("ACME FORWARDING")));
    sheet.setting(QStringLiteral("HAWBBarCodePrefix"), Value(QStringLiteral("HB ")));
    sheet.setForwarderFields(3, QStringLiteral("12345678901234"), QStringLiteral("Fragile: keep upright"));
    sheet.setPieceNumber(3, Value(1));
    sheet.setForwarderFields(7, QStringLiteral("H42"), QString(), 2);
    sheet.setPieceNumber(7, Value(2));
    for (const bool forwarder : {false, true}) {
        sheet.setting(QStringLiteral("DorvikMod"), Value(forwarder ? 1 : 0));
        for (const int perPage : {6, 4}) {
            const auto view = sheet.printView(perPage);
            const auto layout = newLayout(perPage, forwarder, view.get());
            // As a print run places them: the margins of the settings, fitted on the sheet.
            layout->ApplyPageMargins();
            layout->FitLabelsOnSheet();
            const QString name = forwarder ? QStringLiteral("forwarder-%1.pdf") : QStringLiteral("labels-%1.pdf");
            layout->QRepLabel.savePdf(QDir(out).filePath(name.arg(perPage)));
        }
    }
    return 0;
}
