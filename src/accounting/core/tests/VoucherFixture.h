#pragma once
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Balances.h"
#include "common/db/Transaction.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "common/testing/TestDatabase.h"

namespace tarvelo::accounting::core::testing {

inline QString s(const char *t) { return QString::fromUtf8(t); }

// The main database of fiscal year 1403 with a small chart, and helpers
// that write vouchers the way the editor and the posting leave them.
class VoucherFixture : public fixture::DatabaseTest {
protected:
    static constexpr int kYear = 1403;

    void SetUp() override
    {
        open({db::Role::Main});
        session.workingDate = s("1403/02/10");
        // 1403/01/01 on the fixture's clock is 2024-03-20.
        writer = {session.userName, 7, session.workingDate, session.access};
        account("101", s("بدهكار"));
        account("201", s("بستانكار"));
        account("301", s("خنثي"));
    }

    void account(const char *col, const QString &mandeh, const QString &nature = s("دائمي"))
    {
        mainDb().insert(s("AccCodeCol"), {{s("Col"), s(col)}, {s("DescriptionCol"), s("حساب ") + s(col)}, {s("Mandeh"), mandeh},
                                          {s("Mahiyat"), nature}, {s("YearWork"), kYear}});
    }

    void settings(const std::function<void(AccountingSettings &)> &change)
    {
        AccountingSettings a = AccountingSettingsStore(mainDb(), kYear).read();
        change(a);
        AccountingSettingsStore(mainDb(), kYear).save(a, session.access);
    }

    static VoucherLine line(const char *col, double debit, double credit, const QString &etf = {}, const QString &markaz = {})
    {
        VoucherLine l;
        l.col = s(col);
        l.moeen = s("0001");
        l.tafsili = s("000000");
        l.descRadif = s("شرح");
        l.debit = debit;
        l.credit = credit;
        l.etf = etf;
        l.markaz = markaz;
        return l;
    }

    static Voucher voucher(QVector<VoucherLine> lines, const QString &date = {}, int number = 0)
    {
        Voucher v;
        v.header.number = number;
        v.header.date = date;
        v.header.description = s("سند آزمايشي");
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

    SaveResult save(const SaveRequest &r, int *asked = nullptr)
    {
        return store().save(r, writer, [&](const QString &q) {
            if (asked)
                ++*asked;
            return messages.ask(q, {}, false);
        });
    }

    // A stored temporary voucher, written directly.
    void storedVoucher(int number, const QString &date, const QString &kind = s("موقت"), int lines = 2)
    {
        mainDb().insert(s("AccMaster"), {{s("YearWork"), kYear}, {s("NumberSanad"), number}, {s("DateSanad"), date},
                                         {s("DescriptionSanad"), s("قبلي")}, {s("NoeSabt"), kind}, {s("TypeSanad"), 1},
                                         {s("SanadIsMovazeneh"), 1}});
        for (int i = 1; i <= lines; ++i)
            mainDb().insert(s("AccSubMaster"), {{s("YearWork"), kYear}, {s("R_NumberSanad"), number}, {s("NumberRadif"), i},
                                                {s("CodeColSanad"), s("101")}, {s("CodeMoeenSanad"), s("0001")},
                                                {s("CodeTafsiliSanad"), s("000000")}, {s("Bedehkar"), i == 1 ? 100.0 : 0.0},
                                                {s("Bestankar"), i == 1 ? 0.0 : 100.0}, {s("TypeData"), i == 1 ? 1 : 0},
                                                {s("DateAsnad"), date}});
    }

    // Posts temporary voucher `number` as final `finalNumber` the way the
    // posting leaves it: balances applied, final header, marked lines.
    void post(int number, int finalNumber, const QString &finalDate = s("1403/06/01"))
    {
        db::inTransaction(mainDb(), [&] {
            const Voucher v = *store().load(number);
            Balances(mainDb(), kYear).apply(v.lines, number);
            mainDb().insert(s("AccGhateeMaster"), {{s("YearWork"), kYear}, {s("NumberSanadGhatee"), finalNumber},
                                                   {s("DateSanadGhatee"), finalDate}, {s("DescriptionSanadGhatee"), v.header.description}});
            mainDb().exec(s("UPDATE AccMaster SET NoeSabt = ?, NumberGhatee = ? WHERE YearWork = ? AND NumberSanad = ?"),
                          {s("قطعي"), finalNumber, kYear, number});
            mainDb().exec(s("UPDATE AccSubMaster SET R_NumberGhatee = ?, FlagGhatee = 1, DateAsnad = ? WHERE YearWork = ? AND R_NumberSanad = ?"),
                          {finalNumber, finalDate, kYear, number});
        });
    }

    VoucherStore store() const { return VoucherStore(mainDb(), kYear); }
    int count(const char *sql, const QVariantList &params = {}) const { return mainDb().scalar(s(sql), params).toInt(); }
    QList<int> numbers() const { return store().temporaryNumbers(); }

    Writer writer;
};

} // namespace tarvelo::accounting::core::testing
