/*
 * Prepares the databases and session that the expense tests start from, and gives them short ways
 * to add and read rows. SetUp() opens the main and security databases and calls seed(), which
 * fills the session and both databases; reset() empties the listed tables and seeds again, for
 * tests that run several cases. The add helpers write rows straight into the tables, so a test can
 * build a state without going through the code it tests. The read helpers go back to the main
 * database each time, so they see what is stored and not what an object remembers.
 */
#pragma once
#include "common/testing/NamedRows.h"
#include "app/settings/SoftwareSettings.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Expenses.h"
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"

#include <QSqlRecord>

namespace tarvelo::cash::testing {

inline QString u8s(const char *text) { return QString::fromUtf8(text); }

// A fiscal year 1403 with accounting settings, the login cash box with its
// accounts, one category with its accounts and the automatic voucher on.
class ExpenseFixture : public fixture::DatabaseTest {
protected:
    // The same year as the text seed() puts in session.fiscalYear. A test that changes the
    // session's year does not move the helpers below: they keep writing and reading 1403.
    static constexpr int kYear = 1403;

    void SetUp() override
    {
        // Both roles have to be open before seed(), which writes settings and categories to the
        // main database and the cash box to the security one.
        open({db::Role::Main, db::Role::Security});
        seed();
    }

    // Starts a case of a table over on the seeded year.
    void reset()
    {
        // AccSetting has to be emptied because seed() inserts the year's row again. Tables outside
        // this list keep their rows, and session fields that seed() does not set, such as the
        // access levels, keep their values.
        for (const char *table : {"Res_tblHazineh", "Res_tblVariz", "AccMaster", "AccSubMaster", "AccSetting", "Res_tblHazinehDesc"})
            mainDb().exec(u8s("DELETE FROM ") + u8s(table));
        database(db::Role::Security).exec(u8s("DELETE FROM Res_tblSandogh"));
        seed();
    }

    void seed()
    {
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/02/14");
        session.userCode = 7;
        session.userName = u8s("مدير");
        session.cashBox = u8s("اصلي");
        setSwitch(true);
        mainDb().insert(u8s("AccSetting"), {{u8s("YearWork"), kYear}, {u8s("NumMovDaily"), 0}});
        // The new database's own main cash box makes way for one with accounts.
        database(db::Role::Security).exec(u8s("DELETE FROM Res_tblSandogh"));
        addCashBox(session.cashBox, u8s("101"), u8s("0001"), u8s("000002"), u8s("000003"), u8s("000004"));
        addCategory(kFood, u8s("801"), u8s("0005"), u8s("000006"), u8s("000007"));
    }

    void setSwitch(bool on) { session.settings.set(app::settings::keys::AutoExpenseVoucher, on ? 1 : 0); }
    // Updates the row seed() inserted for the year; with no such row the UPDATE would change
    // nothing and report nothing.
    void dailyNumbers(bool on) { mainDb().exec(u8s("UPDATE AccSetting SET NumMovDaily = ? WHERE YearWork = ?"), {on ? 1 : 0, kYear}); }

    void addCashBox(const QString &name, const QString &col, const QString &moeen, const QString &tafsili,
                    const QString &markaz, const QString &floating) const
    {
        // The accounts its vouchers post to are of the year's chart.
        fixture::ensureAccount(mainDb(), kYear, col, moeen, tafsili);
        database(db::Role::Security)
            .insert(u8s("Res_tblSandogh"), {{u8s("NumSandogh"), 1},
                                            {u8s("NameSandogh"), name},
                                            {u8s("txtCodeColS"), col},
                                            {u8s("txtCodeMoeenS"), moeen},
                                            {u8s("txtCodeTafsiliS"), tafsili},
                                            {u8s("txtCodeMarkazS"), markaz},
                                            {u8s("txtCodeSh"), floating}});
    }
    // Returns the new row's idDasteAcc. Account parts left out are stored as empty texts, so a
    // category with only a general code can be made by passing two arguments.
    qint64 addCategory(const QString &name, const QString &col, const QString &moeen = {}, const QString &tafsili = {},
                       const QString &markaz = {}, const QString &kind = {}) const
    {
        fixture::ensureAccount(mainDb(), kYear, col, moeen, tafsili);
        return mainDb().insert(u8s("Res_tblHazinehDesc"), {{u8s("DescDaste"), name},
                                                           {u8s("CodeColDaste"), col},
                                                           {u8s("CodeMoeenDaste"), moeen},
                                                           {u8s("CodeTafsiliDaste"), tafsili},
                                                           {u8s("MarkazDaste"), markaz},
                                                           {u8s("NoeHazineh"), kind}},
                               u8s("idDasteAcc"));
    }
    // Writes the voucher's header alone. It has no AccSubMaster rows, so lines() finds nothing for
    // its number unless a test adds them.
    void addVoucher(int year, int number, const QString &date, const QString &kind = u8s("موقت")) const
    {
        mainDb().insert(u8s("AccMaster"), {{u8s("YearWork"), year},
                                           {u8s("NumberSanad"), number},
                                           {u8s("DateSanad"), date},
                                           {u8s("NoeSabt"), kind},
                                           {u8s("TypeSanad"), 1}});
    }

    ExpenseEntry entry(const QString &date, const QString &amount, const QString &category = kFood) const
    {
        ExpenseEntry e;
        e.date = date;
        e.amountText = amount;
        // The apostrophes are part of the test: SQL that pasted the text into a statement instead
        // of binding it would break on them.
        e.description = u8s("خريد نان 'تازه'");
        e.group = expensetxt::kGroupProfitLoss;
        e.period = expensetxt::kCalcMonthly;
        e.paymentKind = expensetxt::kPayCash;
        e.category = category;
        return e;
    }

    int count(const QString &sql, const QVariantList &params = {}) const { return mainDb().scalar(sql, params).toInt(); }
    // Dereferences the row at once, so the id has to exist. To check that a row is gone, use
    // count(), or ledgerRow() for the cash-box ledger, which returns an empty optional.
    QSqlRecord expense(qint64 id) const { return *mainDb().row(u8s("SELECT * FROM Res_tblHazineh WHERE IdHazineh = ?"), {id}); }
    std::optional<QSqlRecord> ledgerRow(qint64 idCur) const
    {
        return mainDb().row(u8s("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {idCur});
    }
    QVector<QSqlRecord> lines(int number) const
    {
        // Ordered by NumberRadif, so a test can address a voucher's lines by position.
        return mainDb().rows(u8s("SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif"),
                             {kYear, number});
    }

    inline static const QString kFood = u8s("مواد غذايي");
};

} // namespace tarvelo::cash::testing
