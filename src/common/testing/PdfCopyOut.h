#pragma once
// Reading a written PDF file back as a user's PDF tools read it: whether it
// is a sound file with its fonts in it, and whether what a reader copies out
// of it holds every text the printout printed, as it was typed. The readers
// are qpdf and poppler's tools (scripts/install-deps.sh installs them); the
// programs that include this link the report engine.
#include "common/report/Document.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace tarvelo::fixture {

// What `program` prints (its output, then its errors); `exitCode` is -1 when it did not run.
inline QString runReader(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) {
        *exitCode = -1;
        return program + QStringLiteral(" did not run (scripts/install-deps.sh installs it)");
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// `text` with every run of blanks (line breaks too) made one space.
inline QString oneSpaced(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}\\x{2028}\\x{2029}]+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

// The marks that set the direction of what follows: a reader sets its own
// around each run of the other direction, and a text that holds one (a
// telephone number in a Persian line) shows it as no letter.
inline const QRegularExpression &marks()
{
    static const QRegularExpression m(QStringLiteral("[\\x{202A}-\\x{202E}\\x{200E}\\x{200F}]"));
    return m;
}

// The text pdftotext copies out of `file`, one-spaced, without the direction
// marks it sets around a run of the other direction; `fault` says why there is none.
inline QString copiedOut(const QString &file, QString *fault)
{
    int code = 0;
    QString text = runReader(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")}, &code);
    if (code != 0) {
        *fault = QStringLiteral("pdftotext: ") + text;
        return {};
    }
    return oneSpaced(text.remove(marks()));
}

// The parts of a typed text a reader copies out as typed: a text without
// Persian letters whole; else each run of Persian words between signs (a
// mark over or under a letter with its letter), of Latin words (with the
// figures among them) and each figure of its own. A
// reader puts the runs of a line in order by its own reading of directions,
// and the blanks and signs between two runs (a caption's colon, a comma
// between Persian words, a bracket) where it sees fit.
inline QStringList typedParts(const QString &typed)
{
    // A wide blank in a sentence is left for a value printed there: what is
    // printed in it reads between the sentence's parts.
    static const QRegularExpression wide(QStringLiteral("[ \\x{00A0}]{2,}|[\\r\\n\\t]"));
    const QStringList pieces = QString(typed).remove(marks()).split(wide, Qt::SkipEmptyParts);
    if (pieces.size() > 1) {
        QStringList parts;
        for (const QString &piece : pieces)
            parts << typedParts(piece);
        return parts;
    }
    const QString text = oneSpaced(pieces.value(0));
    enum Kind { Neutral, Persian, Latin, Figure };
    auto kind = [](QChar c) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return Persian;
        if (c.isDigit())
            return Figure;
        return c.isLetter() ? Latin : Neutral;
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return kind(c) == Persian; }))
        return text.isEmpty() ? QStringList{} : QStringList{text};
    QStringList parts;
    QString part, between;
    Kind current = Neutral;
    for (QChar c : text) {
        const Kind k = kind(c);
        // A mark set over or under a letter goes with the letter before it.
        if (k == Neutral && !part.isEmpty() && between.isEmpty()
            && (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)) {
            part += c;
            continue;
        }
        if (k == Neutral) {
            if (!part.isEmpty())
                between += c;
            continue;
        }
        // Persian words go on over blanks and the non-joiner only, Latin
        // words over anything and keep their figures, a figure over its signs.
        const bool onlyBlanks = std::all_of(between.cbegin(), between.cend(), [](QChar b) {
            return b == u' ' || b.category() == QChar::Other_Format;
        });
        const bool joins = !part.isEmpty()
                           && ((current == Persian && k == Persian && onlyBlanks) || (current == Latin && (k == Latin || k == Figure))
                               || (current == Figure && k == Figure && !between.contains(u' ')));
        if (joins) {
            part += between + c;
        } else {
            if (!part.isEmpty())
                parts << part;
            part = c;
            current = k;
        }
        between.clear();
    }
    if (!part.isEmpty())
        parts << part;
    return parts;
}

// What is wrong with `file`, written from `document`, as a user's PDF tools
// find it: qpdf finds a fault, a font is not embedded whole with its map, or
// a printed text does not copy out as it was typed. With `copiedText`, also
// what a reader copies out of it, as copiedOut() gives it (its fault in
// `copyFault`), so a caller reading the text too reads the file once.
inline QStringList pdfFaults(const report::Document &document, const QString &file, QString *copiedText = nullptr,
                             QString *copyFault = nullptr)
{
    QStringList faults;
    int code = 0;
    const QString check = runReader(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    if (code != 0)
        faults << QStringLiteral("qpdf --check: ") + check;
    QString fault;
    const QString fonts = runReader(QStringLiteral("pdffonts"), {file}, &code);
    if (code != 0) {
        if (copiedText)
            *copiedText = copiedOut(file, copyFault ? copyFault : &fault);
        return faults << QStringLiteral("pdffonts: ") + fonts;
    }
    // Below the two heading lines: name, type, encoding, embedded, subset, map, object.
    for (const QString &row : fonts.split(u'\n', Qt::SkipEmptyParts).mid(2))
        if (!row.contains(QStringLiteral(" yes yes yes ")))
            faults << QStringLiteral("a font not embedded with its map: ") + row;
    const QString copied = copiedOut(file, &fault);
    if (copiedText)
        *copiedText = copied;
    if (copyFault)
        *copyFault = fault;
    if (!fault.isEmpty())
        return faults << fault;
    QStringList missing;
    for (const report::Page &page : document.pages)
        for (const report::Item &item : page.items) {
            if (item.kind != report::Item::Kind::Text)
                continue;
            // Line by line as the text was set: a reader reads a row across
            // its cells, so a name set on two lines reads with the figures
            // beside its first line between them.
            QTextLayout layout;
            report::layOutText(layout, item);
            const QString set = layout.text();
            for (int l = 0; l < layout.lineCount(); ++l) {
                const QTextLine line = layout.lineAt(l);
                QString typed = set.mid(line.textStart(), line.textLength()).remove(marks());
                // A line of a right-to-left text holding no Persian word (a
                // Latin name wrapped off its Persian words): a reader puts
                // the signs at its ends where it sees fit.
                if (item.rightToLeft && !report::holdsRightToLeftLetter(typed)) {
                    const auto sign = [](QChar c) { return !c.isLetterOrNumber(); };
                    while (!typed.isEmpty() && sign(typed.front()))
                        typed.remove(0, 1);
                    while (!typed.isEmpty() && sign(typed.back()))
                        typed.chop(1);
                }
                for (const QString &part : typedParts(typed))
                    if (!copied.contains(part))
                        missing << QStringLiteral("%1/%2 \"%3\"").arg(item.section, item.control, part);
            }
        }
    missing.removeDuplicates();
    for (const QString &m : missing)
        faults << QStringLiteral("not copied out as typed: ") + m;
    if (!missing.isEmpty())
        faults << QStringLiteral("copied out: ") + copied;
    return faults;
}

} // namespace tarvelo::fixture
