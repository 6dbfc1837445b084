#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::definitions {

namespace {
// A whole text that must be a number, or the type-mismatch error.
double wholeNumber(const QString &text)
{
    bool ok = false;
    const double v = parseAmount(text, &ok);
    if (!ok || text.trimmed().isEmpty())
        throw AppError(13, QStringLiteral("Type mismatch"));
    return v;
}
} // namespace

std::optional<CustomerName> CustomerCredit::customer(qint64 number) const
{
    const auto r = m_db.row(QStringLiteral("SELECT FirstName, LastName FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {number});
    if (!r)
        return std::nullopt;
    return CustomerName{r->value(0).toString(), r->value(1).toString()};
}

QVector<QSqlRecord> CustomerCredit::deposits(qint64 customer, int year) const
{
    return m_db.rows(QStringLiteral("SELECT IDVariz, R_CodeMoshtari, CodeVariz, DateVariz, CurVariz, SaleMali FROM Res_tblEtebar "
                                    "WHERE R_CodeMoshtari = ? AND SaleMali = ? ORDER BY DateVariz, IDVariz"),
                     {customer, year});
}

qint64 CustomerCredit::saveDeposit(qint64 id, const QString &customer, const QString &receipt, const QString &date,
                                   const QString &amount, int year) const
{
    if (customer.trimmed().isEmpty())
        throw UserRefusal(text::kNeedSubscriber);
    if (amount.trimmed().isEmpty())
        throw UserRefusal(text::kNeedAmount);
    const qint64 code = qint64(wholeNumber(customer));
    const double cur = wholeNumber(amount);
    const qint64 receiptNo = leadingInteger(receipt, true);
    const db::ColumnValues values = {{QStringLiteral("R_CodeMoshtari"), code},
                                     {QStringLiteral("CodeVariz"), receiptNo},
                                     {QStringLiteral("DateVariz"), date},
                                     {QStringLiteral("CurVariz"), cur},
                                     {QStringLiteral("SaleMali"), year}};
    if (id == 0)
        return m_db.insert(QStringLiteral("Res_tblEtebar"), values, QStringLiteral("IDVariz"));
    m_db.exec(QStringLiteral("UPDATE Res_tblEtebar SET R_CodeMoshtari = ?, CodeVariz = ?, DateVariz = ?, CurVariz = ?, SaleMali = ? "
                             "WHERE IDVariz = ?"),
              {code, receiptNo, date, cur, year, id});
    return id;
}

void CustomerCredit::removeDeposit(qint64 id) const
{
    if (id != 0)
        m_db.exec(QStringLiteral("DELETE FROM Res_tblEtebar WHERE IDVariz = ?"), {id});
}

QVector<CreditBalance> CustomerCredit::balances(int year) const
{
    QVector<CreditBalance> out;
    const auto rows = m_db.rows(QStringLiteral("SELECT e.R_CodeMoshtari, m.FirstName, m.LastName, SUM(e.CurVariz), m.IdMoshtari "
                                               "FROM Res_tblEtebar e JOIN Res_tblMoshtari m ON m.NumberEshterak = e.R_CodeMoshtari "
                                               "WHERE e.SaleMali = ? "
                                               "GROUP BY e.R_CodeMoshtari, m.FirstName, m.LastName, m.IdMoshtari ORDER BY e.R_CodeMoshtari"),
                                {year});
    for (const QSqlRecord &r : rows) {
        CreditBalance b;
        b.code = r.value(0).toLongLong();
        b.firstName = r.value(1).toString();
        b.lastName = r.value(2).toString();
        b.deposits = r.value(3).toDouble();
        b.idMoshtari = r.value(4).toLongLong();
        const double received =
            m_db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurDaryafti), 0) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND SaleMali = ?"),
                        {b.code, year})
                .toDouble();
        b.remaining = b.deposits - received;
        out << b;
    }
    return out;
}

int CustomerCredit::carryOver(int year) const
{
    const int next = year + 1;
    return db::inTransaction(m_db, [&] {
        // Taking the table's allocation lock keeps a second workstation from
        // passing the check below before this carry-over has committed.
        db::nextNumber(m_db, QStringLiteral("Res_tblEtebar"), QStringLiteral("IDVariz"));
        const qint64 done = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblEtebar WHERE CodeVariz = ? AND SaleMali = ?"),
                                        {kCarriedReceipt, next})
                                .toLongLong();
        if (done > 0)
            throw UserRefusal(text::kCarryDone);
        const QString date = QString::number(next) + QStringLiteral("/01/01");
        const QVector<CreditBalance> all = balances(year);
        if (all.isEmpty())
            throw UserRefusal(text::kCarryNothing);
        for (const CreditBalance &b : all)
            m_db.insert(QStringLiteral("Res_tblEtebar"),
                        {{QStringLiteral("R_CodeMoshtari"), b.code},
                         {QStringLiteral("CodeVariz"), kCarriedReceipt},
                         {QStringLiteral("DateVariz"), date},
                         {QStringLiteral("CurVariz"), b.remaining},
                         {QStringLiteral("SaleMali"), next}});
        return int(all.size());
    });
}

int CustomerAccount::unpaidOrders(qint64 code) const
{
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND CurDaryafti = 0"), {code}).toInt();
}

double CustomerAccount::unpaidTotal(qint64 code) const
{
    return m_db.scalar(QStringLiteral("SELECT COALESCE(SUM(CurBaghi), 0) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND CurDaryafti = 0"), {code})
        .toDouble();
}

QVector<QSqlRecord> CustomerAccount::unpaidLines(qint64 code) const
{
    return m_db.rows(QStringLiteral("SELECT s.NameGhaza, s.TedadSefaresh, s.MablaghVahesd, s.MablaghCol FROM Res_tblSefareshSub s "
                                    "JOIN Res_tblSefaresh h ON h.IdSefaresh = s.R_Sefaresh "
                                    "WHERE h.CodeMoshtari = ? AND h.CurDaryafti = 0"),
                     {code});
}

int CustomerAccount::settle(std::optional<qint64> code) const
{
    if (!code || *code <= 0)
        throw UserRefusal(text::kLabelCustomerCode + QStringLiteral(" را تعيين نماييد"));
    return db::inTransaction(m_db, [&] {
        return m_db.execAffected(QStringLiteral("UPDATE Res_tblSefaresh SET CurDaryafti = CurBaghi, CurBaghi = 0 "
                                                "WHERE CodeMoshtari = ? AND CurDaryafti = 0"),
                                 {*code});
    });
}

} // namespace tarvelo::app::definitions
