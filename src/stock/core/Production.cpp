/*
 * Keeps production orders, a header in Res_tblTolid with its dish lines in Res_tblTolidSub, and
 * works out the goods that orders or contracts call for. write serves insert and update: it runs
 * check on the entry as typed, then stores header and lines in one transaction. update and remove
 * need the version stampOf gave for the order and refuse when its header or a line has changed
 * since. The requirement functions multiply portions by recipe amounts in SQL, add the results up
 * per goods code and set them against the stock.
 */
#include "stock/core/Production.h"
#include "common/text/Literal.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Numbers.h"
#include "common/db/YearRegister.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"
#include "stock/core/CodeChunks.h"
#include "stock/core/StockDocuments.h"
#include "stock/core/StockTexts.h"

#include <map>

namespace tarvelo::stock {

namespace {
const QString kCustomerBox = QStringLiteral("كد مشتري");
const QString kDateBox = QStringLiteral("تاريخ توليد");
const QString kProductionNumbers = QStringLiteral("شماره سفارش توليد");

// The customer as his box reads him, at most what the order's column holds.
reader::CodeReading customerCode(const QString &text)
{
    // The column's own limit is passed as the maximum, so a number too large for it is refused
    // with the name of its box and does not fail at the insert.
    return reader::code(text, kCustomerBox, false, db::wholeRange(QStringLiteral("Res_tblTolid"), QStringLiteral("CodeMoshtari")).most);
}

// A line's dish as its box reads it, at most what the line's column holds.
reader::CodeReading dishCode(const QString &text)
{
    return db::columnCode(QStringLiteral("Res_tblTolidSub"), QStringLiteral("CodeGhaza"), text, QStringLiteral("كد غذا"));
}

// A line with neither a code nor a name: the grid's empty last line.
bool emptyLine(const ProductionLine &l) { return l.name.isEmpty() && l.code.trimmed().isEmpty(); }

} // namespace

// check and write both read counts through this field, so a count that passes the check reads the
// same when it is stored.
reader::Field productionCountField()
{
    // Whole portions, up to the largest a stock quantity takes; a count
    // below zero corrects an earlier order's count.
    reader::Field f = figures::field(figures::Kind::StockQuantity, QStringLiteral("تعداد توليد"));
    f.decimals = 0;
    f.negative = true;
    return f;
}

// An empty hour is allowed. Otherwise the text must have five characters with a colon in the
// middle: "09:30" passes, "9:30" fails on its length and "12:75" on its minutes.
bool validDeliveryHour(const QString &hour)
{
    if (hour.isEmpty())
        return true;
    if (hour.size() != 5 || hour[2] != QLatin1Char(':'))
        return false;
    // The box name is left empty because the refusal texts of these readings are not used; the
    // caller has a message of its own.
    const reader::CodeReading hours = reader::code(hour.left(2), QString()), minutes = reader::code(hour.right(2), QString());
    return hours.ok() && minutes.ok() && minutes.value <= 59 && hours.value <= 24;
}

namespace {
// A typed day in its stored form ("1403/5/1" is "1403/05/01"); a text that
// is no date stays as typed, and so matches no stored day.
QString asStoredDay(const QString &typed)
{
    const QString stored = calendar::storedJalaliDate(typed);
    return stored.isEmpty() ? typed : stored;
}
} // namespace

// DateTolid is matched for equality, so the typed day is first brought to its stored form.
QVector<QSqlRecord> ProductionOrders::ofDay(const QString &day) const
{
    return m_session.main().rows(QStringLiteral("SELECT NumTolid, DateTolid, DescTolid, ShiftTolid, NameMoshtar, CodeMoshtari, "
                                                "HourTahvil FROM Res_tblTolid WHERE DateTolid = ? ORDER BY NumTolid"),
                                 {asStoredDay(day)});
}

// IdSubTolid decides between lines of the same dish, so that they come back in a fixed order.
QVector<QSqlRecord> ProductionOrders::lines(qint64 number) const
{
    return m_session.main().rows(QStringLiteral("SELECT CodeGhaza, NameGhaza, TedadTolid, DescTolid FROM Res_tblTolidSub "
                                                "WHERE R_Num_Tolid = ? ORDER BY CodeGhaza, IdSubTolid"),
                                 {number});
}

// Returns the first problem found, so the order of the tests decides which message is shown. The
// loop reads the menu from the database once per line.
std::optional<ProductionProblem> ProductionOrders::check(const ProductionOrder &o, const QString &shownDay) const
{
    // Both days are compared in stored form, so "1403/5/1" and "1403/05/01" are the same day. Two
    // empty texts are equal as well and fall through to the next test, which asks for a date.
    if (asStoredDay(o.date) != asStoredDay(shownDay))
        return ProductionProblem{lit(u"تاريخ توليد و تاريخ نمايش توليدات بايد يکسان انتخاب شود"), QStringLiteral("txtDateDay")};
    if (o.date.isEmpty())
        return ProductionProblem{lit(u"تاريخ توليد مورد نظر را تعيين نماييد"), QStringLiteral("DateTolid")};
    // Stored, and compared with stored days: a real date in its stored form.
    if (const calendar::DateReading date = calendar::readDate(o.date, kDateBox); !date.ok())
        return ProductionProblem{date.refusal, QStringLiteral("DateTolid")};
    if (o.shift.isEmpty())
        return ProductionProblem{lit(u"شيفت توليد مورد نظر را تعيين نماييد"), QStringLiteral("ShiftTolid")};
    if (!validDeliveryHour(o.deliveryHour))
        return ProductionProblem{lit(u"فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد"),
                                 QStringLiteral("HourTahvil")};
    // A single empty line is the same as no line. Two empty lines are not caught here: the loop
    // below excuses the last and refuses the first.
    const bool noDish = o.lines.isEmpty() || (o.lines.size() == 1 && emptyLine(o.lines.first()));
    if (noDish)
        return ProductionProblem{lit(u"هيچ غذايي براي توليد انتخاب نشده است"), QString(), true};
    if (const reader::CodeReading c = customerCode(o.customerCode); !c.ok())
        return ProductionProblem{c.refusal, QStringLiteral("CodeMoshtari")};
    for (qsizetype i = 0; i < o.lines.size(); ++i) {
        // Just the last line may be empty; an empty line in the middle goes on to the dish tests
        // and is refused. write stops at the same condition, and the two must stay alike or write
        // would store or refuse a line this check had skipped.
        if (i == o.lines.size() - 1 && emptyLine(o.lines[i]))
            break;
        // A code past what the line's column holds is refused naming its box, not as a dish the menu lacks.
        if (const reader::CodeReading c = dishCode(o.lines[i].code); !c.ok())
            return ProductionProblem{c.refusal, QString()};
        if (!dishName(o.lines[i].code))
            return ProductionProblem{texts::badDishCode(o.lines[i].code), QString()};
        // A count below zero passes, as productionCountField allows it; a fraction does not.
        if (const reader::Reading q = reader::amount(o.lines[i].quantity, productionCountField()); !q.ok())
            return ProductionProblem{q.refusal, QString()};
    }
    return std::nullopt;
}

// Gives nullopt for a code that is blank, unreadable or not on the menu. An empty string is a
// different answer: the dish exists but has no name stored.
std::optional<QString> ProductionOrders::dishName(const QString &code) const
{
    const reader::CodeReading read = reader::code(code, QString());
    // Blank is tested apart from the reading, so an empty box is not looked up as a number
    // whatever the reader makes of it.
    if (!read.ok() || code.trimmed().isEmpty())
        return std::nullopt;
    const auto row = m_session.main().row(QStringLiteral("SELECT NameGhaza FROM Res_tblGhaza WHERE CodeGhaza = ?"), {read.value});
    if (!row)
        return std::nullopt;
    return row->value(0).toString();
}

namespace {
// The header and the lines together form the order's version, so a change to a line counts even
// when the header is untouched. The fixed ORDER BY keeps unchanged lines in the same sequence from
// one read to the next. stampOf, write and remove must share these reads, or versions of the same
// order would not compare.
QVector<db::StampedRead> orderReads(qint64 number)
{
    return {{QStringLiteral("SELECT * FROM Res_tblTolid WHERE NumTolid = ?"), {number}},
            {QStringLiteral("SELECT * FROM Res_tblTolidSub WHERE R_Num_Tolid = ? ORDER BY IdSubTolid"), {number}}};
}
} // namespace

// To be taken when the form reads the order; a version taken just before the save would hide a
// change made in between.
db::Loaded ProductionOrders::stampOf(qint64 number) const { return db::loadedVersion(m_session.main(), orderReads(number)); }

qint64 ProductionOrders::insert(const ProductionOrder &order, const QString &shownDay) { return write(order, shownDay, 0, nullptr); }

qint64 ProductionOrders::update(qint64 number, const ProductionOrder &order, const QString &shownDay, const db::Loaded &loaded)
{
    return write(order, shownDay, number, &loaded);
}

// A null `loaded` means a new order. `number` is then replaced by the one drawn inside the
// transaction, and the result is the order's number, not its IdTolid.
qint64 ProductionOrders::write(const ProductionOrder &o, const QString &shownDay, qint64 number, const db::Loaded *loaded)
{
    const Grant grant = openWrite(OpenWrite::ProductionOrders);
    // Runs before the transaction, so a faulty entry is refused without taking a lock. The dishes
    // are looked up again further down, as the menu may change in the meantime.
    if (const auto problem = check(o, shownDay))
        throw UserRefusal(problem->message);
    // The stored form of the day, written to the header and to every line, so that both match when
    // days are compared.
    const QString date = calendar::readDate(o.date, kDateBox).orRefuse();
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        // The order's year before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
        // Holds what an insert and an update have in common. The number and the fiscal year are
        // added for an insert alone, so an update leaves both as they are in the header.
        const db::ColumnValues header = {{QStringLiteral("DateTolid"), date},
                                         {QStringLiteral("DescTolid"), o.description},
                                         {QStringLiteral("ShiftTolid"), o.shift},
                                         {QStringLiteral("NameMoshtar"), o.orderer},
                                         {QStringLiteral("CodeMoshtari"), customerCode(o.customerCode).orRefuse()},
                                         {QStringLiteral("HourTahvil"), o.deliveryHour}};
        if (!loaded) {
            // Numbers run over all days and years; taken under the table's lock.
            number = db::nextNumber(main, {QStringLiteral("Res_tblTolid"), QStringLiteral("NumTolid"), kProductionNumbers});
            db::ColumnValues values = header;
            values.prepend({QStringLiteral("NumTolid"), number});
            values.append({QStringLiteral("SaleMali"), m_session.fiscalYear.toInt()});
            main.insert(QStringLiteral("Res_tblTolid"), values, QStringLiteral("IdTolid"));
        } else {
            // Locked before the version is compared, so that no other workstation can change the
            // order between the comparison and the rewrite.
            db::lockTable(main, QStringLiteral("Res_tblTolid"));
            // Gone is told as gone (below); changed since the form read it is refused.
            if (main.row(QStringLiteral("SELECT 1 FROM Res_tblTolid WHERE NumTolid = ?"), {number}))
                db::refuseIfChanged(main, *loaded, orderReads(number));
            // No row updated means the order is gone. The refusal leaves the transaction before
            // any line is deleted or inserted.
            if (main.update(QStringLiteral("Res_tblTolid"), header, QStringLiteral("NumTolid = ?"), {number}) == 0)
                throw UserRefusal(texts::documentGone());
            // Lines are not matched one by one: the old ones are all deleted and the entry's lines
            // inserted as new rows. An IdSubTolid therefore does not outlive an update, and
            // nothing should hold on to one.
            main.exec(QStringLiteral("DELETE FROM Res_tblTolidSub WHERE R_Num_Tolid = ?"), {number});
        }
        for (qsizetype i = 0; i < o.lines.size(); ++i) {
            const ProductionLine &l = o.lines[i];
            // The same stop as in check: the grid's empty last line is not stored.
            if (i == o.lines.size() - 1 && emptyLine(l))
                break;
            // The dish is the menu's, read under the write: a code that names
            // none is refused, and a line whose name was not filled takes its dish's.
            const std::optional<QString> dish = dishName(l.code);
            if (!dish)
                throw UserRefusal(texts::badDishCode(l.code));
            // Code and count are read again from the typed texts; orRefuse turns a reading that
            // fails into a refusal, which ends the whole write and not just this line.
            main.insert(QStringLiteral("Res_tblTolidSub"), {{QStringLiteral("R_Num_Tolid"), number},
                                                            {QStringLiteral("CodeGhaza"), dishCode(l.code).orRefuse()},
                                                            {QStringLiteral("NameGhaza"), l.name.isEmpty() ? *dish : l.name},
                                                            {QStringLiteral("TedadTolid"), reader::amount(l.quantity, productionCountField()).orRefuse()},
                                                            {QStringLiteral("DescTolid"), l.description},
                                                            {QStringLiteral("DateTolid"), date},
                                                            {QStringLiteral("SaleMali"), m_session.fiscalYear.toInt()}},
                        QStringLiteral("IdSubTolid"));
        }
        return number;
    });
}

// There is no separate answer for an order that is already gone: its reads then give no rows, and
// that is what refuseIfChanged compares with `loaded`.
void ProductionOrders::remove(qint64 number, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::ProductionOrders);
    db::inTransaction(m_session.main(), grant, [&] {
        db::lockTable(m_session.main(), QStringLiteral("Res_tblTolid"));
        db::refuseIfChanged(m_session.main(), loaded, orderReads(number));
        // The lines go before the header they refer to by number; both deletes share the
        // transaction, so neither takes effect alone.
        m_session.main().exec(QStringLiteral("DELETE FROM Res_tblTolidSub WHERE R_Num_Tolid = ?"), {number});
        m_session.main().exec(QStringLiteral("DELETE FROM Res_tblTolid WHERE NumTolid = ?"), {number});
    });
}

namespace {

// `needs` selects code, a name and the need of the documents whose keys fill
// its IN list; chunks keep the bound values under every engine's limit.
QVector<Requirement> requirementsOf(const db::Database &main, const QString &needs, const QVector<qint64> &keys)
{
    // Keyed by goods code, so goods met in several chunks end up in one entry and the result comes
    // out in ascending code order.
    std::map<qint64, Requirement> byCode;
    // `needs` must hold %1 where the IN list goes; it is filled with as many placeholders as the
    // chunk has keys.
    inChunks(keys, [&](const QVector<qint64> &chunk) {
        for (const QSqlRecord &r : main.rows(needs.arg(placeholders(chunk.size())), codeValues(chunk))) {
            Requirement &q = byCode[r.value(0).toLongLong()];
            q.code = r.value(0).toLongLong();
            // The first name that is not empty is kept; later chunks do not replace it.
            if (q.name.isEmpty())
                q.name = r.value(1).toString();
            // Added, not assigned: the query sums within one chunk, and the same goods may appear
            // in the next. 2.5 from one chunk and 1.5 from another make a need of 4.
            q.need += r.value(2).toDouble();
        }
    });
    QVector<qint64> codes;
    for (const auto &[code, q] : byCode)
        codes << code;
    // Read once for all the codes, after the chunks are merged. A code absent from the result has
    // a stock of 0 through value().
    const QHash<qint64, double> stock = stockOf(main, codes);
    QVector<Requirement> out;
    for (auto &[code, q] : byCode) {
        // Both figures are rounded to four decimals before they are compared, or floating-point
        // residue could show a shortage: 0.1 + 0.2 is slightly more than 0.3, yet a stock of 0.3
        // covers it.
        q.need = roundHalfEven(q.need, 4);
        q.stock = roundHalfEven(stock.value(code), 4);
        // A stock equal to the need is enough: need 4 and stock 4 is not short, stock 3.9999 is.
        q.short_ = q.stock < q.need;
        out << q;
    }
    return out;
}

} // namespace

// Each line needs its count times the recipe's amount: 20 portions at 0.25 take 5. A negative
// count lowers the need, so -4 portions take 1 off again. The joins drop dishes without a recipe,
// and MIN picks one name where recipes name the same goods differently.
QVector<Requirement> requirementsOfOrders(const db::Database &main, const QVector<qint64> &orderNumbers)
{
    return requirementsOf(main,
                          QStringLiteral("SELECT g.CodeMadeh, MIN(g.NameMadeh), SUM(s.TedadTolid * g.MeghdarMadeh) FROM Res_tblTolid t "
                                         "JOIN Res_tblTolidSub s ON s.R_Num_Tolid = t.NumTolid JOIN Res_tblGhazaSub g ON g.R_Ghaza = s.CodeGhaza "
                                         "WHERE t.NumTolid IN (%1) GROUP BY g.CodeMadeh"),
                          orderNumbers);
}

// The bounds are compared as given, without asStoredDay, so the caller must pass them in stored
// form: as text "1403/5/1" sorts after "1403/12/01". Both ends are included.
QVector<QSqlRecord> productionOrdersOfRange(const db::Database &main, const QString &from, const QString &to)
{
    return main.rows(QStringLiteral("SELECT NumTolid, DateTolid, DescTolid, NameMoshtar FROM Res_tblTolid WHERE DateTolid BETWEEN ? AND ? "
                                    "ORDER BY DateTolid, NumTolid"),
                     {from, to});
}

// As with the orders, both ends are included and the bounds must have the form in which DateQar is
// stored.
QVector<QSqlRecord> contractsOfRange(const db::Database &main, const QString &from, const QString &to)
{
    return main.rows(QStringLiteral("SELECT IDQarardad, NumQar, DateQar, TarafQar, SelectMenu FROM Tal_Qarardad "
                                    "WHERE DateQar BETWEEN ? AND ? ORDER BY DateQar, NumQar"),
                     {from, to});
}

// The same calculation with the contract's menu lines in place of order lines. The join through
// Res_tblGhaza leaves out menu lines whose code is no dish.
QVector<Requirement> requirementsOfContracts(const db::Database &main, const QVector<qint64> &contractIds)
{
    return requirementsOf(main,
                          QStringLiteral("SELECT g.CodeMadeh, MIN(g.NameMadeh), SUM(m.TedadVahed * g.MeghdarMadeh) FROM Tal_QarardadSubMenu m "
                                         "JOIN Res_tblGhaza f ON f.CodeGhaza = m.CodeKala JOIN Res_tblGhazaSub g ON g.R_Ghaza = f.CodeGhaza "
                                         "WHERE m.R_IdGhardad IN (%1) GROUP BY g.CodeMadeh"),
                          contractIds);
}

// TypeMenu settles the order among categories that share the same OlaviyatDaste.
QStringList productionCategories(const db::Database &main)
{
    QStringList out;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT TypeMenu FROM Res_tblTypeMenu ORDER BY OlaviyatDaste, TypeMenu")))
        out << r.value(0).toString();
    return out;
}

QVector<QSqlRecord> productionDishes(const db::Database &main, const QString &text, const QString &category)
{
    // What was typed is matched literally: "50%" is not every dish with 50 in it.
    const db::ContainsSearch name = db::containsSearch(main, QStringLiteral("NameGhaza"), text);
    // The name condition holds the first placeholder, so its value must be the first parameter;
    // the category follows in both places.
    QString sql = QStringLiteral("SELECT CodeGhaza, NameGhaza FROM Res_tblGhaza WHERE ") + name.condition;
    QVariantList params{name.value};
    // An empty category lists the dishes of all categories; otherwise it must match DasteGhaza as
    // a whole.
    if (!category.isEmpty()) {
        sql += QStringLiteral(" AND DasteGhaza = ?");
        params << category;
    }
    return main.rows(sql + QStringLiteral(" ORDER BY CodeGhaza"), params);
}

} // namespace tarvelo::stock
