#pragma once

#include <QString>
#include <QStringList>

// Runs an independent checking tool and returns its standard output; a tool that cannot be
// started, fails or does not finish within a minute is a test failure (and gives "").
QString runTool(const QString& program, const QStringList& args);

// What zbarimg reads from an image file: one decoded symbol per line, without the final newline;
// extraArgs are zbarimg's decoder settings, such as "-Supca.enable".
QString readBarcodesFromImage(const QString& imagePath, const QStringList& extraArgs = {});

// The symbols zbarimg reads from an image file, sorted.
QStringList sortedBarcodesOn(const QString& imagePath);

// Turns every page of a PDF (or PostScript) file into a PNG at `dpi` in `outFolder` and returns
// the page files in page order.
QStringList renderPages(const QString& documentPath, const QString& outFolder, int dpi = 300);
