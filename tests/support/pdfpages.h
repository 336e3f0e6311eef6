// A PDF's pages as pdftotext -bbox reads them: each page's width and its words
// with where they start and end, to check what a printed page shows.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace tallow::test {

struct PdfWord
{
    double xMin, xMax;
    QString text;
};

struct PdfPage
{
    double width = 0;
    QList<PdfWord> words;

    QString text() const
    {
        QString all;
        for (const PdfWord &w : words)
            all += w.text;
        return all;
    }
    // The words that begin or end beyond the page's edges.
    QStringList outside() const
    {
        QStringList out;
        for (const PdfWord &w : words)
            if (w.xMin < 0 || w.xMax > width)
                out << QStringLiteral("%1 at %2").arg(w.text).arg(w.xMin);
        return out;
    }
};

inline QList<PdfPage> pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished(120000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"[-\\d.]+\" xMax=\"([-\\d.]+)\"[^>]*>([^<]*)</word>"));
    static const QRegularExpression pageWidth(QStringLiteral("width=\"([\\d.]+)\""));
    QList<PdfPage> pages;
    for (const QString &chunk : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        PdfPage page;
        page.width = pageWidth.match(chunk).captured(1).toDouble();
        for (auto it = word.globalMatch(chunk); it.hasNext();) {
            const auto m = it.next();
            page.words << PdfWord{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)};
        }
        pages << page;
    }
    return pages;
}

} // namespace tallow::test
