/*
 * Gathers a party's sales, purchases, expenses and receipts into debit and credit rows and keeps
 * them in the scratch table SodoZiyan. compute() checks the request, then walks the fixed list of
 * sources, running one query for each ticked one and turning its records into single rows or one
 * sum. computeIntoScratch() replaces the table's content with the result, and records() reads it
 * back for rows() and for the printout. A reader therefore sees the last statement written, so
 * computeIntoScratch() must run first, with the same view.
 */
#include "accounting/core/EntryChecks.h"
#include "accounting/partyreports/PartyStatement.h"
#include "accounting/partyreports/StatementTexts.h"

#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::accounting::partyreports {

namespace {

struct Source {
    int number;
    QString group, sumText, lineText;
    bool debit;
    // The detail query: date, amount per record. The summary sums the same rows.
    QString detailSql;
    bool summaryAlways; // sales show a row even when nothing matched
};

// Sales and expenses fill the debit column, purchases and receipts the credit column. Each
// detailSql must return the date first and the amount second, and take its values as year, from,
// to, party; source 3 alone has no year.
const QVector<Source> &sources()
{
    static const QVector<Source> list{
        {1, texts::kGroupSales, texts::kSumSales, texts::kLineSales, true,
         QStringLiteral("SELECT DateSefaresh, CurTotal FROM Res_tblSefaresh WHERE SaleMali = ? AND DateSefaresh >= ? "
                        "AND DateSefaresh <= ? AND CodeMoshtari = ? ORDER BY DateSefaresh"),
         true},
        // A purchase document's lines share its number, year and kind.
        {2, texts::kGroupPurchases, texts::kSumPurchases, texts::kLinePurchases, false,
         QStringLiteral("SELECT d.txtDateSanad, SUM(s.MablaghCol) FROM Res_tblAnbarSanad d JOIN Res_tblAnbarSanadSub s "
                        "ON s.R_NumberSanad = d.txtNumberSanad AND s.SaleMali = d.SaleMali AND s.Kharid = d.Kharid "
                        "WHERE d.SaleMali = ? AND d.txtDateSanad >= ? AND d.txtDateSanad <= ? AND d.txtCodeAmel = ? "
                        "AND d.Kharid = 1 GROUP BY d.txtNumberSanad, d.txtDateSanad ORDER BY d.txtDateSanad"),
         false},
        // Expenses carry no year of their own: the range keeps them to it.
        {3, texts::kGroupExpenses, texts::kSumExpenses, texts::kLineExpenses, true,
         QStringLiteral("SELECT txtHazinehDate, txtHazinehCur FROM Res_tblHazineh WHERE txtHazinehDate >= ? "
                        "AND txtHazinehDate <= ? AND CodeHazinehTaraf = ? ORDER BY txtHazinehDate"),
         false},
        {4, texts::kGroupReceipts, texts::kSumReceipts, texts::kLineReceipts, false,
         QStringLiteral("SELECT txtDateVariz, txtCurVariz FROM Res_tblVariz WHERE SaleMali = ? AND txtDateVariz >= ? "
                        "AND txtDateVariz <= ? AND txtCodeTaraf = ? ORDER BY txtDateVariz"),
         false},
    };
    return list;
}

bool ticked(const StatementRequest &r, int source)
{
    switch (source) {
    case 1: return r.sales;
    case 2: return r.purchases;
    case 3: return r.expenses;
    default: return r.receipts;
    }
}

QString partyOf(const StatementRequest &r, int source)
{
    return source == 1 || source == 4 ? r.customerCode : r.partyCode;
}

} // namespace

PartyStatement::PartyStatement(const Session &session) : m_session(session) {}

void PartyStatement::check(const StatementRequest &r) const
{
    // A party box is required only for a ticked source that uses it; with nothing ticked and a
    // range given, the check passes and there are no rows to show.
    if (r.fromDate.trimmed().isEmpty() || r.toDate.trimmed().isEmpty())
        throw UserRefusal(texts::kNeedRange);
    if ((r.sales || r.receipts) && r.customerCode.trimmed().isEmpty())
        throw UserRefusal(texts::kNeedCustomer);
    if ((r.purchases || r.expenses) && r.partyCode.trimmed().isEmpty())
        throw UserRefusal(texts::kBadCode);
}

QVector<StatementRow> PartyStatement::compute(const StatementRequest &typed) const
{
    check(typed);
    StatementRequest r = typed;
    if (const QString bad = core::rangeDatesRefusal(r.fromDate, r.toDate); !bad.isEmpty())
        throw UserRefusal(bad);
    const int year = m_session.fiscalYear.toInt();
    QVector<StatementRow> out;
    for (const Source &s : sources()) {
        if (!ticked(r, s.number))
            continue;
        // Read after the tick test, so text that is no code does not matter in a box that no
        // ticked source uses.
        const qint64 party = reader::code(partyOf(r, s.number), s.number == 1 || s.number == 4 ? texts::kCustomerCode : texts::kPartyCode).orRefuse();
        QVariantList bound;
        if (s.number != 3)
            bound << year;
        bound << r.fromDate << r.toDate << party;
        const auto records = m_session.main().rows(s.detailSql, bound);
        // The side not chosen keeps its default 0, so a row carries its amount in one column only.
        auto row = [&s](const QString &date, const QString &text, double amount) {
            StatementRow x;
            x.date = date;
            x.group = s.group;
            x.text = text;
            (s.debit ? x.debit : x.credit) = amount;
            x.source = s.number;
            return x;
        };
        if (r.detail) {
            for (const QSqlRecord &rec : records)
                out << row(rec.value(0).toString(), s.lineText, rec.value(1).toDouble());
        } else if (!records.isEmpty() || s.summaryAlways) {
            // Sales of 200 and 350 become one debit row of 550. With no records only sales pass
            // the condition above, giving a row of 0; in the detail view even sales then add
            // nothing.
            double sum = 0;
            for (const QSqlRecord &rec : records)
                sum += rec.value(1).toDouble();
            out << row(QStringLiteral(""), s.sumText, sum); // the empty text, not NULL
        }
    }
    return out;
}

void PartyStatement::computeIntoScratch(const StatementRequest &r) const
{
    // Computed before the transaction opens, so a refused request throws while the table still
    // holds the former statement.
    const QVector<StatementRow> rows = compute(r);
    const db::Database &scratch = m_session.scratch();
    db::Transaction tx(scratch, openWrite(OpenWrite::Scratch));
    scratch.exec(QStringLiteral("DELETE FROM SodoZiyan"));
    // The table's column names do not tell their content: txtCodeCol holds the date and
    // txtNumRadif the source number. records() and rows() rely on this mapping.
    for (const StatementRow &x : rows)
        scratch.insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("cmbGroup"), x.group},
                                                     {QStringLiteral("txtDescRadif"), x.text},
                                                     {QStringLiteral("txtCodeCol"), x.date},
                                                     {QStringLiteral("CurCodeBed"), x.debit},
                                                     {QStringLiteral("CurCodeBes"), x.credit},
                                                     {QStringLiteral("txtNumRadif"), x.source}});
    tx.commit();
}

QVector<QSqlRecord> PartyStatement::records(bool detail) const
{
    // Detail rows go by date, with sources 1 to 4 in turn within a day; the dates sort as text.
    // Summary rows have no date and go by source alone.
    const QString order = detail ? QStringLiteral(" ORDER BY txtCodeCol, txtNumRadif") : QStringLiteral(" ORDER BY txtNumRadif");
    return m_session.scratch().rows(
        QStringLiteral("SELECT txtCodeCol, cmbGroup, txtDescRadif, CurCodeBed, CurCodeBes, txtNumRadif FROM SodoZiyan") + order);
}

QVector<StatementRow> PartyStatement::rows(bool detail) const
{
    QVector<StatementRow> out;
    // Values are taken by position: the SELECT in records() and the members of StatementRow must
    // keep the same order.
    for (const QSqlRecord &rec : records(detail))
        out << StatementRow{rec.value(0).toString(), rec.value(1).toString(), rec.value(2).toString(), rec.value(3).toDouble(),
                            rec.value(4).toDouble(), rec.value(5).toInt()};
    return out;
}

} // namespace tarvelo::accounting::partyreports
