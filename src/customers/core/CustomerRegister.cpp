#include "customers/core/CustomerRegister.h"
#include "common/db/References.h"
#include "common/core/Fields.h"

#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "app/definitions/CustomerCredit.h"
#include "common/core/Secrets.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Digits.h"
#include "common/core/PhoneDigits.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerTexts.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlField>

#include <algorithm>
#include <limits>

namespace tarvelo::customers {

using app::definitions::CustomerCredit;

namespace {

const QString kTable = QStringLiteral("Res_tblMoshtari");
const QString kSelectAll = QStringLiteral("SELECT * FROM Res_tblMoshtari");
const QStringList kListColumns = {QStringLiteral("IdMoshtari"), QStringLiteral("NumberEshterak"), QStringLiteral("FirstName"),
                                  QStringLiteral("LastName"),   QStringLiteral("TelMahal"),       QStringLiteral("Mobeil"),
                                  QStringLiteral("Address"),    QStringLiteral("txtHazinehPeyk")};
// A keystroke's search lists its matches: each column listed is copied out
// of the engine for every match, the other two dozen would be for nothing.
const QString kSelectListed = QStringLiteral("SELECT ") + kListColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM Res_tblMoshtari");

const QStringList kNumberColumns = {QStringLiteral("NumberEshterak"), QStringLiteral("EtebarTakhsisi")};
const QStringList kWholeColumns = {QStringLiteral("txtHazinehPeyk"), QStringLiteral("Takafol")};
const QStringList kYesNoColumns = {QStringLiteral("Raked"), QStringLiteral("chkCur"), QStringLiteral("chkAccDaftari"),
                                   QStringLiteral("ChkKart")};

// The phone boxes incoming calls are matched against: stored as digits.
const QString kTel = QStringLiteral("TelMahal");
const QString kMobile = QStringLiteral("Mobeil");
constexpr int kLongestPhone = fields::kTelephoneDigits;

QVariant stored(const QString &column, const QVariant &typed)
{
    if ((column == kTel || column == kMobile) && !typed.toString().isEmpty()) {
        const auto digits = phoneDigits(typed.toString());
        if (!digits || digits->size() > kLongestPhone)
            throw UserRefusal(column == kTel ? txt::kBadTel : txt::kBadMobile);
        // SMS goes to "09…": a mobile typed with the country code is kept so.
        return column == kMobile ? mobileDigits(*digits) : *digits;
    }
    if (kYesNoColumns.contains(column))
        return typed.toBool() ? 1 : 0;
    if (column == QStringLiteral("NumberEshterak"))
        return CustomerRegister::readNumber(typed.toString()).orRefuse();
    if (kNumberColumns.contains(column) || kWholeColumns.contains(column))
        return reader::amount(typed.toString(), CustomerRegister::figureField(column)).orRefuse();
    return typed.toString();
}

// A search in a phone column looks for the digits of what was typed, as the
// column stores them ("0912 123" finds 09121234568).
QString searchText(const QString &column, const QString &text)
{
    if (column == kTel || column == kMobile)
        if (const auto digits = phoneDigits(text); digits && !digits->isEmpty())
            return *digits;
    return text;
}

// A year-end carry-over row of no money (its receipt number bound after it).
const QString kNilCarryOver = QStringLiteral("CodeVariz = ? AND CurVariz = 0");

} // namespace

reader::Field CustomerRegister::figureField(const QString &column)
{
    // The delivery fee is a charge the order forms take as their delivery;
    // the allotted credit a receipt; the companions a count.
    if (column == QStringLiteral("EtebarTakhsisi"))
        return figures::field(figures::Kind::Receipt, QStringLiteral("اعتبار تخصيصي"), false);
    if (column == QStringLiteral("txtHazinehPeyk"))
        return figures::field(figures::Kind::Charge, QStringLiteral("هزينه پيك"), false);
    return figures::field(figures::Kind::Long, QStringLiteral("تكفل"), false);
}

void CustomerRegister::lockCredit() const
{
    if (m_kind == RegisterKind::Restaurant)
        CustomerCredit::lockCreditTables(m_db);
    else
        db::lockTable(m_db, QStringLiteral("Res_tblEtebar")); // the console keeps no withdrawals
}

const QVector<SearchItem> &registerSearchItems()
{
    static const QVector<SearchItem> items = {
        {lit(u"شماره اشتراک"), lit(u"NumberEshterak"), {}}, {lit(u"نام خانوادگي"), lit(u"LastName"), {}},
        {lit(u"نام"), lit(u"FirstName"), {}},                {lit(u"آدرس"), lit(u"Address"), {}},
        {lit(u"كدسازماني"), lit(u"OtherCode"), {}},          {lit(u"تلفن"), lit(u"TelMahal"), {}},
        {lit(u"موبايل"), lit(u"Mobeil"), {}}};
    return items;
}

const QVector<SearchItem> &registerSortItems()
{
    static const QVector<SearchItem> items = {
        {lit(u"شماره اشتراک"), lit(u"NumberEshterak"), {}}, {lit(u"نام خانوادگي"), lit(u"LastName"), {}},
        {lit(u"نوع مشتري"), lit(u"TypeMoshtari"), {}},      {lit(u"تاريخ اشتراک"), lit(u"DateStart"), {}},
        {lit(u"نام"), lit(u"FirstName"), {}},                {lit(u"تلفن"), lit(u"TelMahal"), {}},
        {lit(u"موبايل"), lit(u"Mobeil"), {}}};
    return items;
}

const QVector<SearchItem> &pickerSearchItems()
{
    static const QVector<SearchItem> items = {
        {lit(u"شماره اشتراک"), lit(u"NumberEshterak"), lit(u"NumberEshterak")},
        {lit(u"نام خانوادگي"), lit(u"LastName"), lit(u"LastName")},
        {lit(u"نام"), lit(u"FirstName"), lit(u"FirstName")},
        {lit(u"آدرس"), lit(u"Address"), lit(u"LastName")},
        {lit(u"تلفن"), lit(u"TelMahal"), lit(u"NumberEshterak")},
        {lit(u"كدسازماني"), lit(u"OtherCode"), lit(u"OtherCode")}};
    return items;
}

static const SearchItem *findItem(const QVector<SearchItem> &items, const QString &caption)
{
    for (const SearchItem &i : items)
        if (i.caption == caption)
            return &i;
    return nullptr;
}

namespace {
// A customer changes at the customer feature's edit level, wherever his
// register was opened from; he goes at its full access.
const WriteRight kCustomerSave{"customers.CustomerRegister.save", CustomerRegister::kFeature, CustomerRegister::kSaveLevel,
                               AccessLevels::defaultRefusal()};
const WriteRight kCustomerRemove{"customers.CustomerRegister.remove", CustomerRegister::kFeature, CustomerRegister::kDeleteLevel,
                                 AccessLevels::defaultRefusal()};
// The takeaway form's mobile command: the edit level of the order screens that offer it.
const WriteRight kCustomerMobile{"customers.CustomerRegister.storeMobile", CustomerRegister::kOrderFeature, 4, txt::kNoEditRight};
} // namespace

CustomerRegister::CustomerRegister(const db::Database &db, RegisterKind kind, const AccessLevels *access)
    : m_db(db), m_kind(kind), m_access(access)
{
}

QStringList CustomerRegister::listedColumns() { return kListColumns; }

Grant CustomerRegister::grant(const WriteRight &right) const
{
    if (m_kind == RegisterKind::Console)
        return openWrite(OpenWrite::ConsoleRegister);
    // Without the user's levels nothing is allowed.
    return (m_access ? *m_access : AccessLevels()).grant(right);
}

QStringList CustomerRegister::editableColumns() const
{
    QStringList columns = {lit(u"NumberEshterak"), lit(u"DateStart"),  lit(u"FirstName"),      lit(u"LastName"),
                           lit(u"TelMahal"),       lit(u"Mobeil"),     lit(u"Address"),        lit(u"txtHazinehPeyk"),
                           lit(u"Raked"),          lit(u"chkCur"),     lit(u"Fax"),            lit(u"Email"),
                           lit(u"site"),           lit(u"Job"),        lit(u"Tahsilat"),       lit(u"TelJob"),
                           lit(u"AddressJob"),     lit(u"TypeMoshtari"), lit(u"EtebarTakhsisi"), lit(u"Takafol"),
                           lit(u"txtCodeAcc"),     lit(u"CodeMelli"),  lit(u"ShomareSh"),      lit(u"SerialSh"),
                           lit(u"MahalTavalod"),   lit(u"mahalSodor"), lit(u"Passport")};
    if (m_kind == RegisterKind::Console)
        columns << lit(u"OtherCode");
    else
        columns << lit(u"Alaghemandi") << lit(u"chkAccDaftari") << lit(u"ChkKart") << lit(u"txtNumberKart");
    return columns;
}

QString CustomerRegister::orderBy(const QString &column, bool filtered) const
{
    if (column.isEmpty())
        return {};
    // A search tests every row anyway: read in the table's own order, its few
    // matches sort faster than a walk of the number's index that fetches each
    // row from the table ("+" keeps the index out of the plan).
    if (column == QLatin1String("NumberEshterak"))
        return filtered ? QStringLiteral(" ORDER BY +NumberEshterak") : QStringLiteral(" ORDER BY NumberEshterak");
    return QStringLiteral(" ORDER BY ") + m_db.persianOrder(column);
}

db::ContainsSearch CustomerRegister::contains(const QString &column, const QString &text) const
{
    // Numbers are matched on their digits, as the box shows them.
    const QString value = column == QLatin1String("NumberEshterak")
                              ? QStringLiteral("CAST(CAST(NumberEshterak AS BIGINT) AS VARCHAR(40))")
                              : column;
    return db::containsSearch(m_db, value, searchText(column, text));
}

const QStringList &CustomerRegister::listColumns()
{
    return kListColumns;
}

QVector<QSqlRecord> CustomerRegister::where(const QString &condition, const QVariantList &params, const QString &order) const
{
    QString sql = kSelectListed;
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return m_db.rows(sql + order, params);
}

QVector<QSqlRecord> CustomerRegister::activeCustomers() const
{
    return where(QStringLiteral("Raked = 0"), {}, orderBy(lit(u"NumberEshterak")));
}

QVector<QSqlRecord> CustomerRegister::search(const RegisterSearch &search) const
{
    const SearchItem *sort = findItem(registerSortItems(), search.sortCaption);
    const QString state = search.inactive ? QStringLiteral("Raked = 1") : QStringLiteral("Raked = 0");
    QString condition = state;
    QVariantList params;
    const SearchItem *item = findItem(registerSearchItems(), search.columnCaption);
    if (item) {
        // The text first: a row it rules out is never read as far as its
        // state column, and most rows of a keystroke's scan are ruled out.
        const db::ContainsSearch match = contains(item->column, search.text);
        condition = match.condition + QStringLiteral(" AND ") + state;
        params << match.value;
    }
    return where(condition, params, sort ? orderBy(sort->column, item != nullptr) : QString());
}

QVector<QSqlRecord> CustomerRegister::pickerSearch(const QString &itemCaption, const QString &text) const
{
    const SearchItem *item = findItem(pickerSearchItems(), itemCaption);
    if (!item)
        return where({}, {}, {});
    const db::ContainsSearch match = contains(item->column, text);
    return where(QStringLiteral("Raked = 0 AND ") + match.condition, {match.value}, orderBy(item->order));
}

QStringList CustomerRegister::hintColumns(HintBox box)
{
    switch (box) {
    case HintBox::Number: return {lit(u"NumberEshterak"), lit(u"FirstName"), lit(u"LastName"), lit(u"Address")};
    case HintBox::FirstName: return {lit(u"FirstName"), lit(u"LastName"), lit(u"NumberEshterak")};
    case HintBox::LastName:
    case HintBox::Tel: return {lit(u"FirstName"), lit(u"LastName"), lit(u"NumberEshterak"), lit(u"TelMahal")};
    }
    return {};
}

QVector<QSqlRecord> CustomerRegister::duplicateHints(HintBox box, const QString &text) const
{
    QString column, order;
    switch (box) {
    case HintBox::Number:
        column = lit(u"NumberEshterak");
        order = QStringLiteral("NumberEshterak, ") + m_db.persianOrder(lit(u"LastName"));
        break;
    case HintBox::FirstName:
        column = lit(u"FirstName");
        order = m_db.persianOrder(lit(u"FirstName")) + QStringLiteral(", ") + m_db.persianOrder(lit(u"LastName"));
        break;
    case HintBox::LastName:
    case HintBox::Tel:
        column = box == HintBox::Tel ? lit(u"TelMahal") : lit(u"LastName");
        order = m_db.persianOrder(lit(u"LastName")) + QStringLiteral(", ") + m_db.persianOrder(lit(u"FirstName"));
        break;
    }
    const db::ContainsSearch match = contains(column, text);
    return m_db.rows(QStringLiteral("SELECT ") + hintColumns(box).join(QStringLiteral(", "))
                         + QStringLiteral(" FROM Res_tblMoshtari WHERE ") + match.condition + QStringLiteral(" ORDER BY ") + order,
                     {match.value});
}

std::optional<QSqlRecord> CustomerRegister::byId(qint64 id) const
{
    return m_db.row(kSelectAll + QStringLiteral(" WHERE IdMoshtari = ?"), {id});
}

std::optional<QSqlRecord> CustomerRegister::byNumber(double number) const
{
    return m_db.row(kSelectAll + QStringLiteral(" WHERE NumberEshterak = ?"), {qint64(number)});
}

QStringList CustomerRegister::customerTypes() const
{
    QStringList types;
    for (const QSqlRecord &r : m_db.rows(QStringLiteral("SELECT TypeMenu FROM Res_tblMoshtariType ORDER BY IdMenu")))
        types << r.value(0).toString();
    return types;
}

double CustomerRegister::nextNumber() const
{
    // Above every number a row still carries, so a new customer never takes
    // over a deleted one's orders, entries or receipts.
    QStringList sources{QStringLiteral("SELECT MAX(NumberEshterak) AS m FROM Res_tblMoshtari")};
    if (m_kind == RegisterKind::Restaurant)
        sources << QStringLiteral("SELECT MAX(CodeMoshtari) AS m FROM Res_tblSefaresh")
                << QStringLiteral("SELECT MAX(txtR_CodeMoshtari) AS m FROM Res_tblBedBes")
                << QStringLiteral("SELECT MAX(txtCodeTaraf) AS m FROM Res_tblVariz")
                << QStringLiteral("SELECT MAX(R_CodeMoshtari) AS m FROM Res_tblEtebarKasr");
    sources << QStringLiteral("SELECT MAX(R_CodeMoshtari) AS m FROM Res_tblEtebar");
    // An empty table's MAX is NULL, which the outer MAX skips; nothing at all
    // (or only numbers below 1) starts the register at 1.
    const QVariant max = m_db.scalar(QStringLiteral("SELECT MAX(m) FROM (%1) t").arg(sources.join(QStringLiteral(" UNION ALL "))));
    const double highest = max.isValid() && !max.isNull() ? std::max(0.0, max.toDouble()) : 0;
    // Subscription 1 is the order screens' default customer (an unknown
    // caller's, a walk-in's): never proposed for a customer of his own.
    constexpr double kDefaultCustomerCode = 1;
    if (m_kind == RegisterKind::Restaurant && highest + 1 == kDefaultCustomerCode)
        return kDefaultCustomerCode + 1;
    // In 64 bits, held to what the number's column keeps whole.
    const qint64 top = highest >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(highest);
    return double(db::numberAfter(m_db.role(), kTable, QStringLiteral("NumberEshterak"), top, txt::kItemNumber));
}

bool CustomerRegister::hasOrders(double number) const
{
    if (m_kind == RegisterKind::Console)
        return false; // the console's database holds no orders
    return m_db.row(QStringLiteral("SELECT CodeMoshtari FROM Res_tblSefaresh WHERE CodeMoshtari = ? LIMIT 1"), {qint64(number)})
        .has_value();
}

std::optional<double> CustomerRegister::numberOf(const QString &typed)
{
    const reader::CodeReading code = readNumber(typed);
    if (!code.ok() || code.empty)
        return std::nullopt;
    return double(code.value);
}

qint64 CustomerRegister::largestNumber() { return db::wholeRange(kTable, QStringLiteral("NumberEshterak")).most; }

reader::CodeReading CustomerRegister::readNumber(const QString &typed)
{
    return reader::code(typed, txt::kItemNumber, false, largestNumber());
}

namespace {
QString stampedRead(const QStringList &columns)
{
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM Res_tblMoshtari WHERE IdMoshtari = ?");
}
} // namespace

db::Loaded CustomerRegister::stampOf(qint64 id) const
{
    return db::loadedVersion(m_db, stampedRead(editableColumns()), {id});
}

CustomerRegister::Shown CustomerRegister::load(qint64 id) const
{
    const std::optional<QSqlRecord> stored = byId(id);
    // The stamp of the columns stampOf reads, taken from this row: the same
    // fingerprint, of the very values shown.
    QVector<QSqlRecord> stamped;
    if (stored) {
        QSqlRecord columns;
        for (const QString &column : editableColumns())
            columns.append(stored->field(column));
        stamped.append(columns);
    }
    return {stored, db::Loaded(db::rowStamp(stamped, -1))};
}

void CustomerRegister::refuseIfChangedSince(qint64 id, const db::Loaded &loaded) const
{
    // His row is held (a write that changes nothing) before it is compared,
    // so no other save comes between the check and this one.
    db::lockForRowWrites(m_db, kTable);
    m_db.exec(QStringLiteral("UPDATE Res_tblMoshtari SET NumberEshterak = NumberEshterak WHERE IdMoshtari = ?"), {id});
    // A customer deleted since reads as no row: that differs as well.
    db::refuseIfChanged(m_db, loaded, stampedRead(editableColumns()), {id});
}

db::ColumnValues CustomerRegister::columnsOf(const QVariantMap &values, const QString &newPin) const
{
    const reader::CodeReading number = readNumber(values.value(lit(u"NumberEshterak")).toString());
    if (!number.ok())
        throw UserRefusal(number.refusal);
    if (number.empty)
        throw UserRefusal(txt::kNumberMissing);
    if (values.value(lit(u"LastName")).toString().trimmed().isEmpty())
        throw UserRefusal(txt::kLastNameMissing);
    db::ColumnValues columns;
    for (const QString &column : editableColumns())
        if (values.contains(column))
            columns.append({column, stored(column, values.value(column))});
    if (m_kind == RegisterKind::Restaurant && !newPin.isEmpty())
        columns.append({lit(u"txtPassMoshtari"), hashSecret(newPin)});
    return columns;
}

qint64 CustomerRegister::insert(const QVariantMap &values, const QString &newPin) const
{
    const Grant granted = grant(kCustomerSave);
    const db::ColumnValues columns = columnsOf(values, newPin);
    const qint64 number = qint64(*numberOf(values.value(lit(u"NumberEshterak")).toString()));
    try {
        db::Transaction t(m_db, granted);
        // Under the credit lock, so no deposit or withdrawal comes in between:
        // rows a deleted customer left under the number would become his.
        lockCredit();
        if (moneyNaming(number))
            throw UserRefusal(txt::kRenumberOntoUsedCode);
        const qint64 id = m_db.insert(kTable, columns, lit(u"IdMoshtari"));
        t.commit();
        return id;
    } catch (const db::DbError &e) {
        if (e.isUniqueViolation())
            throw UserRefusal(txt::kDuplicateNumber);
        throw;
    }
}

void CustomerRegister::update(qint64 id, const db::Loaded &loaded, const QVariantMap &values, const QString &newPin) const
{
    const Grant granted = grant(kCustomerSave);
    const db::ColumnValues columns = columnsOf(values, newPin);
    const qint64 number = qint64(*numberOf(values.value(lit(u"NumberEshterak")).toString()));
    try {
        db::Transaction t(m_db, granted);
        // The credit tables first, in the order the delete takes them.
        lockCredit();
        refuseIfChangedSince(id, loaded);
        // Orders, credit and receipts name the customer by number: a new
        // number would leave them behind for whoever takes the old one.
        if (const auto current = byId(id)) {
            const qint64 was = current->value(lit(u"NumberEshterak")).toLongLong();
            if (number != was) {
                if (moneyNaming(was))
                    throw UserRefusal(txt::kRenumberRefused);
                // Rows a deleted customer left under the new number would be his.
                if (moneyNaming(number))
                    throw UserRefusal(txt::kRenumberOntoUsedCode);
                // Nil carry-overs hold no money: they go with him.
                m_db.exec(QStringLiteral("UPDATE Res_tblEtebar SET R_CodeMoshtari = ? WHERE R_CodeMoshtari = ? AND ")
                              + kNilCarryOver,
                          {number, was, CustomerCredit::kCarriedReceipt});
            }
        }
        QStringList sets;
        QVariantList params;
        for (const auto &[column, value] : columns) {
            sets << column + QStringLiteral(" = ?");
            params << value;
        }
        params << id;
        m_db.exec(QStringLiteral("UPDATE Res_tblMoshtari SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE IdMoshtari = ?"),
                  params);
        t.commit();
    } catch (const db::DbError &e) {
        if (e.isUniqueViolation())
            throw UserRefusal(txt::kDuplicateNumber);
        throw;
    }
}

db::Loaded CustomerRegister::storeMobile(qint64 number, const QString &mobile, const db::Loaded &shown) const
{
    const Grant granted = grant(kCustomerMobile);
    return db::inTransaction(m_db, granted, [&] {
        const auto now = versionedCustomerByCode(m_db, double(number), CustomerRead::ForWrite);
        if (!now || now->version != shown)
            throw UserRefusal(db::texts::kChangedElsewhere);
        m_db.update(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("Mobeil"), mobile}}, QStringLiteral("NumberEshterak = ?"), {number});
        return versionedCustomerByCode(m_db, double(number), CustomerRead::ForWrite)->version;
    });
}

std::optional<QString> CustomerRegister::moneyNaming(qint64 number) const
{
    if (hasOrders(number))
        return txt::kHasOrders;
    // The year end writes a carry-over row for every customer, nil ones
    // too; only rows that hold money keep his number.
    bool credit = m_db.row(QStringLiteral("SELECT IDVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND NOT (") + kNilCarryOver
                               + QStringLiteral(") LIMIT 1"),
                           {number, CustomerCredit::kCarriedReceipt})
                      .has_value();
    if (!credit && m_kind == RegisterKind::Restaurant)
        credit = m_db.row(QStringLiteral("SELECT IdKasr FROM Res_tblEtebarKasr WHERE R_CodeMoshtari = ? LIMIT 1"), {number})
                     .has_value();
    if (credit)
        return txt::kHasCredit;
    if (m_kind == RegisterKind::Restaurant) {
        if (m_db.row(QStringLiteral("SELECT IDBedBes FROM Res_tblBedBes WHERE txtR_CodeMoshtari = ? AND chkPardakhtShod = 0 LIMIT 1"),
                     {number}))
            return txt::kHasOpenEntries;
        if (m_db.row(QStringLiteral("SELECT IdCur FROM Res_tblVariz WHERE txtCodeTaraf = ? AND DelItem = 0 LIMIT 1"), {number}))
            return txt::kHasReceipts;
    }
    return std::nullopt;
}

void CustomerRegister::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant granted = grant(kCustomerRemove);
    db::Transaction t(m_db, granted);
    // Taken before the check, so no deposit or withdrawal comes in between.
    lockCredit();
    refuseIfChangedSince(id, loaded);
    const auto customer = byId(id);
    if (!customer)
        throw UserRefusal(db::texts::kChangedElsewhere); // gone since: the check above saw it
    const qint64 number = customer->value(lit(u"NumberEshterak")).toLongLong();
    if (const auto refusal = moneyNaming(number))
        throw UserRefusal(*refusal);
    m_db.exec(QStringLiteral("DELETE FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND ") + kNilCarryOver,
              {number, CustomerCredit::kCarriedReceipt});
    // His family is his own and goes with him.
    if (m_db.tableExists(QStringLiteral("Res_tblMoshtariSub")))
        m_db.exec(QStringLiteral("DELETE FROM Res_tblMoshtariSub WHERE R_IdMoshtari = ?"), {id});
    // Whatever else names him (a contract, a reservation, a courier trip, a
    // work group's default customer) keeps him: counted under his row.
    db::refuseIfNamed(m_db, kTable, QStringLiteral("IdMoshtari = ?"), {id},
                      {{QStringLiteral("Res_tblSefaresh"), txt::kHasOrders}, {QStringLiteral("Res_tblEtebarKasr"), txt::kHasCredit}}, {});
    m_db.exec(QStringLiteral("DELETE FROM Res_tblMoshtari WHERE IdMoshtari = ?"), {id});
    t.commit();
}

} // namespace tarvelo::customers
