#include "app/settings/Phrases.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::settings {

namespace {

int g_lastListCode = 0;

QVector<Phrase> phrases(const db::Database &main, const QString &where, const QString &order, const QVariantList &params)
{
    QVector<Phrase> out;
    const QString sql = QStringLiteral("SELECT IdWord, Word, UserCode FROM tbl_Word%1 ORDER BY %2").arg(where, order);
    for (const QSqlRecord &r : main.rows(sql, params))
        out << Phrase{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toInt()};
    return out;
}

QString byText(const db::Database &main) { return main.persianOrder(QStringLiteral("Word")) + QStringLiteral(", IdWord"); }

// Folds Arabic yeh and kaf to the Persian letters in SQL, as foldPersianLetters does in C++.
QString folded(const QString &expr)
{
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

namespace {
const QString kStampedPhrase = QStringLiteral("SELECT IdWord, Word, UserCode FROM tbl_Word WHERE IdWord = ?");
} // namespace

std::optional<Phrase> Phrases::find(const db::Database &main, qint64 id, std::optional<db::Loaded> &loaded)
{
    const QVector<QSqlRecord> rows = main.rows(kStampedPhrase, {id});
    loaded = db::Loaded(db::rowStamp(rows, -1));
    if (rows.isEmpty())
        return std::nullopt;
    const QSqlRecord &r = rows.first();
    return Phrase{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toInt()};
}

db::Loaded Phrases::stampOf(const db::Database &main, qint64 id) { return db::loadedVersion(main, kStampedPhrase, {id}); }

void Phrases::update(const db::Database &main, qint64 id, const QString &word, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::Phrases);
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("tbl_Word"));
        db::refuseIfChanged(main, loaded, kStampedPhrase, {id});
        // A phrase gone already when the screen read it: nothing to save into.
        if (main.execAffected(QStringLiteral("UPDATE tbl_Word SET Word = ? WHERE IdWord = ?"), {word, id}) == 0)
            throw UserRefusal(db::texts::kChangedElsewhere);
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
    return boxText.isEmpty() ? phrase : boxText + QLatin1Char(' ') + phrase;
}

int Phrases::lastListCode() { return g_lastListCode; }
void Phrases::setLastListCode(int listCode) { g_lastListCode = listCode; }

} // namespace tarvelo::app::settings
