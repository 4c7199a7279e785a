// The thumbnail gallery: its settings, the row layout with the operator window's geometry,
// showing pages of tiles, selection by mouse and keyboard, colours, captions and finding tiles.
#include "GalleryWindow.h"

#include "platform/ListError.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>

namespace {

const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

TEST(ScrollImagesSettings, DefaultsAndLowerLimits)
{
    TScrollImages box;
    EXPECT_EQ(box.ImageWidth(), 150);
    EXPECT_EQ(box.ImageHeight(), 150);
    EXPECT_FALSE(box.ImageAutoSize());
    EXPECT_TRUE(box.ImageStretch());
    EXPECT_EQ(box.ImageInterval(), 30);
    EXPECT_EQ(box.ImagePreView(), nullptr);
    EXPECT_TRUE(box.ImageShowCaption());
    EXPECT_EQ(box.ImagePopUpMenu(), nullptr);
    EXPECT_FALSE(box.ImageSelectWhenPopUp());
    EXPECT_EQ(box.ImageDefaultColor(), White);
    EXPECT_EQ(box.ImageSelectedColor(), Yellow);
    EXPECT_EQ(box.LabelAligment(), taLeftJustify);
    EXPECT_EQ(box.LabelTop(), 0);
    EXPECT_EQ(box.LabelLeft(), 0);
    EXPECT_FALSE(box.LabelTransparent());
    EXPECT_FALSE(box.LabelWordWrap());
    EXPECT_EQ(box.GetSelectedIndex(), -1);
    EXPECT_EQ(box.GetSelectedId(), -1);
    EXPECT_FALSE(box.HasSelection());
    EXPECT_EQ(box.GetSelectedImage(), nullptr);

    QFont big = box.font();
    big.setPointSize(big.pointSize() + 7);
    box.setFont(big);
    EXPECT_EQ(box.LabelFont(), big) << "the caption font is the box's own font";

    struct Row {
        int written, width, height, interval;
    };
    const Row rows[] = {{20, 50, 50, 20}, {0, 50, 50, 1}, {-5, 50, 50, 1}, {49, 50, 50, 49}, {50, 50, 50, 50}, {71, 71, 71, 71}};
    for (const Row& row : rows) {
        box.setImageWidth(row.written);
        box.setImageHeight(row.written);
        box.setImageInterval(row.written);
        EXPECT_EQ(box.ImageWidth(), row.width) << row.written;
        EXPECT_EQ(box.ImageHeight(), row.height) << row.written;
        EXPECT_EQ(box.ImageInterval(), row.interval) << row.written;
    }

    box.setImagePreView(nullptr);
    EXPECT_EQ(box.ImagePreView(), nullptr) << "writing none is ignored";
    ImageView preview;
    box.setImagePreView(&preview);
    EXPECT_TRUE(preview.stretch()) << "the preview takes ImageStretch";
    EXPECT_FALSE(preview.autoSize());
    box.setImagePreView(nullptr);
    EXPECT_EQ(box.ImagePreView(), &preview);
}

class Gallery : public ::testing::Test, public GalleryWindow {};

TEST_F(Gallery, TilesFlowTwoARowWithTheOperatorWindowsGeometry)
{
    ASSERT_EQ(box->viewport()->width(), 145);
    addTiles(7);
    const QPoint expected[] = {{0, 0}, {72, 0}, {0, 64}, {72, 64}, {0, 128}, {72, 128}, {0, 192}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tilePos(i), expected[i]) << "tile " << i;
        EXPECT_EQ(box->ImageAt(i)->size(), QSize(71, 63));
        const CaptionLabel* label = box->ItemAt(i)->Label;
        EXPECT_EQ(label->geometry(), QRect(expected[i] + QPoint(4, 4), QSize(67, 59))) << "caption of tile " << i << " ends with it";
    }

    // The same positions when the tiles are added without placing and laid out at once.
    box->Clear();
    addTiles(7, false);
    EXPECT_EQ(tilePos(1), QPoint(0, 0)) << "an unplaced tile stays at the origin";
    box->Rearrange();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tilePos(i), expected[i]) << "tile " << i;
}

TEST_F(Gallery, RowWrapRuleAndCaptionPlacement)
{
    struct Row {
        const char* name;
        int clientWidth, interval, labelLeft, labelTop;
        QPoint second;        // where the second tile goes
        QPoint secondCaption;  // where its caption goes
    };
    const Row rows[] = {
        {"room for one more: same row", 144, 1, 4, 4, {72, 0}, {76, 4}},
        {"room left equals width + interval: new row", 143, 1, 4, 4, {0, 64}, {4, 68}},
        {"a wide interval starts at half of it", 400, 30, 4, 4, {116, 15}, {120, 19}},
        {"no offsets: the caption 6 pixels under the tile", 144, 1, 0, 0, {72, 0}, {72, 69}},
        {"offsets 10 across and 4 down", 144, 1, 10, 4, {72, 0}, {82, 4}},
    };
    for (const Row& row : rows) {
        box->Clear();
        box->setFixedWidth(row.clientWidth);
        box->setImageInterval(row.interval);
        box->setLabelLeft(row.labelLeft);
        box->setLabelTop(row.labelTop);
        addTiles(2);
        EXPECT_EQ(tilePos(0), QPoint(row.interval / 2, row.interval / 2)) << row.name;
        EXPECT_EQ(tilePos(1), row.second) << row.name;
        EXPECT_EQ(box->ItemAt(1)->Label->pos(), row.secondCaption) << row.name;
        EXPECT_EQ(box->ItemAt(1)->Label->width(), 71 - row.labelLeft) << row.name << ": the caption ends with its tile";
    }
}

TEST_F(Gallery, SettingsReachOnlyTilesMadeAfterThem)
{
    addTiles(1);
    QFont font = box->font();
    font.setBold(true);
    box->setImageWidth(90);
    box->setLabelTransparent(false);
    box->setLabelAligment(taCenter);
    box->setLabelWordWrap(true);
    box->setLabelFont(font);
    addTiles(1, false);
    const CaptionLabel* before = box->ItemAt(0)->Label;
    const CaptionLabel* after = box->ItemAt(1)->Label;
    EXPECT_EQ(box->ImageAt(0)->width(), 71);
    EXPECT_TRUE(before->transparent());
    EXPECT_EQ(before->alignment(), taLeftJustify);
    EXPECT_FALSE(before->wordWrap());
    EXPECT_FALSE(before->font().bold());
    EXPECT_EQ(box->ImageAt(1)->width(), 90);
    EXPECT_FALSE(after->transparent());
    EXPECT_EQ(after->alignment(), taCenter);
    EXPECT_TRUE(after->wordWrap());
    EXPECT_TRUE(after->font().bold());
}

TEST_F(Gallery, APageOfTilesShowsInTheOrderTheyWereAdded)
{
    addTiles(12);
    box->ShowItemRange(6, 11);
    box->Rearrange();
    EXPECT_EQ(box->GetItemCount(true), 6);
    EXPECT_EQ(box->GetItemCount(false), 12);
    const QPoint places[] = {{0, 0}, {72, 0}, {0, 64}, {72, 64}, {0, 128}, {72, 128}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(box->IdAt(i), 7 + i) << "the page's tiles come first, in the order added";
        EXPECT_EQ(tilePos(i), places[i]);
        EXPECT_FALSE(box->ImageAt(i)->isHidden());
    }
    for (int i = 6; i < 12; ++i)
        EXPECT_TRUE(box->ImageAt(i)->isHidden() && box->ItemAt(i)->Label->isHidden());

    // Back to the first page: the sort by order undoes the previous arrangement.
    box->ShowItemRange(0, 5);
    box->Rearrange();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(box->IdAt(i), 1 + i);
        EXPECT_EQ(tilePos(i), places[i]);
    }

    box->ShowItemRange(0, 12);
    EXPECT_EQ(box->GetItemCount(true), 6) << "Last equal to the count changes nothing";
    box->ShowItemRange(-1, 3);
    EXPECT_EQ(box->GetItemCount(true), 6) << "a negative First changes nothing";
    box->ShowItemRange(4, 3);
    EXPECT_EQ(box->GetItemCount(true), 0) << "First above Last hides every tile";

    box->ShowItem(5, true);
    EXPECT_EQ(box->GetItemCount(true), 1);
    box->HideAll();
    EXPECT_EQ(box->GetItemCount(true), 0);
}

TEST_F(Gallery, RearrangeKeepsTheScrollPositionsOfShownScrollBars)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setFixedHeight(100);
    addTiles(12);
    settle();
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(90);
    box->Rearrange();
    EXPECT_EQ(bar->value(), 90);

    // A scroll bar that does not show counts as position 0.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar->setValue(90);
    box->Rearrange();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Gallery, MouseWheelScrollsOneLinePerStep)
{
    box->setFixedHeight(100);
    addTiles(12);
    settle();
    QScrollBar* bar = box->verticalScrollBar();
    const auto wheel = [&](int delta) {
        QWidget* tile = box->ImageAt(0);
        QWheelEvent event(QPointF(5, 5), tile->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: a wheel event the tile does not take goes on to its parents.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(tile, &event);
        return event.isAccepted();
    };
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(wheel(-120));
    EXPECT_EQ(bar->value(), bar->singleStep()) << "one line down";
    EXPECT_TRUE(wheel(-360));
    EXPECT_EQ(bar->value(), 2 * bar->singleStep()) << "one line per event, however far the wheel turned";
    EXPECT_TRUE(wheel(120));
    EXPECT_EQ(bar->value(), bar->singleStep());
}

TEST_F(Gallery, ClickSelectsAndColoursTheTileAndTellsTheOwner)
{
    addTiles(4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shownColor(i), White);

    click(box->ImageAt(1));
    EXPECT_EQ(box->GetSelectedIndex(), 1);
    EXPECT_EQ(box->GetSelectedId(), 2);
    EXPECT_EQ(box->GetSelectedImage(), box->ImageAt(1));
    EXPECT_EQ(selections_, std::vector<int>{2});
    EXPECT_EQ(shownColor(1), Yellow);

    // A click on a caption selects its tile; the previous tile returns to the default colour.
    click(box->ItemAt(3)->Label);
    EXPECT_EQ(box->GetSelectedId(), 4);
    EXPECT_EQ(shownColor(1), White);
    EXPECT_EQ(shownColor(3), Yellow);

    // Clicking the selected tile again selects it again and tells the owner again.
    click(box->ImageAt(3));
    EXPECT_EQ(selections_, (std::vector<int>{2, 4, 4}));
    EXPECT_EQ(shownColor(3), Yellow);

    click(box->ImageAt(0), Qt::RightButton);
    EXPECT_EQ(box->GetSelectedId(), 4) << "a right click selects only when asked to";

    box->Deselect();
    EXPECT_EQ(box->GetSelectedIndex(), -1);
    EXPECT_EQ(shownColor(3), White);
    EXPECT_EQ(selections_.size(), 3u) << "deselecting is no selection change";
}

TEST_F(Gallery, SelectIndexOutsideTheListDoesNothing)
{
    addTiles(3);
    box->SelectIndex(2);
    ASSERT_EQ(selections_, std::vector<int>{3});
    for (int index : {-1, 3}) {
        box->SelectIndex(index);
        EXPECT_EQ(box->GetSelectedIndex(), 2) << index;
    }
    EXPECT_EQ(selections_.size(), 1u);
    box->SelectImage(nullptr);
    EXPECT_EQ(selections_.size(), 1u);
}

TEST_F(Gallery, ASelectionWhoseTileIsThePreviousOneIgnoresClicks)
{
    // The selected index is a position: a sort can put the previously selected tile under it.
    addTiles(6);
    box->SelectIndex(1);  // Id 2
    box->SelectIndex(0);  // Id 1; the previous Id is 2
    box->ShowItemRange(1, 1);
    box->Rearrange();
    ASSERT_EQ(box->GetSelectedId(), 2);
    const size_t calls = selections_.size();
    box->SelectIndex(3);
    EXPECT_EQ(selections_.size(), calls);
    EXPECT_EQ(box->GetSelectedIndex(), 0);
}

TEST_F(Gallery, AQuietReselectKeepsTheSelectionOnItsTileAcrossASort)
{
    addTiles(6);
    box->SelectIndex(1);  // Id 2
    box->SelectIndex(0);  // Id 1; the previous Id is 2
    const size_t calls = selections_.size();
    box->ShowItemRange(1, 1);
    box->Rearrange();
    box->SetSelectedIndexQuietly(box->IndexOfId(1));
    EXPECT_EQ(box->GetSelectedId(), 1);
    EXPECT_EQ(selections_.size(), calls) << "no handler";
    EXPECT_EQ(box->ImageById(1)->canvasBrushColor(), box->ImageSelectedColor());
    // Clicks work again, and deselect the right tile.
    box->SelectIndex(box->IndexOfId(2));
    EXPECT_EQ(box->GetSelectedId(), 2);
    EXPECT_EQ(box->ImageById(1)->canvasBrushColor(), box->ImageDefaultColor());
    for (int outside : {-1, 6}) {
        box->SetSelectedIndexQuietly(outside);
        EXPECT_FALSE(box->HasSelection()) << outside;
    }
}

TEST_F(Gallery, EnterClicksTheSelectedTileAgain)
{
    addTiles(4);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(selections_.empty()) << "nothing is selected without a selection";
    EXPECT_EQ(box->GetSelectedIndex(), -1);

    box->SelectIndex(2);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(selections_, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(box->GetSelectedIndex(), 2);
    EXPECT_EQ(shownColor(2), Yellow);
}

TEST_F(Gallery, RightPressSelectsTheTileBeforeItsPopupMenuOpens)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Erase"));
    int selectedWhenShown = 0;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] { selectedWhenShown = box->GetSelectedId(); });
    box->setImagePopUpMenu(&menu);
    box->setImageSelectWhenPopUp(true);
    addTiles(3);

    QTest::mousePress(box->ItemAt(2)->Label, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    settle();
    EXPECT_EQ(selectedWhenShown, 3);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
    QTest::mouseRelease(box->ItemAt(2)->Label, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));

    // Tiles made while ImageSelectWhenPopUp is off only open the menu.
    box->setImageSelectWhenPopUp(false);
    addTiles(1);
    QTest::mousePress(box->ImageAt(3), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    settle();
    EXPECT_EQ(box->GetSelectedId(), 3);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}

TEST_F(Gallery, DoubleClickCallsTheHandlerTheTileWasMadeWith)
{
    std::vector<std::pair<char, QObject*>> calls;
    box->setOnImageDblClick([&](QObject* sender) { calls.emplace_back('a', sender); });
    addTiles(1);
    box->setOnImageDblClick([&](QObject* sender) { calls.emplace_back('b', sender); });
    addTiles(1);

    QTest::mouseDClick(box->ImageAt(0), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseDClick(box->ItemAt(1)->Label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const std::vector<std::pair<char, QObject*>> expected{{'a', box->ImageAt(0)}, {'b', box->ItemAt(1)->Label}};
    EXPECT_EQ(calls, expected);
}

TEST_F(Gallery, PreviewShowsTheSelectedTilesPicture)
{
    ImageView preview(form_.get());
    preview.setGeometry(150, 0, 40, 40);
    preview.show();
    box->setImagePreView(&preview);
    box->setImageSelectedColor(QColor(0, 0, 200));
    addTiles(2);

    box->SelectIndex(1);
    EXPECT_EQ(preview.tile(), box->ItemAt(1));
    EXPECT_EQ(preview.canvasBrushColor(), QColor(0, 0, 200)) << "a copy of the tile's picture, in the selection colour";
    box->Deselect();
    EXPECT_EQ(preview.pictureKind(), ImageView::PictureKind::None);
    EXPECT_EQ(preview.tile(), nullptr);

    // A preview never refers to a freed tile.
    box->SelectIndex(0);
    box->DeleteItem(0);
    EXPECT_EQ(preview.tile(), nullptr);
}

TEST_F(Gallery, ColoursByPredicateAndByImage)
{
    addTiles(6);
    const QColor group(0x80, 0xc0, 0xff);
    box->ColorMatchingItems(group, 3, [](int id, int data) { return id % data == 0; });
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shownColor(i), (i + 1) % 3 == 0 ? group : White) << "tile " << i;
    box->SetImageColor(box->ImageAt(0), Qt::red);
    EXPECT_EQ(shownColor(0), QColor(Qt::red));
    box->SetImageColor(nullptr, Qt::red);  // no image: nothing to colour

    // Rearrange paints every tile again in the colour it has.
    box->Rearrange();
    EXPECT_EQ(shownColor(0), QColor(Qt::red));
    EXPECT_EQ(shownColor(2), group);
}

TEST_F(Gallery, CaptionsByPosition)
{
    addTiles(2);
    box->SetItemCaption(0, QStringLiteral("Empty"));
    box->SetItemCaption(2, QStringLiteral("none"));
    box->SetItemCaption(-1, QStringLiteral("none"));
    EXPECT_EQ(box->ItemAt(0)->Label->text(), QStringLiteral("Empty"));
    EXPECT_EQ(box->ItemAt(1)->Label->text(), QString());

    // Lines break at carriage returns, as the slot captions are written.
    CaptionLabel* label = box->ItemAt(1)->Label;
    const auto inkRows = [&] {
        const QImage shot = label->grab().toImage();
        int rows = 0;
        for (int y = 0; y < shot.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < shot.width() && !ink; ++x)
                ink = qGray(shot.pixel(x, y)) < 100;
            rows += ink;
        }
        return rows;
    };
    box->SetItemCaption(1, QStringLiteral("AB"));
    const int oneLine = inkRows();
    box->SetItemCaption(1, QStringLiteral("A\rB"));
    EXPECT_GT(inkRows(), oneLine + oneLine / 2);
}

TEST_F(Gallery, FindingTilesByPositionIdAndImage)
{
    EXPECT_EQ(box->ItemAt(0), nullptr) << "an empty box has no tile anywhere";
    addTiles(3);
    struct Row {
        int index, id;
        bool exists;
    };
    const Row rows[] = {{-1, -1, false}, {0, 1, true}, {2, 3, true}, {3, -1, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(box->IdAt(row.index), row.id) << row.index;
        EXPECT_EQ(box->ImageAt(row.index) != nullptr, row.exists) << row.index;
        if (row.exists)
            EXPECT_EQ(box->ItemAt(row.index)->Image, box->ImageAt(row.index));
        else
            EXPECT_THROW(box->ItemAt(row.index), platform::EListError) << row.index;
    }
    EXPECT_EQ(box->IndexOfId(2), 1);
    EXPECT_EQ(box->IndexOfId(9), -1);
    EXPECT_EQ(box->ImageById(3), box->ImageAt(2));
    EXPECT_EQ(box->ImageById(9), nullptr);
    EXPECT_EQ(box->IndexOfImage(box->ImageAt(2)), 2);
    EXPECT_EQ(box->ItemByImage(box->ImageAt(1)), box->ItemAt(1));
    ImageView stranger;
    EXPECT_EQ(box->ItemByImage(&stranger), nullptr);
    EXPECT_EQ(box->IndexOfImage(&stranger), -1);
    EXPECT_EQ(box->ItemAt(1)->Order, 1);
    EXPECT_EQ(box->ImageAt(1)->tile(), box->ItemAt(1));
    EXPECT_EQ(box->ItemAt(1)->Label->image(), box->ImageAt(1));
}

TEST_F(Gallery, DeleteAndClear)
{
    addTiles(4);
    box->SelectIndex(3);
    box->DeleteItem(4);
    box->DeleteItem(-1);
    EXPECT_EQ(box->GetItemCount(false), 4);
    QPointer<ImageView> freed = box->ImageAt(1);
    box->DeleteItem(1);
    EXPECT_TRUE(freed.isNull()) << "the tile's controls are freed with it";
    EXPECT_EQ(box->GetItemCount(false), 3);
    EXPECT_EQ(box->IdAt(1), 3);

    // The selected index stays a position: it now lies past the end, and deselecting is safe.
    EXPECT_EQ(box->GetSelectedIndex(), 3);
    EXPECT_EQ(box->GetSelectedId(), -1);
    box->Deselect();
    EXPECT_EQ(box->GetSelectedIndex(), -1);

    box->SelectIndex(0);
    box->Clear();
    EXPECT_EQ(box->GetSelectedIndex(), -1);
    EXPECT_EQ(box->GetItemCount(false), 0);
    EXPECT_EQ(box->widget()->size(), QSize(0, 0)) << "nothing left to scroll to";
}

TEST_F(Gallery, UpdatesAreHeldUntilOneEndUpdate)
{
    box->BeginUpdate();
    box->BeginUpdate();
    EXPECT_FALSE(box->updatesEnabled());
    box->EndUpdate();
    EXPECT_TRUE(box->updatesEnabled()) << "not counted";
}

} // namespace
