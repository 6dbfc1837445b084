#pragma once
// A logged-in order taker with a cash box, order settings and a small menu,
// and helpers that build orders the way a screen does.
#include "common/core/Numbers.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"

namespace tarvelo::orders::testing {

// A line as a screen's totals price it: its amount whole rials.
inline OrderLine line(qint32 code, double quantity, double price, const QString &note = {})
{
    return OrderLine{code, QStringLiteral("item %1").arg(code), quantity, price, roundHalfEven(quantity * price), note, 1};
}

// An order as a screen hands it to the store: lines and the amounts its
// totals computed.
inline OrderRecord order(const QVector<OrderLine> &lines, const QString &date = QStringLiteral("1403/01/01"),
                         double extra = 0)
{
    OrderRecord r;
    r.header.date = date;
    r.header.subscriptionCode = QStringLiteral("0");
    r.header.customerName = texts::kNoSubscription;
    r.lines = lines;
    double sum = 0;
    for (const OrderLine &l : lines)
        sum += l.amount;
    r.amounts.linesTotal = sum;
    r.amounts.other = extra;
    r.amounts.payable = sum + extra;
    return r;
}

// A second workstation `o` beside `session`: its own connections, opened by
// `openAnother` where the test first asks for each, with the same user, cash
// box, year, day and settings.
template <typename OpenAnother>
void otherWorkstation(const Session &session, Session &o, OpenAnother openAnother)
{
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log})
        o.connections.openWhenAsked(role, [openAnother, role] { return openAnother(role); });
    o.userCode = session.userCode;
    o.userName = session.userName;
    o.cashBox = session.cashBox;
    o.fiscalYear = session.fiscalYear;
    o.workingDate = session.workingDate;
    o.settings = session.settings;
    o.access = session.access; // the same user's rights
}

class OrderStoreFixture : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Log, db::Role::Scratch});
        session.cashBox = lit(u"صندوق اصلي");
        session.userCode = 7;
        session.userName = lit(u"سفارش گير");
        security().exec(lit(u"DELETE FROM Res_tblSandogh"));
        security().insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 3}, {lit(u"NameSandogh"), session.cashBox}});
        numbering(7, texts::kPeriodDaily, 1);
    }

    const db::Database &security() const { return database(db::Role::Security); }
    const db::Database &logDb() const { return database(db::Role::Log); }

    void numbering(int user, const QString &period, int start)
    {
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {user});
        mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), user}, {lit(u"SetDorehNum"), period}, {lit(u"SetStartNum"), start}});
    }
    // A stored header as another screen or an older program left it.
    qint64 storedOrder(qint64 number, const QString &date)
    {
        const qint64 id = mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), number}, {lit(u"DateSefaresh"), date}},
                                          lit(u"IdSefaresh"));
        mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id}, {lit(u"R_CodeGhaza"), 1}, {lit(u"TedadSefaresh"), 1}});
        return id;
    }
    int count(const db::Database &d, const QString &sql, const QVariantList &p = {}) const { return d.scalar(sql, p).toInt(); }
    double value(const QString &column, qint64 id) const
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(column)), {id}).toDouble();
    }
};

} // namespace tarvelo::orders::testing
