/*
 * Sets up a small accounting year in the test databases and gives year-end tests the steps to
 * fill, close and compare it. SetUp() builds the five-account chart and registers the year;
 * textbookYear() and then profitAndLoss() book vouchers through savedAndPosted(), which saves and
 * posts them one at a time. closing() supplies a ready request for YearEnd, and snapshot() turns
 * the voucher and balance tables into text, so that a test can compare the state before and after
 * a step.
 */
#pragma once
#include "accounting/core/FiscalYears.h"
#include "common/testing/TestDatabase.h"
#include "accounting/core/Posting.h"
#include "accounting/core/YearEnd.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core::testing {

// A textbook year 1403 on the main and security databases: cash and capital
// (permanent), a neutral retained-profit account, sales and expenses
// (temporary), each with one subsidiary account in the flattened chart.
class YearFixture : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        open({db::Role::Security});
        // AccCodeMoeen rows name their parent account in R_Col, so they are removed before the
        // AccCodeCol rows they point to. Clearing both leaves only the five accounts added below.
        mainDb().exec(lit(u"DELETE FROM AccCodeMoeen"));
        mainDb().exec(lit(u"DELETE FROM AccCodeCol"));
        chartAccount(kYear, "101", lit(u"بدهكار"), lit(u"دائمي"));
        chartAccount(kYear, "201", lit(u"بستانكار"), lit(u"دائمي"));
        chartAccount(kYear, "301", lit(u"خنثي"), lit(u"دائمي"));
        chartAccount(kYear, "401", lit(u"بستانكار"), lit(u"موقت"));
        chartAccount(kYear, "501", lit(u"بدهكار"), lit(u"موقت"));
        fixture::registerYearIn(database(db::Role::Security), kYear);
    }

    // Writes one account in both forms the chart has: a parent and child row in AccCodeCol and
    // AccCodeMoeen, and the flattened rows in AccTotalCode. The subsidiary code is 0001 under each
    // account.
    void chartAccount(int year, const char *col, const QString &mandeh, const QString &nature)
    {
        const QString name = lit(u"حساب ") + QString::fromUtf8(col);
        mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), name}, {lit(u"Mandeh"), mandeh},
                                          {lit(u"Mahiyat"), nature}, {lit(u"YearWork"), year}});
        mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), lit(u"0001")}, {lit(u"R_Col"), QString::fromUtf8(col)}, {lit(u"DescriptionMoeen"), lit(u"معين ") + QString::fromUtf8(col)},
                                            {lit(u"YearWork"), year}});
        // The flattened chart takes two rows for each account: this one without a Moeen for the
        // account itself, the next with Moeen 0001 for its subsidiary.
        mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), name}, {lit(u"YearWork"), year}});
        mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), name}, {lit(u"Moeen"), lit(u"0001")},
                                            {lit(u"DescriptionMoeen"), lit(u"معين ") + QString::fromUtf8(col)}, {lit(u"YearWork"), year}});
    }

    FiscalYears years() const { return FiscalYears(mainDb(), database(db::Role::Security), session.access); }
    YearEnd yearEnd(int year = kYear) const { return YearEnd(mainDb(), database(db::Role::Security), year, writer); }

    // The voucher's number comes from the save, so posting has to follow it. A failed ASSERT ends
    // only this helper, and a caller such as textbookYear() still runs its next line.
    void savedAndPosted(QVector<VoucherLine> lines, const QString &date = lit(u"1403/03/01"))
    {
        const SaveResult r = save(newRequest(voucher(std::move(lines), date)));
        ASSERT_TRUE(r.saved) << r.refusal.toStdString();
        PostingRequest p;
        // The same number at both ends limits the posting run to the voucher just saved.
        p.fromNumber = r.number;
        p.toNumber = r.number;
        const PostingOutcome out = Posting(mainDb(), kYear, writer).run(p);
        ASSERT_TRUE(out.done) << out.message.toStdString();
    }

    // Capital 1000 in cash, sales 500 in cash, expenses 200 from cash.
    void textbookYear()
    {
        settings([](AccountingSettings &a) { a.automaticDate = false; });
        // After the three vouchers account 101 stands at 1000 + 500 - 200 = 1300 and 501 at 200,
        // against 1000 on 201 and 500 on 401: 1500 on each side. profitAndLoss() then brings 401
        // and 501 to zero and leaves 300 on 301.
        savedAndPosted({line("101", 1000, 0), line("201", 0, 1000)});
        savedAndPosted({line("101", 500, 0), line("401", 0, 500)});
        savedAndPosted({line("501", 200, 0), line("101", 0, 200)});
    }
    // The profit carried to the neutral account.
    void profitAndLoss() { savedAndPosted({line("401", 500, 0), line("501", 0, 200), line("301", 0, 300)}, lit(u"1403/12/20")); }

    // The next year's date and description are filled in even when openNext is false, so a test
    // switches the opening on with the flag alone.
    ClosingRequest closing(bool openNext = false) const
    {
        ClosingRequest r;
        r.date = lit(u"1403/12/28");
        r.description = lit(u"ثبت بابت سند اختتاميه");
        r.openNext = openNext;
        r.nextDate = lit(u"1404/01/01");
        r.nextDescription = lit(u"ثبت بابت سند افتتاحيه");
        return r;
    }

    // Every voucher and balance row of the database, as comparable text.
    QStringList snapshot() const
    {
        QStringList out;
        // Each query has a fixed ORDER BY and no year filter, so equal data gives equal lists, and
        // rows written into a following year show up as well.
        const char *queries[] = {
            "SELECT YearWork, NumberSanad, NoeSabt, NumberGhatee, TypeSanad FROM AccMaster ORDER BY YearWork, NumberSanad",
            "SELECT YearWork, R_NumberSanad, NumberRadif, CodeColSanad, Bedehkar, Bestankar, R_NumberGhatee, FlagGhatee FROM AccSubMaster "
            "ORDER BY YearWork, R_NumberSanad, NumberRadif",
            "SELECT YearWork, NumberSanadGhatee, DateSanadGhatee FROM AccGhateeMaster ORDER BY YearWork, NumberSanadGhatee",
            "SELECT YearWork, CodeColForBedAndBes, CodeMoeenForBedAndBes, MablaghBedAndBes, MahiyatMablagh FROM AccBedAndBesMaster "
            "ORDER BY YearWork, CodeColForBedAndBes, CodeMoeenForBedAndBes"};
        for (const char *q : queries)
            for (const QSqlRecord &r : mainDb().rows(QString::fromUtf8(q))) {
                QStringList cells;
                // A NULL becomes an empty string here, so the text does not tell NULL from empty.
                for (int i = 0; i < r.count(); ++i)
                    cells << r.value(i).toString();
                out << cells.join(QLatin1Char('|'));
            }
        return out;
    }

    static QString firstText(const YearEndResult &r) { return r.messages.isEmpty() ? QString() : r.messages.first().text; }
};

} // namespace tarvelo::accounting::core::testing
