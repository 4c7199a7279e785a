#pragma once

#include <QString>

namespace platform::print {

// Hands a finished PDF file to the printer queue `printer` as a job titled `title`, on A4 paper
// whatever the queue's default paper, from the paper tray `trayKeyword` (the printer's InputSlot
// keyword; empty: the printer's default tray). Returns the job id. Throws EPrinter when the
// printer does not exist, does not accept jobs or does not take the job, and EPrintSystemSilent
// when the print system does not answer in time: a job that never reached the queue is never
// reported as printed. A job that fails after the print system created it is cancelled, within a
// short answer time of its own; when the print system does not confirm that, the failure says
// that the job may still print (PrintSystemCall).
int submitPdf(const QString& printer, const QString& pdfPath, const QString& title,
              const QString& trayKeyword);

} // namespace platform::print
