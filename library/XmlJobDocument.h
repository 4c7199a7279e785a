#pragma once

#include "platform/Exception.h"

#include <QByteArray>
#include <QDomDocument>

// An XML job that cannot be read: not well-formed, beyond what a job may hold, or a field that
// holds more than text.
class EXMLDocError : public platform::Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EXMLDocError"; }
};

// What a job may hold. A job comes from outside, so it is held to sizes that the largest real
// job stays far below and the parsed document needs little memory and time for: a few hundred
// bytes and some twenty nodes a label group, a handful of levels.
namespace XmlJobLimits {
inline constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
inline constexpr int MaxNodes = 250'000;
inline constexpr int MaxDepth = 64;
} // namespace XmlJobLimits

// Raises EXMLDocError for a job of `bytes` bytes, more than a job may hold. A host's declared
// length is checked with it before its text is copied.
void CheckJobLength(qint64 bytes);

// Parses the text of a job as its host passed it. The encoding is the one the text declares (or
// its byte order mark shows); a text without either is UTF-8, or ISO-8859-2 when it is not valid
// UTF-8, the 8-bit encoding of the service-level XML that the same hosts read. Whitespace-only
// text between elements is dropped. Raises EXMLDocError for text that is not well-formed, that
// declares entities, or that goes beyond XmlJobLimits.
QDomDocument ParseJobDocument(const QByteArray& xml);
