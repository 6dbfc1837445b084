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
#include "common/db/YearRegister.h"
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

// Every row of the main database that stores a fiscal year, by what becomes
// of it when the year is deleted (see yearTables()).
const YearTable kYearTables[] = {
    // What only the year has: its accounting settings, its chart, its
    // vouchers' edit locks, its balances (empty while it has no final
    // voucher), its warehouse settings, the hall's accounting codes and
    // work calendar of the year.
    {"AccSetting", "YearWork", YearRows::Own},
    // (the chart's lower levels before the level they name)
    {"AccCodeTafsili", "YearWork", YearRows::Own},
    {"AccCodeMoeen", "YearWork", YearRows::Own},
    {"AccCodeCol", "YearWork", YearRows::Own},
    {"AccTotalCode", "YearWork", YearRows::Own},
    {"AccOpenSanad", "YearOpen", YearRows::Own},
    {"AccBedAndBesMaster", "YearWork", YearRows::Own},
    {"Res_tblAnbarSet", "SaleMali", YearRows::Own},
    {"Tal_AccCode", "SaleMaliAcc", YearRows::Own},
    {"Tal_Taqvim", "SaleMali", YearRows::Own},
    // Records that keep the year: the register refuses to delete it while
    // they are there (the manager deletes the temporary vouchers with it).
    {"AccMaster", "YearWork", YearRows::Records},
    {"Res_tblSefaresh", "SaleMali", YearRows::Records},
    {"Res_tblAnbarSanad", "SaleMali", YearRows::Records},
    {"Res_tblGuestHaz", "SaleMali", YearRows::Records},
    {"Res_tblGuest", "SaleMali", YearRows::Records},
    // Records a deletion leaves where they are, as the register always has:
    // the lines of the records above, final vouchers (which refuse the
    // manager's deletion), cash rows, credit, production orders, supply
    // contracts and dish reservations of the year.
    {"AccSubMaster", "YearWork", YearRows::Kept},
    {"AccGhateeMaster", "YearWork", YearRows::Kept},
    {"Res_tblAnbarSanadSub", "SaleMali", YearRows::Kept},
    {"Res_tblVariz", "SaleMali", YearRows::Kept},
    {"Res_tblEtebar", "SaleMali", YearRows::Kept},
    {"Res_tblEtebarKasr", "SaleMali", YearRows::Kept},
    {"Res_tblTolid", "SaleMali", YearRows::Kept},
    {"Res_tblTolidSub", "SaleMali", YearRows::Kept},
    {"Res_tblGharardad", "SaleMali", YearRows::Kept},
    {"Res_tblGharardadSub", "SaleMali", YearRows::Kept},
    {"Res_tblRezerv", "SaleMali", YearRows::Kept},
    {"Res_tblRezervSub", "SaleMali", YearRows::Kept},
    // Stamped with the year that first saved them, read by every year.
    {"ComEmza", "YearWork", YearRows::Kept},
    // The order log keeps the orders as they were; the caller-ID console
    // keeps its own copy of the credit.
    {"Res_tblSefaresh", "SaleMali", YearRows::Kept, db::Role::Log},
    {"Res_tblEtebar", "SaleMali", YearRows::Kept, db::Role::CallerId},
};

// The year as the column `t` keeps it (the edit locks keep it as text).
QVariant yearValue(const YearTable &t, int year)
{
    return qstrcmp(t.column, "YearOpen") == 0 ? QVariant(QString::number(year)) : QVariant(year);
}
} // namespace

QVector<YearTable> yearTables() { return QVector<YearTable>(std::begin(kYearTables), std::end(kYearTables)); }

void FiscalYears::removeOwnRows(int year) const
{
    for (const YearTable &t : kYearTables)
        if (t.rows == YearRows::Own && t.role == db::Role::Main && m_main.tableExists(QString::fromLatin1(t.table)))
            m_main.exec(lit(u"DELETE FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(t.table), QString::fromLatin1(t.column)),
                        {yearValue(t, year)});
}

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
    // The main database's part and the register row together: the register
    // row is written inside the main transaction and the main part commits
    // after it, so a failure of either leaves no year half made. The year's
    // own rows an older deletion left behind go first: the year starts from
    // what its creation copies, never from the rows of the year it once was.
    db::inTransaction(m_main, grant, [&] {
        db::lockYearAlone(m_main, year);
        removeOwnRows(year);
        AccountingSettingsStore(m_main, year).seedFrom(source);
        if (source != 0 && carry == ChartCarry::All)
            schema::copyChartRows(m_main, source, year);
        else if (source != 0 && carry == ChartCarry::Used)
            copyUsedChart(source, year);
        db::inTransaction(m_security, grant, [&] {
            // Another workstation may have made it meanwhile.
            if (registered(year))
                throw UserRefusal(yt::kYearExists);
            db::enterYear(m_security, year, entry.startDate.trimmed(), entry.endDate.trimmed());
        });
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
    // The year alone first: every write of it another workstation is making
    // ends before (and is counted), and none begins until the register row
    // is gone (it then finds the year gone). Counted under the locks of what
    // the count reads as well: an order, a stock document, a guest's row or
    // a voucher of the year is seen (or waited for), and the year stays.
    db::inTransaction(m_main, grant, [&] {
        db::lockYearAlone(m_main, year);
        db::lockTable(m_main, lit(u"AccMaster"));
        for (const YearUse &use : kYearUses)
            if (m_main.tableExists(QString::fromLatin1(use.table)))
                db::lockTable(m_main, QString::fromLatin1(use.table));
        if (const auto refusal = checkRemove(year))
            throw UserRefusal(*refusal);
        removeOwnRows(year);
        // The register row goes before the year's lock does.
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
        // The year alone, then the final vouchers' lock: a posting may have
        // finished meanwhile, and a voucher saved meanwhile is counted.
        db::lockYearAlone(m_main, year);
        db::lockTable(m_main, lit(u"AccGhateeMaster"));
        db::lockTable(m_main, lit(u"AccMaster"));
        if (const auto refusal = checkRemoveWithVouchers(year))
            throw UserRefusal(*refusal);
        // Only the vouchers the user was told of go with the year.
        if (temporaryCount(year) != temporaryShown)
            throw UserRefusal(db::texts::kChangedElsewhere);
        m_main.exec(lit(u"DELETE FROM AccSubMaster WHERE YearWork = ?"), {year});
        m_main.exec(lit(u"DELETE FROM AccMaster WHERE YearWork = ?"), {year});
        removeOwnRows(year);
        // The register row goes before the year's lock does.
        db::inTransaction(m_security, grant, [&] { m_security.exec(lit(u"DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year}); });
    });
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
