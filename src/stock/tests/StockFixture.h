#pragma once
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "stock/core/StockDocuments.h"

#include <QSqlRecord>

namespace tarvelo::stock::testing {

inline QString s(const char16_t *t) { return QString::fromUtf16(t); }

// A logged-in storekeeper of 1403 with full rights, one party and goods 1..3.
class StockTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.userName = QStringLiteral("ali");
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = s(u"1403/05/01");
        session.access = AccessLevels::all(5);
        party = mainDb().insert(s(u"Res_Company"), {{s(u"FlagAshkhas"), 0}, {s(u"FlagRaked"), 0}, {s(u"CompanyName"), s(u"شركت نان")}},
                                s(u"IdCompany"));
        for (int c = 1; c <= 3; ++c)
            mainDb().insert(s(u"Res_tblKala"), {{s(u"txtCodeKala"), c},
                                                {s(u"txtNameKala"), s(u"كالا ") + QString::number(c)},
                                                {s(u"cmbVahedAsli"), s(u"كيلو")},
                                                {s(u"cmbTypeKala"), s(u"مواد")},
                                                {s(u"txtTajdidSefaresh"), 0},
                                                {s(u"chkKalaRaked"), 0}},
                            s(u"idKala"));
    }
    void settings(bool autoNumber, bool autoDate, bool stockNeeded, const QVariant &rule = QString())
    {
        mainDb().exec(s(u"DELETE FROM Res_tblAnbarSet"));
        mainDb().insert(s(u"Res_tblAnbarSet"), {{s(u"SaleMali"), 1403},
                                                 {s(u"AutoNumber"), autoNumber ? 1 : 0},
                                                 {s(u"AutoDate"), autoDate ? 1 : 0},
                                                 {s(u"MojodiTrue"), stockNeeded ? 1 : 0},
                                                 {s(u"NoeMasraf"), rule}});
    }
    // A stored document written by the one writer, with lines (code, quantity, unit price).
    qint64 stored(DocumentKind kind, const QString &date, const QVector<std::tuple<qint64, double, double>> &lines,
                  int year = 1403)
    {
        DocumentHeader h;
        h.kind = kind;
        h.fiscalYear = year;
        h.date = date;
        h.state = s(u"موقت");
        h.warehouseName = s(u"انبار");
        QVector<DocumentLine> ls;
        for (const auto &[code, q, p] : lines) {
            DocumentLine l;
            l.goodsCode = code;
            l.quantity = q;
            l.unitPrice = p;
            l.amount = q * p;
            ls << l;
        }
        return db::inTransaction(mainDb(), [&] { return StockDocuments::insert(mainDb(), h, ls); });
    }
    qint64 idOf(DocumentKind kind, qint64 number, int year = 1403)
    {
        return mainDb()
            .scalar(s(u"SELECT IdSanad FROM Res_tblAnbarSanad WHERE SaleMali = ? AND txtNumberSanad = ? AND ") + kindColumn(kind)
                        + s(u" = 1"),
                    {year, number})
            .toLongLong();
    }
    int count(const QString &sql, const QVariantList &params = {}) { return mainDb().scalar(sql, params).toInt(); }

    qint64 party = 0;
};

} // namespace tarvelo::stock::testing
