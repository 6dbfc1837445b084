#include "sales/core/CashBoxClosing.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/session/AccessLevels.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/DbTexts.h"
#include "common/db/SteppedRows.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"
#include "orders/core/OrderFlags.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "stock/core/StockDocuments.h"
#include "stock/core/WarehouseSettings.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QMap>

#include <stdexcept>

namespace tarvelo::sales {

namespace {
// The closing opens at the sales feature's view level: making the listed
// orders final needs its edit level. Settling those still open is a
// settlement like any other: above 2 of the same feature, as the invoice
// manager and the order forms settle.
const WriteRight kClosingFinaliseRight{"sales.CashBoxClosing.finalise", kSalesFeature, kSalesWriteLevel, AccessLevels::defaultRefusal()};
const WriteRight kClosingSettleRight{"sales.CashBoxClosing.settleOpen", orders::kSettlementFeature, orders::kSettleLevel,
                                     orders::texts::kNoSettleRight};


struct Where {
    QStringList conditions;
    QVariantList params;
    QString sql() const { return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")); }
};

QString orderBy(ClosingSort sort)
{
    switch (sort) {
    case ClosingSort::Date:
        return QStringLiteral(" ORDER BY DateSefaresh, IdSefaresh");
    case ClosingSort::Number:
        return QStringLiteral(" ORDER BY NumberSefaresh, IdSefaresh");
    case ClosingSort::CashBox:
        return QStringLiteral(" ORDER BY NumSandogh, DateSefaresh, NumberSefaresh, IdSefaresh");
    case ClosingSort::ServePlace:
        return QStringLiteral(" ORDER BY MahalServ, DateSefaresh, NumberSefaresh, IdSefaresh");
    case ClosingSort::DateNumber:
        break;
    }
    return QStringLiteral(" ORDER BY DateSefaresh, NumberSefaresh, IdSefaresh");
}

QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(u',');
}

// One dish of the listed orders with its recipe, as the document needs it.
struct RecipeLine {
    qint64 goods = 0;
    QString name;
    double perDish = 0;
};
struct Dish {
    qint64 code = 0;
    double sold = 0;
    bool onMenu = false;
    bool stockItem = false; // ChkInAnbar: issued as its own goods
    qint64 ownGoods = 0;
    QVector<RecipeLine> recipe;
};

} // namespace

QVector<qint64> ClosingList::ids() const
{
    QVector<qint64> out;
    if (orders.isEmpty())
        return out;
    out.reserve(orders.size());
    const int id = orders.first().indexOf(QStringLiteral("IdSefaresh")); // every row has the list's columns
    for (const QSqlRecord &r : orders)
        out << r.value(id).toLongLong();
    return out;
}

// What it reads needs the sales feature's view level; each write asks its
// own right (a settlement's is below the view level's).
CashBoxClosing::CashBoxClosing(const Session &session) : m_session(session) {}

std::optional<ClosingRefusal> CashBoxClosing::check(const ClosingFilter &f)
{
    if (f.dateFrom.isEmpty() || f.dateTo.isEmpty())
        return ClosingRefusal{txt::kClosingNeedDates, f.dateTo.isEmpty() ? ClosingBox::DateTo : ClosingBox::DateFrom};
    if (f.dateFrom > f.dateTo)
        return ClosingRefusal{txt::kClosingBadDates, ClosingBox::DateFrom};
    const reader::CodeReading from = reader::code(f.numberFrom, txt::kFromInvoice);
    const reader::CodeReading to = reader::code(f.numberTo, txt::kToInvoice);
    if (!from.ok())
        return ClosingRefusal{from.refusal, ClosingBox::NumberFrom};
    if (!to.ok())
        return ClosingRefusal{to.refusal, ClosingBox::NumberFrom};
    if (from.empty != to.empty || (!from.empty && from.value > to.value))
        return ClosingRefusal{txt::kClosingBadNumbers, ClosingBox::NumberFrom};
    if (const reader::CodeReading c = reader::code(f.customerCode, txt::kHeadCustomerCode); !c.ok())
        return ClosingRefusal{c.refusal, ClosingBox::Customer};
    return std::nullopt;
}

ClosingList CashBoxClosing::list(const ClosingFilter &f) const
{
    requireSalesAccess(m_session);
    Where w;
    w.conditions << QStringLiteral("DateSefaresh BETWEEN ? AND ?");
    w.params << f.dateFrom << f.dateTo;
    if (!f.numberFrom.isEmpty() && !f.numberTo.isEmpty()) {
        w.conditions << QStringLiteral("NumberSefaresh BETWEEN ? AND ?");
        w.params << reader::code(f.numberFrom, txt::kFromInvoice).orRefuse() << reader::code(f.numberTo, txt::kToInvoice).orRefuse();
    }
    if (!f.cashBoxName.isEmpty()) {
        const QVariant n = m_session.security().scalar(
            QStringLiteral("SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ? ORDER BY IDSandogh"), {f.cashBoxName});
        if (!n.isValid() || n.isNull())
            throw UserRefusal(txt::kClosingCashBoxGone);
        w.conditions << QStringLiteral("NumSandogh = ?");
        w.params << n.toInt();
    }
    if (!f.servePlace.isEmpty()) {
        w.conditions << QStringLiteral("MahalServ = ?");
        w.params << f.servePlace;
    }
    if (f.showFinal != f.showTemporary)
        w.conditions << (f.showFinal ? QStringLiteral("Ghatee = 1") : QStringLiteral("COALESCE(Ghatee, 0) = 0"));
    if (!f.customerCode.isEmpty()) {
        w.conditions << QStringLiteral("CodeMoshtari = ?");
        w.params << reader::code(f.customerCode, txt::kHeadCustomerCode).orRefuse();
    }
    ClosingList out;
    QSqlQuery query = m_session.main().exec(QStringLiteral("SELECT * FROM Res_tblSefaresh") + w.sql() + orderBy(f.sort), w.params);
    const QSqlRecord columns = query.record();
    db::SteppedRows rows(query);
    // Each row's version is taken as it is read: the closing compares it with
    // the row as stored then, without going over the listed values again.
    while (rows.next()) {
        QSqlRecord r = columns;
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, rows.value(i));
        out.orders << r;
        out.versions << db::listedVersion(rows);
    }
    return out;
}

QStringList CashBoxClosing::temporaryNumbers(const ClosingFilter &f) const
{
    requireSalesAccess(m_session);
    QStringList numbers;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT NumberSefaresh FROM Res_tblSefaresh WHERE COALESCE(Ghatee, 0) = 0 AND DateSefaresh BETWEEN ? AND ?")
                 + orderBy(f.sort),
             {f.dateFrom, f.dateTo}))
        numbers << QString::number(r.value(0).toLongLong());
    return numbers;
}

CashBoxClosing::OpenOrders CashBoxClosing::openOrders(const QString &dateFrom, const QString &dateTo, const QString &customerCode) const
{
    requireSalesAccess(m_session);
    // Final orders too: a closed day's order still open is settled like a temporary one.
    QString sql = QStringLiteral("SELECT IdSefaresh, CurBaghi, NumberSefaresh FROM Res_tblSefaresh WHERE COALESCE(ChkTasvieh, 0) = 0 "
                                 "AND DateSefaresh BETWEEN ? AND ?");
    QVariantList params{dateFrom, dateTo};
    if (!customerCode.isEmpty()) {
        sql += QStringLiteral(" AND CodeMoshtari = ?");
        params << reader::code(customerCode, txt::kHeadCustomerCode).orRefuse();
    }
    OpenOrders out;
    for (const QSqlRecord &r : m_session.main().rows(sql + QStringLiteral(" ORDER BY DateSefaresh, NumberSefaresh, IdSefaresh"), params)) {
        out.ids << r.value(0).toLongLong();
        out.owedEach << r.value(1).toDouble();
        out.numbers << r.value(2).toLongLong();
        out.owed += r.value(1).toDouble();
    }
    return out;
}

int CashBoxClosing::settleOpen(const OpenOrders &asked) const
{
    const Grant grant = m_session.access.grant(kClosingSettleRight);
    if (asked.ids.isEmpty())
        return 0;
    if (asked.owedEach.size() != asked.ids.size() || asked.numbers.size() != asked.ids.size())
        throw UserRefusal(txt::kSettleChanged);
    const db::Database &main = m_session.main();
    const orders::Settlement settlement(m_session);
    db::Transaction t(main, grant);
    // Order saves take this lock too: what is read here holds until commit.
    db::lockTable(main, QStringLiteral("Res_tblSefaresh"));
    QHash<qint64, orders::InvoiceMoney> moneyNow;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT IdSefaresh, CurTotal, CurDaryafti, CurEtebari, CurBaghi, ChkTasvieh "
                                                        "FROM Res_tblSefaresh WHERE COALESCE(ChkTasvieh, 0) = 0 AND IdSefaresh IN ")
                                         + db::wholeNumbersList(asked.ids)))
        moneyNow.insert(r.value(0).toLongLong(), {r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble(),
                                                  r.value(4).toDouble(), r.value(5).toInt() != 0});
    QStringList changed;
    for (qsizetype i = 0; i < asked.ids.size(); ++i) {
        const auto now = moneyNow.constFind(asked.ids[i]);
        if (now == moneyNow.cend() || now->remaining != asked.owedEach[i])
            changed << QString::number(asked.numbers[i]);
    }
    if (!changed.isEmpty())
        throw UserRefusal(txt::settleChanged(changed));
    // Each order still owes what the question named, under the lock taken
    // above: its money as read there is what the cashier agreed to settle.
    for (qint64 id : asked.ids)
        settlement.settle(id, moneyNow.value(id));
    t.commit();
    return int(asked.ids.size());
}

qint64 CashBoxClosing::largestAgentCode()
{
    // The document's header and every line keep it.
    return std::min(db::wholeRange(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAmel")).most,
                    db::wholeRange(QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("CodeAmel")).most);
}

reader::CodeReading CashBoxClosing::readAgentCode(const QString &code)
{
    return reader::code(code, txt::kAgentCode, false, largestAgentCode());
}

std::optional<QString> CashBoxClosing::agentName(const QString &code) const
{
    requireSalesAccess(m_session);
    const reader::CodeReading typed = readAgentCode(code);
    if (!typed.ok() || typed.empty)
        return std::nullopt;
    const auto r = m_session.main().row(
        QStringLiteral("SELECT CompanyName, FirstName, LastName, FlagAshkhas FROM Res_Company WHERE IdCompany = ? AND COALESCE(FlagRaked, 0) = 0"),
        {typed.value});
    if (!r)
        return std::nullopt;
    if (r->value(3).toInt() == 0)
        return r->value(0).toString();
    return r->value(2).toString() + u' ' + r->value(1).toString();
}

bool CashBoxClosing::warehouseExists(const QString &name) const
{
    requireSalesAccess(m_session);
    return m_session.main().row(QStringLiteral("SELECT IdAnbar FROM Res_tblAnbarName WHERE AnbarName = ?"), {name}).has_value();
}

QStringList CashBoxClosing::warehouseNames() const
{
    requireSalesAccess(m_session);
    QStringList names;
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT AnbarName FROM Res_tblAnbarName ORDER BY IdAnbar")))
        names << r.value(0).toString();
    return names;
}

ClosingResult CashBoxClosing::finalise(const ClosingList &listed, const QString &endDate,
                                       const std::optional<ConsumptionRequest> &consumption) const
{
    const Grant grant = m_session.access.grant(kClosingFinaliseRight);
    const db::Database &main = m_session.main();
    ClosingResult result;
    const QVector<qint64> ids = listed.ids();
    if (ids.isEmpty())
        return result;
    db::Transaction t(main, grant);
    // The consumption document is stored under the working year: the year
    // before any other lock, as every write of the year takes it.
    if (consumption)
        db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
    // Closings of two workstations queue here, so an order is made final,
    // counted and charged to its customer's credit once.
    db::lockTable(main, QStringLiteral("Res_tblSefaresh"));
    // Each listed order as stored now, every column the list read of it: the
    // list and this read are the same statement's columns, so a row's
    // version now is compared with the one the list took, as it is stepped.
    if (listed.versions.size() != listed.orders.size())
        throw std::logic_error("CashBoxClosing::finalise: a listed order without the version the list read");
    const QSqlRecord &columns = listed.orders.first();
    QHash<qint64, qsizetype> shown; // the place of each listed order
    for (qsizetype i = 0; i < ids.size(); ++i)
        shown.insert(ids[i], i);
    const int idColumn = columns.indexOf(QStringLiteral("IdSefaresh"));
    const int finalColumn = columns.indexOf(QStringLiteral("Ghatee"));
    const int customerColumn = columns.indexOf(QStringLiteral("CodeMoshtari"));
    const int owedColumn = columns.indexOf(QStringLiteral("CurBaghi"));
    struct StillOpen {
        QVariant customer, owed;
    };
    QHash<qint64, StillOpen> stillOpen; // orders still temporary
    QSet<qint64> same;
    {
        QSqlQuery query = main.exec(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh IN ") + db::wholeNumbersList(ids));
        db::SteppedRows stored(query);
        while (stored.next()) {
            const qint64 id = stored.value(idColumn).toLongLong();
            const auto listedAt = shown.constFind(id);
            if (listedAt == shown.cend() || db::listedVersion(stored) != listed.versions[*listedAt])
                continue;
            same.insert(id);
            const QVariant final = stored.value(finalColumn);
            if (final.isNull() || final.toInt() == 0)
                stillOpen.insert(id, {stored.value(customerColumn), stored.value(owedColumn)});
        }
    }
    QStringList changed;
    for (const QSqlRecord &r : listed.orders)
        if (!same.contains(r.value(idColumn).toLongLong()))
            changed << QString::number(r.value(QStringLiteral("NumberSefaresh")).toLongLong());
    if (!changed.isEmpty())
        throw UserRefusal(db::texts::changedElsewhereRows(changed));
    QVector<qint64> open;
    QSet<qint64> taken;
    for (qint64 id : ids)
        if (stillOpen.contains(id) && !taken.contains(id)) {
            taken.insert(id);
            open << id;
        }
    if (open.isEmpty()) {
        t.commit();
        return result;
    }
    const QString openIn = QStringLiteral(" IN ") + db::wholeNumbersList(open);

    if (consumption) {
        // The warehouse writers' lock before the stock is read: another
        // workstation's issue waits, and cannot take the units counted here.
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        // --- every check first ------------------------------------------------
        QMap<qint64, Dish> dishes; // by dish code
        for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT R_CodeGhaza, SUM(TedadSefaresh) FROM Res_tblSefareshSub WHERE R_Sefaresh")
                                                 + openIn + QStringLiteral(" GROUP BY R_CodeGhaza"))) {
            Dish d;
            d.code = r.value(0).toLongLong();
            d.sold = r.value(1).toDouble();
            dishes.insert(d.code, d);
        }
        QVector<qint64> codes = dishes.keys();
        QVariantList codeParams;
        for (qint64 c : codes)
            codeParams << c;
        if (!codes.isEmpty()) {
            for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT CodeGhaza, ChkInAnbar, CodeKalaInAnbar FROM Res_tblGhaza WHERE CodeGhaza IN (")
                                                     + marks(codes.size()) + u')',
                                                 codeParams)) {
                Dish &d = dishes[r.value(0).toLongLong()];
                d.onMenu = true;
                d.stockItem = r.value(1).toInt() != 0;
                d.ownGoods = r.value(2).toLongLong();
            }
            for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT R_Ghaza, CodeMadeh, NameMadeh, MeghdarMadeh FROM Res_tblGhazaSub WHERE R_Ghaza IN (")
                                                     + marks(codes.size()) + QStringLiteral(") ORDER BY R_Ghaza, IdGhazaSub"),
                                                 codeParams))
                dishes[r.value(0).toLongLong()].recipe.append(
                    // A stored goods code: the recipe screen writes digits only.
                    {r.value(1).toLongLong(), r.value(2).toString(), r.value(3).toDouble()});
        }
        // Needs per goods over all dishes: two dishes needing 6 each of a stock of 10 are refused.
        QMap<qint64, double> needs;
        QHash<qint64, QString> needNames;
        QVector<qint64> unnamed; // stock items: named after their goods below
        for (const Dish &d : std::as_const(dishes)) {
            // A dish that is itself a stock item takes its own goods, so the
            // stock as at the date is checked for them like any recipe's.
            if (d.stockItem) {
                needs[d.ownGoods] += d.sold;
                if (!needNames.contains(d.ownGoods) && !unnamed.contains(d.ownGoods))
                    unnamed << d.ownGoods;
                continue;
            }
            if (d.recipe.isEmpty()) {
                if (!d.onMenu)
                    throw UserRefusal(txt::kDishCodePrefix + QString::number(d.code) + txt::kDishNotOnMenu);
                throw UserRefusal(txt::kDishNumberPrefix + QString::number(d.code) + txt::kDishWithoutRecipe);
            }
            for (const RecipeLine &l : d.recipe) {
                needs[l.goods] += l.perDish * d.sold;
                if (!needNames.contains(l.goods))
                    needNames.insert(l.goods, l.name);
            }
        }
        for (qint64 goodsCode : std::as_const(unnamed))
            if (!needNames.contains(goodsCode))
                needNames.insert(goodsCode, main.scalar(QStringLiteral("SELECT txtNameKala FROM Res_tblKala WHERE txtCodeKala = ?"),
                                                        {goodsCode})
                                                .toString());
        // The stock as at the closing's own date: a purchase dated later is
        // not there yet. With the stock rule on, the document also leaves no
        // later day below zero, as any other issue dated that day.
        const QVector<qint64> needed = needs.keys();
        const QHash<qint64, double> stock = stock::warehouseSettings(main, m_session.fiscalYear.toInt()).stockNeeded
            ? stock::lowestStockFrom(main, needed, endDate)
            : stock::stockOf(main, needed, {endDate, std::nullopt});
        for (auto it = needs.cbegin(); it != needs.cend(); ++it) {
            const double have = stock.value(it.key());
            const QString code = QString::number(it.key());
            if (have <= 0)
                throw UserRefusal(txt::kStockPrefix + code + txt::kStockNamed + needNames.value(it.key()) + txt::kStockNoneSuffix);
            if (have < it.value())
                throw UserRefusal(txt::kStockPrefix + code + u' ' + needNames.value(it.key()) + txt::kStockShortSuffix);
        }
        const auto warehouse = main.row(QStringLiteral("SELECT IdAnbar FROM Res_tblAnbarName WHERE AnbarName = ? ORDER BY IdAnbar"),
                                        {consumption->warehouseName});
        if (!warehouse)
            throw UserRefusal(txt::kWarehouseUnknown);
        // A code typed without its lookup goes through as the screen shows it,
        // but only one the document's columns hold; one the lookup found
        // nothing for is none.
        const reader::CodeReading agentCode = readAgentCode(consumption->agentCode);
        if (!agentCode.ok() || agentCode.empty)
            throw UserRefusal(agentCode.ok() ? txt::kAgentCodeInvalid : agentCode.refusal);
        if (consumption->agentNotFound)
            throw UserRefusal(txt::kAgentNotFound);

        // --- the goods the dishes take out of stock ---------------------------
        QMap<qint64, double> issued; // ascending goods code
        for (const Dish &d : std::as_const(dishes)) {
            if (d.stockItem) {
                issued[d.ownGoods] += d.sold;
                continue;
            }
            for (const RecipeLine &l : d.recipe)
                issued[l.goods] += roundHalfEven(l.perDish * d.sold, 4);
        }
        const QVector<qint64> goodsCodes = issued.keys();
        QHash<qint64, QSqlRecord> goods;
        if (!goodsCodes.isEmpty()) {
            QVariantList p;
            for (qint64 c : goodsCodes)
                p << c;
            for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT txtCodeKala, txtNameKala, cmbVahedAsli FROM Res_tblKala WHERE txtCodeKala IN (")
                                                     + marks(goodsCodes.size()) + u')',
                                                 p))
                goods.insert(r.value(0).toLongLong(), r);
        }
        const QHash<qint64, double> prices = stock::averagePurchasePrice(main, goodsCodes, endDate);
        QVector<stock::DocumentLine> lines;
        for (auto it = issued.cbegin(); it != issued.cend(); ++it) {
            if (!goods.contains(it.key())) {
                result.unknownGoods << txt::kGoodsCodePrefix + QString::number(it.key()) + txt::kGoodsUnknownSuffix;
                continue;
            }
            const QSqlRecord &g = goods[it.key()];
            stock::DocumentLine l;
            l.goodsCode = it.key();
            l.goodsName = g.value(1).toString();
            l.unit = g.value(2).toString();
            l.quantity = roundHalfEven(it.value(), 3);
            l.unitPrice = prices.value(it.key());
            l.amount = roundHalfEven(l.unitPrice * it.value(), 3);
            lines << l;
        }
        stock::DocumentHeader h;
        h.kind = stock::DocumentKind::Consumption;
        h.fiscalYear = m_session.fiscalYear.toInt();
        h.date = endDate;
        h.warehouseName = consumption->warehouseName;
        h.warehouseCode = warehouse->value(0).toLongLong();
        h.partyName = consumption->agentName;
        h.partyCode = agentCode.value;
        h.description = txt::kAutoDocumentDescription;
        h.state = txt::kTemporary;
        h.user = m_session.userName;
        result.documentNumber = stock::StockDocuments::insert(main, h, lines);
    }

    // --- the orders and their customers' credit -------------------------------
    orders::markFinal(main, open, txt::kFinal);
    // What each order left owing - drawn on the customer's credit - lowers,
    // in the list's order, the customer's allotted credit, never below 0; a
    // customer with none is left alone. A card payment (CurEtebari) is money
    // received, not credit.
    QMap<qint64, QVector<double>> charges;
    for (qint64 id : open) {
        const StillOpen &r = stillOpen[id];
        const double part = r.owed.toDouble();
        if (part > 0)
            charges[qint64(r.customer.toDouble())].append(part);
    }
    for (auto it = charges.cbegin(); it != charges.cend(); ++it) {
        const auto c = customers::customerByCode(main, double(it.key()));
        if (!c)
            continue;
        double credit = c->allottedCredit;
        if (credit <= 0)
            continue;
        for (double part : it.value())
            credit = credit > part ? credit - part : 0;
        main.exec(QStringLiteral("UPDATE Res_tblMoshtari SET EtebarTakhsisi = ? WHERE NumberEshterak = ?"), {credit, it.key()});
    }
    t.commit();
    result.finalised = int(open.size());
    return result;
}

} // namespace tarvelo::sales
