#include "Barcode.h"

#include "Rotation.h"
#include "Symbologies.h"
#include "bcchksum.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString withClassName(const char* format)
{
    return QString::fromLatin1(format).arg(QLatin1String(BarcodeClassName));
}

// Stores value and tells whether it differed, for the writes that notify only on a change.
template <typename T, typename V>
bool changeTo(T& member, const V& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

TAsBarcode::TAsBarcode() = default;

void TAsBarcode::Assign(const TAsBarcode& source)
{
    if (&source == this)
        return;
    height_ = source.height_;
    text_ = source.text_;
    top_ = source.top_;
    left_ = source.left_;
    modul_ = source.modul_;
    ratio_ = source.ratio_;
    typ_ = source.typ_;
    checksum_ = source.checksum_;
    showText_ = source.showText_;
    showTextPosition_ = source.showTextPosition_;
    angle_ = source.angle_;
    color_ = source.color_;
    colorBar_ = source.colorBar_;
    checkSumMethod_ = source.checkSumMethod_;
    onChange_ = source.onChange_;
}

void TAsBarcode::NotifyChange()
{
    if (onChange_)
        onChange_(this);
}

void TAsBarcode::SetHeight(int value)
{
    if (changeTo(height_, value))
        NotifyChange();
}

void TAsBarcode::SetText(const QByteArray& value)
{
    if (changeTo(text_, value))
        NotifyChange();
}

void TAsBarcode::SetTop(int value)
{
    if (changeTo(top_, value))
        NotifyChange();
}

void TAsBarcode::SetLeft(int value)
{
    if (changeTo(left_, value))
        NotifyChange();
}

void TAsBarcode::SetRatio(double value)
{
    if (changeTo(ratio_, value))
        NotifyChange();
}

void TAsBarcode::SetTyp(TBarcodeType value)
{
    if (changeTo(typ_, value))
        NotifyChange();
}

void TAsBarcode::SetChecksum(bool value)
{
    if (changeTo(checksum_, value))
        NotifyChange();
}

void TAsBarcode::SetAngle(double value)
{
    if (changeTo(angle_, value))
        NotifyChange();
}

void TAsBarcode::SetShowText(TBarcodeOption value)
{
    if (changeTo(showText_, value))
        NotifyChange();
}

void TAsBarcode::SetShowTextPosition(TShowTextPosition value)
{
    if (changeTo(showTextPosition_, value))
        NotifyChange();
}

void TAsBarcode::SetModul(int value)
{
    if (value < 1 || value > 49)
        return;
    modul_ = value;
    NotifyChange();
}

void TAsBarcode::SetShowTextFont(const CanvasFont& value)
{
    showTextFont_ = value;
    NotifyChange();
}

void TAsBarcode::ComputeElementWidths()
{
    if (typ_ < BarcodeTypeCount) {
        const BarcodeTypeInfo& info = barcodeTypeInfo(typ_);
        if (ratio_ < info.ratioMin)
            SetRatio(info.ratioMin);
        else if (ratio_ > info.ratioMax)
            SetRatio(info.ratioMax);
    }
    // An unrestricted type takes any Ratio; RoundHalfEven keeps a nonsensical one from
    // overflowing, and the widths stay small enough that their sums cannot overflow either.
    const int w1 = std::clamp(RoundHalfEven(modul_ * ratio_), -65536, 65536);
    widths_ = {modul_, w1, w1 * 3 / 2, 2 * w1};
}

std::string TAsBarcode::EncodeElements()
{
    ComputeElementWidths();
    if (typ_ >= BarcodeTypeCount)
        throw platform::Exception(withClassName("%1: wrong BarcodeType"));

    if (barcodeTypeInfo(typ_).digitsOnly) {
        qsizetype begin = 0;
        qsizetype end = text_.size();
        while (begin < end && isBlankOrControl(text_.at(begin)))
            ++begin;
        while (end > begin && isBlankOrControl(text_.at(end - 1)))
            --end;
        if (begin > 0 || end < text_.size())
            text_ = text_.mid(begin, end - begin);
        for (char c : std::as_const(text_)) {
            if (c < '0' || c > '9')
                throw platform::Exception(QStringLiteral("Barcode must be numeric"));
        }
    }

    RuleInput in{text_, checksum_, checkSumMethod_};
    return EncodeSymbology(typ_, in);
}

TAsBarcode::Element TAsBarcode::ElementInfo(char element) const
{
    if (element >= '0' && element <= '3')
        return {widths_[element - '0'], ElementKind::Space};
    if (element >= '5' && element <= '8')
        return {widths_[element - '5'], ElementKind::Bar};
    if (element >= 'A' && element <= 'D')
        return {widths_[element - 'A'], ElementKind::ShortBar};
    throw platform::Exception(withClassName("%1: internal Error"));
}

int TAsBarcode::MeasureElements(const std::string& elements) const
{
    qint64 sum = 0;
    for (char c : elements)
        sum += ElementInfo(c).width;
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TAsBarcode::Width()
{
    return MeasureElements(EncodeElements());
}

void TAsBarcode::SetWidth(int value)
{
    const int current = Width();
    if (current > 0)
        SetModul(int(std::clamp<qint64>(qint64(modul_) * value / current, 0, 50)));
}

QString TAsBarcode::TypeName() const
{
    if (typ_ >= BarcodeTypeCount)
        return {};
    return QLatin1String(barcodeTypeInfo(typ_).name);
}

QByteArray TAsBarcode::ApplyCheckSumMethod(const QByteArray& s) const
{
    return ::ApplyCheckSumMethod(checkSumMethod_, s);
}
