#include "store/uResourceStrings.h"

#include <gtest/gtest.h>

TEST(ResourceStrings, TextsByIdAreExact)
{
    struct Case { int id; const char* text; };
    const Case cases[] = {
        {SPrefixAlreadyExists, "Already exists this prefix!"},
        {SCityCodePrompt, "City code:"},
        {SCityCodeLabel, "City code:"},
        {SEmptySlot, "Empty"},
        {SStartingUp, "Starting up..."},
        {SCannotConnectDatabase, "Cannot connect to database. %s file is missing."},
        {SNotAPicture, "%s is not a bitmap or JPEG picture."},
        {SPiecesAbbreviation, "pcs."},
        // no blank after "page."
        {SLabelsPerPageChanged, "You have changed the number of labels per page.All label data will be lost. Do you want to continue?"},
        {SLabelDatabaseMissing, "The database containing the labels is missing or damaged. The application can not start. To get help please contact to Orvane."},
        {SEnterFirstTransferCode, "Enter IATA city code of First Tr. Point."},
        {SSingleInstanceOnly, "Orvane Parvex application can only be run only in one instance."},
        {SNothingToPrint, "There is no label to print."},
        {SNoLabelInSlotToCopy, "There is no label in slot %1 to copy."},
        {64841, "Cannot connect to database. %s file is missing."},
        {64849, "You have changed the number of labels per page.All label data will be lost. Do you want to continue?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResStr(c.id), QString::fromUtf8(c.text)) << "id " << c.id;
}

TEST(ResourceStrings, IdsWithoutATextGiveTheEmptyText)
{
    for (int id : {0, -1, 64815, 64830, 64837, 64852, 64864, 64999, 65535}) {
        EXPECT_TRUE(ResStr(id).isEmpty()) << "id " << id;
        EXPECT_TRUE(ResStr(id).isNull()) << "id " << id;
    }
}

TEST(ResourceStrings, EveryIdHasANonEmptyText)
{
    const QList<int> ids = ResStringIds();
    ASSERT_EQ(ids.size(), 55);
    EXPECT_EQ(ids.first(), 64816);
    EXPECT_EQ(ids.last(), 64895);
    for (int id : ids)
        EXPECT_FALSE(ResStr(id).isEmpty()) << "id " << id;
}
