// The gallery's layout: showing and hiding tiles, sorting them and placing them in rows.
#include "uScrollImages.h"

#include <QScrollBar>
#include <algorithm>

namespace {

void setTileVisible(TImgLab& tile, bool visible)
{
    tile.Image->setVisible(visible);
    tile.Label->setVisible(visible);
}

// A scroll bar's position, 0 while it does not show.
int shownPosition(const QScrollBar* bar, Qt::ScrollBarPolicy policy)
{
    return policy != Qt::ScrollBarAlwaysOff && bar->maximum() > 0 ? bar->value() : 0;
}

QRect tileExtent(const TImgLab& tile)
{
    return tile.Image->geometry() | tile.Label->geometry();
}

} // namespace

void TScrollImages::ShowItem(int Id, bool Visible)
{
    const int index = IndexOfId(Id);
    if (index > -1)
        setTileVisible(*items_[size_t(index)], Visible);
}

void TScrollImages::HideAll()
{
    // Every tile, not every Id: a lookup per tile would make a page change cost the square of
    // the tiles.
    for (auto& tile : items_)
        setTileVisible(*tile, false);
}

void TScrollImages::ShowItemRange(int First, int Last)
{
    if (First < 0 || Last > int(items_.size()) - 1)
        return;
    HideAll();
    // Stable: tiles added after a deletion can share an Order.
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (int i = First; i <= Last; ++i)
        setTileVisible(*items_[size_t(i)], true);
}

void TScrollImages::Rearrange()
{
    const int horizontal = shownPosition(horizontalScrollBar(), horizontalScrollBarPolicy());
    const int vertical = shownPosition(verticalScrollBar(), verticalScrollBarPolicy());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);

    // Visible tiles first, in the order they were added; hidden tiles are all alike.
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        const bool aShown = !a->Image->isHidden();
        const bool bShown = !b->Image->isHidden();
        if (aShown != bShown)
            return aShown;
        return aShown && a->Order < b->Order;
    });
    for (size_t i = 0; i < items_.size(); ++i) {
        ImageView* image = items_[i]->Image;
        if (!image->isHidden())
            placeAt(int(i));
        SetImageColor(image, image->canvasBrushColor());
    }
    fitSheet();

    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
}

void TScrollImages::PlaceItem(ImageView* Image)
{
    if (!Image)
        return;
    TImgLab* tile = ItemByImage(Image);
    place(Image, IndexOfImage(Image), tile);
    if (tile)
        growSheetFor(*tile);
}

void TScrollImages::placeAt(int index)
{
    TImgLab* tile = items_[size_t(index)].get();
    place(tile->Image, index, tile);
}

void TScrollImages::place(ImageView* image, int index, TImgLab* tile)
{
    if (!items_.empty()) {
        const int edge = imageInterval_ / 2;
        if (index < 1) {
            image->move(edge, edge);
        } else {
            const ImageView* before = items_[size_t(index) - 1]->Image;
            // After a hidden predecessor the image stays where it is.
            if (!before->isHidden()) {
                const int room = clientWidth() - (before->x() + before->width());
                if (room <= image->width() + imageInterval_)
                    image->move(edge, before->y() + before->height() + imageInterval_);
                else
                    image->move(before->x() + before->width() + imageInterval_, before->y());
            }
        }
    }
    if (!tile)
        return;
    CaptionLabel* label = tile->Label;
    // Without offsets the caption goes under the image.
    const int top = tile->LabelLeft == 0 && tile->LabelTop == 0 ? image->y() + image->height() + 6
                                                                : image->y() + tile->LabelTop;
    // The caption ends with its image: a wider one would run under the next tile.
    label->setGeometry(image->x() + tile->LabelLeft, top, qMax(0, image->width() - tile->LabelLeft), label->height());
}

int TScrollImages::clientWidth() const
{
    // A box that has not been shown yet has not laid out its viewport.
    return isVisible() ? viewport()->width() : maximumViewportSize().width();
}

void TScrollImages::growSheetFor(const TImgLab& tile)
{
    const QRect extent = tileExtent(tile);
    const QSize needed(qMax(sheet_->width(), extent.right() + 1), qMax(sheet_->height(), extent.bottom() + 1));
    if (needed != sheet_->size())
        sheet_->resize(needed);
}

void TScrollImages::fitSheet()
{
    QRect extent(0, 0, 0, 0);
    for (const auto& tile : items_)
        if (!tile->Image->isHidden())
            extent |= tileExtent(*tile);
    const QSize needed(qMax(0, extent.right() + 1), qMax(0, extent.bottom() + 1));
    if (needed != sheet_->size())
        sheet_->resize(needed);
}
