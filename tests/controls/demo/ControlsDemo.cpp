// A small form with one edit of each kind, as the operator window lays them out. Run it to try
// the fields by hand; with --screenshot FILE it types an entry through the window system's key
// path (AWB, Tab, destination, Tab, pieces, Shift+Tab back to the destination), waits for the
// window to be painted, saves what the display shows and quits.
#include "controls/AAWBEdit.h"
#include "controls/AEdit.h"
#include "controls/ANumEdit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>

namespace {

void typeInto(QWindow* window, const QString& keys)
{
    for (QChar ch : keys) {
        if (ch == u'\t')
            QTest::keyClick(window, Qt::Key_Tab);
        else if (ch == u'\b')
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(window, char(ch.toLatin1()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Type an entry, save the window to <file> and quit."),
                                        QStringLiteral("file"));
    options.addOption(screenshot);
    options.process(app);

    QWidget form;
    form.setWindowTitle(QStringLiteral("Input controls"));
    auto* layout = new QFormLayout(&form);

    auto* awb = new TAAWBEdit(&form);
    awb->setCheckCheckDigit(false);
    layout->addRow(QStringLiteral("Air-waybill Number:"), awb);

    auto* destination = new TAEdit(&form);
    destination->setCharType(ctOnlyAlpha);
    destination->setCharCase(ecUpperCase);
    destination->setMaxLength(3);
    destination->setMinLength(3);
    layout->addRow(QStringLiteral("Destination:"), destination);

    auto* pieces = new TANumEdit(&form);
    pieces->setMaxLength(4);
    pieces->setMaxValue(9999);
    pieces->setAlignment(Qt::AlignRight);
    layout->addRow(QStringLiteral("Total MAWB Pieces:"), pieces);

    auto* status = new QLabel(&form);
    layout->addRow(status);
    QObject::connect(awb, &TCustomAEdit::OnExit, status, [status, awb](QObject*, TGotoDirection) {
        status->setText(QStringLiteral("Left the AWB field with \"%1\"").arg(awb->Text()));
    });

    form.resize(330, 130);
    form.show();
    if (!options.isSet(screenshot))
        return app.exec();

    // Without a window manager nobody activates the window: ask for it.
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "controls_demo: the window was not shown\n");
        return 1;
    }
    awb->setFocus(Qt::TabFocusReason);
    typeInto(form.windowHandle(), QStringLiteral("02012345675\tfra\t12\b"));
    QTest::qWait(300);  // let the display catch up with the last paint
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    if (shot.isNull() || !shot.save(options.value(screenshot))) {
        std::fprintf(stderr, "controls_demo: cannot save %s\n", qPrintable(options.value(screenshot)));
        return 1;
    }
    return 0;
}
