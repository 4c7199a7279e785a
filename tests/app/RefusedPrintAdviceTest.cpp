// A print run whose stored top margin leaves no room for the labels prints nothing, and its box
// names the top margin to set in the settings, and the length of a label too where no top margin
// makes room for the length that the settings dialog shows. The dialog, reading the same stored
// settings, must take what the box names, and refuse a top margin one millimetre larger.
#include "app/MarginGroups.h"
#include "layouts/LabelSheet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// What the box names.
struct Named {
    int topMargin = 0;
    std::optional<int> labelSize;
};

// The numbers of a refusal for a top margin of 30 mm; none when the text is no such refusal.
std::optional<Named> namedIn(const QString& text, int perPage)
{
    static const QRegularExpression refusal(QStringLiteral(
        "^(\\d) labels a page do not fit on an A4 sheet below a top margin of 30\\.0 mm, even at their shortest\\. "
        "Set the top margin for \\1 labels a page to at most (\\d+) mm(?: and the length of a label to (\\d+) mm)? "
        "in the settings\\.$"));
    const QRegularExpressionMatch match = refusal.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() != perPage)
        return std::nullopt;
    Named named{match.captured(2).toInt(), std::nullopt};
    if (match.hasCaptured(3))
        named.labelSize = match.captured(3).toInt();
    return named;
}

// The box of a print run with the stored settings; empty when the labels were fitted.
QString boxOfPrint(LabelSheet& sheet, int perPage, bool forwarder)
{
    const auto view = sheet.printView(perPage);
    const auto layout = newLayout(perPage, forwarder, view.get());
    layout->ApplyPageMargins();
    try {
        layout->FitLabelsOnSheet();
    } catch (const ELabelsDoNotFit& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(RefusedPrintAdvice, TheDialogTakesTheTopMarginAndTheLengthThatTheBoxNamesAndNoLargerTopMargin)
{
    // Stored top margins that the print reads as 30 mm, and label lengths: none stored, as
    // designed, the dialog's defaults and design lengths, its shortest and longest.
    const char* const topMargins[] = {"9999", "30"};
    const char* const labelSizes[] = {nullptr, "0", "98", "146", "149", "120", "180", "92"};
    for (const int perPage : {6, 4}) {
        for (const bool forwarder : {false, true}) {
            for (const char* top : topMargins) {
                for (const char* size : labelSizes) {
                    SCOPED_TRACE(std::to_string(perPage) + (forwarder ? " a page, forwarder" : " a page, standard") +
                                 ", top margin " + top + ", label length " + (size ? size : "not stored"));
                    LabelSheet sheet;
                    sheet.setPageSettings(perPage, {top, size});
                    const QString box = boxOfPrint(sheet, perPage, forwarder);
                    const std::optional<Named> named = namedIn(box, perPage);
                    ASSERT_TRUE(named.has_value()) << "the box: " << box.toStdString();

                    MarginGroup group = ReadMarginGroup(sheet.db, perPage, forwarder);
                    const int shownSize = group.values[MarginGroup::LabelSize];
                    const auto refusal = [&](int topMargin, int labelSize) {
                        group.values[MarginGroup::TopMargin] = topMargin;
                        group.values[MarginGroup::LabelSize] = labelSize;
                        return WhyMarginsDoNotFit(group, perPage, forwarder);
                    };
                    // A length is named only where the shown one fits below no top margin.
                    if (named->labelSize) {
                        for (int topMargin = MarginMinimum; topMargin <= MarginMaximum; ++topMargin)
                            EXPECT_FALSE(refusal(topMargin, shownSize).isEmpty()) << "fits below " << topMargin << " mm";
                    }
                    const int labelSize = named->labelSize.value_or(shownSize);
                    EXPECT_GE(labelSize, LabelSizeMinimum);
                    EXPECT_LE(labelSize, LabelSizeMaximum(perPage));
                    EXPECT_GE(named->topMargin, MarginMinimum);
                    ASSERT_LT(named->topMargin, MarginMaximum);
                    EXPECT_EQ(refusal(named->topMargin, labelSize), QString()) << "the box: " << box.toStdString();
                    EXPECT_FALSE(refusal(named->topMargin + 1, labelSize).isEmpty()) << "the box: " << box.toStdString();
                }
            }
        }
    }
}
