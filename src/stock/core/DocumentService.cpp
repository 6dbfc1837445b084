#include "stock/core/DocumentService.h"
#include "common/calendar/DateCheck.h"
#include "common/text/Literal.h"
#include "cash/core/Expenses.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/db/YearRegister.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"
#include "stock/core/StockTexts.h"
#include "stock/core/WarehouseSettings.h"

#include <QSqlRecord>

namespace tarvelo::stock {

namespace {

bool incomplete(const EntryLine &l) { return l.code.isEmpty() || l.name.isEmpty(); }

// A purchase edited or deleted while the rule is on: no goods item it
// carried may end below zero on any day from its old or new date on,
// unless that day was already as low before. `write` runs inside the
// caller's transaction, under the writers' lock.
template <typename Write>
auto keepingStockOfPurchase(const db::Database &main, qint64 id, const QVector<DocumentLine> &newLines, const QString &newDate,
                            Write &&write)
{
    const auto s = StockDocuments::stored(main, id);
    if (!s || s->kind != DocumentKind::Purchase)
        return write();
    const QString oldDate = main.scalar(QStringLiteral("SELECT txtDateSanad FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id}).toString();
    const QString from = newDate.isEmpty() || oldDate < newDate ? oldDate : newDate;
    QVector<qint64> codes;
    for (const DocumentLine &l : StockDocuments::lines(main, s->fiscalYear, s->kind, s->number) + newLines)
        if (!codes.contains(l.goodsCode))
            codes << l.goodsCode;
    const QHash<qint64, double> before = lowestStockFrom(main, codes, from);
    auto out = write();
    const QHash<qint64, double> after = lowestStockFrom(main, codes, from);
    for (qint64 code : codes)
        if (roundHalfEven(after.value(code), 3) < 0 && after.value(code) < before.value(code))
            throw UserRefusal(texts::purchaseNeeded(code));
    return out;
}

} // namespace

int DocumentService::feature(DocumentKind kind) { return kind == DocumentKind::Purchase ? kPurchaseFeature : kConsumptionFeature; }

namespace {
// A purchase is its feature's document, every other kind the consumption feature's.
const WriteRight kPurchaseWrite{"stock.DocumentService.purchaseWrite", DocumentService::kPurchaseFeature, 4,
                                AccessLevels::defaultRefusal()};
const WriteRight kPurchaseRemove{"stock.DocumentService.purchaseRemove", DocumentService::kPurchaseFeature, 5,
                                 AccessLevels::defaultRefusal()};
const WriteRight kConsumptionWrite{"stock.DocumentService.consumptionWrite", DocumentService::kConsumptionFeature, 4,
                                   AccessLevels::defaultRefusal()};
const WriteRight kConsumptionRemove{"stock.DocumentService.consumptionRemove", DocumentService::kConsumptionFeature, 5,
                                    AccessLevels::defaultRefusal()};

const WriteRight &documentWriteRight(DocumentKind kind) { return kind == DocumentKind::Purchase ? kPurchaseWrite : kConsumptionWrite; }
const WriteRight &documentRemoveRight(DocumentKind kind) { return kind == DocumentKind::Purchase ? kPurchaseRemove : kConsumptionRemove; }
} // namespace

reader::Field DocumentService::quantityField(int row)
{
    // The places a stock quantity takes, in the cell and at the save alike:
    // a quantity with more is refused, never stored rounded to another.
    return figures::field(figures::Kind::StockQuantity, QStringLiteral("مقدار كالا در رديف %1").arg(row));
}

reader::Field DocumentService::unitPriceField(int row)
{
    return figures::field(figures::Kind::Price, QStringLiteral("في كالا در رديف %1").arg(row), false);
}

reader::Field DocumentService::amountField(int row)
{
    return figures::field(figures::Kind::Total, QStringLiteral("مبلغ كالا در رديف %1").arg(row));
}

namespace {
// A line's quantity and unit price as the shared reader reads them (a
// quantity to the places of its kind; "1.500.000" rials whole); 0 for a text
// it refuses, which the checks refuse before anything is stored.
reader::Reading lineQuantity(const QString &text, int row) { return reader::quantity(text, DocumentService::quantityField(row)); }
const QString kPartyCodeBox = texts::partyCodeBox();

// The number as its box reads it, a figure of the number's column; the
// party's code at most what its column holds.
reader::Reading typedNumber(const QString &text) { return reader::amount(text, StockDocuments::numberField()); }
reader::CodeReading partyCode(const QString &text)
{
    return reader::code(text, kPartyCodeBox, false, db::wholeRange(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAmel")).most);
}
QString lineCodeBox(int row) { return QStringLiteral("كد كالا در رديف %1").arg(row); }

reader::Reading linePrice(const QString &text, int row) { return reader::amount(text, DocumentService::unitPriceField(row)); }

bool aboveItsLargest(const reader::Reading &r) { return r.fault == reader::Fault::TooLarge || r.fault == reader::Fault::OutOfRange; }
} // namespace

QVector<DocumentLine> DocumentService::storedLines(const QVector<EntryLine> &lines)
{
    QVector<DocumentLine> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const EntryLine &e = lines[i];
        if (incomplete(e) && i == lines.size() - 1)
            break;
        DocumentLine l;
        l.goodsCode = db::columnCode(QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("CodeKala"), e.code, lineCodeBox(int(i) + 1)).orRefuse();
        l.goodsName = e.name;
        l.unit = e.unit;
        // The quantity as typed: a finer one was refused by the checks.
        l.quantity = lineQuantity(e.quantity, int(i) + 1).value;
        l.unitPrice = linePrice(e.unitPrice, int(i) + 1).value;
        // The amount of the quantity as typed, as the form shows it.
        l.amount = roundHalfEven(l.quantity * l.unitPrice, 0);
        l.description = e.description;
        out << l;
    }
    return out;
}

std::optional<EntryProblem> DocumentService::check(const DocumentEntry &e, qint64 editedId) const
{
    const int year = m_session.fiscalYear.toInt();
    const WarehouseSettings settings = warehouseSettings(m_session.main(), year);
    if (e.warehouseName.isEmpty())
        return EntryProblem{texts::noWarehouse(), QStringLiteral("cmbAnbarName")};
    if (e.partyCode.isEmpty())
        return EntryProblem{texts::noParty(), QStringLiteral("txtCodeAmel")};
    if (e.number.isEmpty() && !settings.autoNumber)
        return EntryProblem{texts::noNumber(), QStringLiteral("txtNumberSanad")};
    if (e.date.isEmpty() && !settings.autoDate)
        return EntryProblem{texts::noDate(), QStringLiteral("txtDateSanad")};
    if (const reader::CodeReading party = partyCode(e.partyCode); !party.ok())
        return EntryProblem{party.refusal, QStringLiteral("txtCodeAmel")};
    if (const reader::Reading number = typedNumber(e.number); !number.ok())
        return EntryProblem{number.refusal, QStringLiteral("txtNumberSanad")};
    if (!cash::activePartyName(m_session, partyCode(e.partyCode).value))
        return EntryProblem{texts::badPartyCode(), QStringLiteral("txtCodeAmel")};

    for (qsizetype i = 0; i < e.lines.size(); ++i) {
        const EntryLine &l = e.lines[i];
        if (incomplete(l)) {
            if (i < e.lines.size() - 1)
                return EntryProblem{texts::rowWithoutGoods(int(i) + 1), QStringLiteral("GridSanad"), int(i)};
            if (i == 0)
                return EntryProblem{texts::noCompleteLine(), QStringLiteral("GridSanad"), 0};
            break;
        }
        if (const reader::CodeReading code = db::columnCode(QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("CodeKala"), l.code, lineCodeBox(int(i) + 1)); !code.ok())
            return EntryProblem{code.refusal, QStringLiteral("GridSanad"), int(i)};
        // "12abc" or "0.5.1" is refused, not stored as the digits it starts
        // with; a code read off a barcode is no quantity either.
        const reader::Reading q = lineQuantity(l.quantity, int(i) + 1);
        if (aboveItsLargest(q) || q.fault == reader::Fault::Fraction)
            return EntryProblem{q.refusal, QStringLiteral("GridSanad"), int(i)};
        if (!q.ok() || q.value <= 0)
            return EntryProblem{texts::rowBadQuantity(int(i) + 1), QStringLiteral("GridSanad"), int(i)};
        const reader::Reading price = linePrice(l.unitPrice, int(i) + 1);
        if (!price.ok())
            return EntryProblem{price.refusal, QStringLiteral("GridSanad"), int(i)};
        // Each within its own bound, their product may still be beyond any total.
        if (const reader::Reading amount = reader::stored(roundHalfEven(q.value * price.value, 0), amountField(int(i) + 1));
            !amount.ok())
            return EntryProblem{amount.refusal, QStringLiteral("GridSanad"), int(i)};
    }
    if (e.lines.isEmpty())
        return EntryProblem{texts::noCompleteLine(), QStringLiteral("GridSanad"), 0};

    if (e.kind != DocumentKind::Consumption || !settings.stockNeeded)
        return std::nullopt;
    // Enough stock for all of its lines of one goods on the document's date
    // and on every later day, so a back-dated issue cannot take what a later
    // one already used; an edited document's own stored lines are left out.
    const QString upTo = settings.autoDate || e.date.isEmpty() ? m_session.workingDate : e.date;
    const QVector<DocumentLine> lines = storedLines(e.lines);
    QVector<qint64> codes;
    for (const DocumentLine &l : lines)
        if (!codes.contains(l.goodsCode))
            codes << l.goodsCode;
    std::optional<StoredHeader> leftOut;
    if (editedId > 0)
        if (const auto s = StockDocuments::stored(m_session.main(), editedId); s && s->kind == DocumentKind::Consumption)
            leftOut = s;
    const QHash<qint64, double> available = lowestStockFrom(m_session.main(), codes, upTo, leftOut);
    QHash<qint64, double> taken;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qint64 code = lines[i].goodsCode;
        const double stock = roundHalfEven(available.value(code), 3);
        taken[code] += lines[i].quantity;
        if (stock <= 0 || roundHalfEven(taken[code], 3) > stock)
            return EntryProblem{texts::rowWithoutStock(int(i) + 1), QStringLiteral("GridSanad"), int(i)};
    }
    return std::nullopt;
}

DocumentHeader DocumentService::header(const DocumentEntry &e) const
{
    const WarehouseSettings settings = warehouseSettings(m_session.main(), m_session.fiscalYear.toInt());
    DocumentHeader h;
    h.kind = e.kind;
    h.fiscalYear = m_session.fiscalYear.toInt();
    h.date = settings.autoDate ? m_session.workingDate : e.date;
    h.number = settings.autoNumber ? 0 : qint64(typedNumber(e.number).orRefuse());
    h.warehouseName = e.warehouseName;
    h.warehouseCode = e.warehouseCode;
    h.partyCode = partyCode(e.partyCode).orRefuse();
    h.partyName = cash::activePartyName(m_session, h.partyCode).value_or(QString());
    h.description = e.description;
    h.state = texts::temporary();
    h.user = m_session.userName;
    return h;
}

SavedDocument DocumentService::write(const DocumentEntry &e, qint64 id, const db::Loaded *loaded)
{
    const Grant grant = m_session.access.grant(documentWriteRight(e.kind));
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        // The document's year before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
        // Checked again under the writers' lock: the stock and the number
        // may have moved since the form checked them.
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        // The document as stored, read once: one deleted, changed elsewhere
        // or made final is refused before its checks, which would speak of
        // figures this screen never showed.
        const std::optional<StoredHeader> from =
            loaded ? std::optional(StockDocuments::changeable(main, id, *loaded)) : std::nullopt;
        if (const auto problem = check(e, id))
            throw UserRefusal(problem->message);
        DocumentHeader h = header(e);
        const QVector<DocumentLine> lines = storedLines(e.lines);
        qint64 number = 0;
        if (loaded) {
            // An edit stores the number as shown; AutoNumber does not renew it.
            h.number = qint64(typedNumber(e.number).orRefuse());
            // Under AutoDate the date stays as shown on an edit.
            h.date = e.date.isEmpty() ? h.date : e.date;
            if (!warehouseSettings(main, h.fiscalYear).stockNeeded)
                number = StockDocuments::replace(main, *from, h, lines);
            else
                number = keepingStockOfPurchase(main, id, lines, h.date,
                                                [&] { return StockDocuments::replace(main, *from, h, lines); });
        } else {
            number = StockDocuments::insert(main, h, lines);
        }
        // An edit keeps its row; a new document is the header stored under
        // its year, kind and number.
        if (loaded)
            return SavedDocument{id, number};
        const QVariant stored = main.scalar(QStringLiteral("SELECT IdSanad FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ") + kindColumn(e.kind)
                                                + QStringLiteral(" = 1 AND txtNumberSanad = ?"),
                                            {m_session.fiscalYear.toInt(), number});
        return SavedDocument{stored.toLongLong(), number};
    });
}

QVector<QSqlRecord> DocumentService::documents(DocumentKind kind) const
{
    return m_session.main().rows(QStringLiteral("SELECT IdSanad, cmbAnbarName, txtNumberSanad, txtDateSanad, txtAmelSanad, "
                                                "txtDescSanad, txtTypeSabt FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ")
                                     + kindColumn(kind) + QStringLiteral(" = 1 ORDER BY txtNumberSanad"),
                                 {m_session.fiscalYear.toInt()});
}

QVector<QSqlRecord> DocumentService::documentList(const DocumentListChoice &choice) const
{
    const db::Database &main = m_session.main();
    QString sql = QStringLiteral("SELECT IdSanad, cmbAnbarName, txtNumberSanad, txtDateSanad, txtAmelSanad, txtDescSanad, "
                                 "txtTypeSabt FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ")
                  + kindColumn(choice.kind) + QStringLiteral(" = 1");
    QVariantList params{m_session.fiscalYear.toInt()};
    const QString value = choice.value.trimmed();
    if (!value.isEmpty()) {
        switch (choice.filter) {
        case ListFilter::Number:
            sql += QStringLiteral(" AND ") + db::containsCondition(db::digitsText(main, QStringLiteral("txtNumberSanad")));
            params << db::containsPattern(toAsciiDigits(value));
            break;
        case ListFilter::Description:
            sql += QStringLiteral(" AND ") + db::containsCondition(QStringLiteral("txtDescSanad"));
            params << db::containsPattern(value);
            break;
        case ListFilter::Party:
            sql += QStringLiteral(" AND ") + db::containsCondition(QStringLiteral("txtAmelSanad"));
            params << db::containsPattern(value);
            break;
        case ListFilter::Warehouse:
            sql += QStringLiteral(" AND cmbAnbarName = ?");
            params << choice.value;
            break;
        case ListFilter::Date:
            // A whole date, read as the date boxes read it ("1403/2/5"),
            // compared as stored.
            sql += QStringLiteral(" AND txtDateSanad = ?");
            params << calendar::readDate(value, texts::listByDate(), false).orRefuse();
            break;
        case ListFilter::None:
            break;
        }
    }
    switch (choice.sort) {
    case ListSort::Number: sql += QStringLiteral(" ORDER BY txtNumberSanad"); break;
    case ListSort::Description: sql += QStringLiteral(" ORDER BY txtDescSanad, txtNumberSanad"); break;
    case ListSort::Warehouse: sql += QStringLiteral(" ORDER BY cmbAnbarName, txtNumberSanad"); break;
    case ListSort::Party: sql += QStringLiteral(" ORDER BY txtAmelSanad, txtNumberSanad"); break;
    case ListSort::Date: sql += QStringLiteral(" ORDER BY txtDateSanad, txtNumberSanad"); break;
    }
    return main.rows(sql, params);
}

std::optional<DocumentKind> DocumentService::kindOf(qint64 id) const
{
    if (const auto h = StockDocuments::stored(m_session.main(), id))
        return h->kind;
    return std::nullopt;
}

std::optional<QSqlRecord> DocumentService::document(qint64 id) const
{
    return m_session.main().row(QStringLiteral("SELECT * FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id});
}

QVector<QSqlRecord> DocumentService::warehouses() const
{
    if (!m_session.main().tableExists(QStringLiteral("Res_tblAnbarName")))
        return {};
    return m_session.main().rows(QStringLiteral("SELECT IdAnbar, AnbarName FROM Res_tblAnbarName ORDER BY AnbarName"));
}

std::optional<QSqlRecord> DocumentService::activeGoods(qint64 code) const
{
    return m_session.main().row(
        QStringLiteral("SELECT txtNameKala, cmbVahedAsli FROM Res_tblKala WHERE txtCodeKala = ? AND chkKalaRaked = 0"), {code});
}

std::pair<QString, bool> DocumentService::accountingNumbering() const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT NumMovDaily, SanadNumber FROM AccSetting WHERE YearWork = ?"),
                                        {m_session.fiscalYear.toInt()});
    if (!r)
        return {lit(u"تنظيمات بخش حسابداري براي سال مالي جاري تعيين نشده است"), true};
    if (r->value(0).toInt() != 0)
        return {lit(u"نحوه شماره گذاري در حسابداري به صورت شماره روز مي باشد"), false};
    if (r->value(1).toInt() != 0)
        return {lit(u"نحوه شماره گذاري در حسابداري به صورت اتوماتيك متوالي مي باشد"), false};
    return {lit(u"نحوه شماره گذاري در حسابداري به صورت دستي مي باشد"), false};
}

double DocumentService::stockAt(qint64 code, const QString &date) const
{
    const QString upTo = date.isEmpty() ? m_session.workingDate : date;
    return roundHalfEven(stockOf(m_session.main(), {code}, {upTo, std::nullopt}).value(code), 3);
}

qint64 DocumentService::save(const DocumentEntry &entry) { return write(entry, 0, nullptr).number; }

qint64 DocumentService::replace(qint64 id, const DocumentEntry &entry, const db::Loaded &loaded) { return write(entry, id, &loaded).number; }

SavedDocument DocumentService::store(const DocumentEntry &entry) { return write(entry, 0, nullptr); }

SavedDocument DocumentService::store(const DocumentEntry &entry, qint64 editedId, const db::Loaded &loaded)
{
    return write(entry, editedId, &loaded);
}

db::Loaded DocumentService::stampOf(qint64 id) const { return StockDocuments::stamp(m_session.main(), id); }

void DocumentService::remove(qint64 id, DocumentKind kind, const db::Loaded &loaded)
{
    const Grant grant = m_session.access.grant(documentRemoveRight(kind));
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        const StoredHeader from = StockDocuments::changeable(main, id, loaded);
        if (!warehouseSettings(main, m_session.fiscalYear.toInt()).stockNeeded) {
            StockDocuments::remove(main, from);
            return;
        }
        keepingStockOfPurchase(main, id, {}, QString(), [&] {
            StockDocuments::remove(main, from);
            return 0;
        });
    });
}

} // namespace tarvelo::stock
