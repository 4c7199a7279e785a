#pragma once

#include "controls/AEdit.h"

// Whole or decimal number.
enum TNumberType : unsigned char { ntInteger, ntFloat };

// A filtered edit for whole or decimal numbers: an optional sign at the front, digits, one
// decimal character (DecimalChar, which may differ from the system's separator), at most
// Decimals digits after it. The value is checked against MinValue..MaxValue on exit; an invalid
// text is replaced by the value the edit had when the focus came in (RestoreValue), and the
// decimals are padded with zeros when it is left.
class TANumEdit : public TCustomAEdit {
    Q_OBJECT
public:
    // The value an unreadable text stands for in the validity test; a text that spells it is
    // invalid as well.
    static constexpr double NotANumber = -2147483647.0;

    explicit TANumEdit(QWidget* parent = nullptr);

    bool IsValid() const override;
    // Appends the decimal character and zeros up to Decimals (at most 20); removes nothing.
    void PadDecimals();

    // The text as a whole number; 0 for anything else (empty, a lone sign, a decimal part).
    qint32 ValueInt() const;
    void setValueInt(qint32 value);
    // The text as a number; 0 when it is not one.
    double ValueFloat() const;
    void setValueFloat(double value);

    TNumberType NumberType() const { return numberType_; }
    void setNumberType(TNumberType type) { numberType_ = type; }
    QChar DecimalChar() const { return decimalChar_; }
    void setDecimalChar(QChar ch) { decimalChar_ = ch; }
    quint16 Decimals() const { return decimals_; }
    void setDecimals(quint16 decimals) { decimals_ = decimals; }
    double MinValue() const { return minValue_; }
    void setMinValue(double value) { minValue_ = value; }
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }
    bool RestoreValue() const { return restoreValue_; }
    void setRestoreValue(bool on) { restoreValue_ = on; }

protected:
    void KeyPress(QChar& Key) override;
    void DoEnter(Qt::FocusReason reason) override;
    void DoExit() override;

private:
    // The number edit filters by its own rules; the character class stays ctAll.
    using TCustomAEdit::setCharType;
    using TCustomAEdit::setCharCase;

    // The text with its first DecimalChar turned into the system separator.
    QString translatedText() const;
    // Decides on one printable character; true when the fraction is full so the edit moves on.
    bool filterFloatCharacter(QChar& Key);

    TNumberType numberType_ = ntInteger;
    QChar decimalChar_;
    quint16 decimals_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool restoreValue_ = true;
    double entryValue_ = 0;
};
