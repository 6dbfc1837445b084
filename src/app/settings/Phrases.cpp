/*
 * Reads and edits the phrases of tbl_Word. The listing functions go through phrases(), which gives
 * each row a version from that same read; the screen hands this version back when it edits or
 * deletes the phrase. The update and the delete then lock the table, compare the version with the
 * stored row and only after that write, all in one transaction. The last list asked for is
 * separate: process-wide state held in memory and not stored.
 */
#include "app/settings/Phrases.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::settings {

namespace {

int g_lastListCode = 0;

// What a phrase's writer checks: every column the screen shows or writes.
const QStringList kPhraseColumns{QStringLiteral("IdWord"), QStringLiteral("Word"), QStringLiteral("UserCode")};
// Built from the same columns as the listing, so that a version from a listing and one from this
// read can be compared. It must stay below kPhraseColumns, because statics of one file are
// initialised in order.
const QString kStampedPhrase = db::stampedRowRead(QStringLiteral("tbl_Word"), kPhraseColumns, QStringLiteral("IdWord"));

// Each phrase with its version from this read.
QVector<Phrase> phrases(const db::Database &main, const QString &where, const QString &order, const QVariantList &params)
{
    QVector<Phrase> out;
    // `where` and `order` enter the SQL as text, so they may hold only fragments built in this
    // code; typed text travels in `params`.
    const QString sql = QStringLiteral("SELECT %1 FROM tbl_Word%2 ORDER BY %3").arg(kPhraseColumns.join(QStringLiteral(", ")), where, order);
    // Positions 0, 1 and 2 follow the order of kPhraseColumns.
    for (const QSqlRecord &r : main.rows(sql, params))
        out << Phrase{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toInt(), db::listedVersion(r, kPhraseColumns)};
    return out;
}

// The identity breaks ties, so phrases with equal text keep a fixed order.
QString byText(const db::Database &main) { return main.persianOrder(QStringLiteral("Word")) + QStringLiteral(", IdWord"); }

// Folds Arabic yeh and kaf to the Persian letters in SQL, as foldPersianLetters does in C++.
QString folded(const QString &expr)
{
    // Each use adds four placeholders after those in `expr`: Arabic yeh, Persian yeh, Arabic kaf,
    // Persian kaf.
    return QStringLiteral("REPLACE(REPLACE(%1, ?, ?), ?, ?)").arg(expr);
}

} // namespace

QVector<Phrase> Phrases::list(const db::Database &main, int listCode)
{
    return phrases(main, QStringLiteral(" WHERE UserCode = ?"), byText(main), {listCode});
}

QVector<Phrase> Phrases::listByCreation(const db::Database &main, int listCode)
{
    return phrases(main, QStringLiteral(" WHERE UserCode = ?"), QStringLiteral("IdWord"), {listCode});
}

QVector<Phrase> Phrases::search(const db::Database &main, const QString &text)
{
    if (text.isEmpty())
        return all(main);
    // LIKE wildcards and the escape sign are escaped so that they match themselves: 5%_a becomes
    // 5\%\_a.
    QString needle;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            needle += QLatin1Char('\\');
        needle += c;
    }
    const QString yehA = QStringLiteral("\u064A"), yehP = QStringLiteral("\u06CC");
    const QString kafA = QStringLiteral("\u0643"), kafP = QStringLiteral("\u06A9");
    const QString where = QStringLiteral(" WHERE %1 LIKE %2 ESCAPE '\\'")
                              .arg(folded(QStringLiteral("Word")), folded(QStringLiteral("?")));
    // Nine values in placeholder order: four letters to fold Word, the needle, then the same four
    // to fold the needle.
    return phrases(main, where, byText(main),
                   {yehA, yehP, kafA, kafP, QStringLiteral("%") + needle + QStringLiteral("%"), yehA, yehP, kafA, kafP});
}

QVector<Phrase> Phrases::all(const db::Database &main) { return phrases(main, QString(), byText(main), {}); }

qint64 Phrases::insert(const db::Database &main, const QString &word, int listCode)
{
    const Grant grant = openWrite(OpenWrite::Phrases);
    return db::inTransaction(main, grant, [&] {
        return main.insert(QStringLiteral("tbl_Word"), {{QStringLiteral("Word"), word}, {QStringLiteral("UserCode"), listCode}},
                           QStringLiteral("IdWord"));
    });
}

db::Loaded Phrases::stampOf(const db::Database &main, qint64 id) { return db::loadedVersion(main, kStampedPhrase, {id}); }

db::Loaded Phrases::update(const db::Database &main, qint64 id, const QString &word, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::Phrases);
    return db::inTransaction(main, grant, [&] {
        // Locked before the comparison, so that the row cannot change between the check and the
        // write.
        db::lockTable(main, QStringLiteral("tbl_Word"));
        db::refuseIfChanged(main, loaded, kStampedPhrase, {id});
        // A phrase gone already when the screen read it: nothing to save into.
        if (main.execAffected(QStringLiteral("UPDATE tbl_Word SET Word = ? WHERE IdWord = ?"), {word, id}) == 0)
            throw UserRefusal(db::texts::kChangedElsewhere);
        // Read inside the transaction, so this is the version of this very write and the screen
        // can edit the phrase again without a new listing.
        return db::loadedVersion(main, kStampedPhrase, {id});
    });
}

void Phrases::remove(const db::Database &main, qint64 id, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::Phrases);
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("tbl_Word"));
        db::refuseIfChanged(main, loaded, kStampedPhrase, {id});
        main.exec(QStringLiteral("DELETE FROM tbl_Word WHERE IdWord = ?"), {id});
    });
}

QString Phrases::appendTo(const QString &boxText, const QString &phrase)
{
    // "no salt" and "hot" give "no salt hot"; a box holding just a blank counts as filled.
    return boxText.isEmpty() ? phrase : boxText + QLatin1Char(' ') + phrase;
}

int Phrases::lastListCode() { return g_lastListCode; }
void Phrases::setLastListCode(int listCode) { g_lastListCode = listCode; }

} // namespace tarvelo::app::settings
