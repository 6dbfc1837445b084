/*
 * Stores warehouse documents as a header row in Res_tblAnbarSanad with line rows in
 * Res_tblAnbarSanadSub, and works out stock and purchase prices from the line rows. Header and
 * lines are tied by number, fiscal year and kind, not by the header's id, so these three must stay
 * equal on both sides. An edit runs in the caller's transaction: changeable() locks, compares the
 * version with the loaded one and gives the StoredHeader that replace() or remove() then works
 * from, while a new document goes straight to insert(). The version is built in two places,
 * wholeDocument() for one document and stamps() for a list, and both must read the same columns in
 * the same order.
 */
#include "stock/core/StockDocuments.h"
#include "common/db/References.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "stock/core/CodeChunks.h"
#include "stock/core/StockTexts.h"

#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace tarvelo::stock {

namespace {

// The one mapping between kinds and their flag columns. Writers loop over it to set a single flag
// to 1 and the others to 0, and headerOf() loops over it to turn the flags back into a kind.
const QVector<std::pair<DocumentKind, const char *>> kKinds = {{DocumentKind::Purchase, "Kharid"},
                                                               {DocumentKind::PurchaseReturn, "BKharid"},
                                                               {DocumentKind::Consumption, "Masraf"},
                                                               {DocumentKind::ConsumptionReturn, "BMasraf"},
                                                               {DocumentKind::Waste, "Perti"}};

} // namespace

// A kind without a row in kKinds gives an empty name, and the conditions built around it would
// then have no column before "= 1". A new kind therefore needs its row there before anything else
// uses it.
QString kindColumn(DocumentKind kind)
{
    for (const auto &[k, column] : kKinds)
        if (k == kind)
            return QString::fromLatin1(column);
    return {};
}

qint64 StockDocuments::nextNumber(const db::Database &main, int year, DocumentKind kind)
{
    return db::nextNumber(main, {QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), texts::documentNumbers()},
                          QStringLiteral("SaleMali = ? AND ") + kindColumn(kind) + QStringLiteral(" = 1"), {year});
}

qint64 StockDocuments::proposedNumber(const db::Database &main, int year, DocumentKind kind)
{
    // Only proposed, not taken: the save numbers again under its lock and
    // refuses a number another document took meanwhile.
    const QVariant highest = main.scalar(
        QStringLiteral("SELECT MAX(txtNumberSanad) FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ") + kindColumn(kind) + QStringLiteral(" = 1"),
        {year});
    // MAX over no rows still returns one row, holding NULL, so the first document of a year and
    // kind arrives here and gets 1.
    if (highest.isNull() || !highest.isValid())
        return 1;
    return db::numberAfter(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), highest.toLongLong(), texts::documentNumbers());
}

reader::Field StockDocuments::numberField()
{
    return db::wholeField(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), texts::numberBox());
}

namespace {

// The writers make several dependent statements, and a refusal can come after some of them have
// run. This stops a call with no transaction before its first write, as an AppError and not as a
// refusal meant for the user.
void requireTransaction(const db::Database &main)
{
    if (!main.inTransaction())
        throw AppError(0, QStringLiteral("stock document written outside a transaction"));
}

// Holds one placeholder, the fiscal year, so the caller's parameters must follow the place where
// this text stands in the SQL: year first when it opens the condition, after the number when it
// follows "R_NumberSanad = ?".
QString kindWhere(DocumentKind kind) { return QStringLiteral("SaleMali = ? AND ") + kindColumn(kind) + QStringLiteral(" = 1"); }

// `exceptId` lets an edited document keep its own number: replace() passes the document's id,
// insert() passes 0 as it has no row yet.
bool numberTaken(const db::Database &main, int year, DocumentKind kind, qint64 number, qint64 exceptId)
{
    return main
        .row(QStringLiteral("SELECT IdSanad FROM Res_tblAnbarSanad WHERE ") + kindWhere(kind)
                 + QStringLiteral(" AND txtNumberSanad = ? AND IdSanad <> ?"),
             {year, number, exceptId})
        .has_value();
}

// The number a save stores: the typed one when it is free, else the next.
qint64 numberFor(const db::Database &main, const DocumentHeader &h, qint64 exceptId)
{
    // The lock comes before the number is looked up, so that another writer taking the same lock
    // cannot claim the number between this check and the header's write.
    db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
    if (h.number <= 0)
        return StockDocuments::nextNumber(main, h.fiscalYear, h.kind);
    if (numberTaken(main, h.fiscalYear, h.kind, h.number, exceptId))
        throw UserRefusal(texts::numberTaken(h.number));
    return h.number;
}

// The warehouse, the party and the goods a document names, held for its
// write, after the document's own tables (numberFor locked them): one
// deleted on another workstation since the screen listed it refuses it.
void refuseNamedGone(const db::Database &main, const DocumentHeader &h, const QVector<DocumentLine> &lines)
{
    // By this point the header is already written, and in a replace the old lines are deleted, so
    // a refusal here relies on the caller's transaction being rolled back.
    db::refuseIfGone(main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("cmbAnbarName"), h.warehouseName, texts::kWarehouseLabel);
    db::refuseIfGone(main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAnbar"), h.warehouseCode, texts::kWarehouseLabel);
    db::refuseIfGone(main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAmel"), h.partyCode, texts::kPartyLabel);
    for (const DocumentLine &l : lines)
        db::refuseIfGone(main, QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("CodeKala"), l.goodsCode, texts::kGoodsLabel);
}

// `number` is passed beside the header because h.number may still be 0 when the next number was
// assigned. The lines must carry the number the header was stored under, or lines() and
// deleteLines() would not find them.
void insertLines(const db::Database &main, const DocumentHeader &h, qint64 number, const QVector<DocumentLine> &lines)
{
    refuseNamedGone(main, h, lines);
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
        // Each line repeats the header's kind flags, since the stock and price queries read the
        // lines table alone and never join the header.
        for (const auto &[k, column] : kKinds)
            line.append({QString::fromLatin1(column), k == h.kind ? 1 : 0});
        main.insert(QStringLiteral("Res_tblAnbarSanadSub"), line, QStringLiteral("IdSanadSub"));
    }
}

void deleteLines(const db::Database &main, const StoredHeader &s)
{
    main.exec(QStringLiteral("DELETE FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = ? AND ") + kindWhere(s.kind),
              {s.number, s.fiscalYear});
}

// Every column is read because the row goes into the document's version. The rows given to
// stamps() must hold the same columns, or the two versions of an unchanged document would differ.
const QString kHeaderRead = QStringLiteral("SELECT * FROM Res_tblAnbarSanad WHERE IdSanad = ?");

// A header row as the writers read it, by column name.
StoredHeader headerOf(const QSqlRecord &r)
{
    StoredHeader h;
    h.id = r.value(QStringLiteral("IdSanad")).toLongLong();
    // Read as a double and cut to a whole number, exactly as stamps() converts R_NumberSanad, so
    // that header and line numbers meet under the same key.
    h.number = qint64(r.value(QStringLiteral("txtNumberSanad")).toDouble());
    h.fiscalYear = r.value(QStringLiteral("SaleMali")).toInt();
    h.final = r.value(QStringLiteral("Ghateyat")).toInt() != 0;
    h.priced = r.value(QStringLiteral("RialiShode")).toInt() != 0;
    // With no flag set the kind stays at the struct's default, Consumption; with several set, the
    // last one in kKinds order wins.
    for (const auto &[k, column] : kKinds)
        if (r.value(QString::fromLatin1(column)).toInt() != 0)
            h.kind = k;
    return h;
}

// The document `id` as its version covers it: the header and, when it is
// there, its lines, every column, each read once.
QVector<QVector<QSqlRecord>> wholeDocument(const db::Database &main, qint64 id)
{
    // The result is a list of reads: the header rows first, then the line rows. A deleted document
    // gives a single empty read, while a document without lines gives its header and an empty
    // second read, so the two cases stay distinct.
    QVector<QVector<QSqlRecord>> reads{main.rows(kHeaderRead, {id})};
    if (!reads.first().isEmpty()) {
        const StoredHeader h = headerOf(reads.first().first());
        reads.append(main.rows(QStringLiteral("SELECT * FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = ? AND ") + kindWhere(h.kind)
                                   + QStringLiteral(" ORDER BY Radif, IdSanadSub"),
                               {h.number, h.fiscalYear}));
    }
    return reads;
}

} // namespace

// The order of the steps matters. The lock precedes the read so that the compared version is the
// one the caller goes on to change, and the empty check precedes any use of the first row. As the
// version covers Ghateyat too, a document made final after loading is already refused as changed;
// the later check catches one that was final when it was loaded.
StoredHeader StockDocuments::changeable(const db::Database &main, qint64 id, const db::Loaded &loaded)
{
    requireTransaction(main);
    db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
    const QVector<QVector<QSqlRecord>> now = wholeDocument(main, id);
    if (now.first().isEmpty())
        throw UserRefusal(texts::documentGone());
    if (db::Loaded(db::rowStamp(now)) != loaded)
        throw UserRefusal(db::texts::kChangedElsewhere);
    const StoredHeader s = headerOf(now.first().first());
    if (s.final)
        throw UserRefusal(texts::documentIsFinal());
    return s;
}

// Takes no lock and compares no version, so the result suits reading; a writer starts from
// changeable(). The query names just the columns headerOf() uses, so a column added there must be
// added here as well.
std::optional<StoredHeader> StockDocuments::stored(const db::Database &main, qint64 id)
{
    const auto r = main.row(QStringLiteral("SELECT IdSanad, txtNumberSanad, SaleMali, Ghateyat, RialiShode, Kharid, "
                                           "BKharid, Masraf, BMasraf, Perti FROM Res_tblAnbarSanad WHERE IdSanad = ?"),
                            {id});
    if (!r)
        return std::nullopt;
    return headerOf(*r);
}

QVector<DocumentLine> StockDocuments::lines(const db::Database &main, int year, DocumentKind kind, qint64 number)
{
    QVector<DocumentLine> out;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT CodeKala, DescKala, VahedKala, Meghdar, MablaghVahed, MablaghCol, "
                                                         "DescRadif FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = ? AND ")
                                              + kindWhere(kind) + QStringLiteral(" ORDER BY Radif, IdSanadSub"),
                                          {number, year})) {
        // Values are taken by position, so the order of the SELECT list and these indexes must
        // change together.
        DocumentLine l;
        l.goodsCode = r.value(0).toLongLong();
        l.goodsName = r.value(1).toString();
        l.unit = r.value(2).toString();
        l.quantity = r.value(3).toDouble();
        l.unitPrice = r.value(4).toDouble();
        l.amount = r.value(5).toDouble();
        l.description = r.value(6).toString();
        out << l;
    }
    return out;
}

db::Loaded StockDocuments::stamp(const db::Database &main, qint64 id)
{
    return db::Loaded(db::rowStamp(wholeDocument(main, id)));
}

// Groups the headers by year and kind, because one query can test only one kind column and one
// year, reads each group's lines in chunks, then pairs every header with its lines to build the
// same version stamp() gives. For example, purchases 3 and 7 and consumption 3 of one year take
// two groups, and the two documents numbered 3 stay apart by kind.
std::map<qint64, db::Loaded> StockDocuments::stamps(const db::Database &main, const QVector<QSqlRecord> &headers)
{
    // The lines of each year and kind, read a chunk of numbers at a time in
    // the order a document's own read gives them.
    std::map<std::pair<int, DocumentKind>, QVector<qint64>> numbers;
    for (const QSqlRecord &r : headers) {
        const StoredHeader h = headerOf(r);
        numbers[{h.fiscalYear, h.kind}] << h.number;
    }
    std::map<std::tuple<int, DocumentKind, qint64>, QVector<QSqlRecord>> lines;
    for (const auto &[of, codes] : numbers) {
        const int year = std::get<0>(of);
        const DocumentKind kind = std::get<1>(of);
        inChunks(codes, [&](const QVector<qint64> &chunk) {
            QVariantList params = codeValues(chunk);
            params << year;
            // Radif and IdSanadSub order the lines within a number just as wholeDocument() does;
            // another order would give another version for the same lines.
            for (const QSqlRecord &l : main.rows(QStringLiteral("SELECT * FROM Res_tblAnbarSanadSub WHERE R_NumberSanad IN (") + placeholders(chunk.size())
                                                     + QStringLiteral(") AND ") + kindWhere(kind)
                                                     + QStringLiteral(" ORDER BY R_NumberSanad, Radif, IdSanadSub"),
                                                 params))
                lines[{year, kind, qint64(l.value(QStringLiteral("R_NumberSanad")).toDouble())}] << l;
        });
    }
    std::map<qint64, db::Loaded> out;
    for (const QSqlRecord &r : headers) {
        const StoredHeader h = headerOf(r);
        QVector<QVector<QSqlRecord>> reads{{r}};
        const auto l = lines.find({h.fiscalYear, h.kind, h.number});
        // A document without lines still adds an empty second read, as wholeDocument() does, so
        // that both versions have the same shape.
        reads.append(l == lines.end() ? QVector<QSqlRecord>{} : l->second);
        out.emplace(h.id, db::Loaded(db::rowStamp(reads)));
    }
    return out;
}

qint64 StockDocuments::replace(const db::Database &main, const StoredHeader &s, const DocumentHeader &h,
                               const QVector<DocumentLine> &lines)
{
    requireTransaction(main);
    // Kind and year come from the stored row whatever the form sent, since they are part of the
    // key to the lines. With no typed number the stored one is kept: document 12 sent with number
    // 0 stays 12, because numberFor() leaves its own id out of the check.
    DocumentHeader kept = h;
    kept.kind = s.kind;
    kept.fiscalYear = s.fiscalYear;
    if (kept.number <= 0)
        kept.number = s.number;
    const qint64 number = numberFor(main, kept, s.id);
    // The lines go first: they name the document by its number, which the
    // edit may change.
    deleteLines(main, s);
    // Columns not listed here keep their stored values: the creator in UserNew, the state in
    // txtTypeSabt, the year and the kind flags.
    main.update(QStringLiteral("Res_tblAnbarSanad"),
                {{QStringLiteral("cmbAnbarName"), h.warehouseName},
                 {QStringLiteral("txtCodeAnbar"), h.warehouseCode},
                 {QStringLiteral("txtNumberSanad"), number},
                 {QStringLiteral("txtDateSanad"), h.date},
                 {QStringLiteral("txtAmelSanad"), h.partyName},
                 {QStringLiteral("txtCodeAmel"), h.partyCode},
                 {QStringLiteral("txtDescSanad"), h.description},
                 {QStringLiteral("UserEdit"), h.user}},
                QStringLiteral("IdSanad = ?"), {s.id});
    // Takes `kept`, not `h`, so that the new lines carry the stored kind and year like the header.
    insertLines(main, kept, number, lines);
    return number;
}

// Does not check for a final or changed document itself; that is done by changeable(), whose
// result is expected here. The number, year and kind in `s` are what find the lines.
void StockDocuments::remove(const db::Database &main, const StoredHeader &s)
{
    requireTransaction(main);
    deleteLines(main, s);
    main.exec(QStringLiteral("DELETE FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {s.id});
}

qint64 StockDocuments::insert(const db::Database &main, const DocumentHeader &h, const QVector<DocumentLine> &lines)
{
    requireTransaction(main);
    const qint64 number = numberFor(main, h, 0);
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
    insertLines(main, h, number, lines);
    return number;
}

namespace {
// The stock rule's count: purchases less consumptions; the other kinds do not move stock.
const QString kNetMovement = QStringLiteral("SUM(CASE WHEN Kharid = 1 THEN Meghdar ELSE 0 END) - "
                                            "SUM(CASE WHEN Masraf = 1 THEN Meghdar ELSE 0 END)");
// Left open after "IN (": the caller adds the placeholders and the closing bracket before any
// further condition.
const QString kMovingLines = QStringLiteral(" FROM Res_tblAnbarSanadSub WHERE (Kharid = 1 OR Masraf = 1) AND CodeKala IN (");
} // namespace

QHash<qint64, double> stockOf(const db::Database &main, const QVector<qint64> &codes, const StockBounds &bounds)
{
    QHash<qint64, double> stock;
    // GROUP BY returns no row for a code without matching lines, so each code is given its 0
    // beforehand and the result has an entry for every code asked for.
    for (qint64 c : codes)
        stock[c] = 0;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        QString sql = QStringLiteral("SELECT CodeKala, ") + kNetMovement + kMovingLines + placeholders(chunk.size()) + u')';
        QVariantList params = codeValues(chunk);
        // Dates are compared as text, which follows the calendar because yyyy/mm/dd puts the year
        // first and pads each part. Each condition adds its parameter right after its text,
        // keeping the two in step.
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

// Adds up each item's movements day by day and keeps the smallest running total. With 10 in stock
// on `fromDate`, then 6 out, 5 in and 3 out on later days, the totals are 10, 4, 9 and 6, so the
// result is 4: issuing 5 on `fromDate` would leave the second day at -1. A negative result means
// that some day is already below zero.
QHash<qint64, double> lowestStockFrom(const db::Database &main, const QVector<qint64> &codes, const QString &fromDate,
                                      const std::optional<StoredHeader> &leftOut)
{
    QHash<qint64, double> lowest;
    for (qint64 c : codes)
        lowest[c] = 0;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        // The day's movement per goods item: everything up to `fromDate` on
        // one row dated `fromDate`, then each later day on its own.
        QString sql = QStringLiteral("SELECT CodeKala, CASE WHEN DateSanad <= ? THEN ? ELSE DateSanad END AS Day, ") + kNetMovement
                      + kMovingLines + placeholders(chunk.size()) + u')';
        // The two dates come first because their placeholders stand in the SELECT list, ahead of
        // the codes in the IN condition.
        QVariantList params{fromDate, fromDate};
        params += codeValues(chunk);
        if (leftOut) {
            sql += QStringLiteral(" AND NOT (") + kindColumn(leftOut->kind) + QStringLiteral(" = 1 AND R_NumberSanad = ? AND SaleMali = ?)");
            params << leftOut->number << leftOut->fiscalYear;
        }
        // The loop below depends on this order: rows of one code must come together for the total
        // to restart once per code, and its days must ascend for the running total to be right.
        sql += QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
        qint64 current = 0;
        bool first = true;
        double running = 0;
        for (const QSqlRecord &r : main.rows(sql, params)) {
            const qint64 code = r.value(0).toLongLong();
            // `first` is needed beside `current`, whose starting value 0 could otherwise pass for
            // a code already begun.
            if (first || code != current) {
                current = code;
                first = false;
                running = 0;
                // No row dated up to `fromDate`: the stock on that day is 0.
                lowest[code] = r.value(1).toString() == fromDate ? std::numeric_limits<double>::max() : 0;
            }
            running += r.value(2).toDouble();
            lowest[code] = std::min(lowest[code], running);
        }
    });
    return lowest;
}

// Weighs each purchase by its quantity by dividing summed amounts by summed quantities. 10 units
// for 100 and 30 units for 600 give 700 / 40 = 17.5, where the plain mean of the unit prices 10
// and 20 would be 15. Purchase returns are not counted.
QHash<qint64, double> averagePurchasePrice(const db::Database &main, const QVector<qint64> &codes, const QString &upToDate)
{
    QHash<qint64, double> price;
    for (qint64 c : codes)
        price[c] = 0;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        QVariantList params = codeValues(chunk);
        params << upToDate;
        for (const QSqlRecord &r :
             main.rows(QStringLiteral("SELECT CodeKala, SUM(MablaghCol), SUM(Meghdar) FROM Res_tblAnbarSanadSub "
                                      "WHERE Kharid = 1 AND CodeKala IN (")
                           + placeholders(chunk.size()) + QStringLiteral(") AND DateSanad <= ? GROUP BY CodeKala"),
                       params)) {
            // Lines can exist and still add up to quantity 0; the test keeps the division from
            // giving infinity or NaN.
            const double quantity = r.value(2).toDouble();
            price[r.value(0).toLongLong()] = quantity != 0 ? r.value(1).toDouble() / quantity : 0;
        }
    });
    return price;
}

} // namespace tarvelo::stock
