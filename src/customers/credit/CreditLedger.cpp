/*
 * Reads customers' credit for one fiscal year: who has any, their deposits and withdrawals, and
 * the printed lists; only the card lookup ignores the year. The statement takes two steps that
 * share a scratch database: fillStatement() collects lines from the main database in memory and
 * replaces the content of SodoZiyan with them, then statementRows() reads them back sorted. The
 * second step therefore shows whatever the last fill left there. Typed text and limits reach the
 * SQL as bound values, while column names are put into its text.
 */
#include "customers/credit/CreditLedger.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/core/WriteRight.h"
#include "common/serial/SerialPort.h"
#include "common/text/Literal.h"

namespace tarvelo::customers {

namespace {

// Letters typed either way (ي/ی, ك/ک) match alike.
QString folded(const QString &column)
{
    // COALESCE makes a NULL name an empty string, so LIKE still gives true or false. Only the
    // column is folded here: the bound pattern has to use ی and ک itself and escape its wildcards
    // with a backslash.
    return QStringLiteral("REPLACE(REPLACE(COALESCE(%1, ''), 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'").arg(column);
}

QString joinedName(const QVariant &first, const QVariant &last)
{
    return first.toString() + QLatin1Char(' ') + last.toString();
}

} // namespace

QVector<QSqlRecord> CreditLedger::customers(const QString &name, bool cardHoldersOnly, int year) const
{
    // Active customers are listed whatever their balance, inactive ones only while the year's
    // deposits and withdrawals differ: 500 against 300 is listed, 500 against 500 is not. SUM over
    // no rows is NULL, and a comparison with NULL is never true, so without COALESCE an inactive
    // customer with deposits but no withdrawals would drop out.
    QString sql = QStringLiteral("SELECT NumberEshterak, LastName, FirstName, txtNumberKart FROM Res_tblMoshtari WHERE (Raked = 0 OR "
                                 "(SELECT COALESCE(SUM(CurVariz), 0) FROM Res_tblEtebar WHERE R_CodeMoshtari = NumberEshterak AND SaleMali = ?) <> "
                                 "(SELECT COALESCE(SUM(CurKasr), 0) FROM Res_tblEtebarKasr WHERE R_CodeMoshtari = NumberEshterak AND SaleMali = ?))");
    // Values follow the order of the placeholders: the year for each subquery, then the pattern
    // for each name column. The card holder condition binds nothing.
    QVariantList params{year, year};
    if (cardHoldersOnly)
        sql += QStringLiteral(" AND ChkKart = 1");
    if (!name.isEmpty()) {
        sql += QStringLiteral(" AND (") + folded(lit(u"LastName")) + QStringLiteral(" OR ") + folded(lit(u"FirstName")) + QLatin1Char(')');
        const QString pattern = db::containsPattern(name);
        params << pattern << pattern;
    }
    return m_db.rows(sql + QStringLiteral(" ORDER BY NumberEshterak"), params);
}

QVector<QSqlRecord> CreditLedger::deposits(qint64 code, int year) const
{
    // The columns of the deposit writer's checked read, in its order and no more:
    // each row is its version as it stands.
    return m_db.rows(QStringLiteral("SELECT IDVariz, R_CodeMoshtari, CodeVariz, DateVariz, CurVariz, SaleMali FROM Res_tblEtebar "
                                    "WHERE R_CodeMoshtari = ? AND SaleMali = ? ORDER BY DateVariz DESC, IDVariz DESC"),
                     {code, year});
}

QVector<QSqlRecord> CreditLedger::withdrawals(qint64 code, int year) const
{
    // Every column a withdrawal's delete checks, so each row carries its version.
    return m_db.rows(QStringLiteral("SELECT IdKasr, DateKasr, CurKasr, TypeMahalKasr, R_CodeMoshtari, UserKasr, SaleMali FROM Res_tblEtebarKasr "
                                    "WHERE R_CodeMoshtari = ? AND SaleMali = ? ORDER BY DateKasr DESC, IdKasr DESC"),
                     {code, year});
}

std::optional<qint64> CreditLedger::cardHolder(const QString &identifier) const
{
    const QString card = serial::cardIdentifier(identifier);
    // An identifier that yields no card number ends here, so it cannot match customers whose card
    // column is empty.
    if (card.isEmpty())
        return std::nullopt;
    const auto r = m_db.row(QStringLiteral("SELECT NumberEshterak FROM Res_tblMoshtari WHERE txtNumberKart = ? ORDER BY NumberEshterak"),
                            {card});
    if (!r)
        return std::nullopt;
    return r->value(0).toLongLong();
}

// Purchases come from the orders when o.salesSystem() is set and from the credit withdrawals
// otherwise, never from both.
int CreditLedger::fillStatement(const db::Database &scratch, const StatementOptions &o) const
{
    // Each line fills one amount and leaves the other 0: a deposit has purchase 0, a purchase has
    // deposit 0.
    struct Line {
        qint64 code;
        QString name;
        QString date;
        double purchase;
        double deposit;
    };
    QVector<Line> lines;

    // The same customer and date limits for every source, as bound values.
    const auto limits = [&](const QString &codeColumn, const QString &dateColumn, QVariantList &params) {
        // Each placeholder is added together with its value, which keeps the two in step. With a
        // customer and dates set, params holds year, customer, dateFrom, dateTo. The columns carry
        // the alias t, so every query using this text must give its main table that alias.
        QString where = QStringLiteral(" WHERE t.SaleMali = ?");
        params << o.year;
        if (o.customer) {
            where += QStringLiteral(" AND t.") + codeColumn + QStringLiteral(" = ?");
            params << *o.customer;
        }
        // An empty dateFrom drops the whole date limit, and dateTo with it.
        if (!o.dateFrom.isEmpty()) {
            where += QStringLiteral(" AND t.") + dateColumn + QStringLiteral(" BETWEEN ? AND ?");
            params << o.dateFrom << o.dateTo;
        }
        return where;
    };

    if (o.withDeposits()) {
        QVariantList p;
        // limits() also fills p, so it runs in its own statement before the query reads p.
        const QString where = limits(lit(u"R_CodeMoshtari"), lit(u"DateVariz"), p);
        for (const QSqlRecord &r : m_db.rows(QStringLiteral("SELECT t.R_CodeMoshtari, m.LastName, m.FirstName, t.DateVariz, t.CurVariz "
                                                            "FROM Res_tblEtebar t JOIN Res_tblMoshtari m ON m.NumberEshterak = t.R_CodeMoshtari")
                                                 + where + QStringLiteral(" ORDER BY t.IDVariz"),
                                             p))
            lines.push_back({r.value(0).toLongLong(), joinedName(r.value(1), r.value(2)), r.value(3).toString(), 0, r.value(4).toDouble()});
    }
    if (o.withPurchases() && o.salesSystem()) {
        QVariantList p;
        const QString where = limits(lit(u"CodeMoshtari"), lit(u"DateSefaresh"), p);
        // Names from the register; an order without a customer row keeps its own.
        for (const QSqlRecord &r : m_db.rows(QStringLiteral("SELECT t.CodeMoshtari, m.LastName, m.FirstName, t.NameMoshtari, t.DateSefaresh, "
                                                            "t.CurTotal, m.NumberEshterak FROM Res_tblSefaresh t "
                                                            "LEFT JOIN Res_tblMoshtari m ON m.NumberEshterak = t.CodeMoshtari")
                                                 + where + QStringLiteral(" ORDER BY t.IdSefaresh"),
                                             p)) {
            // The joined number is NULL only when no customer row matched. The name columns could
            // not tell that, since they may be NULL in a row that exists.
            const QString name = r.value(6).isNull() ? r.value(3).toString() : joinedName(r.value(1), r.value(2));
            lines.push_back({r.value(0).toLongLong(), name, r.value(4).toString(), r.value(5).toDouble(), 0});
        }
    } else if (o.withPurchases()) {
        QVariantList p;
        const QString where = limits(lit(u"R_CodeMoshtari"), lit(u"DateKasr"), p);
        for (const QSqlRecord &r : m_db.rows(QStringLiteral("SELECT t.R_CodeMoshtari, m.LastName, m.FirstName, t.DateKasr, t.CurKasr, "
                                                            "m.NumberEshterak FROM Res_tblEtebarKasr t "
                                                            "LEFT JOIN Res_tblMoshtari m ON m.NumberEshterak = t.R_CodeMoshtari")
                                                 + where + QStringLiteral(" ORDER BY t.IdKasr"),
                                             p)) {
            // A withdrawal whose code has no customer row stays in the statement with an empty
            // name.
            const QString name = r.value(5).isNull() ? QString() : joinedName(r.value(1), r.value(2));
            lines.push_back({r.value(0).toLongLong(), name, r.value(3).toString(), r.value(4).toDouble(), 0});
        }
    }

    // All reading is done by now, so a failed read leaves the previous statement in place.
    // Clearing and refilling share one transaction, so a failed insert does not leave half a
    // statement.
    db::inTransaction(scratch, openWrite(OpenWrite::Scratch), [&] {
        scratch.exec(QStringLiteral("DELETE FROM SodoZiyan"));
        for (const Line &l : lines)
            scratch.insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("txtCodeGroup"), l.code},
                                                         {QStringLiteral("txtDescRadif"), l.name},
                                                         {QStringLiteral("txtCodeCol"), l.date},
                                                         {QStringLiteral("CurCodeBed"), l.purchase},
                                                         {QStringLiteral("CurCodeBes"), l.deposit}});
    });
    // Counts deposit and purchase lines together; 0 means the scratch table is now empty.
    return int(lines.size());
}

// A deposit line has CurCodeBes above the 0 of a purchase line, so the descending sort puts it
// first within a date.
QVector<QSqlRecord> CreditLedger::statementRows(const db::Database &scratch)
{
    // Customers by number, each one's lines by date; on one date deposits first.
    return scratch.rows(QStringLiteral("SELECT txtCodeGroup, txtDescRadif, txtCodeCol, CurCodeBed, CurCodeBes FROM SodoZiyan "
                                       "ORDER BY txtCodeGroup, txtCodeCol, CurCodeBes DESC"));
}

// Both end dates are included and always apply. A code without a customer row gets an empty name;
// for the others COALESCE keeps one NULL name part from making the joined name NULL.
QVector<QSqlRecord> CreditLedger::withdrawalList(const QString &from, const QString &to, int year) const
{
    // Places in alphabetical order, then by date.
    return m_db.rows(QStringLiteral("SELECT t.TypeMahalKasr, t.DateKasr, t.R_CodeMoshtari, "
                                    "CASE WHEN m.NumberEshterak IS NULL THEN '' "
                                    "ELSE COALESCE(m.FirstName, '') || ' ' || COALESCE(m.LastName, '') END AS CustomerName, "
                                    "t.CurKasr FROM Res_tblEtebarKasr t LEFT JOIN Res_tblMoshtari m ON m.NumberEshterak = t.R_CodeMoshtari "
                                    "WHERE t.SaleMali = ? AND t.DateKasr BETWEEN ? AND ? ORDER BY ")
                         + m_db.persianOrder(QStringLiteral("t.TypeMahalKasr")) + QStringLiteral(", t.DateKasr, t.IdKasr"),
                     {year, from, to});
}

} // namespace tarvelo::customers
