/*
 * Opens a main database for one fiscal year, seeds three general accounts and gives tests two ways
 * to create vouchers. The builders assemble lines, vouchers and requests in memory, and save()
 * passes them through VoucherStore with scripted answers to its questions. storedVoucher() and
 * post() write table rows directly, so a test can set up states without going through the store's
 * checks. SetUp fills the shared `writer`, which save() hands to the store, and the accounts must
 * exist before lines post to them.
 */
#pragma once
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core::testing {

// The main database of fiscal year 1403 with a small chart, and helpers
// that write vouchers the way the editor and the posting leave them.
class VoucherFixture : public fixture::DatabaseTest {
protected:
    static constexpr int kYear = 1403;

    void SetUp() override
    {
        open({db::Role::Main});
        // The working date differs from the clock's 1403/01/01 on purpose of telling two values
        // apart in a test: an automatic voucher date comes out as 1403/01/01, while the user stamp
        // begins with 1403/02/10.
        session.workingDate = lit(u"1403/02/10");
        // 1403/01/01 on the fixture's clock is 2024-03-20.
        writer = {session.userName, 7, session.workingDate, session.access, session.security()};
        // One account of each balance nature: debtor, creditor and neutral.
        account("101", lit(u"بدهكار"));
        account("201", lit(u"بستانكار"));
        account("301", lit(u"خنثي"));
    }

    void account(const char *col, const QString &mandeh, const QString &nature = lit(u"دائمي"))
    {
        mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), lit(u"حساب ") + QString::fromUtf8(col)}, {lit(u"Mandeh"), mandeh},
                                          {lit(u"Mahiyat"), nature}, {lit(u"YearWork"), kYear}});
        // The subsidiary the fixture's lines post to.
        fixture::ensureAccount(mainDb(), kYear, QString::fromUtf8(col), lit(u"0001"));
    }

    // Reads the stored settings, applies the change and saves the whole set, so a second call in
    // one test builds on the first. The stamp is taken right before the save, so it matches the
    // row being replaced.
    void settings(const std::function<void(AccountingSettings &)> &change)
    {
        AccountingSettings a = AccountingSettingsStore(mainDb(), kYear).read();
        change(a);
        AccountingSettingsStore(mainDb(), kYear).save(a, session.access, session.security(), AccountingSettingsStore(mainDb(), kYear).stampOf());
    }

    // Amounts go in unchecked, so tests can pass negative, NaN or two-sided values and see the
    // store react. The subsidiary code 0001 matches the one account() creates.
    static VoucherLine line(const char *col, double debit, double credit, const QString &etf = {}, const QString &markaz = {})
    {
        VoucherLine l;
        l.col = QString::fromUtf8(col);
        l.moeen = lit(u"0001");
        l.tafsili = lit(u"000000");
        l.descRadif = lit(u"شرح");
        l.debit = debit;
        l.credit = credit;
        l.etf = etf;
        l.markaz = markaz;
        return l;
    }

    // Without a date or number the voucher carries an empty text and 0, which suits the automatic
    // settings. The balanced flag is left alone because the store works it out from the lines.
    static Voucher voucher(QVector<VoucherLine> lines, const QString &date = {}, int number = 0)
    {
        Voucher v;
        v.header.number = number;
        v.header.date = date;
        v.header.description = lit(u"سند آزمايشي");
        v.header.type = TypeNormal;
        v.lines = std::move(lines);
        return v;
    }

    static SaveRequest newRequest(const Voucher &v, bool numberTyped = false)
    {
        SaveRequest r;
        r.mode = SaveMode::New;
        r.voucher = v;
        r.numberTyped = numberTyped;
        return r;
    }

    // The store's questions are answered through `messages`, so a test queues its answer with
    // answerNext() before calling this. `asked` may be null; otherwise it is incremented once per
    // question and must start at a known value.
    SaveResult save(const SaveRequest &r, int *asked = nullptr)
    {
        return store().save(r, writer, [&](const QString &q) {
            if (asked)
                ++*asked;
            return messages.ask(q, {}, false);
        });
    }

    // A stored temporary voucher, written directly.
    void storedVoucher(int number, const QString &date, const QString &kind = lit(u"موقت"), int lines = 2)
    {
        mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), number}, {lit(u"DateSanad"), date},
                                         {lit(u"DescriptionSanad"), lit(u"قبلي")}, {lit(u"NoeSabt"), kind}, {lit(u"TypeSanad"), 1},
                                         {lit(u"SanadIsMovazeneh"), 1}});
        // Row 1 is a debit of 100 and the later rows are credits of 100 each. Two lines therefore
        // balance, while three give 200 credit against 100 debit.
        for (int i = 1; i <= lines; ++i)
            mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear}, {lit(u"R_NumberSanad"), number}, {lit(u"NumberRadif"), i},
                                                {lit(u"CodeColSanad"), lit(u"101")}, {lit(u"CodeMoeenSanad"), lit(u"0001")},
                                                {lit(u"CodeTafsiliSanad"), lit(u"000000")}, {lit(u"Bedehkar"), i == 1 ? 100.0 : 0.0},
                                                {lit(u"Bestankar"), i == 1 ? 0.0 : 100.0}, {lit(u"TypeData"), i == 1 ? 1 : 0},
                                                {lit(u"DateAsnad"), date}});
    }

    // Posts temporary voucher `number` as final `finalNumber` the way the
    // posting leaves it: balances applied, final header, marked lines. The
    // test's own rows, on its own handle.
    void post(int number, int finalNumber, const QString &finalDate = lit(u"1403/06/01"))
    {
        // The result is dereferenced unchecked, so `number` must already be stored.
        const Voucher v = *store().load(number);
        Balances(mainDb(), kYear).apply(v.lines, number);
        mainDb().insert(lit(u"AccGhateeMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanadGhatee"), finalNumber},
                                               {lit(u"DateSanadGhatee"), finalDate}, {lit(u"DescriptionSanadGhatee"), v.header.description}});
        // The voucher keeps its temporary number and its own DateSanad; NumberGhatee links it to
        // the final header.
        mainDb().exec(lit(u"UPDATE AccMaster SET NoeSabt = ?, NumberGhatee = ? WHERE YearWork = ? AND NumberSanad = ?"),
                      {lit(u"قطعي"), finalNumber, kYear, number});
        // Unlike the header, the lines take the final date, so a search by DateAsnad sees them on
        // `finalDate`.
        mainDb().exec(lit(u"UPDATE AccSubMaster SET R_NumberGhatee = ?, FlagGhatee = 1, DateAsnad = ? WHERE YearWork = ? AND R_NumberSanad = ?"),
                      {finalNumber, finalDate, kYear, number});
    }

    VoucherStore store() const { return VoucherStore(mainDb(), kYear); }
    int count(const char *sql, const QVariantList &params = {}) const { return mainDb().scalar(QString::fromUtf8(sql), params).toInt(); }
    QList<int> numbers() const { return store().temporaryNumbers(); }

    Writer writer;
};

} // namespace tarvelo::accounting::core::testing
