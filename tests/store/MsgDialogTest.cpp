#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"

#include "support/Recorders.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MsgDialog, ShowsMessageAndDetailWithTheCallersKindButtonsAndDefault)
{
    struct Case {
        const char* name;
        QString msg;
        QString detail;
        MsgKind kind;
        MsgButtons buttons;
        MsgButton def;
        int answer;          // mrNone: the box's default button answers
        QString text;        // as handed to the box
        int result;
    };
    const QString cr2 = QStringLiteral("\r\r");
    const Case cases[] = {
        {"labels per page, default", ResStr(SLabelsPerPageChanged), ResStr(SLabelsPerPageChangeDetail),
         MsgKind::Warning, Yes | No, No, mrNone,
         ResStr(SLabelsPerPageChanged) + cr2 + ResStr(SLabelsPerPageChangeDetail), mrNo},
        {"labels per page, yes", ResStr(SLabelsPerPageChanged), ResStr(SLabelsPerPageChangeDetail),
         MsgKind::Warning, Yes | No, No, mrYes,
         ResStr(SLabelsPerPageChanged) + cr2 + ResStr(SLabelsPerPageChangeDetail), mrYes},
        {"nothing to print", ResStr(SNothingToPrint), ResStr(SNoLabelDataEntered),
         MsgKind::Information, Ok, Ok, mrNone,
         QStringLiteral("There is no label to print.\r\rYou have not entered data to the labels or deleted all the labels."), mrOk},
        {"no detail", ResStr(SCityCodeNotFound), QString(), MsgKind::Information, Ok, Ok, mrNone,
         QStringLiteral("City or airport code does not exists."), mrOk},
        {"empty detail text", QStringLiteral("Go on?"), QLatin1String(""), MsgKind::Confirmation,
         Yes | No | Cancel, Cancel, mrNone, QStringLiteral("Go on?"), mrCancel},
        {"detail without message", QString(), QStringLiteral("Detail"), MsgKind::Error,
         Abort | Retry | Ignore, Retry, mrIgnore, QStringLiteral("\r\rDetail"), mrIgnore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes(c.answer);
        EXPECT_EQ(MsgDialog(c.msg, c.detail, c.kind, c.buttons, 0, c.def), c.result);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const MessageBoxRequest& box = boxes.boxes()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
        EXPECT_EQ(box.kind, c.kind);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, c.def);
        EXPECT_TRUE(box.caption.isEmpty());  // the kind gives the caption
    }
}
