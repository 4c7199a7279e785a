// The service-level list, and what the XML exchange shares: the side files and the host buffers.
#include "uXMLData.h"

#include "StrMem.h"

#include "platform/Exception.h"
#include "platform/ReplaceFile.h"
#include "store/udmDB.h"

#include <QStringEncoder>
#include <cstring>
#include <limits>

namespace {

constexpr char CrLf[] = "\r\n";
// The declaration names ISO-8859-2 whatever the values hold: the hosts read it so.
constexpr char ServiceXMLDeclaration[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>";

// The declaration says ISO-8859-2, so the values are written in it (the database holds UTF-8);
// a character that it lacks becomes "?". No escaping: the hosts expect the list exactly so.
QByteArray latin2(const QString& text)
{
    QStringEncoder encoder("ISO-8859-2");
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    bytes.replace('\x1a', '?');  // the encoder's mark for a character outside the set
    return bytes;
}

QByteArray serviceItem(const Value& first, const Value& second)
{
    return QByteArrayLiteral("<SERVICE>") + latin2(first.toString()) + ' ' + latin2(second.toString())
        + QByteArrayLiteral("</SERVICE>");
}

QByteArray serviceXMLText(const QString& ClType)
{
    const auto query = dmDB->OpenQuery(
        QStringLiteral("select ClMegNev, ClMegNev_SecondPart from ComboLists where upper(ClType)=upper(:Tipus) "
                       "order by ClMegNev, ClMegNev_SecondPart"),
        {Value(ClType)});
    QByteArray items;
    for (query->first(); !query->eof(); query->next()) {
        if (!items.isEmpty())
            items += CrLf;
        items += serviceItem(query->field(0), query->field(1));
    }
    if (items.isEmpty())
        return {};
    return ServiceXMLDeclaration + QByteArray(CrLf) + "<SERVICE_LEVEL>" + CrLf + items + CrLf + "</SERVICE_LEVEL>";
}

} // namespace

void TPvXMLData::BuildServiceXML(const QString& ClType, char*& OutXml, int32_t& OutLen)
{
    OutLen = 0;
    const QByteArray text = serviceXMLText(ClType);
    StrToPCharMem(text, OutXml, OutLen);
    WriteSideFile(QLatin1String(ServiceXMLSideFile), text);
}

void TPvXMLData::WriteSideFile(const QString& name, const QByteArray& text)
{
    platform::replaceFile(dmDB->Folder() + name, text);
}

void StrToPCharMem(const QByteArray& S, char*& P, int32_t& Len)
{
    if (S.isEmpty())
        return;
    // The length travels as a signed 32-bit number, the zero byte needs one more.
    if (S.size() > std::numeric_limits<int32_t>::max() - 1)
        throw platform::Exception(QStringLiteral("Text too long to hand out: %1 bytes").arg(S.size()));
    char* buffer = allocateStrMem(size_t(S.size()) + 1);
    std::memcpy(buffer, S.constData(), size_t(S.size()));
    buffer[S.size()] = '\0';
    P = buffer;
    Len = int32_t(S.size());
}
