// The gallery: construction, settings, filling and emptying, counting, finding and selection.
// Placing and showing tiles is in uScrollImagesLayout.cpp.
#include "uScrollImages.h"

#include "platform/ListError.h"
#include "platform/db/FieldRead.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

TImgLab::TImgLab(QWidget* parent, const CaptionSettings& caption)
    : Image(new ImageView(parent)),
      Label(new CaptionLabel(parent)),  // made after the image, so it lies above it
      LabelLeft(caption.left),
      LabelTop(caption.top)
{
    Image->setTile(this);
    Label->setAlignment(caption.alignment);
    Label->move(caption.left, caption.top);
    Label->setTransparent(caption.transparent);
    Label->setWordWrap(caption.wordWrap);
    Label->setFont(caption.font);
}

TImgLab::~TImgLab()
{
    delete Label;
    delete Image;
}

namespace {

// The hourglass and held drawing of a long fill, undone on every way out.
class BusyFill {
public:
    explicit BusyFill(TScrollImages& box) : box_(box)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        box_.BeginUpdate();
    }
    ~BusyFill()
    {
        box_.EndUpdate();
        QApplication::restoreOverrideCursor();
    }
    BusyFill(const BusyFill&) = delete;
    BusyFill& operator=(const BusyFill&) = delete;

private:
    TScrollImages& box_;
};

ImageView* imageOfSender(QObject* sender)
{
    if (auto* image = qobject_cast<ImageView*>(sender))
        return image;
    if (auto* label = qobject_cast<CaptionLabel*>(sender))
        return label->image();
    return nullptr;
}

} // namespace

TScrollImages::TScrollImages(QWidget* parent) : QScrollArea(parent), sheet_(new QWidget)
{
    // Like a plain scroll box, the gallery is no stop of the Tab key and a click on a tile does
    // not take the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidget(sheet_);
    sheet_->resize(0, 0);
}

TScrollImages::~TScrollImages()
{
    Clear();
}

void TScrollImages::setImageWidth(int width)
{
    imageWidth_ = qMax(50, width);
}

void TScrollImages::setImageHeight(int height)
{
    imageHeight_ = qMax(50, height);
}

void TScrollImages::setImageInterval(int interval)
{
    imageInterval_ = qMax(1, interval);
}

void TScrollImages::setImagePreView(ImageView* preview)
{
    if (!preview)
        return;
    imagePreView_ = preview;
    preview->setStretch(imageStretch_);
    preview->setAutoSize(imageAutoSize_);
}

int TScrollImages::AddItem(int Id, bool Place)
{
    auto tile = std::make_unique<TImgLab>(
        sheet_, TImgLab::CaptionSettings{labelAligment_, labelTop_, labelLeft_, labelTransparent_, labelWordWrap_,
                                         LabelFont()});
    tile->Id = Id;
    tile->Order = int(items_.size());

    const auto bind = [this](TileControl* control) {
        control->setOnClick([this](QObject* sender) { ImageClick(sender); });
        control->setOnDblClick(onImageDblClick_);
        if (imagePopUpMenu_) {
            control->setPopupMenu(imagePopUpMenu_);
            if (imageSelectWhenPopUp_)
                control->setOnMouseDown([this](QObject* sender, Qt::MouseButton button) {
                    ImageMouseDown(sender, button);
                });
        }
    };
    ImageView* image = tile->Image;
    image->resize(imageWidth_, imageHeight_);
    image->setAutoSize(imageAutoSize_);
    image->setStretch(imageStretch_);
    bind(image);
    SetImageColor(image, imageDefaultColor_);

    CaptionLabel* label = tile->Label;
    label->resize(qMax(0, imageWidth_ - labelLeft_), qMax(0, imageHeight_ - labelTop_));
    label->setImage(image);
    bind(label);
    image->show();
    label->show();

    items_.push_back(std::move(tile));
    const int index = int(items_.size()) - 1;
    if (Place) {
        placeAt(index);
        growSheetFor(*items_[size_t(index)]);
    }
    return index;
}

int TScrollImages::AddItemFromStream(QIODevice* Stream, int Id, bool Place, const QString& Caption)
{
    if (!Stream)
        return -1;
    const int index = AddItem(Id, Place);
    TImgLab& tile = *items_[size_t(index)];
    if (Stream->size() > 0) {
        Stream->seek(0);
        tile.Image->loadJpeg(Stream->readAll());
    } else {
        tile.Image->clearPicture();
    }
    if (!Caption.isEmpty() && imageShowCaption_)
        tile.Label->setText(Caption);
    return index;
}

void TScrollImages::FillFromDataSet(platform::db::Query* DataSet, const QString& IdFieldName,
                                    const QString& CaptionFieldName, const TNotifyEvent& OnItemAdded)
{
    const BusyFill busy(*this);
    QBuffer noPicture;
    noPicture.open(QIODevice::ReadOnly);
    if (!DataSet)
        return;
    if (!DataSet->isOpen())
        DataSet->open();
    if (DataSet->isEmpty())
        return;
    DataSet->first();
    while (!DataSet->eof()) {
        if (!CaptionFieldName.isEmpty()) {
            const QString caption = DataSet->field(CaptionFieldName).toString();
            const int id = platform::db::asInteger(DataSet->field(IdFieldName));
            AddItemFromStream(&noPicture, id, false, caption);
        } else {
            AddItemFromStream(&noPicture, platform::db::asInteger(DataSet->field(IdFieldName)), false, {});
        }
        if (OnItemAdded)
            OnItemAdded(this);
        DataSet->next();
    }
    Rearrange();
}

void TScrollImages::Clear()
{
    if (imagePreView_ && imagePreView_->tile() && ItemByImage(imagePreView_->tile()->Image))
        imagePreView_->setTile(nullptr);
    // Freed from the front, as deleting position 0 until none remain would; the list itself is
    // emptied once.
    for (auto& tile : items_)
        tile.reset();
    items_.clear();
    selectedIndex_ = -1;
    fitSheet();
}

void TScrollImages::DeleteItem(int Index)
{
    if (Index < 0 || Index >= int(items_.size()))
        return;
    TImgLab* tile = items_[size_t(Index)].get();
    // The preview keeps its picture but must not refer to a freed tile.
    if (imagePreView_ && imagePreView_->tile() == tile)
        imagePreView_->setTile(nullptr);
    items_.erase(items_.begin() + Index);
    fitSheet();
}

int TScrollImages::GetItemCount(bool OnlyVisible) const
{
    if (!OnlyVisible)
        return int(items_.size());
    int visible = 0;
    for (const auto& tile : items_)
        visible += !tile->Image->isHidden();
    return visible;
}

int TScrollImages::GetSelectedId() const
{
    return IdAt(selectedIndex_);
}

ImageView* TScrollImages::GetSelectedImage() const
{
    return HasSelection() ? ImageById(GetSelectedId()) : nullptr;
}

int TScrollImages::IdAt(int Index) const
{
    return Index >= 0 && Index < int(items_.size()) ? items_[size_t(Index)]->Id : -1;
}

ImageView* TScrollImages::ImageAt(int Index) const
{
    return Index >= 0 && Index < int(items_.size()) ? items_[size_t(Index)]->Image : nullptr;
}

TImgLab* TScrollImages::ItemAt(int Index) const
{
    if (items_.empty())
        return nullptr;
    if (Index < 0 || Index >= int(items_.size()))
        throw platform::EListError(Index);
    return items_[size_t(Index)].get();
}

int TScrollImages::IndexOfId(int Id) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Id == Id)
            return int(i);
    return -1;
}

ImageView* TScrollImages::ImageById(int Id) const
{
    return ImageAt(IndexOfId(Id));
}

int TScrollImages::IndexOfImage(const ImageView* Image) const
{
    if (!Image || !Image->tile())
        return -1;
    return IndexOfId(Image->tile()->Id);
}

TImgLab* TScrollImages::ItemByImage(const ImageView* Image) const
{
    if (!Image)
        return nullptr;
    for (const auto& tile : items_)
        if (tile->Image == Image)
            return tile.get();
    return nullptr;
}

void TScrollImages::SelectIndex(int Index)
{
    if (ImageView* image = ImageAt(Index))
        SelectImage(image);
}

void TScrollImages::SelectImage(ImageView* Image)
{
    if (Image)
        ImageClick(Image);
}

void TScrollImages::Deselect()
{
    if (!HasSelection())
        return;
    SetImageColor(ImageAt(selectedIndex_), imageDefaultColor_);
    selectedIndex_ = -1;
    if (imagePreView_) {
        imagePreView_->clearPicture();
        imagePreView_->setTile(nullptr);
    }
}

void TScrollImages::SetSelectedIndexQuietly(int Index)
{
    selectedIndex_ = Index >= 0 && Index < int(items_.size()) ? Index : -1;
}

void TScrollImages::ImageClick(QObject* Sender)
{
    const QPointer<ImageView> image = imageOfSender(Sender);
    if (!image)
        return;  // neither a tile's image nor a tile's label
    if (HasSelection() && GetSelectedId() == previousId_)
        return;
    previousId_ = GetSelectedId();
    const int index = IndexOfImage(image);
    if (index > -1 && HasSelection())
        Deselect();
    selectedIndex_ = index;
    if (onSelectedChange_)
        onSelectedChange_(this);
    if (!image)
        return;  // the handler freed the tile
    SetImageColor(image, imageSelectedColor_);
    if (GetSelectedId() == previousId_)
        previousId_ = -1;
    if (imagePreView_) {
        imagePreView_->assignPicture(*image);
        imagePreView_->setTile(image->tile());
    }
}

void TScrollImages::ImageMouseDown(QObject* Sender, Qt::MouseButton Button)
{
    if (imageSelectWhenPopUp_ && Button == Qt::RightButton)
        SelectImage(imageOfSender(Sender));
}

void TScrollImages::SetItemCaption(int Index, const QString& Caption)
{
    if (Index >= 0 && Index < int(items_.size()))
        items_[size_t(Index)]->Label->setText(Caption);
}

void TScrollImages::SetImageColor(ImageView* Image, const QColor& Color)
{
    if (Image)
        Image->fillCanvas(Color);
}

void TScrollImages::ColorMatchingItems(const QColor& Color, int Data, const TMatchFunc& Match)
{
    if (!Match)
        return;
    for (size_t i = 0; i < items_.size(); ++i)
        if (Match(items_[i]->Id, Data))
            SetImageColor(items_[i]->Image, Color);
}

void TScrollImages::BeginUpdate()
{
    setUpdatesEnabled(false);
}

void TScrollImages::EndUpdate()
{
    setUpdatesEnabled(true);
    update();
    viewport()->update();
}

void TScrollImages::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        event->ignore();
        return;
    }
    event->accept();
    if (HasSelection())
        SelectImage(ImageAt(selectedIndex_));
}

void TScrollImages::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    verticalScrollBar()->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
    event->accept();
}
