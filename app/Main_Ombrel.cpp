#include "app/Main_Ombrel.h"

#include "app/uListFill.h"
#include "app/ufrmGetMemo.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "store/StrUtils.h"
#include "store/udmDB.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>

namespace {

constexpr QSize ClientSize(486, 520);
// The entry panel grows for the edition's rows, the print panel moves below it and the sheet
// panel beside both. The panels fill the width edge to edge: the wider entry panel leaves no
// room for margins.
constexpr QRect EntryPanel(0, 20, 330, 276);
constexpr QRect SheetPanel(330, 20, 156, 424);
constexpr int PrintPanelTop = EntryPanel.bottom() + 3;

// The rows below the HAWB pieces, in the entry panel's grid (captions end at 150, fields begin
// at 156).
constexpr int CaptionRight = 150;
constexpr int FieldLeft = 156;
constexpr int RowHeight = 21;
constexpr int MemoRowTop = 180;
constexpr int ListRowTop = 206;
constexpr int BarcodeRowTop = 232;
constexpr int ShortTextWidth = 88;
constexpr int EditButtonWidth = 75;
constexpr int ListWidth = 238;
constexpr int BarcodeWidth = 136;
constexpr int BarcodeMaxLength = 14;
// How much of an edited text the short display shows.
constexpr int ShortTextLength = 10;

const QString OptionListType = QStringLiteral("DORVIK_OPTINFO");

bool setting(const char* key)
{
    return dmDB->ReadConfig(QLatin1String(key), Value(0)).toBool();
}

QLabel* addLabel(QWidget* panel, const char* name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TF_Main_Ombrel::TF_Main_Ombrel(QWidget* parent) : TF_Main(parent)
{
    setObjectName(QStringLiteral("F_Main_Ombrel"));
    setWindowTitle(tr("Orvane Parvex Ombrel"));
    CreateOmbrelControls();
    setFixedSize(ClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadOmbrelOptions();
}

void TF_Main_Ombrel::CreateOmbrelControls()
{
    L_Owner->setFixedWidth(ClientSize.width());
    Panel3->setGeometry(EntryPanel);
    Panel5->move(EntryPanel.left(), PrintPanelTop);
    Panel2->setGeometry(SheetPanel);

    labMegjegyzesCaption = addLabel(Panel3, "labMegjegyzesCaption", QRect(4, MemoRowTop, CaptionRight - 4, RowHeight), Qt::AlignRight);
    labMegjegyzesCaption->setText(tr("Optional information:"));
    labMegjegyzesRovid = addLabel(Panel3, "labMegjegyzesRovid", QRect(FieldLeft, MemoRowTop, ShortTextWidth, RowHeight), Qt::AlignLeft);
    // One line, cut at the label's edge.
    labMegjegyzesRovid->setWordWrap(false);
    labMegjegyzesRovid->setTextFormat(Qt::PlainText);

    btnEditMegjegyzes = new QPushButton(tr("Edit"), Panel3);
    btnEditMegjegyzes->setObjectName(QStringLiteral("btnEditMegjegyzes"));
    btnEditMegjegyzes->setAutoDefault(false);
    btnEditMegjegyzes->setGeometry(FieldLeft + ShortTextWidth + 4, MemoRowTop - 1, EditButtonWidth, RowHeight + 2);
    connect(btnEditMegjegyzes, &QPushButton::clicked, this, &TF_Main_Ombrel::btnEditMegjegyzesClick);

    cBoxOptInfo = new QComboBox(Panel3);
    cBoxOptInfo->setObjectName(QStringLiteral("cBoxOptInfo"));
    cBoxOptInfo->setEditable(false);
    // Right-aligned with the button above, the widest that fits the panel.
    cBoxOptInfo->setGeometry(btnEditMegjegyzes->geometry().right() + 1 - ListWidth, ListRowTop, ListWidth, RowHeight + 2);

    labHAWBBarCode_Prefix =
        addLabel(Panel3, "labHAWBBarCode_Prefix", QRect(4, BarcodeRowTop + 2, CaptionRight - 4, RowHeight), Qt::AlignRight);
    labHAWBBarCode_Prefix->setTextFormat(Qt::PlainText);
    eHAWBBArcode = new TAEdit(Panel3);
    eHAWBBArcode->setObjectName(QStringLiteral("eHAWBBArcode"));
    eHAWBBArcode->setCharCase(ecUpperCase);
    // The forwarder layouts print it as a Code 128 set B symbol, which has no other characters.
    eHAWBBArcode->setCharType(ctPrintableASCII);
    eHAWBBArcode->setMaxLength(BarcodeMaxLength);
    eHAWBBArcode->setGeometry(FieldLeft, BarcodeRowTop + 2, BarcodeWidth, RowHeight);

    setTabOrder(E_HAWBPcs, btnEditMegjegyzes);
    setTabOrder(btnEditMegjegyzes, cBoxOptInfo);
    setTabOrder(cBoxOptInfo, eHAWBBArcode);
    setTabOrder(eHAWBBArcode, E_PrintCount);
}

void TF_Main_Ombrel::LoadOmbrelOptions()
{
    btnEditMegjegyzes->setEnabled(setting("EditOptInfo"));
    cBoxOptInfo->setEnabled(setting("OptInfoFromList"));
    if (cBoxOptInfo->isEnabled()) {
        // The blank entry first: its empty name sorts before every other.
        const auto options = dmDB->OpenQuery(
            QStringLiteral("select -1 as ClAzon, '' as ClMegNev, '' as ClMegNev_SecondPart union all "
                           "select ClAzon, ClMegNev, ClMegNev_SecondPart from ComboLists where upper(ClType)=upper(:type) order by 2"),
            {Value(OptionListType)});
        // The choice survives a reload when an entry with its text is still there, also when
        // the filling fails half-way.
        const QString remembered = cBoxOptInfo->currentText();
        const auto reselect = qScopeGuard([this, &remembered] { cBoxOptInfo->setCurrentIndex(cBoxOptInfo->findText(remembered)); });
        LoadComboOrListBox(*options, *cBoxOptInfo, {QStringLiteral("ClMegNev"), QStringLiteral("ClMegNev_SecondPart")},
                           {QStringLiteral(" ")}, true, true);
    }
    eHAWBBArcode->setEnabled(setting("ShowHAWBBarCode"));
    labHAWBBarCode_Prefix->setText(
        eHAWBBArcode->isEnabled() ? dmDB->ReadConfig(QStringLiteral("HAWBBarCodePrefix"), Value(QString())).toString() : QString());
    // The AWB field is never disabled, so all three controls end up enabled whatever the
    // settings: in effect they decide only whether the list is filled and the prefix shown.
    EnableOmbrelFields(E_AWB->isEnabled());
}

void TF_Main_Ombrel::OptionsChanged()
{
    LoadOmbrelOptions();
}

void TF_Main_Ombrel::SetOptText(const QString& Text)
{
    OptText = Text;
    labMegjegyzesRovid->setText(Text);
}

void TF_Main_Ombrel::DropListChoice()
{
    // No item has the empty text (the blank entry's is two blanks): nothing stays selected.
    cBoxOptInfo->setCurrentIndex(cBoxOptInfo->findText(QString()));
}

void TF_Main_Ombrel::SetOmbrelFields(const QString& Megjegyzes, const QString& HAWBBarcode, int ComboOptInfo)
{
    SetOptText(Megjegyzes);
    if (ComboOptInfo < 0)
        DropListChoice();
    else
        cBoxOptInfo->setCurrentIndex(cBoxOptInfo->findData(ComboOptInfo, ListItemKeyRole));
    eHAWBBArcode->setText(HAWBBarcode);
}

void TF_Main_Ombrel::EnableOmbrelFields(bool Enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(btnEditMegjegyzes), static_cast<QWidget*>(cBoxOptInfo),
                             static_cast<QWidget*>(eHAWBBArcode)})
        control->setEnabled(Enabled);
}

void TF_Main_Ombrel::StoreOmbrelFields(platform::db::Query& DataSet)
{
    const int choice = cBoxOptInfo->currentIndex() < 0 ? -1 : cBoxOptInfo->currentData(ListItemKeyRole).toInt();
    DataSet.setField(QStringLiteral("Megjegyzes"), Value(OptText));
    DataSet.setField(QStringLiteral("ComboOptInfo"), Value(choice));
    DataSet.setField(QStringLiteral("HAWBBarcode"), Value(eHAWBBArcode->text()));
}

void TF_Main_Ombrel::btnEditMegjegyzesClick()
{
    platform::runGuarded([this] {
        QString text = OptText;
        if (!TfrmGetMemo::EditText(text))
            return;
        SetOptText(text);
        // A text replaces the list choice; the display shows its start.
        DropListChoice();
        labMegjegyzesRovid->setText(Trim(OptText).left(ShortTextLength));
    });
}

void TF_Main_Ombrel::B_AddClick()
{
    // An entry keeps a free text or a list choice, never both; the blank list entry counts as
    // a choice, a text of blanks does not count as a text.
    if (!cBoxOptInfo->currentText().isEmpty() && !Trim(OptText).isEmpty()) {
        platform::MessageBoxRequest box;
        box.kind = platform::MsgKind::Confirmation;
        box.text = tr("Do you wish use text optional information?");
        box.buttons = platform::Yes | platform::No;
        if (platform::showMessageBox(box) == platform::mrYes)
            DropListChoice();
        else
            SetOptText(QString());
    }
    TF_Main::B_AddClick();
}
