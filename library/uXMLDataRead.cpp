// Reading the LABELs of an XML job: the field table with its defaults and trimming.
#include "uXMLData.h"

#include "XmlJobDocument.h"

#include "store/StrUtils.h"

#include <limits>
#include <optional>

namespace {

const QString LabelElement = QStringLiteral("LABEL");

// The HAWB barcode column's width.
constexpr qsizetype STTNUMWidth = 14;

// A decimal whole number, with an optional sign; blanks and control characters around it do not
// count. Nothing for any other text. A number too large for 64 bits reads as the largest one:
// it is far beyond every limit either way.
std::optional<qint64> wholeNumber(const QString& text)
{
    const QString number = Trim(text);
    qsizetype i = 0;
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative || number.startsWith(QLatin1Char('+')))
        i = 1;
    if (i == number.size())
        return std::nullopt;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value > (largest - 9) / 10 ? largest : value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

qint64 numberField(const QDomElement& label, const QString& name, qint64 missing)
{
    return wholeNumber(TPvXMLData::FindNodeText(label, name)).value_or(missing);
}

// The text of a field element: its text and character data. Anything else in it (an element, a
// comment, a processing instruction) means the job is not what it claims to be.
QString fieldText(const QDomElement& field)
{
    QString text;
    for (QDomNode child = field.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isText())  // character data sections are text nodes too
            throw EXMLDocError(QStringLiteral("The element %1 on line %2 holds more than text.")
                                   .arg(field.tagName()).arg(field.lineNumber()));
        text += child.nodeValue();
    }
    return text;
}

} // namespace

bool TPvXMLData::ReadNextLabel(QDomDocument& document, TXmlLabel& label)
{
    QDomElement root = document.documentElement();
    const QDomElement element = root.firstChildElement(LabelElement);
    if (element.isNull())
        return false;
    label = ReadLabel(element);
    // The next search finds the LABEL after this one.
    root.removeChild(element);
    return true;
}

TXmlLabel TPvXMLData::ReadLabel(const QDomElement& element)
{
    TXmlLabel label;
    label.line = element.lineNumber();
    label.AWB = FindNodeText(element, QStringLiteral("AWB"));
    label.HAWB = FindNodeText(element, QStringLiteral("HAWB"));
    label.DEST = FindNodeText(element, QStringLiteral("DEST"));
    label.FIRSTTRP = FindNodeText(element, QStringLiteral("FIRSTTRP"));
    label.STTNUM = Trim(FindNodeText(element, QStringLiteral("STTNUM"))).left(STTNUMWidth);
    label.TOTALPCS = numberField(element, QStringLiteral("TOTALPCS"), -1);
    label.HAWBPCS = numberField(element, QStringLiteral("HAWBPCS"), 0);
    label.STARTSEQNUM = std::max<qint64>(1, numberField(element, QStringLiteral("STARTSEQNUM"), 1));
    label.PRINTHAWB = numberField(element, QStringLiteral("PRINTHAWB"), 0);
    label.NOSEQNUM = numberField(element, QStringLiteral("NOSEQNUM"), -1);
    return label;
}

QList<QDomElement> TPvXMLData::LabelElements(const QDomDocument& document)
{
    QList<QDomElement> elements;
    for (QDomElement element = document.documentElement().firstChildElement(LabelElement); !element.isNull();
         element = element.nextSiblingElement(LabelElement))
        elements.append(element);
    return elements;
}

QString TPvXMLData::FindNodeText(const QDomNode& start, const QString& name)
{
    // Fields may sit in a wrapper, as long as it is the first child (of the first child ...).
    for (QDomNode node = start; node.hasChildNodes(); node = node.firstChild()) {
        const QDomElement field = node.firstChildElement(name);
        if (!field.isNull())
            return fieldText(field);
    }
    return {};
}

bool TPvXMLData::IsValidLabel(const QString& AWB, [[maybe_unused]] const QString& HAWB, const QString& DEST, qint64 TOTALPCS)
{
    return !Trim(AWB).isEmpty() && Trim(DEST).size() == 3 && TOTALPCS >= 1;
}
