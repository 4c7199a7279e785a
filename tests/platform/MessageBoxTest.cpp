#include "platform/MessageBox.h"

#include "support/Recorders.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageBox, DefaultButtonIsTheNamedOneOrElseTheFirstOfTheSet)
{
    struct Case { MsgButtons buttons; MsgButton def; int expected; };
    const Case cases[] = {
        {Yes | No, No, mrNo},
        {Yes | No, NoButton, mrYes},
        {Ok, Ok, mrOk},
        {Ok | Cancel, Yes, mrOk},           // a default outside the set is ignored
        {Abort | Retry | Ignore, Retry, mrRetry},
    };
    for (const auto& c : cases) {
        MessageBoxRequest request;
        request.buttons = c.buttons;
        request.defaultButton = c.def;
        EXPECT_EQ(modalResultOf(effectiveDefaultButton(request)), c.expected);
    }
}

TEST(MessageBox, WithoutADisplayTheBoxAnswersWithItsDefaultAndWritesToStandardError)
{
    // The tests run on the offscreen platform: nothing may wait for a person.
    ASSERT_FALSE(hasDisplay());
    MessageBoxRequest request{MsgKind::Warning, {}, QStringLiteral("Paper is out"), Yes | No, No};
    testing::internal::CaptureStderr();
    const int result = showMessageBox(request);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(err, "Warning: Paper is out\n");
}

TEST(MessageBox, RecorderSeesEveryBoxAndAnswersIt)
{
    BoxRecorder boxes(mrYes);
    MessageBoxRequest request{MsgKind::Confirmation, QStringLiteral("Parvex"), QStringLiteral("Go on?"), Yes | No, No};
    EXPECT_EQ(showMessageBox(request), mrYes);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Go on?"));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Parvex"));
}
