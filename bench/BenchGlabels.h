#pragma once

// The comparison run of glabels-3-batch, through the script of the comparison sheet in
// bench/glabels (PARVEX_GLABELS_RUN, defined by the benchmark's build).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace bench {

// What the script printed, and the figures read from it.
struct GlabelsRun {
    QString said;       // what the script printed: the figures, or why it could not run
    bool read = false;  // the figures were found in what it said
    int pages = 0;
    double wallS = 0;
    double peakMiB = 0;
};

// Prints `labels` labels with glabels-3-batch in `folder` and reads the figures the script prints.
inline GlabelsRun runGlabels(int labels, const QString& folder)
{
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral(PARVEX_GLABELS_RUN), QString::number(labels), folder});
    script.waitForFinished(-1);
    GlabelsRun run;
    run.said = QString::fromUtf8(script.readAllStandardOutput()).trimmed();
    const auto m = QRegularExpression(QStringLiteral("pages=(\\d+) wall_s=([\\d.]+) peak_rss_mib=(\\d+)")).match(run.said);
    run.read = m.hasMatch();
    if (run.said.isEmpty())
        run.said = QStringLiteral("cannot run: %1 said nothing (%2)").arg(QStringLiteral(PARVEX_GLABELS_RUN), script.errorString());
    run.pages = m.captured(1).toInt();
    run.wallS = m.captured(2).toDouble();
    run.peakMiB = m.captured(3).toDouble();
    return run;
}

} // namespace bench
