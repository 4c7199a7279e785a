// The print command's preview on a real display: the forwarder layout's handlers (their remark
// look-up in the database included) run on the engine's worker thread while the preview window
// shows the pages; the operator closes it and nothing else happens.
#include "app/PrintCommand.h"

#include "layouts/GPrev.h"
#include "layouts/LabelSheet.h"
#include "layouts/VisiblePreview.h"
#include "platform/report/PageView.h"
#include "platform/report/Preview.h"
#include "support/PrintQueues.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(PreviewedSheet, TheForwarderSheetPreviewsEveryPageAndClosesQuietly)
{
    TGPreviewInterface::Register();
    LabelSheet sheet;
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
    sheet.setting(QStringLiteral("ShowPreview"), Value(true));
    sheet.setting(QStringLiteral("DorvikMod"), Value(1));
    sheet.setting(QStringLiteral("Owner"), Value(QStringLiteral("ACME FORWARDING")));
    sheet.addGroup(1, 1, 2, LabelSheet::label(QStringLiteral("501-12345675")));
    sheet.addGroup(2, 3, 2, LabelSheet::label(QStringLiteral("501-12345675"), QStringLiteral("H-1")), true);
    sheet.setForwarderFields(3, QStringLiteral("H42"), QStringLiteral("Fragile"));
    sheet.setForwarderFields(4, QStringLiteral("H42"), QString(), 2);
    sheet.addGroup(3, 5, 4, LabelSheet::label(QStringLiteral("502-33333333")));
    sheet.padTo(12);
    sheet.setEdition(true);

    int pagesShown = -1;
    bool finished = false;
    QTimer operatorAtWork;
    QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
        TGPreview* window = visiblePreview();
        if (!window)
            return;
        operatorAtWork.stop();
        finished = QTest::qWaitFor([&] { return window->Print->isEnabled(); }, 30000);
        pagesShown = window->QRPreview->printer()->pageCount();
        window->ExitClick();
    });
    operatorAtWork.start(20);
    PrintLabels(6);
    operatorAtWork.stop();

    EXPECT_TRUE(finished);
    EXPECT_EQ(pagesShown, 2);
    EXPECT_TRUE(sheet.boxes.boxes().empty()) << sheet.boxes.boxes().front().text.toStdString();
}
