#pragma once
// Every printout a test lays out is also read as paper (common/report/PaperCheck.h):
// a fault names the section, control and text.
#include "common/report/Output.h"
#include "common/report/PaperCheck.h"
#include "common/testing/PdfCopyOut.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace tarvelo::fixture {

inline void expectReadsOnPaper(const report::Document &document, const report::PaperRules &rules = {})
{
    for (const QString &fault : report::readPaper(document, rules))
        ADD_FAILURE() << (document.title.isEmpty() ? std::string() : document.title.toStdString() + ": ") << fault.toStdString();
}

// A word a PDF reader reads off a page, where it lies (twips on the page).
struct ReadWord {
    QString text;
    QRectF rect;
};

// The words `pdftotext -bbox` reads off each page of `file`; `fault` says why there are none.
inline QVector<QVector<ReadWord>> wordsReadBack(const QString &file, QString *fault)
{
    int code = 0;
    const QString out = runReader(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                               QStringLiteral("-")},
                                  &code);
    if (code != 0) {
        *fault = QStringLiteral("pdftotext -bbox: ") + out;
        return {};
    }
    static const QRegularExpression element(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                           "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QVector<QVector<ReadWord>> pages;
    for (auto it = element.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QVector<ReadWord>());
            continue;
        }
        if (pages.isEmpty())
            continue;
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        // A point is twenty twips.
        const QRectF rect(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * 20,
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * 20);
        pages.last().append(ReadWord{text.remove(marks()), rect});
    }
    return pages;
}

// The figures a reader does not read back whole from the PDF file written
// from `document`: each printed figure (each group of it a blank parts, as a
// telephone's) must be a word of its own where its box is; a word holding it
// with more (a quantity run into the price beside it: "11,234,567,890") or
// only part of it is a fault.
inline QStringList figuresNotReadBack(const report::Document &document)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    report::writePdf(document, file);
    QString fault;
    const QVector<QVector<ReadWord>> pages = wordsReadBack(file, &fault);
    if (!fault.isEmpty())
        return {fault};
    QStringList faults;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (int p = 0; p < document.pages.size(); ++p) {
        const QVector<ReadWord> words = pages.value(p);
        for (const report::Item &item : document.pages[p].items) {
            if (item.kind != report::Item::Kind::Text || !report::isFigure(item.text))
                continue;
            const QRectF box = item.rect.adjusted(-40, -40, 40, 40);
            for (const QString &part : QString(item.text).remove(marks()).split(blanks, Qt::SkipEmptyParts)) {
                // A term number's dash parts it from the term's words: they may read as one word.
                const bool dashed = part.startsWith(u'-') || part.endsWith(u'-');
                const auto withWords = [&](const QString &word) {
                    const QString rest = QString(word).remove(part);
                    return dashed && word.contains(part) && std::none_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isDigit(); });
                };
                QStringList there;
                bool whole = false;
                for (const ReadWord &w : words) {
                    if (!box.contains(w.rect.center()) && !(w.rect.intersects(item.rect) && w.text.contains(part)))
                        continue;
                    whole = whole || w.text == part || withWords(w.text);
                    there << w.text;
                }
                if (!whole)
                    faults << QStringLiteral("a figure not read back whole from the PDF (read \"%1\"): %2/%3 \"%4\"")
                                  .arg(there.join(u' '), item.section, item.control, item.text);
            }
        }
    }
    return faults;
}

// Whether `document` prints `figure` as a text of its own: a figure as it is
// stored, not rounded or cut to fewer digits ("999.999", not "1,000").
inline bool printsFigure(const report::Document &document, const QString &figure)
{
    for (const report::Page &page : document.pages)
        for (const report::Item &item : page.items)
            if (item.kind == report::Item::Kind::Text && item.text.trimmed() == figure)
                return true;
    return false;
}

// A printout read as paper and as its PDF file is read: every figure whole.
inline void expectFiguresWholeOnPaper(const report::Document &document, const report::PaperRules &rules = {})
{
    expectReadsOnPaper(document, rules);
    for (const QString &fault : figuresNotReadBack(document))
        ADD_FAILURE() << (document.title.isEmpty() ? std::string() : document.title.toStdString() + ": ") << fault.toStdString();
}

} // namespace tarvelo::fixture
