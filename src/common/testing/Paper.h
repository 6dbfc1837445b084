#pragma once
// Every printout a test lays out is also read as paper (common/report/PaperCheck.h):
// a fault names the section, control and text.
#include "common/report/Output.h"
#include "common/report/PaperCheck.h"
#include "common/testing/PdfCopyOut.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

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

// The letters and digits of a word as a reader compares them: its
// letters in order of their code, so that a word read off the page in the
// order its glyphs stand (a Persian word from its left) or with a ligature
// spelt by its letters compares with the word typed; the Arabic and Persian
// forms of kaf and yeh alike.
inline QString lettersOf(const QString &word)
{
    QString out;
    for (QChar c : word) {
        if (c == QChar(0x0643))
            c = QChar(0x06A9);
        else if (c == QChar(0x064A))
            c = QChar(0x06CC);
        if (c.isLetterOrNumber())
            out += c;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The texts a reader does not read back whole from the PDF file written
// from `document`: each printed figure (each group of it a blank parts, as a
// telephone's) must be a word of its own where its box is; a word holding it
// with more (a quantity run into the price beside it: "11,234,567,890") or
// only part of it is a fault. So must each word of a name, an address or a
// caption, and each code: one holding a neighbour's letters or figures
// ("تهرا99,000,000,000") or cut in two is a fault.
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
    // The words of each page by the band of rows they lie in, so a text
    // looks only at the words near its box.
    constexpr double kRow = 400;
    for (int p = 0; p < document.pages.size(); ++p) {
        const QVector<ReadWord> words = pages.value(p);
        QMap<int, QVector<int>> rows;
        QVector<QString> letters(words.size());
        for (int w = 0; w < words.size(); ++w) {
            rows[int(std::floor(words[w].rect.center().y() / kRow))] << w;
            letters[w] = lettersOf(words[w].text);
        }
        for (const report::Item &item : document.pages[p].items) {
            if (item.kind != report::Item::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            const bool figure = report::isFigure(item.text);
            const QRectF box = item.rect.adjusted(-40, -40, 40, 40);
            QVector<int> near;
            for (int row = int(std::floor(box.top() / kRow)) - 1; row <= int(std::floor(box.bottom() / kRow)) + 1; ++row)
                near << rows.value(row);
            for (const QString &part : QString(item.text).remove(marks()).split(blanks, Qt::SkipEmptyParts)) {
                if (lettersOf(part).isEmpty())
                    continue; // a sign alone: a dash, a colon
                // A term number's dash parts it from the term's words: they may read as one word.
                const bool dashed = figure && (part.startsWith(u'-') || part.endsWith(u'-'));
                const auto withWords = [&](const QString &word) {
                    const QString rest = QString(word).remove(part);
                    return dashed && word.contains(part) && std::none_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isDigit(); });
                };
                // A term's first word may read as one word with the term's number and its dash ("12-اينجانب").
                const auto withTerm = [](const QString &word, const QString &own) {
                    if (!word.contains(u'-'))
                        return false;
                    QString rest = word;
                    rest.remove(QRegularExpression(QStringLiteral("^-?\\d+-|-\\d+-?$")));
                    return rest != word && lettersOf(rest) == own;
                };
                QVector<int> there; // the words read there, named only in a fault
                const auto readWhole = [&](const QString &piece) {
                    const QString own = lettersOf(piece);
                    bool whole = false;
                    for (const int w : near) {
                        const ReadWord &read = words[w];
                        // A word read with its neighbour's letters may lie off the box's middle.
                        const auto holds = [&] {
                            return read.text.contains(piece)
                                   || (figure ? false
                                              : letters[w].size() > own.size()
                                                    && std::includes(letters[w].cbegin(), letters[w].cend(), own.cbegin(), own.cend()));
                        };
                        if (!box.contains(read.rect.center()) && !(read.rect.intersects(item.rect) && holds()))
                            continue;
                        whole = whole || (figure ? read.text == piece || withWords(read.text) : letters[w] == own || withTerm(read.text, own));
                        there << w;
                    }
                    return whole;
                };
                // A word joined by the non-joiner may read as one word or as
                // its two halves, and a code of letters and digits ("E42") as
                // its letters and its digits.
                bool whole = readWhole(part);
                if (!whole && !figure) {
                    static const QRegularExpression pieces(QStringLiteral("[^\\x{200C}\\d]+|\\d+"));
                    QStringList halves;
                    for (auto it = pieces.globalMatch(part); it.hasNext();)
                        if (const QString half = it.next().captured(); !lettersOf(half).isEmpty())
                            halves << half;
                    whole = halves.size() > 1
                            && std::all_of(halves.cbegin(), halves.cend(), [&](const QString &half) { return readWhole(half); });
                }
                if (!whole) {
                    QStringList read;
                    for (const int w : there)
                        read << words[w].text;
                    read.removeDuplicates();
                    faults << (figure ? QStringLiteral("a figure not read back whole from the PDF (read \"%1\"): %2/%3 \"%4\"")
                                            .arg(read.join(u' '), item.section, item.control, item.text)
                                      : QStringLiteral("a word not read back whole from the PDF (\"%1\", read \"%2\"): %3/%4 \"%5\"")
                                            .arg(part, read.join(u' '), item.section, item.control, item.text));
                }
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

// `document` as it prints once each printing of `control` (a row number
// the layout counts itself, which a test cannot bring to its longest with
// rows) stands at `text`: set smaller as the engine sets a text its box
// does not hold, never below the smallest size that reads.
inline void numberedAtTheLongest(report::Document &document, const QString &control, const QString &text)
{
    for (report::Page &page : document.pages)
        for (report::Item &item : page.items) {
            if (item.kind != report::Item::Kind::Text || item.control != control)
                continue;
            item.text = text;
            while (!report::textFits(item) && item.font.pointSize > report::kSmallestPointSize)
                item.font.pointSize = std::max(report::kSmallestPointSize, item.font.pointSize - 0.5);
        }
}

// A printout read as paper and as its PDF file is read: every figure, word
// and code whole and apart from its neighbours.
inline void expectFiguresWholeOnPaper(const report::Document &document, const report::PaperRules &rules = {})
{
    expectReadsOnPaper(document, rules);
    for (const QString &fault : figuresNotReadBack(document))
        ADD_FAILURE() << (document.title.isEmpty() ? std::string() : document.title.toStdString() + ": ") << fault.toStdString();
}

} // namespace tarvelo::fixture
