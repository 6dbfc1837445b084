#pragma once
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "stock/core/StockDocuments.h"

#include <QSqlRecord>

namespace tarvelo::stock::testing {

// The documents a test writes for itself through the one writer go in a
// transaction of their own, on the leave of a storekeeper who may do everything.
inline const WriteRight kOwnRows{"stock.tests.ownRows", 13, 1, AccessLevels::defaultRefusal()};

// A logged-in storekeeper of 1403 with full rights, one party and goods 1..3.
class StockTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.userName = QStringLiteral("ali");
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = lit(u"1403/05/01");
        session.access = AccessLevels::all(5);
        party = mainDb().insert(lit(u"Res_Company"), {{lit(u"FlagAshkhas"), 0}, {lit(u"FlagRaked"), 0}, {lit(u"CompanyName"), lit(u"شركت نان")}},
                                lit(u"IdCompany"));
        for (int c = 1; c <= 3; ++c)
            mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), c},
                                                {lit(u"txtNameKala"), lit(u"كالا ") + QString::number(c)},
                                                {lit(u"cmbVahedAsli"), lit(u"كيلو")},
                                                {lit(u"cmbTypeKala"), lit(u"مواد")},
                                                {lit(u"txtTajdidSefaresh"), 0},
                                                {lit(u"chkKalaRaked"), 0}},
                            lit(u"idKala"));
        // The warehouses the documents name, as the list holds them.
        fixture::ensureRows(mainDb(), lit(u"Res_tblAnbarName"), lit(u"AnbarName"), {lit(u"انبار"), lit(u"انبار مركزي")});
    }
    void settings(bool autoNumber, bool autoDate, bool stockNeeded, const QVariant &rule = QString())
    {
        mainDb().exec(lit(u"DELETE FROM Res_tblAnbarSet"));
        // A ticked flag as the settings tab stores it (-1).
        mainDb().insert(lit(u"Res_tblAnbarSet"), {{lit(u"SaleMali"), 1403},
                                                 {lit(u"AutoNumber"), autoNumber ? -1 : 0},
                                                 {lit(u"AutoDate"), autoDate ? -1 : 0},
                                                 {lit(u"MojodiTrue"), stockNeeded ? -1 : 0},
                                                 {lit(u"NoeMasraf"), rule}});
    }
    // A stored document written by the one writer, with lines (code, quantity, unit price);
    // numbered `number`, or the kind's next when 0.
    qint64 stored(DocumentKind kind, const QString &date, const QVector<std::tuple<qint64, double, double>> &lines,
                  int year = 1403, qint64 number = 0)
    {
        DocumentHeader h;
        h.kind = kind;
        h.number = number;
        h.fiscalYear = year;
        h.date = date;
        h.state = lit(u"موقت");
        h.warehouseName = lit(u"انبار");
        QVector<DocumentLine> ls;
        for (const auto &[code, q, p] : lines) {
            DocumentLine l;
            l.goodsCode = code;
            l.quantity = q;
            l.unitPrice = p;
            l.amount = q * p;
            ls << l;
        }
        return db::inTransaction(mainDb(), session.access.grant(kOwnRows), [&] { return StockDocuments::insert(mainDb(), h, ls); });
    }
    qint64 idOf(DocumentKind kind, qint64 number, int year = 1403)
    {
        return mainDb()
            .scalar(lit(u"SELECT IdSanad FROM Res_tblAnbarSanad WHERE SaleMali = ? AND txtNumberSanad = ? AND ") + kindColumn(kind)
                        + lit(u" = 1"),
                    {year, number})
            .toLongLong();
    }
    int count(const QString &sql, const QVariantList &params = {}) { return mainDb().scalar(sql, params).toInt(); }

    qint64 party = 0;
};

} // namespace tarvelo::stock::testing
