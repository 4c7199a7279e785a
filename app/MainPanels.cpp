// The three panels of the main window's work area: the entry fields, the print settings and the
// sheet with the sample barcode. Places and sizes in pixels, as the window is not scaled.
#include "app/Main.h"

#include "app/AppResources.h"
#include "app/MainGallery.h"
#include "barcode/BarcodeView.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The 6 pixels between caption end and field start give every row of the entry panel the same gap;
// the print panel keeps it at SpinLeft.
constexpr int CaptionRight = 150;  // the captions of the entry panel end here
constexpr int FieldLeft = 156;     // and its fields begin here
// Entry rows stand 26 pixels apart (48, 74, 100, 126, 152), leaving 5 pixels between fields.
constexpr int RowHeight = 21;

QFrame* addFramedPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

// A caption that ends at `right`, vertically centred on a field row at `top`.
QLabel* addCaption(QWidget* panel, const QString& text, int right, int top)
{
    // The caption runs from x 4 to `right`: at CaptionRight 150 it is 146 pixels wide, and long
    // text is right-aligned against the field.
    auto* caption = new QLabel(text, panel);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(4, top, right - 4, RowHeight);
    return caption;
}

template <class Edit>
Edit* addField(QWidget* panel, const char* name, const QString& caption, int top, int width)
{
    addCaption(panel, caption, CaptionRight, top);
    auto* edit = new Edit(panel);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(FieldLeft, top, width, RowHeight);
    return edit;
}

// Starts at its minimum and has no geometry; the caller places it.
QSpinBox* addSpinEdit(QWidget* panel, const char* name, int minimum, int maximum)
{
    auto* spin = new QSpinBox(panel);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setValue(minimum);
    return spin;
}

// Checkbox rows stand 20 pixels apart (64, 84, 104) and end at x 188, left of the buttons at 192.
QCheckBox* addCheckBox(QWidget* panel, const char* name, const QString& caption, bool checked, int top)
{
    auto* box = new QCheckBox(caption, panel);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    box->setGeometry(10, top, 178, 18);
    return box;
}

// A flat button that does not take the focus from the field the operator is in.
QToolButton* addFlatButton(QWidget* panel, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    // B_AddClick relies on this: the field typed in last keeps the focus, so its exit checks run
    // when the command moves the focus on.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

// Framed as the AWB field is, so that an empty field stands out from the panel; under the mouse
// its text keeps the window-text colour.
void frameAsEntryField(TCustomAEdit& edit)
{
    edit.setBorderStyle(cbsSingle);
    edit.setFocusedColor(edit.palette().color(QPalette::WindowText));
}

// A number field as the entry panel has them: right-aligned, at most four digits, from 0.
void setUpPiecesField(TANumEdit& edit)
{
    frameAsEntryField(edit);
    edit.setAlignment(Qt::AlignRight);
    // The length of four agrees with the maximum of 9999 and with the 1 to 9999 range of the count
    // spin edits.
    edit.setMaxLength(4);
    edit.setMaxValue(9999);
    edit.setValueInt(0);
}

// A three-letter IATA city code.
void setUpCityCodeField(TAEdit& edit)
{
    frameAsEntryField(edit);
    edit.setCharCase(ecUpperCase);
    edit.setCharType(ctOnlyAlpha);
    // Minimum and maximum length of 3 ask for exactly three letters; on exit ReportUnknownCity
    // looks the code up but keeps it.
    edit.setMaxLength(3);
    edit.setMinLength(3);
}

} // namespace

void TF_Main::CreateEntryPanel(QWidget* workArea)
{
    L_Owner = new QLabel(workArea);
    L_Owner->setObjectName(QStringLiteral("L_Owner"));
    L_Owner->setAlignment(Qt::AlignCenter);
    QFont bold = L_Owner->font();
    bold.setBold(true);
    L_Owner->setFont(bold);
    // Spans both panel columns (4 to 294 and 298 to 454) above them; the panels start at y 20.
    L_Owner->setGeometry(0, 2, 458, 16);

    Panel3 = addFramedPanel(workArea, "Panel3", QRect(4, 20, 290, 184));
    E_AWB = addField<TAAWBEdit>(Panel3, "E_AWB", tr("Air-waybill Number:"), 8, 100);
    E_AWB->setCheckCheckDigit(false);
    // Courier where it exists; the monospace of Courier New's metrics where it does not.
    QFont courier = E_AWB->font();
    courier.setFamilies({QStringLiteral("Courier"), QStringLiteral("Liberation Mono")});
    E_AWB->setFont(courier);

    L_Airline = new QLabel(Panel3);
    L_Airline->setObjectName(QStringLiteral("L_Airline"));
    L_Airline->setAlignment(Qt::AlignCenter);
    // At x 136 and 150 wide it ends at 286, inside the 290-pixel panel, on the gap between the AWB
    // row (8 to 29) and the Destination row at 48.
    L_Airline->setGeometry(FieldLeft - 20, 30, 150, 16);
    QPalette navy = L_Airline->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x80));
    L_Airline->setPalette(navy);

    E_Destination = addField<TAEdit>(Panel3, "E_Destination", tr("Destination:"), 48, 40);
    setUpCityCodeField(*E_Destination);
    E_TotalPcs = addField<TANumEdit>(Panel3, "E_TotalPcs", tr("Total MAWB Pieces:"), 74, 48);
    setUpPiecesField(*E_TotalPcs);
    E_FTrPnt = addField<TAEdit>(Panel3, "E_FTrPnt", tr("First Transfer Point:"), 100, 40);
    setUpCityCodeField(*E_FTrPnt);
    E_HAWB = addField<QLineEdit>(Panel3, "E_HAWB", tr("House Air-waybill Number:"), 126, 120);
    // A plain line edit, read with text() rather than Text() by the save and the recent entry.
    E_HAWB->setMaxLength(13);
    E_HAWBPcs = addField<TANumEdit>(Panel3, "E_HAWBPcs", tr("HAWB Pieces Number:"), 152, 48);
    setUpPiecesField(*E_HAWBPcs);

    // The chain continues in CreatePrintPanel from E_HAWBPcs, so this panel must be created first.
    setTabOrder(E_AWB, E_Destination);
    setTabOrder(E_Destination, E_TotalPcs);
    setTabOrder(E_TotalPcs, E_FTrPnt);
    setTabOrder(E_FTrPnt, E_HAWB);
    setTabOrder(E_HAWB, E_HAWBPcs);
}

void TF_Main::CreatePrintPanel(QWidget* workArea)
{
    // Under the entry panel (20 + 184 ends at 204); its bottom at 356 matches the sheet panel's.
    Panel5 = addFramedPanel(workArea, "Panel5", QRect(4, 206, 290, 150));
    constexpr int SpinLeft = 196;
    addCaption(Panel5, tr("Num. of Labels to be Printed:"), SpinLeft - 6, 8);
    // At least one label: B_AddClick expands the group by this value less one.
    E_PrintCount = addSpinEdit(Panel5, "E_PrintCount", 1, 9999);
    E_PrintCount->setGeometry(SpinLeft, 8, 60, RowHeight);
    addCaption(Panel5, tr("First Label's Sequence Number:"), SpinLeft - 6, 34);
    E_StartCount = addSpinEdit(Panel5, "E_StartCount", 1, 9999);
    E_StartCount->setGeometry(SpinLeft, 34, 60, RowHeight);

    C_Counted = addCheckBox(Panel5, "C_Counted", tr("Labels with Sequence Number"), true, 64);
    // Consolidation on by default: after each entry B_AddClick keeps the AWB, codes and pieces for
    // the next one.
    CB_Cons = addCheckBox(Panel5, "CB_Cons", tr("Consolidation"), true, 84);
    CB_HAWB = addCheckBox(Panel5, "CB_HAWB", tr("Print HAWB labels"), false, 104);

    B_Add = addFlatButton(Panel5, "B_Add", tr("&Data Entry"), QRect(192, 62, 92, 28));
    B_Add->setIcon(QIcon(dataEntryPicture()));
    B_Add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The picture stands right of the caption.
    B_Add->setLayoutDirection(Qt::RightToLeft);
    // Under B_Add, which ends at 90, with 6 pixels between them.
    sbMakeAllHawb = addFlatButton(Panel5, "sbMakeAllHawb", tr("All H&AWB"), QRect(192, 96, 92, 24));

    // Steps of 2 from 4 leave only 4 and 6; disabled and hidden, it is not reachable here.
    Cimke_Per_Lap = addSpinEdit(Panel5, "Cimke_Per_Lap", 4, 6);
    Cimke_Per_Lap->setSingleStep(2);
    Cimke_Per_Lap->setEnabled(false);
    Cimke_Per_Lap->hide();

    setTabOrder(E_HAWBPcs, E_PrintCount);
    setTabOrder(E_PrintCount, E_StartCount);
    setTabOrder(E_StartCount, C_Counted);
    setTabOrder(C_Counted, CB_Cons);
    setTabOrder(CB_Cons, CB_HAWB);
}

void TF_Main::CreateSheetPanel(QWidget* workArea)
{
    Panel2 = addFramedPanel(workArea, "Panel2", QRect(298, 20, 156, 336));
    L_Pages = new QLabel(tr("Page"), Panel2);
    L_Pages->setGeometry(6, 6, 30, RowHeight);
    // The range 1 to 1 holds until FillSheet sets the maximum to the number of pages.
    seLabelsPage = addSpinEdit(Panel2, "seLabelsPage", 1, 1);
    // Wide enough for a four-digit page beside the spin buttons.
    seLabelsPage->setGeometry(36, 6, 52, RowHeight);
    L_Poz = new QLabel(tr("Pos.:"), Panel2);
    L_Poz->setGeometry(94, 6, 30, RowHeight);
    // Two 10-pixel buttons at 6 and 17 fill the 21-pixel row; unlike the other flat buttons they
    // are not auto-raised.
    sbtnUp = addFlatButton(Panel2, "sbtnUp", QString(), QRect(126, 6, 18, 10));
    sbtnDown = addFlatButton(Panel2, "sbtnDown", QString(), QRect(126, 17, 18, 10));
    for (QToolButton* button : {sbtnUp, sbtnDown}) {
        button->setAutoRaise(false);
        button->setIconSize(QSize(9, 5));
    }

    sciLabels = new TScrollImages(Panel2);
    sciLabels->setObjectName(QStringLiteral("sciLabels"));
    // 145 by 198 from x 6, y 32 ends at 151 by 230, inside the 156-pixel panel and above the
    // barcode panel at 234.
    setUpAsMainWindowGallery(*sciLabels);
    sciLabels->move(6, 32);
    sciLabels->setImagePopUpMenu(PM_Erase);
    // Selecting on right-click makes the erase menu and P_EraseClick act on the tile clicked, as
    // both read the selection.
    sciLabels->setImageSelectWhenPopUp(true);

    paBarCode = addFramedPanel(Panel2, "paBarCode", QRect(4, 234, 148, 98));
    paBarCode->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Without auto-fill the white window colour would not be painted behind the barcode.
    paBarCode->setAutoFillBackground(true);
    QPalette white = paBarCode->palette();
    white.setColor(QPalette::Window, Qt::white);
    paBarCode->setPalette(white);
    SampleBarCode = new BarcodeView(paBarCode);
    SampleBarCode->setObjectName(QStringLiteral("SampleBarCode"));
    TQRAsBarcode& sample = SampleBarCode->printable();
    sample.beginLoading();
    // Code 128 C encodes digit pairs; UpdateSampleBarcode hands it only digits, the AWB's digits
    // followed by 00001.
    sample.SetTyp(bcCode128C);
    sample.SetModul(1);
    sample.SetRatio(2.0);
    sample.SetBarcodeHeight(50);
    sample.SetShowText(bcoBoth);
    sample.loaded();
    SampleBarCode->move(4, 4);
}
