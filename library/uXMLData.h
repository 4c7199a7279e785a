#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <cstdint>
#include <exception>

class TdmDB;

// One LABEL of an XML job: its ten fields as read, missing ones at their defaults.
struct TXmlLabel {
    int line = 0;  // where the LABEL element starts in the job, for messages
    QString AWB;
    QString HAWB;
    QString DEST;
    QString FIRSTTRP;
    QString STTNUM;  // trimmed and cut to the HAWB barcode's 14 characters
    qint64 TOTALPCS = -1;
    qint64 HAWBPCS = 0;
    qint64 STARTSEQNUM = 1;  // at least 1
    qint64 PRINTHAWB = 0;
    qint64 NOSEQNUM = -1;
};

// The library's XML exchange with its hosts: XML jobs that fill the label sheet, and the
// service-level list.
class TPvXMLData {
public:
    explicit TPvXMLData(QByteArray xml) : FXml(std::move(xml)) {}

    // Loads a job into the label sheet: the sheet and its groups are replaced by the job's valid
    // LABELs (one group each) and padded to whole pages, each group is recorded among the recent
    // entries, and the job is saved byte for byte in the side file "Last_Input_xml.xml" of the
    // host folder. qryLabels computes no captions meanwhile. True when the job was parsed and had
    // a first LABEL. Nothing escapes: a failure is shown in the import's error box, which names
    // the side file when it holds the job, and the rows written before it stay (none do where
    // SQLite undoes the job's one commit: a full disk, an I/O error, no memory, a failed commit).
    // An empty job changes nothing, and nor does one longer than a job may be, which is refused
    // in the box before it is read; one that asks for more than MaxJobLabels labels is saved and
    // refused in the box before the sheet is touched. Needs an open dmDB. PrintJob (with the
    // print command) calls it, as RunModal does.
    static bool ImportXML(const char* Xml, int32_t XmlLen);
    // Imports a job (ImportXML) and, when it had a first LABEL, prints the sheet four or six a page
    // as the setting LabelsPerPage says, on the stored printer and tray or after the printer
    // choice, through a main window that is never shown. A job without any LABEL says that there
    // is no label to print; an empty one does nothing. Nothing escapes: a failure of the print is shown
    // in the import's error box, which names the side file when the import saved the job there.
    static void PrintJob(const char* Xml, int32_t XmlLen);

    // Empties the label list and the groups, runs ParseLabels and pads the list to whole pages of
    // LabelsPerPageSetting; the result of ParseLabels (false leaves the list empty).
    bool ImportLabels();
    // Parses the job and writes each LABEL from the first one while they are valid. False when the
    // document element has no children or no LABEL child. Raises for a job that cannot be read
    // (EXMLDocError) and for a valid LABEL whose numbers no label group can take (ERangeError).
    bool ParseLabels();

    // Takes the document element's first LABEL child out of the document into `label`; false
    // when there is none left.
    static bool ReadNextLabel(QDomDocument& document, TXmlLabel& label);
    // The fields of one LABEL element. Raises EXMLDocError as FindNodeText does.
    static TXmlLabel ReadLabel(const QDomElement& element);
    // The document element's LABEL children, in document order.
    static QList<QDomElement> LabelElements(const QDomDocument& document);
    // The text of the field `name`, looked for among the children of `start` and then down the
    // chain of first children; empty when it is missing. Raises EXMLDocError for a field element
    // that holds anything but text and character data.
    static QString FindNodeText(const QDomNode& start, const QString& name);
    // A LABEL that can be imported: an AWB and a three-character DEST (both trimmed), and at
    // least one piece. HAWB plays no part.
    static bool IsValidLabel(const QString& AWB, const QString& HAWB, const QString& DEST, qint64 TOTALPCS);

    // The list of option-list type ClType (compared in any letter case) as the service-level XML
    // text, handed out through OutXml and OutLen when there is one; OutLen is 0 otherwise and
    // OutXml keeps its value. The text is also written, byte for byte, to the side file
    // "Last_Service_xml.xml" in the host folder, empty when there is no text. Needs an open dmDB.
    // A failure to write the side file raises after the buffer was handed out: the caller must
    // still free it.
    static void BuildServiceXML(const QString& ClType, char*& OutXml, int32_t& OutLen);

    // The most labels that one job may print: 10,000 pages of six.
    static constexpr qint64 MaxJobLabels = 60'000;

private:
    enum class ImportOutcome { Imported, NoText, NoLabel, Failed };
    struct ImportResult {
        ImportOutcome outcome;
        bool jobSaved;  // the side file was written in this call and holds the job
    };
    // ImportXML, telling an empty job and a job without any LABEL from one whose import failed and
    // was shown in the box, and saying whether the side file holds the job.
    static ImportResult ImportJob(const char* Xml, int32_t XmlLen);
    // Raises EXMLDocError, before the sheet is touched, when the LABELs that the import would
    // write ask for more than MaxJobLabels labels in all. The parsed job is kept for ParseLabels;
    // a job that cannot be parsed is left to ParseLabels, whose failure the import reports.
    void RefuseTooManyLabels();
    // Makes the side file `name` in the host folder hold `text`, as a file of its own: nothing
    // is written through a link or a FIFO that stands at the name (platform::replaceFile).
    static void WriteSideFile(const QString& name, const QByteArray& text);
    // The import's error box: the failure's class name and message, and, when `jobSaved`, where
    // the job was saved.
    static void ShowJobFailure(std::exception_ptr failure, bool jobSaved) noexcept;

    QByteArray FXml;
    QDomDocument FDocument;  // the parsed FXml, once RefuseTooManyLabels has read it
};

// While it lives, qryLabels of the data module computes no thumbnail captions: an import (and
// the silent print around it) reads the sheet again and again and shows none of it. The data
// module's caption handler is put back when the outermost of nested guards goes.
class LabelCaptionsDetached {
public:
    explicit LabelCaptionsDetached(TdmDB& db);
    ~LabelCaptionsDetached();
    LabelCaptionsDetached(const LabelCaptionsDetached&) = delete;
    LabelCaptionsDetached& operator=(const LabelCaptionsDetached&) = delete;

private:
    TdmDB& db_;
};

// When S is not empty: Len := its length and P := a new buffer of Len + 1 bytes holding S and a
// zero byte, to be given back with FreeStrMem. When S is empty neither changes.
void StrToPCharMem(const QByteArray& S, char*& P, int32_t& Len);

// The side files in the host folder: the last service-level text and the last XML job.
inline constexpr const char* ServiceXMLSideFile = "Last_Service_xml.xml";
inline constexpr const char* InputXMLSideFile = "Last_Input_xml.xml";
