#include "stock/core/StockDocuments.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"

#include <QSqlRecord>

namespace tarvelo::stock {

namespace {

const QVector<std::pair<DocumentKind, const char *>> kKinds = {{DocumentKind::Purchase, "Kharid"},
                                                               {DocumentKind::PurchaseReturn, "BKharid"},
                                                               {DocumentKind::Consumption, "Masraf"},
                                                               {DocumentKind::ConsumptionReturn, "BMasraf"},
                                                               {DocumentKind::Waste, "Perti"}};

QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(u',');
}

QVariantList values(const QVector<qint64> &codes)
{
    QVariantList v;
    for (qint64 c : codes)
        v << c;
    return v;
}

// Codes in chunks, so a long list never exceeds a statement's parameter limit.
template <typename F>
void inChunks(const QVector<qint64> &codes, F &&read)
{
    constexpr qsizetype kChunk = 500;
    for (qsizetype i = 0; i < codes.size(); i += kChunk)
        read(codes.mid(i, kChunk));
}

} // namespace

QString kindColumn(DocumentKind kind)
{
    for (const auto &[k, column] : kKinds)
        if (k == kind)
            return QString::fromLatin1(column);
    return {};
}

qint64 StockDocuments::nextNumber(const db::Database &main, int year, DocumentKind kind)
{
    return db::nextNumber(main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"),
                          QStringLiteral("SaleMali = ? AND ") + kindColumn(kind) + QStringLiteral(" = 1"), {year});
}

qint64 StockDocuments::insert(const db::Database &main, const DocumentHeader &h, const QVector<DocumentLine> &lines)
{
    if (!main.inTransaction())
        throw AppError(0, QStringLiteral("stock document written outside a transaction"));
    const qint64 number = nextNumber(main, h.fiscalYear, h.kind);
    db::ColumnValues header = {{QStringLiteral("cmbAnbarName"), h.warehouseName},
                               {QStringLiteral("txtCodeAnbar"), h.warehouseCode},
                               {QStringLiteral("txtNumberSanad"), number},
                               {QStringLiteral("txtDateSanad"), h.date},
                               {QStringLiteral("txtAmelSanad"), h.partyName},
                               {QStringLiteral("txtCodeAmel"), h.partyCode},
                               {QStringLiteral("txtDescSanad"), h.description},
                               {QStringLiteral("txtTypeSabt"), h.state},
                               {QStringLiteral("UserNew"), h.user},
                               {QStringLiteral("UserEdit"), h.user},
                               {QStringLiteral("SaleMali"), h.fiscalYear}};
    for (const auto &[k, column] : kKinds)
        header.append({QString::fromLatin1(column), k == h.kind ? 1 : 0});
    main.insert(QStringLiteral("Res_tblAnbarSanad"), header, QStringLiteral("IdSanad"));
    int radif = 0;
    for (const DocumentLine &l : lines) {
        db::ColumnValues line = {{QStringLiteral("R_NumberSanad"), number},
                                 {QStringLiteral("DateSanad"), h.date},
                                 {QStringLiteral("Radif"), ++radif},
                                 {QStringLiteral("CodeKala"), l.goodsCode},
                                 {QStringLiteral("DescKala"), l.goodsName},
                                 {QStringLiteral("VahedKala"), l.unit},
                                 {QStringLiteral("NoeVahed"), 1},
                                 {QStringLiteral("Meghdar"), l.quantity},
                                 {QStringLiteral("MablaghVahed"), l.unitPrice},
                                 {QStringLiteral("MablaghCol"), l.amount},
                                 {QStringLiteral("DescRadif"), l.description},
                                 {QStringLiteral("CodeAnbar"), h.warehouseCode},
                                 {QStringLiteral("NameAnbar"), h.warehouseName},
                                 {QStringLiteral("DateAlarm"), QString()},
                                 {QStringLiteral("SaleMali"), h.fiscalYear},
                                 {QStringLiteral("CodeAmel"), h.partyCode}};
        for (const auto &[k, column] : kKinds)
            line.append({QString::fromLatin1(column), k == h.kind ? 1 : 0});
        main.insert(QStringLiteral("Res_tblAnbarSanadSub"), line, QStringLiteral("IdSanadSub"));
    }
    return number;
}

QHash<qint64, double> stockOf(const db::Database &main, const QVector<qint64> &codes, const StockBounds &bounds)
{
    QHash<qint64, double> stock;
    for (qint64 c : codes)
        stock[c] = 0;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        QString sql = QStringLiteral("SELECT CodeKala, SUM(CASE WHEN Kharid = 1 THEN Meghdar ELSE 0 END) - "
                                     "SUM(CASE WHEN Masraf = 1 THEN Meghdar ELSE 0 END) FROM Res_tblAnbarSanadSub "
                                     "WHERE (Kharid = 1 OR Masraf = 1) AND CodeKala IN (")
                      + marks(chunk.size()) + u')';
        QVariantList params = values(chunk);
        if (bounds.upToDate) {
            sql += QStringLiteral(" AND DateSanad <= ?");
            params << *bounds.upToDate;
        }
        if (bounds.fiscalYear) {
            sql += QStringLiteral(" AND SaleMali = ?");
            params << *bounds.fiscalYear;
        }
        for (const QSqlRecord &r : main.rows(sql + QStringLiteral(" GROUP BY CodeKala"), params))
            stock[r.value(0).toLongLong()] = r.value(1).toDouble();
    });
    return stock;
}

QHash<qint64, double> averagePurchasePrice(const db::Database &main, const QVector<qint64> &codes, const QString &upToDate)
{
    QHash<qint64, double> price;
    for (qint64 c : codes)
        price[c] = 0;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        QVariantList params = values(chunk);
        params << upToDate;
        for (const QSqlRecord &r :
             main.rows(QStringLiteral("SELECT CodeKala, SUM(MablaghCol), SUM(Meghdar) FROM Res_tblAnbarSanadSub "
                                      "WHERE Kharid = 1 AND CodeKala IN (")
                           + marks(chunk.size()) + QStringLiteral(") AND DateSanad <= ? GROUP BY CodeKala"),
                       params)) {
            const double quantity = r.value(2).toDouble();
            price[r.value(0).toLongLong()] = quantity != 0 ? r.value(1).toDouble() / quantity : 0;
        }
    });
    return price;
}

} // namespace tarvelo::stock
