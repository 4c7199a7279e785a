#pragma once

#include "controls/CaptionLabel.h"
#include "controls/ImageView.h"
#include "controls/TileControl.h"

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace platform::db {
class Query;
}

// One tile of the gallery: an image with its caption label, both children of the gallery's
// sheet and freed with the tile. The image's tag is the tile, the label's tag the image.
class TImgLab {
public:
    // The caption settings a tile takes from its gallery when it is made.
    struct CaptionSettings {
        TAlignment alignment = taLeftJustify;
        int top = 0;
        int left = 0;
        bool transparent = false;
        bool wordWrap = false;
        QFont font;
    };

    TImgLab(QWidget* parent, const CaptionSettings& caption);
    ~TImgLab();
    TImgLab(const TImgLab&) = delete;
    TImgLab& operator=(const TImgLab&) = delete;

    ImageView* const Image;
    CaptionLabel* const Label;
    int Id = -1;
    int Order = 0;  // how many tiles the gallery held when this one was added
    const int LabelLeft;
    const int LabelTop;
};

// A scrolling box of tiles, each known by an integer Id: images with a caption over or under
// them, flowing left to right and wrapping to a new row when the next one does not fit. One
// tile at a time is selected and shown in the selection colour; callers colour other tiles,
// show a range of tiles and hide the rest, and fill the box from a dataset. A tile can carry a
// JPEG picture, and an image control of the caller can preview the selected tile.
//
// Tiles are addressed by their position in the box's list (from 0). Sorting (ShowItemRange,
// Rearrange) reorders the list; the selected index is a position and stays where it is.
// The gallery settings reach tiles only when tiles are made.
class TScrollImages : public QScrollArea {
    Q_OBJECT
public:
    using TMatchFunc = std::function<bool(int Id, int Data)>;

    explicit TScrollImages(QWidget* parent = nullptr);
    ~TScrollImages() override;

    // Settings given to new tiles (and, for the image ones, to the preview).
    int ImageWidth() const { return imageWidth_; }
    void setImageWidth(int width);  // at least 50
    int ImageHeight() const { return imageHeight_; }
    void setImageHeight(int height);  // at least 50
    bool ImageAutoSize() const { return imageAutoSize_; }
    void setImageAutoSize(bool on) { imageAutoSize_ = on; }
    bool ImageStretch() const { return imageStretch_; }
    void setImageStretch(bool on) { imageStretch_ = on; }
    int ImageInterval() const { return imageInterval_; }
    void setImageInterval(int interval);  // at least 1
    // Not owned. Writing null is ignored.
    ImageView* ImagePreView() const { return imagePreView_; }
    void setImagePreView(ImageView* preview);
    bool ImageShowCaption() const { return imageShowCaption_; }
    void setImageShowCaption(bool on) { imageShowCaption_ = on; }
    // Not owned.
    QMenu* ImagePopUpMenu() const { return imagePopUpMenu_; }
    void setImagePopUpMenu(QMenu* menu) { imagePopUpMenu_ = menu; }
    bool ImageSelectWhenPopUp() const { return imageSelectWhenPopUp_; }
    void setImageSelectWhenPopUp(bool on) { imageSelectWhenPopUp_ = on; }
    QColor ImageDefaultColor() const { return imageDefaultColor_; }
    void setImageDefaultColor(const QColor& color) { imageDefaultColor_ = color; }
    QColor ImageSelectedColor() const { return imageSelectedColor_; }
    void setImageSelectedColor(const QColor& color) { imageSelectedColor_ = color; }
    TAlignment LabelAligment() const { return labelAligment_; }
    void setLabelAligment(TAlignment alignment) { labelAligment_ = alignment; }
    int LabelTop() const { return labelTop_; }
    void setLabelTop(int top) { labelTop_ = top; }
    int LabelLeft() const { return labelLeft_; }
    void setLabelLeft(int left) { labelLeft_ = left; }
    bool LabelTransparent() const { return labelTransparent_; }
    void setLabelTransparent(bool on) { labelTransparent_ = on; }
    bool LabelWordWrap() const { return labelWordWrap_; }
    void setLabelWordWrap(bool on) { labelWordWrap_ = on; }
    // The box's own font until another is given.
    QFont LabelFont() const { return labelFont_ ? *labelFont_ : font(); }
    void setLabelFont(const QFont& font) { labelFont_ = font; }
    // Called with the box after the selection changed.
    const TNotifyEvent& OnSelectedChange() const { return onSelectedChange_; }
    void setOnSelectedChange(TNotifyEvent handler) { onSelectedChange_ = std::move(handler); }
    // Given to new tiles as their double-click event; a tile keeps the one it was made with.
    const TNotifyEvent& OnImageDblClick() const { return onImageDblClick_; }
    void setOnImageDblClick(TNotifyEvent handler) { onImageDblClick_ = std::move(handler); }

    // Filling and emptying.
    // Makes a tile in the default colour and returns its position; Place lays it out after its
    // predecessor.
    int AddItem(int Id, bool Place);
    // Without a stream: nothing, -1. Otherwise AddItem, then the open stream's whole contents
    // as the tile's JPEG picture (an empty stream empties the picture) and the caption when it
    // is not empty and ImageShowCaption is on. Undecodable data fails with EJPEGError after the
    // tile was added.
    int AddItemFromStream(QIODevice* Stream, int Id, bool Place, const QString& Caption);
    // Appends a tile per record of the dataset (opened when closed), with the Id and caption
    // fields, then rearranges once. Shows the busy cursor and holds the drawing meanwhile.
    // A missing field fails with the dataset's error; the tiles added until then stay.
    void FillFromDataSet(platform::db::Query* DataSet, const QString& IdFieldName,
                         const QString& CaptionFieldName, const TNotifyEvent& OnItemAdded = {});
    // Frees every tile; no tile is selected after it. The previous Id and the preview stay.
    void Clear();
    // Frees the tile at the position, when there is one.
    void DeleteItem(int Index);

    // Counting and finding.
    int GetItemCount(bool OnlyVisible) const;
    int GetSelectedIndex() const { return selectedIndex_; }
    int GetSelectedId() const;
    bool HasSelection() const { return selectedIndex_ > -1; }
    ImageView* GetSelectedImage() const;
    int IdAt(int Index) const;             // -1 outside the list
    ImageView* ImageAt(int Index) const;   // null outside the list
    // Null for an empty box; a position outside a filled box fails with EListError.
    TImgLab* ItemAt(int Index) const;
    int IndexOfId(int Id) const;           // the first position whose tile has it, or -1
    ImageView* ImageById(int Id) const;
    int IndexOfImage(const ImageView* Image) const;
    TImgLab* ItemByImage(const ImageView* Image) const;

    // Selection.
    void SelectIndex(int Index);
    void SelectImage(ImageView* Image);  // as a click on the image
    void Deselect();
    // Makes the tile at the position the selected one as it stands: no click, no handler, no
    // colouring, no preview. For an owner whose sort moved the selected tile, to keep the
    // selection on it; a position outside the list leaves no tile selected.
    void SetSelectedIndexQuietly(int Index);

    // Captions, colours, visibility, layout.
    void SetItemCaption(int Index, const QString& Caption);
    void SetImageColor(ImageView* Image, const QColor& Color);
    // Colours every tile for whose Id and Data the predicate holds.
    void ColorMatchingItems(const QColor& Color, int Data, const TMatchFunc& Match);
    void ShowItem(int Id, bool Visible);
    void HideAll();
    // Hides every tile, puts the tiles back in the order they were added and shows those at
    // positions First to Last. Does not lay out: Rearrange follows.
    void ShowItemRange(int First, int Last);
    // Sorts the visible tiles to the front in the order they were added and lays them out;
    // the scroll positions stay.
    void Rearrange();
    // Places one tile after its predecessor and positions its caption.
    void PlaceItem(ImageView* Image);
    // Holds and resumes the drawing of the box; not counted: one EndUpdate ends them all.
    void BeginUpdate();
    void EndUpdate();

    // The handlers bound to every tile's image and label; any other sender does nothing.
    void ImageClick(QObject* Sender);
    void ImageMouseDown(QObject* Sender, Qt::MouseButton Button);

protected:
    // Enter clicks the selected tile again; nothing happens without a selection.
    void keyPressEvent(QKeyEvent* event) override;
    // One line down or up per wheel step.
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeAt(int index);
    // Places the image as the tile at the index (found by the caller) and the tile's caption.
    void place(ImageView* image, int index, TImgLab* tile);
    int clientWidth() const;
    // Makes the sheet large enough for one more placed tile.
    void growSheetFor(const TImgLab& tile);
    // Makes the sheet exactly as large as the visible tiles need.
    void fitSheet();

    QWidget* sheet_ = nullptr;  // holds the tiles, scrolled by the box
    std::vector<std::unique_ptr<TImgLab>> items_;
    int selectedIndex_ = -1;
    int previousId_ = -1;

    int imageWidth_ = 150;
    int imageHeight_ = 150;
    bool imageAutoSize_ = false;
    bool imageStretch_ = true;
    int imageInterval_ = 30;
    QPointer<ImageView> imagePreView_;
    bool imageShowCaption_ = true;
    QPointer<QMenu> imagePopUpMenu_;
    TNotifyEvent onSelectedChange_;
    TNotifyEvent onImageDblClick_;
    QColor imageDefaultColor_{Qt::white};
    QColor imageSelectedColor_{Qt::yellow};
    int labelTop_ = 0;
    int labelLeft_ = 0;
    bool labelTransparent_ = false;
    std::optional<QFont> labelFont_;
    TAlignment labelAligment_ = taLeftJustify;
    bool labelWordWrap_ = false;
    bool imageSelectWhenPopUp_ = false;
};
