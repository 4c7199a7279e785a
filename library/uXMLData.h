#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The library's XML exchange with its hosts: the service-level list and (later) the XML jobs.
class TPvXMLData {
public:
    // The list of option-list type ClType (compared in any letter case) as the service-level XML
    // text, handed out through OutXml and OutLen when there is one; OutLen is 0 otherwise and
    // OutXml keeps its value. The text is also written, byte for byte, to the side file
    // "Last_Service_xml.xml" in the host folder, empty when there is no text. Needs an open dmDB.
    // A failure to write the side file raises after the buffer was handed out: the caller must
    // still free it.
    static void BuildServiceXML(const QString& ClType, char*& OutXml, int32_t& OutLen);
};

// When S is not empty: Len := its length and P := a new buffer of Len + 1 bytes holding S and a
// zero byte, to be given back with FreeStrMem. When S is empty neither changes.
void StrToPCharMem(const QByteArray& S, char*& P, int32_t& Len);

// The side file of the last service-level text, in the host folder.
inline constexpr const char* ServiceXMLSideFile = "Last_Service_xml.xml";
