/*
 * Builds the base label report that every layout shares: two columns of three records, a header
 * band, and chained child bands for the airline bar, the barcode, the waybill number and the
 * issuer footer. Create binds the query and measures the design heights once. PrintOrPreview
 * prepares the printer, applies the margins, fits the labels on the A4 sheet and then prints or
 * previews; runGuardedPrint wraps such a run and turns any failure into one box. During the run,
 * band hooks bound to virtual members decide for each label whether it is blank, AWB or HAWB. They
 * also set captions from cached settings, and resize the header and footer to the label size of
 * the run.
 */
#include "ufrmQrParent.h"

#include "PageSettings.h"
#include "ufrmPrinterSettings.h"

#include "platform/Exception.h"
#include "platform/Failure.h"
#include "platform/db/FieldRead.h"
#include "platform/print/PrintSystemCall.h"
#include "platform/report/ImageFile.h"
#include "platform/report/PaintUnits.h"
#include "store/StrUtils.h"
#include "store/uConst.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QFileInfo>

using namespace platform::report;
using platform::db::asInteger;

const QString TfrmQrParent::IssuerText = QStringLiteral("Label issued by Parvex air cargo labelling");

namespace {

QFont font(const char* family, int points, QFont::Weight weight = QFont::Normal)
{
    return QFont(QString::fromLatin1(family), points, weight);
}

} // namespace

TfrmQrParent::TfrmQrParent()
{
    Report& r = QRepLabel;
    r.setTitle(QStringLiteral("IATA 606 Labels"));
    r.setColumns(2);
    r.setRecordsPerColumn(3);
    // Starting values only: ApplyPageMargins replaces them from the stored settings before each
    // run.
    r.setTopMargin(Length::mm(0));
    r.setBottomMargin(Length::mm(0));
    r.setLeftMargin(Length::mm(7));
    r.setRightMargin(Length::mm(7));
    r.setColumnSpace(Length::mm(6));

    // Printed once per record; every other band hangs from it in a chain, and the footer comes
    // last.
    qrbHeader = &r.addDetailBand(QStringLiteral("qrbHeader"), Length::px(18));

    cbAirLine = &r.addChildBand(QStringLiteral("cbAirLine"), *qrbHeader, Length::px(35));
    cbAirLine->setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
    // The picture and the airline name share the bar; cbAirLineBeforePrint enables one of them for
    // each label.
    QRDBI_Airline = &cbAirLine->add<Image>(QStringLiteral("QRDBI_Airline"));
    QRDBI_Airline->setGeometry(LengthRect::mm(0, 0, 95.2, 9.5));
    QRDBI_Airline->setStretch(true);
    QRDBT_Airline = &cbAirLine->add<DataText>(QStringLiteral("QRDBT_Airline"));
    QRDBT_Airline->setGeometry(LengthRect::mm(0, 0.8, 95.0, 9.3));
    QRDBT_Airline->setFont(font("Arial", 20));
    QRDBT_Airline->setFontColor(Qt::white);
    QRDBT_Airline->setColor(Qt::black);
    QRDBT_Airline->setAlignment(Qt::AlignHCenter);
    QRDBT_Airline->setAlignToBand(true);
    QRDBT_Airline->setDataField(QStringLiteral("AIRLINE"));

    cbBarCode = &r.addChildBand(QStringLiteral("cbBarCode"), *cbAirLine, Length::px(128));
    cbBarCode->setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
    qrImg = &cbBarCode->add<Image>(QStringLiteral("qrImg"));
    qrImg->setGeometry(LengthRect::mm(0.3, 0, 93.9, 33.3));
    qrImg->setCenter(true);
    qrImg->setStretch(true);
    QrBarCode = &cbBarCode->add<TQRAsBarcode>(QStringLiteral("QrBarCode"));
    QrBarCode->beginLoading();
    QrBarCode->setGeometry(LengthRect::mm(13.2, 2.4, 65.1, 22.8));
    // Starts as Code 128 C; SetMasterBarcode sets C again for each AWB label, as a layout may
    // switch it to B for HAWB labels.
    QrBarCode->SetTyp(bcCode128C);
    QrBarCode->SetModul(7);
    QrBarCode->SetRatio(2.0);
    QrBarCode->SetBarcodeHeight(85);
    QrBarCode->loaded();
    QRL_BarCode = &cbBarCode->add<TextLabel>(QStringLiteral("QRL_BarCode"));
    QRL_BarCode->setGeometry(LengthRect::mm(0, 26.2, 93.9, 5.0));
    QRL_BarCode->setFont(font("Arial", 12));
    QRL_BarCode->setAlignment(Qt::AlignHCenter);

    cbAWBNum = &r.addChildBand(QStringLiteral("cbAWBNum"), *cbBarCode, Length::px(51));
    cbAWBNum->setFrame(AllFrameSides);
    QrlAWBCaption = &cbAWBNum->add<TextLabel>(QStringLiteral("QrlAWBCaption"));
    QrlAWBCaption->setGeometry(LengthRect::mm(0.5, 0.3, 93.7, 4.0));
    QrlAWBCaption->setCaption(QStringLiteral("Air Waybill No."));
    QrlAWBCaption->setFont(font("Times New Roman", 8));
    QrlAWBCaption->setTransparent(true);
    QrDBText_AWB = &cbAWBNum->add<DataText>(QStringLiteral("QrDBText_AWB"));
    QrDBText_AWB->setGeometry(LengthRect::mm(1.6, 1.9, 90.2, 11.1));
    QrDBText_AWB->setFont(font("Arial", 26, QFont::Bold));
    QrDBText_AWB->setAlignment(Qt::AlignRight);
    QrDBText_AWB->setTransparent(true);
    QrDBText_AWB->setDataField(QStringLiteral("AWB"));

    QrBFooter = &r.addChildBand(QStringLiteral("QrBFooter"), *cbAWBNum, Length::px(28));
    QrBFooter->setFrame(FrameSide::Top);
    QRLabel1 = &QrBFooter->add<TextLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->setGeometry(LengthRect::mm(36.5, 0.5, 57.7, 2.9));
    QRLabel1->setFont(font("Arial", 6));
    QRLabel1->setAlignment(Qt::AlignRight);
    QRLabel1->setAutoSize(true);
    QRLabel1->setCaption(IssuerText);

    // Bound by name: a layout's override runs in place of these.
    qrbHeader->setBeforePrint([this](Band& b, bool& p) { qrbHeaderBeforePrint(b, p); });
    cbAirLine->setBeforePrint([this](Band& b, bool& p) { cbAirLineBeforePrint(b, p); });
    cbBarCode->setBeforePrint([this](Band& b, bool& p) { cbBarCodeBeforePrint(b, p); });
    cbAWBNum->setBeforePrint([this](Band& b, bool& p) { cbAWBNumBeforePrint(b, p); });
    QrDBText_AWB->setOnPrint([this](DataText& t, QString& v) { QrDBText_AWBPrint(t, v); });
    // Both printer-settings hooks only log the selected printer's index and name.
    r.setOnGetPrinterSettings([this](Report& s) { QRepLabelGetPrinterSettings(s); });
    r.setOnApplyPrinterSettings([this](Report& s) { QRepLabelApplyPrinterSettings(s); });
    r.setLogHandler([](const QString& line) { Log(line); });
}

TfrmQrParent::~TfrmQrParent() = default;

void TfrmQrParent::Create(platform::db::Query* query)
{
    // Comes first, so that a null query throws before anything is bound, and a closed query is
    // opened.
    SetQuery(query);
    QRL_BarCode->setCaption(QString());
    QRepLabel.setDataSet(query);
    QrDBText_AWB->setDataSet(query);
    QRDBT_Airline->setDataSet(query);
    // Runs after the constructors have built and sized every band, so that the saved heights are
    // the layout's design heights.
    SaveDesignHeights();
}

void TfrmQrParent::SaveDesignHeights()
{
    // The per-label steps change these three bands' heights, so each label starts again from these
    // saved values.
    HeaderHeight = qrbHeader->height();
    FooterHeight = QrBFooter->height();
    BarCodeBandHeight = cbBarCode->height();
    // Measured once: the label-size adjustment of every label reads them.
    Measures_.height = DesignLabelHeight();
    Measures_.header = HeaderHeight;
    Measures_.footer = FooterHeight;
    // The bottom of the issuer line: its top plus the height of one text line in its font.
    Measures_.issuerLine = QRLabel1->top() + textLineHeight(QRLabel1->font());
    Measures_.nominalMm = NominalLabelHeight();
    Measures_.rows = QRepLabel.recordsPerColumn();
}

Length TfrmQrParent::DesignLabelHeight() const
{
    // Uses the saved heights for the bands that the per-label steps resize, so the result does not
    // drift from label to label.
    return HeaderHeight + cbAirLine->height() + BarCodeBandHeight + cbAWBNum->height() + FooterHeight;
}

int TfrmQrParent::LabelsPerPage() const
{
    // Example: two columns of two records give 4.
    return QRepLabel.columns() * QRepLabel.recordsPerColumn();
}

double TfrmQrParent::NominalLabelHeight() const
{
    // 149 mm for four labels a page, 98 mm for any other count.
    return LabelsPerPage() == 4 ? 149.0 : 98.0;
}

void TfrmQrParent::SetQuery(platform::db::Query* query)
{
    if (!query)
        throw platform::Exception(QStringLiteral("Unassigned Query in TfrmQrParent class."));
    Query_ = query;
    if (!Query_->isOpen())
        Query_->open();
}

void TfrmQrParent::runGuardedPrint(const std::function<void()>& run)
{
    // The whole run, its preview included, is one call to the print system: a print system that
    // does not answer ends it within the call's answer time, with one box that says so.
    const platform::print::PrintSystemCall printSystem(ResStr(SPrintSystemSilent), platform::print::kAnswerTime,
                                                       ResStr(SJobMayStillPrint));
    try {
        run();
    } catch (const TNoNeedPrint_Exception&) {
        // The operator gave up the printer choice: nothing to report.
    } catch (...) {
        // Any other failure, of any type, is described in one box; the run ends there, and nothing
        // is rethrown.
        platform::showFailureBox(platform::describeFailure(std::current_exception()));
    }
}

void TfrmQrParent::PrintOrPreview()
{
    PreparePrinter();
    // Previews unless the ShowPreview setting is off; with no setting, it previews.
    if (dmDB->ReadConfig(QStringLiteral("ShowPreview"), Value(true)).toBool())
        QRepLabel.preview();
    else
        QRepLabel.print();
}

void TfrmQrParent::PreparePrinter()
{
    QString printer = dmDB->ReadConfig(QStringLiteral("SelectedPrinter"), Value(QString())).toString();
    QString binName = dmDB->ReadConfig(QStringLiteral("SelectedBinName"), Value(QString())).toString();
    int binId = dmDB->ReadConfig(QStringLiteral("SelectedBinId"), Value(0)).toInt();
    // Asks for a printer when none is stored or the stored one is not found. A cancelled choice
    // ends the run quietly through TNoNeedPrint_Exception.
    if (Trim(printer).isEmpty() || !TfrmPrinterSettings::PrinterExists(printer, true)) {
        if (!TfrmPrinterSettings::Select(printer, binName, true, binId))
            throw TNoNeedPrint_Exception(QStringLiteral("No selected printer!"));
        // The choice is stored, so that the next run uses it without asking.
        dmDB->WriteConfig(QStringLiteral("SelectedPrinter"), Value(printer));
        dmDB->WriteConfig(QStringLiteral("SelectedBinName"), Value(binName));
        dmDB->WriteConfig(QStringLiteral("SelectedBinId"), Value(binId));
    }
    PrinterSettings& settings = QRepLabel.printerSettings();
    settings.setPrinterIndex(TfrmPrinterSettings::PrinterIndexOf(printer));
    // The stored bin id is always sent as a custom bin code; with no stored bin, it is 0.
    settings.setUseCustomBinCode(true);
    settings.setCustomBinCode(binId);
    // Margins come first: FitLabelsOnSheet starts from them and may change them.
    ApplyPageMargins();
    FitLabelsOnSheet();
}

double TfrmQrParent::LabelSizeOfRun()
{
    // Once FitLabelsOnSheet has chosen a fitting size, every later call gives that size. Otherwise
    // it gives the stored setting held to its range, or 0 without one, which AdjustLabelHeight
    // takes as no change.
    if (FittedLabelSize_)
        return *FittedLabelSize_;
    using namespace page_settings;
    return Held(LabelSetting(KeyOf(LabelsPerPage(), LabelSize), Value()), LabelsPerPage(), LabelSize).value_or(0);
}

void TfrmQrParent::FitLabelsOnSheet()
{
    using namespace label_fit;
    QStringList changes;

    const Across wantedAcross{QRepLabel.leftMargin(), QRepLabel.rightMargin(), QRepLabel.columnSpace()};
    // Only a change from the wanted values is applied and logged.
    const Across across = fittingAcross(wantedAcross);
    if (across != wantedAcross) {
        QRepLabel.setLeftMargin(across.left);
        QRepLabel.setRightMargin(across.right);
        QRepLabel.setColumnSpace(across.columnSpace);
        changes << QStringLiteral("left margin %1 mm, right margin %2 mm, column space %3 mm")
                       .arg(logMillimetres(across.left), logMillimetres(across.right), logMillimetres(across.columnSpace));
    }

    const LabelMeasures m = Measures();
    const double stored = LabelSizeOfRun();
    const Length wanted = labelHeightFor(m, stored);
    // No height means that no label height fits with this top margin; the run stops, and the
    // exception carries the explanation.
    const std::optional<Length> height = fittingLabelHeight(m, QRepLabel.topMargin(), wanted);
    if (!height)
        throw ELabelsDoNotFit(WhyNothingFits());
    if (*height != wanted) {
        // Kept, so that LabelSizeOfRun gives the fitted size for every label of the run.
        FittedLabelSize_ = labelSizeFor(m, *height);
        changes << QStringLiteral("labels of %1 mm").arg(logMillimetres(*height));
    }
    // One log line lists every change, for example the three side measures followed by the label
    // height.
    if (!changes.isEmpty())
        Log(QStringLiteral("The labels' settings do not fit on the A4 sheet; printed with ") + changes.join(QStringLiteral(", ")));
}

QString TfrmQrParent::WhyNothingFits()
{
    using namespace page_settings;
    // What the settings dialog shows for the stored settings, and what it takes in their place.
    const int perPage = LabelsPerPage();
    // Read through the settings cache, so the advice matches the values the run used.
    const auto stored = [&](Field field) { return LabelSetting(KeyOf(perPage, field), Value()); };
    const label_fit::LabelMeasures& m = Measures();
    const TopMarginAdvice advice = AdviceFor(m, Shown(perPage, m, stored)[LabelSize]);
    const QString text = ResStr(advice.labelSize ? SLabelsCannotFitSheetWithLength : SLabelsCannotFitSheet)
                             .arg(perPage)
                             .arg(label_fit::millimetres(QRepLabel.topMargin()))
                             .arg(advice.topMargin);
    // The length advice fills its placeholder only when there is one.
    return advice.labelSize ? text.arg(*advice.labelSize) : text;
}

bool TfrmQrParent::IsMasterLabel()
{
    platform::db::Query& groups = dmDB->qryGroup;
    // The group query is opened on first use and stays open for the later labels.
    if (!groups.isOpen())
        groups.open();
    // The outcome is not examined: without a match the group query stays where it stood.
    groups.locate(QStringLiteral("gdAzon"), Value(asInteger(Query_->field(QStringLiteral("LabGroup")))));
    // An empty group table has no current row: such a label counts as an AWB label.
    if (groups.eof())
        return true;
    // A gdHAWB of 0 makes an AWB label; any other value makes a HAWB label.
    return asInteger(groups.field(QStringLiteral("gdHAWB"))) == 0;
}

QString TfrmQrParent::FieldText(const QString& name) const
{
    return Query_->field(name).toString();
}

Value TfrmQrParent::LabelSetting(const QString& key, const Value& defaultValue)
{
    // Each key is read from the configuration once per report object and cached, a null result
    // included, so a setting changed during the run is not seen by this report.
    auto stored = StoredSettings_.constFind(key);
    if (stored == StoredSettings_.constEnd())
        stored = StoredSettings_.insert(key, dmDB->ReadConfig(key, Value()));
    // A null value, as for a key that is not stored, gives the caller's default.
    return stored->isNull() ? defaultValue : *stored;
}

void TfrmQrParent::SetCaptionFromSetting(TextLabel& caption, const QString& key)
{
    // The caption's current text is the default, so a missing setting keeps the design text.
    caption.setCaption(LabelSetting(key, Value(caption.caption())).toString());
}

bool TfrmQrParent::DorvikMod()
{
    // With no setting, the mode is off.
    return LabelSetting(QStringLiteral("DorvikMod"), Value(0)).toBool();
}

bool TfrmQrParent::ForwarderMode()
{
    // The standard layouts have nothing to put in a HAWB label's barcode area in the forwarder
    // mode: left unfolded, it would print the barcode of the label before it, another
    // shipment's. They print every HAWB label as without the forwarder mode.
    return false;
}

void TfrmQrParent::qrbHeaderBeforePrint(Band&, bool&)
{
    // Reset to the design heights first, because the previous label's steps may have stretched
    // them.
    qrbHeader->setHeight(HeaderHeight);
    QrBFooter->setHeight(FooterHeight);
    // A row with neither AWB nor HAWB is a blank label: only its header prints, stretched to the
    // full design height, so the blank still takes up one label's place.
    IsBlankLabel_ = FieldText(QStringLiteral("AWB")).isEmpty() && FieldText(QStringLiteral("HAWB")).isEmpty();
    cbBarCode->setEnabled(!IsBlankLabel_);
    cbAWBNum->setEnabled(!IsBlankLabel_);
    QrBFooter->setEnabled(!IsBlankLabel_);
    const bool master = IsMasterLabel();
    // AWB labels show the airline bar unless blank; for HAWB labels the bar is decided below.
    if (master)
        cbAirLine->setEnabled(!IsBlankLabel_);
    if (IsBlankLabel_)
        qrbHeader->setHeight(DesignLabelHeight());
    if (master) {
        SetCaptionFromSetting(*QrlAWBCaption, QStringLiteral("MAWBCaption"));
    } else {
        SetCaptionFromSetting(*QrlAWBCaption, QStringLiteral("HAWBNum"));
        // Outside the forwarder mode, the airline bar is folded into the barcode band. In that
        // mode the bar is off here, and a layout's own header step may turn it back on.
        if (!ForwarderMode())
            FoldAirlineBand();
        else
            cbAirLine->setEnabled(false);
    }
}

void TfrmQrParent::FoldAirlineBand()
{
    // Example: a 128 px barcode band and a 35 px bar make a 163 px band, which the logo of
    // cbBarCodeBeforePrint then fills.
    cbBarCode->setHeight(BarCodeBandHeight + cbAirLine->height());
    cbAirLine->setEnabled(false);
    QrBarCode->setEnabled(false);
    QRL_BarCode->setEnabled(false);
}

void TfrmQrParent::cbAirLineBeforePrint(Band&, bool&)
{
    if (IsBlankLabel_)
        return;
    // HAWB labels outside the forwarder mode have no airline bar, so there is nothing to set.
    if (!IsMasterLabel() && !ForwarderMode())
        return;
    QRDBT_Airline->setWidth(cbAirLine->width());
    QRDBI_Airline->setWidth(cbAirLine->width());
    const Value logo = Query_->field(QStringLiteral("ALLOGO"));
    if (!logo.isNull() && LabelSetting(QStringLiteral("Logo_Enabled"), Value(false)).toBool()) {
        // The logo file is the row's ALLOGO value with a .bmp ending, in the Logo folder of the
        // database folder.
        const QString path = dmDB->Folder() + QStringLiteral("Logo/") + logo.toString() + QStringLiteral(".bmp");
        // A name that is not a picture prints the airline name, as a missing file does.
        if (QFileInfo::exists(path) && QRDBI_Airline->loadFromFile(path)) {
            QRDBT_Airline->setEnabled(false);
            QRDBI_Airline->setEnabled(true);
        } else {
            QRDBI_Airline->setEnabled(false);
            QRDBI_Airline->clear();
            QRDBT_Airline->setEnabled(true);
        }
    } else {
        QRDBI_Airline->setEnabled(false);
        QRDBT_Airline->setEnabled(true);
    }
}

void TfrmQrParent::cbBarCodeBeforePrint(Band&, bool&)
{
    // The caption starts at the band's left edge on every label.
    QRL_BarCode->setLeft(Length::px(0));
    if (IsMasterLabel()) {
        SetMasterBarcode();
    } else if (!ForwarderMode()) {
        const QString logoFile = LabelSetting(QStringLiteral("LogoFileName"), Value(QString())).toString();
        // Only with an existing logo file is the folded band filled with that picture, stretched
        // to the band's full size.
        if (!logoFile.isEmpty() && QFileInfo::exists(logoFile)) {
            QrBarCode->setEnabled(false);
            QRL_BarCode->setEnabled(false);
            qrImg->setEnabled(true);
            qrImg->setWidth(cbBarCode->width());
            qrImg->setHeight(cbBarCode->height());
            qrImg->loadFromFile(logoFile);
        }
    }
}

void TfrmQrParent::SetMasterBarcode()
{
    // Restores the design height, which a folded HAWB label before it may have enlarged.
    cbBarCode->setHeight(BarCodeBandHeight);
    qrImg->setEnabled(false);
    if (Query_->recordCount() > 0) {
        // The BARLABEL text is both the Code 128 C symbol, as Latin-1 bytes, and the caption under
        // it.
        const QString text = FieldText(QStringLiteral("BARLABEL"));
        QrBarCode->setEnabled(true);
        QRL_BarCode->setEnabled(true);
        QrBarCode->SetTyp(bcCode128C);
        QrBarCode->SetText(text.toLatin1());
        QrBarCode->SetRatio(2.0);
        QrBarCode->setLeft(Length::px(50));
        QrBarCode->SetBarcodeWidth(275);
        KeepBarcodeInBand(Length::px(50));
        QRL_BarCode->setCaption(text);
    }
}

void TfrmQrParent::KeepBarcodeInBand(Length left)
{
    // Code 128 needs ten modules of white on either side to be read.
    constexpr int QuietZoneModules = 10;
    // Example: if BarcodeWidth gives 280 at module 7, there are 40 modules. In a 360 px band, (40
    // + 20) × 7 = 420 is too wide, and module 6 gives 360, which fits. The symbol is then 240 px
    // with 60 px quiet zones, so a left of 50 px is too close, and the symbol is centred at 60 px.
    const double band = cbBarCode->width().px();
    // Measured once (an encoding): at the layouts' ratio of 2 every element is whole modules.
    const int modules = QrBarCode->BarcodeWidth() / QrBarCode->Modul();
    int modul = QrBarCode->Modul();
    // The module shrinks one pixel at a time but never below 1; a symbol too wide even then still
    // prints, centred.
    while (modul > 1 && (modules + 2 * QuietZoneModules) * modul > band)
        --modul;
    if (modul != QrBarCode->Modul())
        QrBarCode->SetModul(modul);
    const double width = modules * modul;
    const double quietZone = QuietZoneModules * modul;
    const bool fitsAtLeft = left.px() >= quietZone && left.px() + width + quietZone <= band;
    QrBarCode->setLeft(fitsAtLeft ? left : Length::px((band - width) / 2));
}

// Nothing for the base label; the six-a-page layouts swap the waybill fields here.
void TfrmQrParent::cbAWBNumBeforePrint(Band&, bool&)
{
}

void TfrmQrParent::QrDBText_AWBPrint(DataText& Sender, QString& Value)
{
    // Follows the current data field, so a layout's swap of AWB and HAWB carries through.
    Value = FieldText(Sender.dataField());
    // HAWB labels print the field unchanged.
    if (!IsMasterLabel())
        return;
    // Keeps the digits only, grouped 3, 4 and 4. Example: 123-45678901 prints as 123 - 4567 8901;
    // digits past the eleventh are dropped, and fewer digits give shorter groups.
    QString digits;
    for (const QChar c : std::as_const(Value))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    Value = digits.mid(0, 3) + QStringLiteral(" - ") + digits.mid(3, 4) + QLatin1Char(' ') + digits.mid(7, 4);
}

void TfrmQrParent::AdjustLabelHeight(double Nominal, double LabelSize)
{
    // 0 means that no size is set, and a size equal to the nominal height keeps the design height.
    if (LabelSize == 0 || Nominal == LabelSize)
        return;
    label_fit::LabelMeasures m = Measures();
    m.nominalMm = Nominal;
    const Length height = label_fit::labelHeightFor(m, LabelSize);
    // Positive: the label grows; negative: it shrinks.
    const Length d = height - m.height;
    if (IsBlankLabel_) {
        // A blank label has only its header, so the header takes the whole difference.
        qrbHeader->setHeight(qrbHeader->height() + d);
    } else {
        // Half to each strip, as far as each has white to give; the footer takes what the header
        // does not, so that a label whose footer is taller (nothing below it prints) keeps its height.
        const Length header = label_fit::headerStripFor(m, height);
        // Example: d = 20 px and a header strip going from 18 to 28 px give the footer 20 − 10 =
        // 10 px more.
        QrBFooter->setHeight(QrBFooter->height() + d - (header - qrbHeader->height()));
        qrbHeader->setHeight(header);
    }
}

void TfrmQrParent::LogPrinter(const QString& indexPrefix, const QString& namePrefix)
{
    // Logs the index and then the printer name at that index, each after its caller's prefix.
    const int index = QRepLabel.printerSettings().printerIndex();
    Log(indexPrefix + QString::number(index));
    Log(namePrefix + TfrmPrinterSettings::PrinterNameOf(index));
}

void TfrmQrParent::QRepLabelGetPrinterSettings(Report&)
{
    LogPrinter(QStringLiteral("Qr get printersettings, selected printer index: "),
               QStringLiteral("Qr get printersettings, selected printer name: "));
}

void TfrmQrParent::QRepLabelApplyPrinterSettings(Report&)
{
    LogPrinter(QStringLiteral("Apply printer settings, selected printer index: "),
               QStringLiteral("Apply printer settings, selected printer name: "));
}
