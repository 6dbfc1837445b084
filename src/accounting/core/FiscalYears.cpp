#include "accounting/core/FiscalYears.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Voucher.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/YearTexts.h"
#include "accounting/schema/ChartYears.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
namespace yt = texts::years;

using Focus = YearRefusal::Focus;

// The register's writes: the accounting edit level, as the rest of the books.
const WriteRight kYearCreateRight{"accounting.FiscalYears.create", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};
const WriteRight kYearRemoveRight{"accounting.FiscalYears.remove", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};
const WriteRight kYearRemoveWithVouchersRight{"accounting.FiscalYears.removeWithVouchers", kAccountingFeature, kAccountingWriteLevel,
                                              AccessLevels::defaultRefusal()};

// The yearly rows that refuse the register's deletion, in the order checked.
struct YearUse {
    const char *table;
    const QString *refusal;
};
const YearUse kYearUses[] = {
    {"Res_tblSefaresh", &yt::kYearHasOrders},
    {"Res_tblAnbarSanad", &yt::kYearHasStock},
    {"Res_tblGuestHaz", &yt::kYearHasGuestCharges},
    {"Res_tblGuest", &yt::kYearHasGuests},
};
} // namespace

FiscalYears::FiscalYears(const db::Database &main, const db::Database &security, const AccessLevels &access)
    : m_main(main), m_security(security), m_access(access)
{
}

bool FiscalYears::hasOpening(int year) const
{
    return m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ? AND NoeSabt = ?"),
                         {year, kOpeningNumber, texts::kFinal})
               .toInt() > 0;
}

bool FiscalYears::hasClosing(int year) const
{
    return m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ? AND NoeSabt = ?"),
                         {year, kClosingNumber, texts::kFinal})
               .toInt() > 0;
}

QVector<FiscalYear> FiscalYears::list() const
{
    QVector<FiscalYear> out;
    for (const QSqlRecord &r : m_security.rows(lit(u"SELECT YearAccount, StartDate, EndDate FROM tblYearAccRes ORDER BY YearAccount"))) {
        FiscalYear y;
        y.year = r.value(0).toInt();
        y.startDate = r.value(1).toString();
        y.endDate = r.value(2).toString();
        y.opened = hasOpening(y.year);
        y.closed = hasClosing(y.year);
        out << y;
    }
    return out;
}

bool FiscalYears::registered(int year) const
{
    return m_security.scalar(lit(u"SELECT COUNT(*) FROM tblYearAccRes WHERE YearAccount = ?"), {year}).toInt() > 0;
}

std::optional<YearRefusal> FiscalYears::checkNew(const YearEntry &e, bool managerText) const
{
    const QString year = e.year.trimmed();
    if (year.isEmpty())
        return YearRefusal{yt::kNoYear, Focus::Year};
    bool digits = year.size() == 4;
    for (const QChar c : year)
        digits = digits && c.isDigit() && c.unicode() < 128;
    if (!digits)
        return YearRefusal{yt::kFourDigits, Focus::Year};
    if (e.startDate.trimmed().isEmpty() || e.endDate.trimmed().isEmpty())
        return YearRefusal{yt::kNoDates, e.startDate.trimmed().isEmpty() ? Focus::Start : Focus::End, true};
    if (registered(year.toInt()))
        return YearRefusal{managerText ? yt::kManagerExistsStart + year + yt::kManagerExistsEnd : yt::kYearExists, Focus::Year};
    return std::nullopt;
}

int FiscalYears::sourceYearFor(int year) const
{
    const QVariant below = m_main.scalar(lit(u"SELECT MAX(YearWork) FROM AccCodeCol WHERE YearWork < ?"), {year});
    if (!below.isNull() && below.toInt() != 0)
        return below.toInt();
    const QVariant any = m_main.scalar(lit(u"SELECT MAX(YearWork) FROM AccCodeCol WHERE YearWork <> ?"), {year});
    return any.isNull() ? 0 : any.toInt();
}

int FiscalYears::copyUsedChart(int from, int to) const
{
    // The codes the source year's voucher lines use; a line names its parents,
    // so the parents of a used code are used codes too.
    struct Rule {
        const char *table, *columns, *sameKey, *usedBy;
    };
    const Rule rules[] = {
        {"AccCodeCol", "Col, DescriptionCol, R_IS_OLD, Type, MGroup, Mahiyat, Mandeh", "t.Col = s.Col", "l.CodeColSanad = s.Col"},
        {"AccCodeMoeen", "Moeen, R_Col, DescriptionMoeen, R_IS_OLD", "t.R_Col = s.R_Col AND t.Moeen = s.Moeen",
         "l.CodeColSanad = s.R_Col AND l.CodeMoeenSanad = s.Moeen"},
        {"AccCodeTafsili", "Tafsili, R_Moeen, R_Col, DescriptionTafsili, R_IS_OLD",
         "t.R_Col = s.R_Col AND t.R_Moeen = s.R_Moeen AND t.Tafsili = s.Tafsili",
         "l.CodeColSanad = s.R_Col AND l.CodeMoeenSanad = s.R_Moeen AND l.CodeTafsiliSanad = s.Tafsili"},
        {"AccTotalCode", "Col, DescriptionCol, Moeen, DescriptionMoeen, Tafsili, DescriptionTafsili",
         "COALESCE(t.Col, '') = COALESCE(s.Col, '') AND COALESCE(t.Moeen, '') = COALESCE(s.Moeen, '') "
         "AND COALESCE(t.Tafsili, '') = COALESCE(s.Tafsili, '')",
         "l.CodeColSanad = s.Col AND (s.Moeen IS NULL OR s.Moeen = '' OR (l.CodeMoeenSanad = s.Moeen "
         "AND (s.Tafsili IS NULL OR s.Tafsili = '' OR l.CodeTafsiliSanad = s.Tafsili)))"},
    };
    int copied = 0;
    for (const Rule &rule : rules) {
        const QString table = QString::fromLatin1(rule.table);
        const QString columns = QString::fromLatin1(rule.columns);
        QString selected = lit(u"s.") + columns;
        selected.replace(lit(u", "), lit(u", s."));
        const QString sql = lit(u"INSERT INTO %1 (%2, YearWork) SELECT %3, ? FROM %1 s WHERE s.YearWork = ? "
                                 u"AND EXISTS (SELECT 1 FROM AccSubMaster l WHERE l.YearWork = ? AND %4) "
                                 u"AND NOT EXISTS (SELECT 1 FROM %1 t WHERE t.YearWork = ? AND %5)")
                                .arg(table, columns, selected, QString::fromLatin1(rule.usedBy), QString::fromLatin1(rule.sameKey));
        copied += m_main.execAffected(sql, {to, from, from, to});
    }
    return copied;
}

void FiscalYears::create(const YearEntry &entry, ChartCarry carry) const
{
    const Grant grant = m_access.grant(kYearCreateRight);
    if (const auto refusal = checkNew(entry))
        throw UserRefusal(refusal->text);
    const int year = entry.year.trimmed().toInt();
    const int source = sourceYearFor(year);
    // The main database's part first, in one transaction; the register row
    // after it. Should the register write fail, the year is not registered
    // and creating it again reuses what the main database already holds.
    db::inTransaction(m_main, grant, [&] {
        AccountingSettingsStore(m_main, year).seedFrom(source);
        if (source != 0 && carry == ChartCarry::All)
            schema::copyChartRows(m_main, source, year);
        else if (source != 0 && carry == ChartCarry::Used)
            copyUsedChart(source, year);
    });
    db::inTransaction(m_security, grant, [&] {
        m_security.insert(lit(u"tblYearAccRes"), {{lit(u"YearAccount"), year},
                                                 {lit(u"StartDate"), entry.startDate.trimmed()},
                                                 {lit(u"EndDate"), entry.endDate.trimmed()},
                                                 {lit(u"StartAcc"), 0},
                                                 {lit(u"EndAcc"), 0}});
    });
}

std::optional<QString> FiscalYears::checkRemove(int year) const
{
    if (!registered(year))
        return yt::kYearMissing;
    if (hasOpening(year))
        return yt::kYearHasOpening;
    if (hasClosing(year))
        return yt::kYearHasClosing;
    for (const YearUse &use : kYearUses) {
        const QString table = QString::fromLatin1(use.table);
        if (m_main.tableExists(table) && m_main.columnExists(table, lit(u"SaleMali")) &&
            m_main.scalar(lit(u"SELECT COUNT(*) FROM ") + table + lit(u" WHERE SaleMali = ?"), {year}).toInt() > 0)
            return *use.refusal;
    }
    // Its vouchers would be left without a year to open them in.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ?"), {year}).toInt() > 0)
        return yt::kYearHasVouchers;
    return std::nullopt;
}

void FiscalYears::remove(int year) const
{
    const Grant grant = m_access.grant(kYearRemoveRight);
    // Counted under the locks of what the count reads: an order, a stock
    // document, a guest's row or a voucher of the year another workstation
    // is writing is seen (or waited for), and the year stays.
    db::inTransaction(m_main, grant, [&] {
        db::lockTable(m_main, lit(u"AccMaster"));
        for (const YearUse &use : kYearUses)
            if (m_main.tableExists(QString::fromLatin1(use.table)))
                db::lockTable(m_main, QString::fromLatin1(use.table));
        if (const auto refusal = checkRemove(year))
            throw UserRefusal(*refusal);
        db::inTransaction(m_security, grant, [&] { m_security.exec(lit(u"DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year}); });
    });
}

std::optional<QString> FiscalYears::checkRemoveWithVouchers(int year) const
{
    if (!registered(year))
        return yt::kYearMissing;
    if (hasOpening(year))
        return yt::kYearHasOpening;
    if (hasClosing(year))
        return yt::kYearHasClosing;
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ?"), {year}).toInt() > 0)
        return yt::kYearHasFinal;
    return std::nullopt;
}

int FiscalYears::temporaryCount(int year) const
{
    return m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ?"), {year}).toInt();
}

void FiscalYears::removeWithVouchers(int year, int temporaryShown) const
{
    const Grant grant = m_access.grant(kYearRemoveWithVouchersRight);
    db::inTransaction(m_main, grant, [&] {
        db::lockTable(m_main, lit(u"AccGhateeMaster"));
        // Checked again inside: a posting may have finished meanwhile.
        if (const auto refusal = checkRemoveWithVouchers(year))
            throw UserRefusal(*refusal);
        // Only the vouchers the user was told of go with the year.
        if (temporaryCount(year) != temporaryShown)
            throw UserRefusal(db::texts::kChangedElsewhere);
        m_main.exec(lit(u"DELETE FROM AccSubMaster WHERE YearWork = ?"), {year});
        m_main.exec(lit(u"DELETE FROM AccMaster WHERE YearWork = ?"), {year});
        m_main.exec(lit(u"DELETE FROM AccOpenSanad WHERE YearOpen = ?"), {QString::number(year)});
    });
    db::inTransaction(m_security, grant, [&] { m_security.exec(lit(u"DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year}); });
}

void FiscalYears::setFlags(int year, std::optional<bool> opened, std::optional<bool> closed, const Grant &grant) const
{
    db::inTransaction(m_security, grant, [&] {
        if (opened)
            m_security.exec(lit(u"UPDATE tblYearAccRes SET StartAcc = ? WHERE YearAccount = ?"), {*opened ? 1 : 0, year});
        if (closed)
            m_security.exec(lit(u"UPDATE tblYearAccRes SET EndAcc = ? WHERE YearAccount = ?"), {*closed ? 1 : 0, year});
    });
}

} // namespace tarvelo::accounting::core
