// The printer dialog where no printer is installed (a print server without printers), and the
// dialog's shape and texts, which do not depend on the printers.
#include "layouts/ufrmPrinterSettings.h"
#include "store/Translations.h"
#include "support/Failures.h"
#include "support/FakePrintServer.h"
#include "support/Recorders.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PrinterSettingsWithoutPrinters : public testing::Test {
private:
    const FakePrintServer noPrinters_{{}};
    const ChosenPrintServer chosen_{noPrinters_.address()};
};

} // namespace

TEST_F(PrinterSettingsWithoutPrinters, NothingToChooseFromIsAnErrorAndEveryLookUpFails)
{
    BoxRecorder boxes;
    DialogDriver dialogs([](QDialog& dialog) { dialog.accept(); });
    QString printer = QStringLiteral("ParvexPdf");
    QString bin = QStringLiteral("Upper Tray");
    int binId = 7;
    EXPECT_EQ(failureOf([&] { TfrmPrinterSettings::Select(printer, bin, true, binId); }),
              QStringLiteral("No installed printer on this computer."));
    EXPECT_EQ(dialogs.shown(), 0);
    EXPECT_EQ(printer, QStringLiteral("ParvexPdf"));
    EXPECT_EQ(bin, QStringLiteral("Upper Tray"));
    EXPECT_EQ(binId, 7);

    EXPECT_EQ(TfrmPrinterSettings::PrinterIndexOf(printer), -1);
    EXPECT_EQ(failureOf([] { TfrmPrinterSettings::PrinterNameOf(0); }),
              QStringLiteral("GetPrinterName Exception:\tList index out of bounds (0)"));
    EXPECT_TRUE(boxes.boxes().empty());

    EXPECT_FALSE(TfrmPrinterSettings::PrinterExists(printer, false));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(TfrmPrinterSettings::PrinterExists(printer, true));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ParvexPdf\rPrinter not exists!"));
    EXPECT_EQ(boxes.boxes()[0].buttons, platform::MsgButtons(platform::Ok));
}

TEST_F(PrinterSettingsWithoutPrinters, ANameOfBlanksAndControlCharactersIsNoPrinterAndNeverReported)
{
    BoxRecorder boxes;
    const QString blank[] = {
        QString(), QStringLiteral("   "), QStringLiteral("\t\r\n"), QStringLiteral(" \x01\x1f "),
        QString(3, QChar(0)),
    };
    for (const QString& name : blank) {
        EXPECT_FALSE(TfrmPrinterSettings::PrinterExists(name, true)) << name.toStdString();
        EXPECT_TRUE(boxes.boxes().empty()) << name.toStdString();
    }
    // A no-break space is more than a blank: that name is looked up, and missed.
    EXPECT_FALSE(TfrmPrinterSettings::PrinterExists(QStringLiteral(" \u00a0"), true));
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST(PrinterSettingsForm, WithoutTraysOnlyThePrinterListShowsAndTheDialogIsShorter)
{
    TfrmPrinterSettings withBins(true);
    TfrmPrinterSettings printerOnly(false);
    withBins.show();
    printerOnly.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&withBins));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&printerOnly));

    EXPECT_TRUE(withBins.lBin->isVisible());
    EXPECT_TRUE(withBins.cbxOutputBin->isVisible());
    EXPECT_FALSE(printerOnly.lBin->isVisible());
    EXPECT_FALSE(printerOnly.cbxOutputBin->isVisible());
    EXPECT_TRUE(printerOnly.cbxPrinters->isVisible());
    EXPECT_EQ(withBins.height() - printerOnly.height(),
              withBins.lBin->height() + withBins.cbxOutputBin->height() + 10);
    // A fixed border: the operator cannot resize it.
    EXPECT_EQ(withBins.minimumSize(), withBins.maximumSize());

    // Tab runs from the printers over the buttons to the trays.
    withBins.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&withBins));
    EXPECT_EQ(QApplication::focusWidget(), withBins.cbxPrinters);
    const QWidget* expected[] = {withBins.btnStore, withBins.btnCancel, withBins.cbxOutputBin, withBins.cbxPrinters};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST(PrinterSettingsForm, EnterPressesOnlyTheButtonThatHasTheFocus)
{
    TfrmPrinterSettings form(true);
    struct Step { QWidget* focus; Qt::KeyboardModifiers keypad; bool closes; int result; };
    const Step steps[] = {
        {form.cbxPrinters, Qt::NoModifier, false, QDialog::Rejected},
        {form.cbxOutputBin, Qt::KeypadModifier, false, QDialog::Rejected},
        {form.btnStore, Qt::NoModifier, true, QDialog::Accepted},
        {form.btnStore, Qt::KeypadModifier, true, QDialog::Accepted},
        {form.btnCancel, Qt::NoModifier, true, QDialog::Rejected},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.focus->metaObject()->className());
        form.setResult(QDialog::Rejected);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        step.focus->setFocus();
        QTest::keyClick(step.focus, step.keypad ? Qt::Key_Enter : Qt::Key_Return, step.keypad);
        EXPECT_EQ(form.isVisible(), !step.closes);
        EXPECT_EQ(form.result(), step.result);
    }
}

TEST(PrinterSettingsForm, ItsTextsFollowTheInterfaceLanguage)
{
    struct Texts { const char* code; const char* caption; const char* printer; const char* tray; const char* store; const char* cancel; };
    const Texts languages[] = {
        {"DLL", "Printer Settings", "Please select a printer:", "Please select printer tray:", "Store", "Cancel"},
        {"HUN", "Nyomtatóbeállítások", "Kérem, válasszon nyomtatót:", "Kérem, válasszon papírtálcát:", "Mentés", "Mégse"},
        {"DEU", "Druckereinstellungen", "Bitte wählen Sie einen Drucker:", "Bitte wählen Sie das Papierfach:", "Speichern", "Abbrechen"},
    };
    for (const Texts& language : languages) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(LoadLanguage(QString::fromLatin1(language.code)));
        TfrmPrinterSettings form(true);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(language.caption));
        EXPECT_EQ(form.Label1->text(), QString::fromUtf8(language.printer));
        EXPECT_EQ(form.lBin->text(), QString::fromUtf8(language.tray));
        EXPECT_EQ(form.btnStore->text(), QString::fromUtf8(language.store));
        EXPECT_EQ(form.btnCancel->text(), QString::fromUtf8(language.cancel));
    }
    LoadLanguage(QStringLiteral("DLL"));
}
