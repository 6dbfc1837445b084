#include "orders/core/OrderStore.h"
#include "common/db/References.h"

#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/Money.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/AppliedRows.h"
#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/Statements.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlField>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvelo::orders {

namespace {

// Editing a stored order needs the order-taking feature's edit level, deleting
// one full access (a new order asks what its screen's policy names).
// An edit applies, as a new order does, what the screen's lookup read of its
// customer: his register row, his open entries and his credit left.
const WriteRight kOrderUpdateRight{"orders.OrderStore.update", kOrderFeature, 4, texts::kNoEditRight,
                                   {"Res_tblMoshtari", "Res_tblBedBes", "Res_tblEtebar"}};
const WriteRight kOrderRemoveRight{"orders.OrderStore.remove", kOrderFeature, AccessLevels::kFull, texts::kNoDeleteRight};

const QString kHeader = lit(u"Res_tblSefaresh");
const QString kCustomers = lit(u"Res_tblMoshtari");
const QString kCredits = lit(u"Res_tblEtebar");
const QString kLines = lit(u"Res_tblSefareshSub");
// SetSoftStaffGuestPrices.
const QString kStaffGuestPrices = lit(u"chk21");

// The customer's code as typed into the order's code box, read again here.
qint64 subscriptionNumber(const QString &code) { return readSubscriptionCode(code); }

// The lines as a stamp covers them: every stored column a save writes. The
// reads of the lines select these first, so the stamp comes from the rows
// they read anyway.
#define TARVELO_STAMPED_LINE_COLUMNS u"R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, MablaghCol, DescSefareshSub, ValNoeCur"
constexpr int kStampedLineColumns = 7;

QString nowTime() { return Clock::current().now().toString(lit(u"hh:mm:ss")); }

// A percent column as the save writes it: empty while the invoice holds none.
QVariant percentColumn(const AppliedPercents &p, double value) { return p.recorded ? QVariant(value) : QVariant(QMetaType(QMetaType::Double)); }

// The money of a header as stored: what was received in cash and by card
// and what remains add up to the payable amount.
struct Money {
    double total = 0, cash = 0, credit = 0, remaining = 0;
    bool settled() const { return remaining == 0; }
};

Money moneyOfNew(double payable, bool settledOnSave)
{
    Money m;
    m.total = storedAmount(payable);
    m.cash = settledOnSave ? m.total : 0;
    m.remaining = m.total - m.cash;
    return m;
}

// An edit keeps what was already received, in cash and by card; only the
// part still owed moves with the new total. A total below what was received
// is refused: the received parts (and their split rows) would count money
// that belongs to no invoice.
Money moneyOfEdit(double payable, const QSqlRecord &stored, bool settledOnSave)
{
    Money m;
    m.total = storedAmount(payable);
    m.credit = stored.value(lit(u"CurEtebari")).toDouble();
    m.cash = stored.value(lit(u"CurDaryafti")).toDouble();
    if (m.total < m.cash + m.credit)
        throw UserRefusal(texts::kBelowReceived);
    if (settledOnSave)
        m.cash = m.total - m.credit;
    m.remaining = m.total - m.cash - m.credit;
    return m;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Most columns come back as they were: the same type and value, no text made.
    if (a.typeId() == b.typeId() && a.isNull() == b.isNull() && a == b)
        return true;
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() || a.toString() == b.toString();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

// The columns only some screens write; their names come from the screen's
// policy, never from what was typed.
void addExtraColumns(db::ColumnValues &values, const OrderHeader &h)
{
    for (auto it = h.extraColumns.cbegin(); it != h.extraColumns.cend(); ++it) {
        // A screen's own value of a common column replaces the common one.
        auto same = std::find_if(values.begin(), values.end(), [&](const auto &v) { return v.first == it.key(); });
        if (same != values.end())
            same->second = it.value();
        else
            values.push_back({it.key(), it.value()});
    }
}

// What the stored figures of `record` hold for the customer's entries: a
// percent's share (the main, takeaway, dining-hall and simple forms) takes
// the place of the amount typed, and with it of the entries in it.
CarryingFigures carryingFigures(const ScreenPolicy &policy, const OrderRecord &record)
{
    CarryingFigures f;
    f.other = storedAmount(record.amounts.other);
    f.discount = storedAmount(record.amounts.discount);
    if (record.typed && (policy.totals == TotalsProfile::Full || policy.totals == TotalsProfile::Simple)) {
        f.otherByPercent = record.typed->amounts.otherPercent > 0;
        f.discountByPercent = record.typed->amounts.discountPercent > 0;
    }
    return f;
}

// Screens where the cashier types what was received: credit first, then
// cash, each up to what is still owed; paying more is change given back.
Money moneyOfReceipts(double payable, double credit, double cash)
{
    Money m;
    m.total = storedAmount(payable);
    m.credit = std::min(storedAmount(credit), m.total);
    m.cash = std::min(storedAmount(cash), m.total - m.credit);
    m.remaining = m.total - m.credit - m.cash;
    return m;
}

// A save runs the same few statements, the line inserts once per line:
// each is prepared once per save, on the order's connection and on the
// change log's. Every helper a save calls reads its results through.
class SaveStatements {
public:
    explicit SaveStatements(const Session &session) : m_main(session.main(), true)
    {
        if (session.connections.has(db::Role::Log))
            m_log.emplace(session.database(db::Role::Log), true);
        // The cash box's number, read by every save.
        if (session.connections.has(db::Role::Security))
            m_security.emplace(session.security(), true);
    }

private:
    db::StatementReuse m_main;
    std::optional<db::StatementReuse> m_log;
    std::optional<db::StatementReuse> m_security;
};

// The payment rows of an invoice paid in parts always hold what its header
// counts as cash and card: money typed beyond the rows becomes one more row
// (card on the terminal the invoice's card rows name), and money typed below
// what the rows hold is refused, since the rows would count money the header
// no longer does. An invoice without rows has its header alone.
void followSplitRows(const db::Database &main, qint64 id, const QSqlRecord &header, double total, double cash, double card)
{
    const QVector<QSqlRecord> rows =
        main.rows(lit(u"SELECT TypeDaryaft, Mablagh, NamePoz FROM Res_tblPozFact WHERE R_IdFact = ? ORDER BY IdPozFact"), {id});
    if (rows.isEmpty())
        return;
    QVector<PaymentPart> parts;
    QString terminal;
    for (const QSqlRecord &r : rows) {
        parts << PaymentPart{r.value(0).toString(), r.value(1).toDouble()};
        if (r.value(0).toString() != texts::kKindCash && !r.value(2).toString().trimmed().isEmpty())
            terminal = r.value(2).toString();
    }
    const InvoiceMoney now = Settlement::fromParts(total, parts);
    if (cash < now.cash || card < now.card)
        throw UserRefusal(texts::kBelowSplitRows);
    const auto add = [&](const QString &kind, const QString &poz, double amount) {
        main.insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id},
                                          {lit(u"R_NumFact"), header.value(lit(u"NumberSefaresh"))},
                                          {lit(u"DateFact"), header.value(lit(u"DateSefaresh"))},
                                          {lit(u"TypeDaryaft"), kind},
                                          {lit(u"NamePoz"), poz},
                                          {lit(u"Mablagh"), amount}});
    };
    if (card > now.card) {
        if (terminal.isEmpty())
            throw UserRefusal(texts::kCardNeedsTerminal);
        add(texts::kKindCard, terminal, card - now.card);
    }
    if (cash > now.cash)
        add(texts::kKindCash, QString(), cash - now.cash);
}

} // namespace


struct OrderStore::LogTarget {
    db::Database db;
    QString prefix;       // schema qualifier when written through the main connection
    bool sharesMain = false;
};

OrderStore::OrderStore(const Session &session) : m_session(session) {}

OrderStore::OrderStore(const Session &session, ScreenPolicy screenPolicy)
    : policy(std::move(screenPolicy)), m_session(session)
{
}


// The customer rules of the screen, judged from the customer's row as the
// save read it (after the numbering lock), the edited invoice left out. An
// edit that keeps its customer is no second purchase of the day. Returns
// whether the order is saved settled.
bool OrderStore::checkCustomer(const db::Database &main, const Grant &grant, const OrderRecord &record, const SaveCustomer &customer,
                               const QSqlRecord *edited, bool settled, SaveResult &result) const
{
    if (!customer) {
        if (policy.customerMustExist)
            throw UserRefusal(texts::kUnknownSubscription);
        return settled;
    }
    const qint64 code = qint64(customer->number);
    const qint64 editedId = edited ? edited->value(lit(u"IdSefaresh")).toLongLong() : 0;
    const bool samePurchase = edited && qint64(edited->value(lit(u"CodeMoshtari")).toDouble()) == code;
    const bool creditControl = m_session.settings.flag(lit(u"chk16"));
    if (policy.onceADayCard != OnceADayCard::Off && !samePurchase
        && CustomerLookup::boughtToday(main, creditControl, policy.onceADayScope, customer->switches.cardHolder, code,
                                       record.header.date, editedId)
        && (policy.onceADayCard == OnceADayCard::Refuse || secondPurchaseAgreedFor != code))
        throw UserRefusal(texts::kBoughtToday);
    const bool creditCustomer = customer->switches.contractPrices;
    if (policy.creditAtSave == CreditAtSave::NotChecked || !creditControl || !creditCustomer)
        return settled;
    // The credit tables as a carry-over or a deposit leaves them: one running
    // meanwhile waits, so a year's credit is not spent while it is carried.
    db::lockTable(main, kCredits);
    const int year = m_session.fiscalYear.toInt();
    // The credit the screen showed, and judged the order by, is the credit
    // as stored now, or nothing is saved.
    std::optional<double> whole; // the credit left before this order, read once for a new one
    if (record.shown && record.shown->credit) {
        db::requireApplied(grant, kCredits);
        whole = CustomerLookup::creditLeft(main, code, year);
        if (CustomerLookup::creditVersion(code, year, *whole) != *record.shown->credit)
            throw db::AppliedChanged(kCredits, texts::kCreditChanged);
    }
    const double left = editedId == 0 && whole ? *whole : CustomerLookup::creditLeft(main, code, year, editedId);
    const CreditOutcome credit =
        creditAtSave(policy.creditAtSave, creditControl, creditCustomer, left, storedAmount(record.amounts.payable));
    if (credit.refused)
        throw UserRefusal(texts::kNoCredit);
    result.creditLeft = credit.creditShown;
    return credit.settled;
}

OrderRecord OrderStore::storedRecord(const db::Database &main, const OrderRecord &input, const SubscriptionCode &code,
                                     const SaveCustomer &customer, const QVector<OrderLine> *stored, const QSqlRecord *edited) const
{
    StorePricing on;
    on.stored = stored;
    on.roundPayable = m_session.settings.flag(lit(u"chk05"));
    on.typedReceipts = typedReceipts;
    MenuSnapshot menu;
    ContractPriceMap contract;
    if (input.typed) {
        // Priced for the customer the order is saved for, as the save read
        // him: a price the screen showed for another counts for nothing. A
        // screen whose user picks the line's price keeps it; elsewhere his
        // running contract prices the lines it lists (a walk-in has none).
        QVector<qint32> codes;
        for (const OrderLine &l : input.lines)
            if (!l.isEmpty())
                codes << l.code;
        menu = MenuLookup(main).currentRows(codes);
        on.basis.menu = &menu;
        on.basis.pricing.subscriptionCode = input.header.subscriptionCode;
        on.basis.pricing.specialPriceBase = input.typed->specialPriceBase;
        if (!policy.typedLinePrices && code.typed && customer && customer->switches.contractPrices) {
            contract = loadContractPrices(main, qint64(customer->number));
            on.basis.pricing.contract = &contract;
        }
        on.basis.settings = totalsSettingsOf(m_session, m_session.userCode);
    }
    // An edit prices the invoice as it is stored now, read under the lock:
    // what the user left as it was stays so, whatever the settings say today.
    std::optional<PricedAt> pricedAt;
    if (input.typed && edited && stored) {
        pricedAt = pricedAtOf(policy.totals, *edited, *stored, on.basis.settings);
        on.basis.edited = &*pricedAt;
    }
    OrderRecord out = input;
    if (const auto refusal = priceForStore(policy, out, on))
        throw UserRefusal(*refusal);
    if (input.shown) {
        // The customer boxes (name, address, delivery charge) and the prices
        // on screen are those of the code last looked up: saved under another
        // code they would belong to nobody.
        if (readSubscriptionCode(input.shown->pricedFor) != code.number)
            throw UserRefusal(texts::kCodeNotLookedUp);
        // The customer as the lookup showed him: a name, address or delivery
        // charge changed in the register since would be stored unseen.
        if (input.shown->customer && (!customer || customer->version != input.shown->customer))
            throw db::AppliedChanged(kCustomers, texts::kCustomerChanged);
        if (storedAmount(input.shown->payable) != storedAmount(out.amounts.payable))
            throw UserRefusal(texts::kChangedElsewhere);
    }
    return out;
}

void OrderStore::step(const QString &name) const
{
    if (stepHook)
        stepHook(name);
}

OrderStore::LogTarget OrderStore::logTarget() const
{
    const db::Database &main = m_session.main();
    const db::Database &log = m_session.database(db::Role::Log);
    LogTarget t;
    if (main.engine() == db::Engine::Postgres && log.engine() == db::Engine::Postgres) {
        const QSqlDatabase a = main.qt(), b = log.qt();
        if (a.hostName() == b.hostName() && a.port() == b.port() && a.databaseName() == b.databaseName()) {
            // The log is a schema of the same database: one transaction holds both.
            t.db = main;
            t.prefix = db::quoteIdent(log.schema()) + QLatin1Char('.');
            t.sharesMain = true;
            return t;
        }
    }
    t.db = log;
    return t;
}

namespace {

// The columns of a header as read, quoted and listed for a read of them.
QString headerColumns(const QSqlRecord &shown)
{
    QString columns;
    for (int i = 0; i < shown.count(); ++i) {
        if (i > 0)
            columns += QLatin1String(", ");
        columns += db::quoteIdent(shown.fieldName(i));
    }
    return columns.isEmpty() ? lit(u"*") : columns;
}

// The order as its header `row` and its `lines` with their stamp hold it.
StoredOrder storedOrderOf(qint64 id, const QSqlRecord &row, QVector<OrderLine> lines, const QByteArray &linesStamp)
{
    StoredOrder o{db::Loaded(linesStamp)};
    o.row = row;
    o.rowColumns = headerColumns(row);
    const auto text = [&](const char *c) { return row.value(QString::fromLatin1(c)).toString(); };
    const auto num = [&](const char *c) { return row.value(QString::fromLatin1(c)).toDouble(); };
    const auto flag = [&](const char *c) { return row.value(QString::fromLatin1(c)).toInt() != 0; };
    OrderHeader &h = o.record.header;
    h.id = id;
    h.number = row.value(lit(u"NumberSefaresh")).toLongLong();
    h.date = text("DateSefaresh");
    h.time = text("TimeSabtSefaresh");
    h.subscriptionCode = row.value(lit(u"CodeMoshtari")).isNull() ? QString() : plainNumber(num("CodeMoshtari"));
    h.customerName = text("NameMoshtari");
    h.table = text("NumberMiz");
    h.mealTime = text("ZamanSefaresh");
    h.persons = num("TedadNafarServise");
    h.address = text("AddressMoshtari");
    h.note = text("DescSefaresh");
    h.servingPlace = text("MahalServ");
    h.otherNote = text("txtDescSayer");
    h.withoutCard = flag("FaghedeKart");
    h.settled = flag("ChkTasvieh");
    OrderAmounts &a = o.record.amounts;
    a.linesTotal = num("CurSefaresh");
    a.service = num("CurServies");
    a.delivery = num("CurHamle");
    a.packaging = num("CurPakage");
    a.discount = num("CurTakhfif");
    a.other = num("CurSayer");
    a.tax = num("3Maliyat");
    a.payable = num("CurTotal");
    a.cashReceived = num("CurDaryafti");
    a.creditReceived = num("CurEtebari");
    a.remaining = num("CurBaghi");
    o.cashBoxNumber = row.value(lit(u"NumSandogh")).toLongLong();
    o.final = flag("Ghatee");
    o.settled = h.settled;
    o.staffMeal = flag("CalcKarmandi");
    o.courierCode = row.value(lit(u"PeykCode")).toLongLong();
    o.courierName = text("txtNamePayek");
    o.record.lines = std::move(lines);
    return o;
}

} // namespace

// The order screens write these empty, but an order an older program saved
// may hold them.
struct LinePlacement {
    qint32 code = 0;
    QVariant printGroup, table, seat;
    QVariant tier; // ValNoeCur as stored
    bool taken = false;
};

namespace {

// What a read of an invoice is for: to show it, or for the write of an open
// transaction, which keeps the header locked until it ends.
enum class InvoiceRead { ToShow, ForWrite };

// The header of invoice `id` by the columns `loaded` read:
// those are what a save compares and writes from, and a read that names its
// columns is prepared once and kept from one save to the next.
std::optional<QSqlRecord> headerNow(const db::Database &main, qint64 id, const StoredOrder &loaded, InvoiceRead use)
{
    // Listed once, by the load: the header has some eighty columns.
    const QString columns = loaded.rowColumns.isEmpty() ? headerColumns(loaded.row) : loaded.rowColumns;
    QString sql = lit(u"SELECT ") + columns + lit(u" FROM Res_tblSefaresh WHERE IdSefaresh = ?");
    if (use == InvoiceRead::ForWrite)
        sql = forInvoiceWrite(main, sql);
    return main.row(sql, {id});
}

// The stored lines of invoice `id` in order; `placements`, when given, gets
// each one's placement, and `stamp` the lines' stamp (StoredOrder::lines).
QVector<OrderLine> readLines(const db::Database &main, qint64 id, QVector<LinePlacement> *placements, QByteArray *stamp)
{
    QVector<OrderLine> out;
    // A line carries its item's kind, as a line the screen adds does; the
    // stored price tier is decided from it again when the order is saved.
    // The placement comes in the same read, so a save reads its lines once.
    const auto rows = main.rows(
        lit(u"SELECT " TARVELO_STAMPED_LINE_COLUMNS u", "
             u"(SELECT MAX(ResTalar) FROM Res_tblGhaza WHERE CodeGhaza = R_CodeGhaza), VahedSefaresh, NumMiz, NumSandali "
             u"FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh, IdSefareshSub"),
        {id});
    for (const QSqlRecord &r : rows) {
        const qint32 code = qint32(r.value(0).toLongLong());
        out << OrderLine{code, r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble(),
                         r.value(4).toDouble(), r.value(5).toString(), r.value(7).toInt()};
        if (placements)
            *placements << LinePlacement{code, r.value(8), r.value(9), r.value(10), r.value(6)};
    }
    if (stamp)
        *stamp = db::rowStamp(rows, kStampedLineColumns);
    return out;
}

// Whether the header `now` and the `lines` with their stamp `linesNow` are
// still what `loaded` read: the one comparison of a screen's Edit and of
// every write.
bool sameAsLoaded(const StoredOrder &loaded, const QSqlRecord &now, const QVector<OrderLine> &lines, const QByteArray &linesNow)
{
    for (int i = 0; i < now.count(); ++i) {
        const QString column = now.fieldName(i);
        if (column.compare(lit(u"FindRec"), Qt::CaseInsensitive) == 0)
            continue; // the insert marker moves with every new order of the user
        // Both rows name the same columns: the column is mostly at the same place.
        const int j = i < loaded.row.count() && loaded.row.fieldName(i) == column ? i : loaded.row.indexOf(column);
        if (j < 0 || !sameValue(loaded.row.value(j), now.value(i)))
            return false;
    }
    const QVector<OrderLine> &was = loaded.record.lines;
    if (lines.size() != was.size())
        return false;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].code != was[i].code || lines[i].quantity != was[i].quantity || lines[i].amount != was[i].amount
            || lines[i].note != was[i].note)
            return false;
    // Every stored column of the lines, beyond what the record carries.
    return linesNow == loaded.lines.stamp();
}

// The same over the invoice as read now; a deleted one is changed.
bool storedAsLoaded(const db::Database &main, const StoredOrder &loaded, InvoiceRead use)
{
    const qint64 id = loaded.record.header.id;
    const auto now = headerNow(main, id, loaded, use);
    if (!now)
        return false;
    QByteArray linesNow;
    const QVector<OrderLine> lines = readLines(main, id, nullptr, &linesNow);
    return sameAsLoaded(loaded, *now, lines, linesNow);
}

// Inside the write transaction, with the header's row locked (`now` read
// under that lock): refuses in Persian when the header or the lines differ
// from what `loaded` read, so a settlement or an edit never acts on figures
// the screen did not show.
void refuseChangedSince(const StoredOrder &loaded, const QSqlRecord &now, const QVector<OrderLine> &lines,
                        const QByteArray &linesNow)
{
    if (!sameAsLoaded(loaded, now, lines, linesNow))
        throw UserRefusal(texts::kChangedElsewhere);
}

} // namespace

bool OrderStore::unchangedSince(const StoredOrder &shown) const
{
    return storedAsLoaded(m_session.main(), shown, InvoiceRead::ToShow);
}

void refuseChangedSince(const db::Database &main, const StoredOrder &loaded)
{
    if (!storedAsLoaded(main, loaded, InvoiceRead::ForWrite))
        throw UserRefusal(texts::kChangedElsewhere);
}

std::optional<StoredOrder> OrderStore::load(qint64 id) const
{
    const db::Database &main = m_session.main();
    const auto row = main.row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    if (!row)
        return std::nullopt;
    // The lines' version comes from the very rows read, as a save's check
    // takes it.
    QByteArray linesStamp;
    QVector<OrderLine> lines = readLines(main, id, nullptr, &linesStamp);
    StoredOrder o = storedOrderOf(id, *row, std::move(lines), linesStamp);
    o.entries = CustomerLookup::carriedBy(main, id);
    return o;
}

int priceTier(int itemKind, bool staffGuestPrices, const QString &subscriptionCode)
{
    return staffGuestPrices && itemKind == 2 && typedCode(subscriptionCode).value_or(0) != 1 ? 1 : 3;
}

namespace {

// The placement an edited line keeps: that of the first stored line of the
// same item not yet given to another line.
const LinePlacement *placementFor(QVector<LinePlacement> &kept, qint32 code)
{
    for (LinePlacement &p : kept)
        if (!p.taken && p.code == code) {
            p.taken = true;
            return &p;
        }
    return nullptr;
}

QVariant textOrEmpty(const QVariant &v) { return v.isNull() ? QVariant(QString()) : v; }

} // namespace

void OrderStore::writeLines(qint64 id, const OrderRecord &record) const
{
    QVector<LinePlacement> none;
    writeLines(id, record, none, false);
}

void OrderStore::writeLines(qint64 id, const OrderRecord &record, QVector<LinePlacement> &kept, bool keepsTiers) const
{
    const db::Database &main = m_session.main();
    const bool staffGuest = m_session.settings.flag(kStaffGuestPrices);
    for (int i = 0; i < record.lines.size(); ++i) {
        const OrderLine &l = record.lines[i];
        if (l.isEmpty())
            continue;
        const LinePlacement *place = placementFor(kept, l.code);
        main.insert(kLines, {{lit(u"R_Sefaresh"), id},
                             {lit(u"RadifSefaresh"), i + 1},
                             {lit(u"R_CodeGhaza"), l.code},
                             {lit(u"NameGhaza"), l.name},
                             {lit(u"TedadSefaresh"), l.quantity},
                             {lit(u"MablaghVahesd"), l.unitPrice},
                             {lit(u"MablaghCol"), l.amount},
                             {lit(u"VahedSefaresh"), place ? textOrEmpty(place->printGroup) : QString()},
                             {lit(u"NumMiz"), place ? textOrEmpty(place->table) : QString()},
                             {lit(u"NumSandali"), place ? textOrEmpty(place->seat) : QString()},
                             {lit(u"DescSefareshSub"), l.note},
                             // A line the invoice held for its customer stays the sale it was.
                             {lit(u"ValNoeCur"), keepsTiers && place && !place->tier.isNull()
                                                     ? place->tier
                                                     : QVariant(priceTier(l.saleKind, staffGuest, record.header.subscriptionCode))}});
    }
}

qint64 OrderStore::cashBoxNumber() const
{
    const QVariant n = m_session.security().scalar(lit(u"SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ?"), {m_session.cashBox});
    if (!n.isValid() || n.isNull())
        throw UserRefusal(texts::kBadCashBox);
    return n.toLongLong();
}

SaveResult OrderStore::insert(const OrderRecord &input, bool settledOnSave) const
{
    // The screen's command opens it at the view level; saving needs more.
    const Grant grant = policy.newOrder.grant(m_session.access);
    if (input.storedLines().isEmpty())
        throw UserRefusal(texts::kEmptyOrder);
    // A code that is no code is refused before anything is numbered.
    const SubscriptionCode code = readOrderCustomer(input.header.subscriptionCode);
    const SaveStatements prepared(m_session);
    const qint64 cashBox = cashBoxNumber();
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] {
        // The order's year before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
        // The customer row is read under the numbering lock, as an edit
        // reads it: the two lock in one order and never wait for each other.
        // Read once, it prices the order, is compared with what the screen
        // showed and gives the rules their switches.
        InvoiceNumbering::lock(main);
        // The customer the screen looked up, held until the order names him;
        // a number typed without a register row (the default 1) is stored as typed.
        if (input.shown && input.shown->customer)
            db::refuseIfGone(main, kHeader, lit(u"CodeMoshtari"), code.number, texts::kCustomerLabel);
        if (input.shown && input.shown->customer)
            db::requireApplied(grant, kCustomers);
        const SaveCustomer customer = customers::customerForWrite(main, double(code.number), input.shown && input.shown->customer);
        const OrderRecord record = storedRecord(main, input, code, customer, nullptr, nullptr);
        const OrderHeader &h = record.header;
        const OrderAmounts &a = record.amounts;
        SaveResult r;
        r.number = policy.numbering == Numbering::AlwaysDaily
            ? InvoiceNumbering::next(main, m_session.userCode, h.date, NumberPeriod::Daily)
            : InvoiceNumbering::next(main, m_session.userCode, h.date);
        step(lit(u"numbered"));
        const bool settled = checkCustomer(main, grant, record, customer, nullptr, settledOnSave, r);
        const Money money = typedReceipts ? moneyOfReceipts(a.payable, a.creditReceived, a.cashReceived)
                                          : moneyOfNew(a.payable, settled);
        // What it receives in cash is spent of a credit customer's credit,
        // also where the screen's own rule does not judge the order by it.
        if (m_session.settings.flag(lit(u"chk16")) && customer && customer->switches.contractPrices)
            CustomerLookup::refuseBeyondCreditLeft(main, code.number, m_session.fiscalYear.toInt(), 0, 0, money.cash);
        // The marker is kept for older readers; the identity comes from the insert.
        main.update(kHeader, {{lit(u"FindRec"), 0}}, lit(u"FindRec = ?"), {m_session.userCode});
        db::ColumnValues values{{lit(u"NumSandogh"), cashBox},
                            {lit(u"NumberSefaresh"), r.number},
                            {lit(u"ZamanSefaresh"), h.mealTime},
                            {lit(u"TimeSabtSefaresh"), h.time.isEmpty() ? nowTime() : h.time},
                            {lit(u"DateSefaresh"), h.date},
                            {lit(u"CodeMoshtari"), code.number},
                            {lit(u"NameMoshtari"), h.customerName},
                            {lit(u"DescSefaresh"), h.note},
                            {lit(u"CodeMahaleSefaresh"), QString()},
                            {lit(u"DescMahaleSefaresh"), QString()},
                            {lit(u"NumberMiz"), h.table},
                            {lit(u"TedadNafarServise"), h.persons},
                            {lit(u"MahalServ"), h.servingPlace},
                            {lit(u"CodeSefareshGir"), m_session.userCode},
                            {lit(u"SefareshGirandeh"), m_session.userName},
                            {lit(u"CurSefaresh"), storedAmount(a.linesTotal)},
                            {lit(u"CurServies"), storedAmount(a.service)},
                            {lit(u"CurHamle"), storedAmount(a.delivery)},
                            {lit(u"CurPakage"), storedAmount(a.packaging)},
                            {lit(u"CurTakhfif"), storedAmount(a.discount)},
                            {lit(u"CurSayer"), storedAmount(a.other)},
                            {lit(u"txtDescSayer"), QString()},
                            {lit(u"CurTotal"), money.total},
                            {lit(u"CurDaryafti"), money.cash},
                            {lit(u"CurBaghi"), money.remaining},
                            {lit(u"CurEtebari"), money.credit},
                            {lit(u"SaleMali"), m_session.fiscalYear.toInt()},
                            {lit(u"TypeSabt"), texts::kTemporary},
                            {lit(u"3Maliyat"), storedAmount(a.tax)},
                            {lit(u"DarsadServies"), percentColumn(record.percents, record.percents.service)},
                            {lit(u"DarsadMaliyat"), percentColumn(record.percents, record.percents.tax)},
                            {lit(u"AddressMoshtari"), h.address},
                            {lit(u"FaghedeKart"), h.withoutCard ? 1 : 0},
                            {lit(u"FindRec"), m_session.userCode},
                            {lit(u"ChkTasvieh"), money.settled() ? 1 : 0}};
        addExtraColumns(values, h);
        r.id = main.insert(kHeader, values, lit(u"IdSefaresh"));
        step(lit(u"header"));
        writeLines(r.id, record);
        CustomerLookup::settleApplied(main, grant, appliedEntries, code.number, h.date, r.id, false, carryingFigures(policy, record));
        step(lit(u"lines"));
        return r;
    });
}

db::ColumnValues OrderStore::logHeader(const OrderRecord &record, qint64 cashBox, qint64 number, const QString &date) const
{
    const OrderHeader &h = record.header;
    const OrderAmounts &a = record.amounts;
    return {{lit(u"NumSandogh"), cashBox},
            {lit(u"NumberSefaresh"), number},
            {lit(u"TimeSabtSefaresh"), nowTime()},
            {lit(u"DateSefaresh"), date},
            {lit(u"CodeMoshtari"), subscriptionNumber(h.subscriptionCode)},
            {lit(u"NameMoshtari"), h.customerName},
            {lit(u"DescSefaresh"), h.note},
            {lit(u"CodeMahaleSefaresh"), QString()},
            {lit(u"DescMahaleSefaresh"), QString()},
            {lit(u"NumberMiz"), h.table},
            {lit(u"TedadNafarServise"), h.persons},
            {lit(u"MahalServ"), h.servingPlace},
            {lit(u"CodeSefareshGir"), m_session.userCode},
            {lit(u"SefareshGirandeh"), m_session.userName},
            {lit(u"CurSefaresh"), storedAmount(a.linesTotal)},
            {lit(u"CurServies"), storedAmount(a.service)},
            {lit(u"CurHamle"), storedAmount(a.delivery)},
            {lit(u"CurPakage"), storedAmount(a.packaging)},
            {lit(u"CurTakhfif"), storedAmount(a.discount)},
            {lit(u"CurSayer"), storedAmount(a.other)},
            {lit(u"txtDescSayer"), QString()},
            {lit(u"CurTotal"), storedAmount(a.payable)},
            {lit(u"CurDaryafti"), a.cashReceived},
            {lit(u"CurBaghi"), a.remaining},
            {lit(u"CurEtebari"), a.creditReceived},
            {lit(u"SaleMali"), m_session.fiscalYear.toInt()},
            {lit(u"TypeSabt"), texts::kTemporary},
            {lit(u"3Maliyat"), storedAmount(a.tax)},
            {lit(u"AddressMoshtari"), h.address}};
}

qint64 OrderStore::writeLogEntry(const LogTarget &log, const db::ColumnValues &header, const QVector<ChangedLine> &lines) const
{
    const auto insertInto = [&](const QString &table, const db::ColumnValues &values, const QString &identity) -> qint64 {
        auto [sql, params] = db::insertStatement(table, values);
        // The log's schema, when it is written through the order's connection.
        if (!log.prefix.isEmpty())
            sql.insert(sql.indexOf(db::quoteIdent(table)), log.prefix);
        if (identity.isEmpty()) {
            log.db.exec(sql, params);
            return 0;
        }
        if (log.db.engine() == db::Engine::Postgres) {
            QSqlQuery q = log.db.exec(sql + lit(u" RETURNING ") + db::quoteIdent(identity), params);
            if (!q.next())
                throw db::DbError(3146, lit(u"The change-log entry returned no identity"));
            return q.value(0).toLongLong();
        }
        QSqlQuery q = log.db.exec(sql, params);
        return q.lastInsertId().toLongLong();
    };
    const qint64 entry = insertInto(kHeader, header, lit(u"IdSefaresh"));
    for (const ChangedLine &l : lines)
        insertInto(kLines,
                   {{lit(u"R_Sefaresh"), entry},
                    {lit(u"RadifSefaresh"), l.row},
                    {lit(u"R_CodeGhaza"), l.code},
                    {lit(u"NameGhaza"), l.name},
                    {lit(u"TedadSefaresh"), l.quantity},
                    {lit(u"MablaghVahesd"), l.unitPrice},
                    {lit(u"MablaghCol"), l.amount},
                    {lit(u"VahedSefaresh"), QString()},
                    {lit(u"NumMiz"), QString()},
                    {lit(u"NumSandali"), QString()},
                    {lit(u"DescSefareshSub"), l.note}},
                   {});
    return entry;
}

namespace {

// Commits the order and its change-log entry together. With the log in a
// file of its own, the entry commits first; if the order then fails to
// commit, the entry is taken back. A crash between the two commits leaves
// an entry for a change that did not happen, never a change without one.
template <typename WriteLog>
qint64 commitWithLog(db::Transaction &orderTx, const Grant &grant, const db::Database &logDb, bool sharesMain, bool hasEntry,
                     WriteLog writeLog)
{
    if (!hasEntry) {
        orderTx.commit();
        return 0;
    }
    if (sharesMain) {
        const qint64 entry = writeLog();
        orderTx.commit();
        return entry;
    }
    qint64 entry = 0;
    {
        db::Transaction logTx(logDb, grant);
        entry = writeLog();
        logTx.commit();
    }
    const auto takeBack = [&] {
        db::inTransaction(logDb, grant, [&] {
            logDb.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {entry});
            logDb.exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {entry});
        });
    };
    try {
        orderTx.commit();
    } catch (const db::DbError &e) {
        // The connection went with the commit: the order may be stored, so
        // its entry stays (an entry too many, never a change without one).
        if (!e.outcomeUnknown())
            takeBack();
        throw;
    } catch (...) {
        takeBack();
        throw;
    }
    return entry;
}

} // namespace

SaveResult OrderStore::update(const StoredOrder &loaded, const OrderRecord &record, bool settledOnSave, bool correction) const
{
    const Grant grant = m_session.access.grant(kOrderUpdateRight);
    const SaveStatements prepared(m_session);
    return db::retryOnConflict(m_session.main(), [&] { return updateOnce(grant, loaded, record, settledOnSave, correction); });
}

void OrderStore::remove(const StoredOrder &loaded) const
{
    const Grant grant = m_session.access.grant(kOrderRemoveRight);
    if (auto refusal = deleteRefusal(&loaded, true))
        throw UserRefusal(*refusal);
    const SaveStatements prepared(m_session);
    db::retryOnConflict(m_session.main(), [&] { removeOnce(grant, loaded); });
}

void OrderStore::remove(const StoredOrder &loaded, const Grant &granted) const
{
    const SaveStatements prepared(m_session);
    db::retryOnConflict(m_session.main(), [&] { removeOnce(granted, loaded); });
}

SaveResult OrderStore::updateOnce(const Grant &grant, const StoredOrder &loaded, const OrderRecord &input, bool settledOnSave,
                                  bool correction) const
{
    if (auto refusal = editRefusal(&loaded, true))
        throw UserRefusal(*refusal);
    if (input.storedLines().isEmpty())
        throw UserRefusal(texts::kEmptyOrder);
    // A code that is no code is refused before anything is numbered.
    const SubscriptionCode code = readOrderCustomer(input.header.subscriptionCode);
    const qint64 cashBox = cashBoxNumber();
    const db::Database &main = m_session.main();
    const qint64 id = loaded.record.header.id;
    const LogTarget log = logTarget();

    db::Transaction tx(main, grant);
    // The year its change log is written under, before any other lock.
    db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
    // The lock new orders are numbered under: the customer rules below judge
    // the other orders as no one else is writing them.
    InvoiceNumbering::lock(main);
    const auto now = headerNow(main, id, loaded, InvoiceRead::ForWrite);
    if (!now)
        throw UserRefusal(texts::kInvoiceNotFound);
    QVector<LinePlacement> placements;
    QByteArray linesNow;
    const QVector<OrderLine> stored = readLines(main, id, &placements, &linesNow);
    refuseChangedSince(loaded, *now, stored, linesNow);
    if (input.shown && input.shown->customer)
        db::refuseIfGone(main, kHeader, lit(u"CodeMoshtari"), code.number, texts::kCustomerLabel);
    // The customer row, read once under the lock: the pricing, the check of
    // what the screen showed and the customer rules all judge this read.
    if (input.shown && input.shown->customer)
        db::requireApplied(grant, kCustomers);
    const SaveCustomer customer = customers::customerForWrite(main, double(code.number), input.shown && input.shown->customer);
    const OrderRecord record = storedRecord(main, input, code, customer, &stored, &*now);

    const OrderHeader &h = record.header;
    const OrderAmounts &a = record.amounts;
    SaveResult r;
    const bool settled = checkCustomer(main, grant, record, customer, &*now, settledOnSave, r);
    const Money money = typedReceipts ? moneyOfReceipts(a.payable, a.creditReceived, a.cashReceived)
                                      : moneyOfEdit(a.payable, *now, settled);
    // What the edit receives beyond what the invoice held is spent of the
    // credit of the customer it is saved for (what it held was another's).
    const bool sameCustomer = code.number == qint64(now->value(lit(u"CodeMoshtari")).toDouble());
    const int year = now->contains(lit(u"SaleMali")) ? now->value(lit(u"SaleMali")).toInt() : m_session.fiscalYear.toInt();
    if (m_session.settings.flag(lit(u"chk16")) && customer && customer->switches.contractPrices)
        CustomerLookup::refuseBeyondCreditLeft(main, code.number, year, id, sameCustomer ? now->value(lit(u"CurDaryafti")).toDouble() : 0,
                                               money.cash, now->value(lit(u"NumberSefaresh")).toLongLong());
    db::ColumnValues values{{lit(u"CodeMoshtari"), code.number},
                 {lit(u"NameMoshtari"), h.customerName},
                 {lit(u"NumberMiz"), h.table},
                 {lit(u"MahalServ"), h.servingPlace},
                 {lit(u"CurSefaresh"), storedAmount(a.linesTotal)},
                 {lit(u"CurSayer"), storedAmount(a.other)},
                 {lit(u"CurServies"), storedAmount(a.service)},
                 {lit(u"CurHamle"), storedAmount(a.delivery)},
                 {lit(u"CurPakage"), storedAmount(a.packaging)},
                 {lit(u"CurTakhfif"), storedAmount(a.discount)},
                 {lit(u"CurTotal"), money.total},
                 {lit(u"CurDaryafti"), money.cash},
                 {lit(u"CurBaghi"), money.remaining},
                 {lit(u"CurEtebari"), money.credit},
                 {lit(u"ChkTasvieh"), money.settled() ? 1 : 0},
                 {lit(u"3Maliyat"), storedAmount(a.tax)},
                 {lit(u"DarsadServies"), percentColumn(record.percents, record.percents.service)},
                 {lit(u"DarsadMaliyat"), percentColumn(record.percents, record.percents.tax)},
                 {lit(u"AddressMoshtari"), h.address},
                 {lit(u"DescSefaresh"), h.note},
                 {lit(u"FaghedeKart"), h.withoutCard ? 1 : 0},
                 {lit(u"TedadNafarServise"), h.persons}};
    addExtraColumns(values, h);
    main.update(kHeader, values, lit(u"IdSefaresh = ?"), {id});
    followSplitRows(main, id, *now, money.total, money.cash, money.credit);
    step(lit(u"header"));
    main.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
    writeLines(id, record, placements, code.number == qint64(now->value(lit(u"CodeMoshtari")).toDouble()));
    r.reopened = CustomerLookup::settleApplied(main, grant, appliedEntries, code.number, h.date, id, !loaded.entries.isEmpty(),
                                               carryingFigures(policy, record));
    step(lit(u"lines"));

    r.id = id;
    r.number = now->value(lit(u"NumberSefaresh")).toLongLong();
    const QVector<ChangedLine> changes = ChangeLog::entryLines(stored, record.lines);
    if (correction)
        r.correction = CorrectionBuffer::lines(stored, record.lines);
    OrderRecord logged = record;
    logged.header.mealTime = now->value(lit(u"ZamanSefaresh")).toString();
    logged.amounts.cashReceived = money.cash;
    logged.amounts.creditReceived = money.credit;
    logged.amounts.remaining = money.remaining;
    db::ColumnValues entryHeader = logHeader(logged, cashBox, r.number, now->value(lit(u"DateSefaresh")).toString());
    entryHeader.insert(2, {lit(u"ZamanSefaresh"), logged.header.mealTime});
    r.logEntryId = commitWithLog(tx, grant, log.db, log.sharesMain, !changes.isEmpty(), [&] {
        const qint64 entry = writeLogEntry(log, entryHeader, changes);
        step(lit(u"log"));
        return entry;
    });
    return r;
}

void OrderStore::removeOnce(const Grant &grant, const StoredOrder &loaded) const
{
    const qint64 cashBox = cashBoxNumber();
    const db::Database &main = m_session.main();
    const qint64 id = loaded.record.header.id;
    const LogTarget log = logTarget();

    db::Transaction tx(main, grant);
    // The year its change log is written under, before any other lock.
    db::requireRegisteredYear(main, m_session.security(), m_session.fiscalYear.toInt());
    const auto now = headerNow(main, id, loaded, InvoiceRead::ForWrite);
    if (!now)
        throw UserRefusal(texts::kInvoiceNotFound);
    if (now->value(lit(u"Ghatee")).toInt() != 0)
        throw UserRefusal(texts::kFinalNoDelete);
    // A deletion asked for on a screen that shows an older invoice is refused.
    QByteArray linesNow;
    const QVector<OrderLine> linesAsStored = readLines(main, id, nullptr, &linesNow);
    refuseChangedSince(loaded, *now, linesAsStored, linesNow);
    // The copy is what is stored now, received amounts included, so the
    // payment trail of a settled invoice is not lost with it: the rows just
    // read under the lock.
    const StoredOrder current = storedOrderOf(id, *now, linesAsStored, linesNow);
    const QVector<ChangedLine> copied = ChangeLog::deletionLines(current.record.lines);
    const db::ColumnValues entryHeader =
        logHeader(current.record, cashBox, current.record.header.number, current.record.header.date);
    main.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
    main.exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    step(lit(u"header"));
    // The debts and credits it collected are owed again.
    CustomerLookup::reopenCarriedBy(main, id);
    main.exec(lit(u"DELETE FROM Res_tblPeyk WHERE R_IdSefaresh = ?"), {id});
    main.exec(lit(u"DELETE FROM Res_tblPozFact WHERE R_IdFact = ?"), {id});
    commitWithLog(tx, grant, log.db, log.sharesMain, true, [&] {
        const qint64 entry = writeLogEntry(log, entryHeader, copied);
        step(lit(u"log"));
        return entry;
    });
}

std::optional<QString> OrderStore::editRefusal(const StoredOrder *loaded, bool invoiceShown) const
{
    if (!m_session.access.allows(kOrderFeature, 4))
        return texts::kNoEditRight;
    if (!invoiceShown || !loaded)
        return texts::kNothingToEdit;
    if (loaded->final)
        return texts::kFinalNoEdit;
    if (loaded->settled)
        return texts::kSettledNoEdit;
    if (loaded->courierCode != 0 || !loaded->courierName.isEmpty())
        return texts::kCourierNoEdit;
    if (loaded->staffMeal)
        return texts::kStaffMealNoEdit;
    return std::nullopt;
}

std::optional<QString> OrderStore::deleteRefusal(const StoredOrder *loaded, bool invoiceShown) const
{
    if (loaded && loaded->final)
        return texts::kFinalNoDelete;
    if (!m_session.access.allows(kOrderFeature, AccessLevels::kFull))
        return texts::kNoDeleteRight;
    if (!invoiceShown || !loaded)
        return texts::kChooseToDelete;
    return std::nullopt;
}

} // namespace tarvelo::orders
