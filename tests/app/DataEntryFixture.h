#pragma once

// The operator window driven as an operator drives it: keys go where the focus is, Alt+D stores
// the entry.
#include "MainWindowFixture.h"

#include "app/Main.h"
#include "barcode/BarcodeView.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "controls/uScrollImages.h"

#include <QApplication>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

class DataEntryTest : public MainWindowFixture {
protected:
    // The window on screen and active, as the operator has it.
    static void showActive(TF_Main& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Keys go where the focus is, as an operator's do.
    static void type(const QString& keys)
    {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QCoreApplication::processEvents();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // An entry typed from the AWB field on as an operator types it: the AWB, Tab, the
    // destination and, when given, Tab and the total pieces.
    static void typeEntry(const QString& awb, const QString& destination, const QString& pieces = QString())
    {
        type(awb);
        press(Qt::Key_Tab);
        type(destination);
        if (pieces.isEmpty())
            return;
        press(Qt::Key_Tab);
        type(pieces);
    }
    // The whole text of the field, selected by the keys an operator uses.
    static void selectAll()
    {
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ShiftModifier);
    }
    // Alt+D, and the click that the button gives a moment later.
    static void dataEntry(TF_Main& window)
    {
        const int before = window.B_Add->property("entries").toInt();
        press(Qt::Key_D, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&window, before] { return window.B_Add->property("entries").toInt() == before + 1; }, 2000))
            << "the button was not clicked";
    }
    // Counts the command's runs, for dataEntry to wait on.
    static void countEntries(TF_Main& window)
    {
        QObject::connect(window.B_Add, &QToolButton::clicked, window.B_Add,
                         [&window] { window.B_Add->setProperty("entries", window.B_Add->property("entries").toInt() + 1); });
    }
    // An entry put straight into the fields and stored with the button.
    static void enter(TF_Main& window, const QString& awb, const QString& destination, int labels)
    {
        window.E_AWB->setText(awb);
        window.E_Destination->setText(destination);
        window.E_TotalPcs->setValueInt(labels);
        window.E_PrintCount->setValue(labels);
        window.B_Add->click();
    }
    static void select(TF_Main& window, int slot) { window.sciLabels->SelectIndex(window.sciLabels->IndexOfId(slot)); }
    // A click on the tile of a slot, on whatever of it lies on top (its caption).
    static void clickTile(TF_Main& window, int slot)
    {
        QWidget* image = window.sciLabels->ImageById(slot);
        ASSERT_NE(image, nullptr);
        QWidget* box = image->parentWidget();
        const QPoint centre = image->geometry().center();
        QWidget* top = box->childAt(centre);
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(box, centre));
        QCoreApplication::processEvents();
    }
    // The sample barcode's text: what the window shows as the AWB's first label (Code 128 C
    // puts a 0 before a text of odd length).
    static QString sample(TF_Main& window) { return QString::fromLatin1(window.SampleBarCode->printable().Text()); }
    QString text(const QString& sql, const Params& params = {}) { return db_.QueryScalarDef(sql, params, Value()).toString(); }
    QString group(int id)
    {
        return text(QStringLiteral("select gdCount || '|' || gdStart || '|' || gdCounted || '|' || gdHAWB from groupdata where gdAzon = :g"),
                    {Value(id)});
    }
    QStringList menuItems(TF_Main& window)
    {
        window.P_Labels->aboutToShow();
        QStringList items;
        for (const QAction* item : window.P_Labels->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return items;
    }
};
