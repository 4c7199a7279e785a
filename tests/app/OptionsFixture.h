#pragma once

// The settings dialog under test: the editors' fixture (a data module on fresh copies of the
// supplied database, boxes recorded, dialogs worked by queued steps), the language choice in a
// settings folder of the test's own (the English texts spoken again afterwards), and a main
// window that records what the dialog asks of it.

#include "EditorFixture.h"

#include "app/Options.h"
#include "app/OptionsHost.h"

#include <QMap>
#include <QStringList>
#include <array>

class FakeMainWindow : public OptionsHost {
public:
    QWidget* OptionsOwner() override { return nullptr; }
    int LabelsPerPage() const override { return labelsPerPage; }
    void SetLabelsPerPage(int n) override;
    QString OwnerCaption() const override { return owner; }
    void SetOwnerCaption(const QString& caption) override;
    void FocusAWB() override { calls << QStringLiteral("FocusAWB"); }
    void OptionsChanged() override { calls << QStringLiteral("OptionsChanged"); }

    int labelsPerPage = 6;
    QString owner;
    QStringList calls;
};

// The six spin edits of the Printer page: top, bottom, left, right margin, label length, column space.
using Margins = std::array<int, 6>;
Margins shown(const TF_Options& d);
void show(TF_Options& d, const Margins& m);

class OptionsFixture : public EditorFixture {
protected:
    OptionsFixture();
    ~OptionsFixture() override;

    // Opens the dialog on the fake main window, works it with `step` and returns when it is
    // closed (a dialog the step leaves open counts as cancelled).
    void openOptions(std::function<void(TF_Options&)> step);

    // Every row of the settings table as key and value text.
    QMap<QString, QString> config() const;
    void setConfig(const char* key, const Value& value) const { dmDB->WriteConfig(QLatin1String(key), value); }
    // The texts of the boxes shown, in order.
    QStringList boxTexts() const;
    // The language choice of this program: stores Code (nullptr: removes it), reads it (empty: none).
    static void storeLanguage(const char* code);
    static QString storedLanguage();

    FakeMainWindow main_;

private:
    QTemporaryDir settings_;
};
