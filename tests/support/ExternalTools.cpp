#include "ExternalTools.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

QString runTool(const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(program, args);
    if (!tool.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " cannot be started";
        return {};
    }
    if (!tool.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    // zbarimg answers 4 when it found no symbol: that is a result, not a failure of the tool.
    if (tool.exitStatus() != QProcess::NormalExit
        || (tool.exitCode() != 0 && !(program == QLatin1String("zbarimg") && tool.exitCode() == 4))) {
        ADD_FAILURE() << program.toStdString() << " failed: "
                      << tool.readAllStandardError().left(2000).toStdString();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString readBarcodesFromImage(const QString& imagePath, const QStringList& extraArgs)
{
    QString out = runTool(QStringLiteral("zbarimg"),
                          QStringList{QStringLiteral("-q"), QStringLiteral("--raw")} + extraArgs
                              + QStringList{imagePath});
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QStringList renderPages(const QString& documentPath, const QString& outFolder, int dpi)
{
    const QString prefix = QDir(outFolder).filePath(QStringLiteral("page"));
    if (documentPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), documentPath, prefix});
    } else {
        runTool(QStringLiteral("gs"),
                {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                 QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
                 QStringLiteral("-r%1").arg(dpi), QStringLiteral("-sOutputFile=%1-%%03d.png").arg(prefix),
                 documentPath});
    }
    QStringList pages;
    for (const QString& name : QDir(outFolder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << QDir(outFolder).filePath(name);
    return pages;
}

QStringList sortedBarcodesOn(const QString& imagePath)
{
    QStringList codes = readBarcodesFromImage(imagePath).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}
