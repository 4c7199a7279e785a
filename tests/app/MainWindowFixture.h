#pragma once

// The operator main window under test: a data module on fresh copies of the supplied database,
// in a host folder of the test's own, with the boxes it shows recorded; and the sheet of slots
// written and read as a pattern, one character a slot.

#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include "app/Main.h"
#include "store/udmDB.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    QString hostFolder() const { return host_.path() + QLatin1Char('/'); }
    void store(const char* key, const Value& value) { db_.WriteConfig(QLatin1String(key), value); }
    int count(const QString& sql) { return db_.QueryScalar(sql, {}).toInt(); }
    // Connects the data module again, so that it reads OmbrelMod anew.
    void reconnect();

    // A window prepared and refreshed as the modal run has it, with that many labels a page.
    std::unique_ptr<TF_Main> preparedWindow(int labelsPerPage = 6);
    template <class Window>
    void prepare(Window& window, int labelsPerPage)
    {
        store("LabelsPerPage", Value(labelsPerPage));
        window.InitMainForm();
        window.RefreshView();
    }

    // The sheet as one character a slot in slot order: '.' an empty slot, 'a' a label of group 1,
    // 'b' of group 2, and so on. writeSheet replaces the label and group tables by the pattern:
    // a label of group g has the AWB 125-000000g, the destination BUD and g total pieces, and each
    // group one group row for as many labels as the pattern gives it (numbered, AWB labels).
    void writeSheet(const QString& pattern);
    QString sheet();

    // The tiles of the window stand for the rows of table labels: one tile per row, in slot
    // order, each with the row's slot number as id and its caption. With wholeSheet, also the
    // sheet's own shape: slots numbered 1..n in a whole number of pages, of which the spin edit
    // offers every one, and the tiles shown are those of its page.
    testing::AssertionResult tilesEqualRows(const TF_Main& window, bool wholeSheet = true);

    TempDataFolder data_;
    QTemporaryDir host_;
    TdmDB db_;
    BoxRecorder boxes_;
};

// Stands for the edition's window: records what the window shows in the edition's fields and
// gives fixed values to store.
class OmbrelTestWindow : public TF_Main {
public:
    struct Shown {
        QString megjegyzes, hawbBarcode;
        int comboOptInfo;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    void SetOmbrelFields(const QString& Megjegyzes, const QString& HAWBBarcode, int ComboOptInfo) override
    {
        shown.push_back({Megjegyzes, HAWBBarcode, ComboOptInfo});
    }
    void EnableOmbrelFields(bool) override {}
    void StoreOmbrelFields(Query& DataSet) override
    {
        DataSet.setField(QStringLiteral("Megjegyzes"), Value(QStringLiteral("fragile")));
        DataSet.setField(QStringLiteral("ComboOptInfo"), Value(2));
        DataSet.setField(QStringLiteral("HAWBBarcode"), Value(QStringLiteral("12345678901234")));
    }
};

inline void PrintTo(const OmbrelTestWindow::Shown& s, std::ostream* os)
{
    *os << '{' << s.megjegyzes.toStdString() << ", " << s.hawbBarcode.toStdString() << ", " << s.comboOptInfo << '}';
}
