#include "XmlJobDocument.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

EXMLDocError notWellFormed(const QString& reason, qint64 line, qint64 column)
{
    return EXMLDocError(QStringLiteral("The XML job is not well-formed: %1 (line %2, column %3)")
                            .arg(reason).arg(line).arg(column));
}

bool hasByteOrderMark(const QByteArray& xml)
{
    // UTF-8; UTF-16 and UTF-32 in either order (FF FE also starts UTF-32LE).
    return xml.startsWith("\xEF\xBB\xBF") || xml.startsWith("\xFE\xFF") || xml.startsWith("\xFF\xFE")
        || xml.startsWith(QByteArrayLiteral("\x00\x00\xFE\xFF"));
}

// Whether the XML declaration, which can only stand at the very start, names an encoding.
bool declaresEncoding(const QByteArray& xml)
{
    if (!xml.startsWith("<?xml"))
        return false;
    const qsizetype end = xml.indexOf("?>");
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*="));
    return end > 0 && encoding.match(QString::fromLatin1(xml.left(end))).hasMatch();
}

bool isUtf8(const QByteArray& xml)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder(xml);
    return !decoder.hasError();
}

QString fromLatin2(const QByteArray& xml)
{
    QStringDecoder decoder("ISO-8859-2");
    if (!decoder.isValid())
        throw EXMLDocError(QStringLiteral("The XML job is not UTF-8, and ISO-8859-2 cannot be read on this system."));
    return decoder(xml);
}

// Reads the whole text once before the document is built, so that a job beyond the limits never
// reaches the document (which takes time and stack in proportion to its nesting) and a job that
// declares entities is refused before any of them is expanded.
template <typename Text>
void checkJob(const Text& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    int nodes = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++nodes;
            if (++depth > XmlJobLimits::MaxDepth)
                throw EXMLDocError(QStringLiteral("The XML job nests its elements deeper than %1 levels (line %2).")
                                       .arg(XmlJobLimits::MaxDepth).arg(reader.lineNumber()));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                ++nodes;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            ++nodes;
            break;
        case QXmlStreamReader::DTD:
            // Entities are how a small text grows into a huge one; a job never needs them.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY")))
                throw EXMLDocError(QStringLiteral("The XML job declares entities, which a job must not (line %1).")
                                       .arg(reader.lineNumber()));
            break;
        default:
            break;
        }
        if (nodes > XmlJobLimits::MaxNodes)
            throw EXMLDocError(QStringLiteral("The XML job holds more than %1 elements and texts (line %2).")
                                   .arg(XmlJobLimits::MaxNodes).arg(reader.lineNumber()));
    }
    if (reader.hasError())
        throw notWellFormed(reader.errorString(), reader.lineNumber(), reader.columnNumber());
}

template <typename Text>
QDomDocument parse(const Text& text)
{
    checkJob(text);
    QDomDocument document;
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &reason, &line, &column))
        throw notWellFormed(reason, line, column);
    return document;
}

} // namespace

void CheckJobLength(qint64 bytes)
{
    if (bytes > XmlJobLimits::MaxBytes)
        throw EXMLDocError(QStringLiteral("The XML job is %1 bytes long; a job may have at most %2.")
                               .arg(bytes).arg(XmlJobLimits::MaxBytes));
}

QDomDocument ParseJobDocument(const QByteArray& xml)
{
    CheckJobLength(xml.size());
    if (!hasByteOrderMark(xml) && !declaresEncoding(xml) && !isUtf8(xml))
        return parse(fromLatin2(xml));
    return parse(xml);
}
