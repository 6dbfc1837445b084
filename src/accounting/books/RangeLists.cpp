#include "accounting/books/RangeLists.h"
#include "accounting/books/BooksTexts.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::books {

namespace {
QStringList column(const QVector<QSqlRecord> &rows)
{
    QStringList out;
    for (const QSqlRecord &r : rows)
        out << r.value(0).toString();
    return out;
}
} // namespace

int codeWidth(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Col: return 3;
    case CodeKind::Moeen: return 4;
    default: return 6;
    }
}

RangeLists::RangeLists(const db::Database &db, int year) : m_db(db), m_year(year) {}

QList<int> RangeLists::voucherNumbers(VoucherKind kind) const
{
    QList<int> out;
    QVector<QSqlRecord> rows;
    if (kind == VoucherKind::Final)
        rows = m_db.rows(lit(u"SELECT NumberSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? ORDER BY NumberSanadGhatee"), {m_year});
    else if (kind == VoucherKind::Temporary)
        rows = m_db.rows(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? ORDER BY NumberSanad"),
                         {m_year, QStringLiteral(u"موقت")});
    for (const QSqlRecord &r : rows)
        out << r.value(0).toInt();
    return out;
}

QStringList RangeLists::generalCodes() const
{
    return column(m_db.rows(lit(u"SELECT Col FROM AccCodeCol WHERE YearWork = ? ORDER BY Col"), {m_year}));
}

QStringList RangeLists::subsidiaryCodes(const QString &col) const
{
    return column(m_db.rows(lit(u"SELECT Moeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? ORDER BY Moeen"), {m_year, col}));
}

QStringList RangeLists::detailCodes(const QString &col, const QString &moeen) const
{
    return column(m_db.rows(lit(u"SELECT Tafsili FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? ORDER BY Tafsili"),
                            {m_year, col, moeen}));
}

QStringList RangeLists::centres() const { return column(m_db.rows(lit(u"SELECT Markaz FROM AccCodeMarkaz ORDER BY Markaz"))); }

QStringList RangeLists::floatingCodes() const { return column(m_db.rows(lit(u"SELECT Joze FROM AccCodeJoze ORDER BY Joze"))); }

CodeLookup RangeLists::lookup(CodeKind kind, const QString &typed, const QString &col, const QString &moeen) const
{
    struct Rule {
        const QString &tooLong, &missing;
        const char *sql;
    };
    const Rule rules[] = {
        {texts::kColTooLong, texts::kColMissing, "SELECT DescriptionCol FROM AccCodeCol WHERE YearWork = ? AND Col = ?"},
        {texts::kMoeenTooLong, texts::kMoeenMissing,
         "SELECT DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? AND Moeen = ?"},
        {texts::kTafsiliTooLong, texts::kTafsiliMissing,
         "SELECT DescriptionTafsili FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? AND Tafsili = ?"},
        {texts::kMarkazTooLong, texts::kMarkazMissing, "SELECT DescriptionMarkaz FROM AccCodeMarkaz WHERE Markaz = ?"},
        {texts::kJozeTooLong, texts::kJozeMissing, "SELECT DescriptionJoze FROM AccCodeJoze WHERE Joze = ?"},
    };
    const Rule &rule = rules[int(kind)];
    CodeLookup out;
    const QString code = typed.trimmed();
    if (code.size() > codeWidth(kind)) {
        out.code = code;
        out.refusal = rule.tooLong;
        return out;
    }
    out.code = zeroFill(code, codeWidth(kind));
    QVariantList params;
    if (kind != CodeKind::Markaz && kind != CodeKind::Joze)
        params << m_year;
    if (kind == CodeKind::Moeen || kind == CodeKind::Tafsili)
        params << col;
    if (kind == CodeKind::Tafsili)
        params << moeen;
    params << out.code;
    const auto row = m_db.row(QString::fromLatin1(rule.sql), params);
    if (!row)
        out.refusal = rule.missing;
    else
        out.name = row->value(0).toString();
    return out;
}

} // namespace tarvelo::accounting::books
