// The modal run on a real display: the operator window opens with its stored settings applied,
// application-modal, and the run returns once the operator closes it, which stores the window's
// position and toolbar style.
#include "LibraryFixture.h"

#include "app/Main.h"
#include "controls/AAWBEdit.h"
#include "controls/uScrollImages.h"
#include "app/Main_Ombrel.h"
#include "library/Parvex.h"
#include "platform/ModalRun.h"
#include "support/Recorders.h"

#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

namespace {

class ModalWindowTest : public LibraryFixture {
protected:
    QString stored(const char* key) const
    {
        QString value;
        withDatabase([&](TdmDB& db) { value = db.ReadConfig(QLatin1String(key), Value(QString())).toString(); });
        return value;
    }
};

TEST_F(ModalWindowTest, TheWindowOpensWithItsSettingsAndClosingEndsTheRun)
{
    withDatabase([](TdmDB& db) {
        db.WriteConfig(QStringLiteral("MenuButtonsStyle"), Value(2));
        db.WriteConfig(QStringLiteral("MainFormLeft"), Value(40));
        db.WriteConfig(QStringLiteral("MainFormTop"), Value(30));
        db.WriteConfig(QStringLiteral("LabelsPerPage"), Value(4));
    });
    BoxRecorder boxes;
    struct Seen {
        bool visible = false;
        bool modal = false;
        Qt::ToolButtonStyle toolbar = Qt::ToolButtonFollowStyle;
        QPoint position;
        int labelsPerPage = 0;
    } seen;
    // The operator: waits for the window, looks at it, moves it and presses Exit.
    QTimer operatorAtWork;
    QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
        if (!F_Main || !F_Main->isVisible())
            return;
        operatorAtWork.stop();
        seen = {true, F_Main->windowModality() == Qt::ApplicationModal, F_Main->tbMain->toolButtonStyle(), F_Main->pos(),
                F_Main->LabelsPerPage};
        F_Main->move(70, 60);
        F_Main->TB_Exit->trigger();
    });
    operatorAtWork.start(50);

    const QByteArray folder = hostFolderBytes();
    RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size()));

    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.toolbar, Qt::ToolButtonIconOnly);
    EXPECT_EQ(seen.position, QPoint(40, 30));
    EXPECT_EQ(seen.labelsPerPage, 4);
    EXPECT_EQ(stored("MainFormLeft"), QStringLiteral("70"));
    EXPECT_EQ(stored("MainFormTop"), QStringLiteral("60"));
    EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("2"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(F_Main, nullptr);
}

TEST_F(ModalWindowTest, ARequestToEndTheRunClosesTheWindowWithoutItsCloseQuestions)
{
    withDatabase([](TdmDB& db) { db.WriteConfig(QStringLiteral("MainFormLeft"), Value(40)); });
    BoxRecorder boxes;
    bool seen = false;
    // Something inside the run (a new interface language) asks for the whole run to end.
    QTimer insideTheRun;
    QObject::connect(&insideTheRun, &QTimer::timeout, [&] {
        if (!F_Main || !F_Main->isVisible())
            return;
        insideTheRun.stop();
        seen = true;
        F_Main->move(70, 60);
        platform::ModalRunEnd::instance().request();
    });
    insideTheRun.start(50);

    const QByteArray folder = hostFolderBytes();
    RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size()));

    EXPECT_TRUE(seen);
    EXPECT_EQ(F_Main, nullptr);
    // The window was not closed by the operator: nothing of its close was stored.
    EXPECT_EQ(stored("MainFormLeft"), QStringLiteral("40"));
    EXPECT_TRUE(boxes.boxes().empty());
    // The request belonged to that run alone.
    EXPECT_FALSE(platform::ModalRunEnd::instance().requested());
}

TEST_F(ModalWindowTest, TheEditionOpensItsOwnWindowWhichSuppliesTheRecentEntriesFieldsWhileItLives)
{
    withDatabase([](TdmDB& db) { db.WriteConfig(QStringLiteral("OmbrelMod"), Value(1)); });
    BoxRecorder boxes;
    bool edition = false;
    bool registered = false;
    QTimer operatorAtWork;
    QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
        if (!F_Main || !F_Main->isVisible())
            return;
        operatorAtWork.stop();
        edition = dynamic_cast<TF_Main_Ombrel*>(F_Main) != nullptr;
        registered = ombrelFieldsWindow() == static_cast<OmbrelFields*>(F_Main);
        F_Main->TB_Exit->trigger();
    });
    operatorAtWork.start(50);

    const QByteArray folder = hostFolderBytes();
    RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size()));

    EXPECT_TRUE(edition);
    EXPECT_TRUE(registered);
    EXPECT_EQ(ombrelFieldsWindow(), nullptr);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A job's sheet shows its labels: the rows were read while the import computed no captions,
// and the window's refresh finds them unchanged. The slot for the next entry is the first after
// the job's labels, on a new page when the job fills its last page: a slot shown with a label in
// it would be replaced by the operator's next entry.
TEST_F(ModalWindowTest, AJobsSheetShowsTheCaptionsOfItsLabelsAndTheSlotAfterThem)
{
    struct Case {
        int labels;
        int slotCount, next;
    };
    for (const Case& c : {Case{2, 6, 3}, Case{6, 12, 7}}) {
        SCOPED_TRACE(c.labels);
        BoxRecorder boxes;
        QStringList captions;
        int selected = 0, page = 0;
        QString awbShown = QStringLiteral("<not seen>");
        QTimer operatorAtWork;
        QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
            if (!F_Main || !F_Main->isVisible())
                return;
            operatorAtWork.stop();
            for (int i = 0; i < F_Main->sciLabels->GetItemCount(false); ++i)
                captions << F_Main->sciLabels->ItemAt(i)->Label->text().section(QChar(13), 0, 0);
            selected = F_Main->sciLabels->GetSelectedId();
            page = F_Main->seLabelsPage->value();
            awbShown = F_Main->E_AWB->Text();
            F_Main->TB_Exit->trigger();
        });
        operatorAtWork.start(50);

        const QByteArray job = QStringLiteral("<JOB><LABEL><AWB>125-12345675</AWB><DEST>BUD</DEST><TOTALPCS>%1</TOTALPCS></LABEL></JOB>")
                                   .arg(c.labels)
                                   .toLatin1();
        const QByteArray folder = hostFolderBytes();
        RunParvexModal(job.constData(), int32_t(job.size()), folder.constData(), int32_t(folder.size()));

        captions.sort();
        QStringList expected(c.labels, QStringLiteral("125-12345675"));
        expected += QStringList(c.slotCount - c.labels, QStringLiteral("Empty"));
        EXPECT_EQ(captions, expected);
        EXPECT_EQ(selected, c.next);
        EXPECT_EQ(page, (c.next - 1) / 6 + 1);
        EXPECT_EQ(awbShown, QString());
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

} // namespace
