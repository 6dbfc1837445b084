/*
 * Loads, checks and stores the order settings row of a user together with the shop's invoice
 * header block. Rows travel as name-to-value maps, and the schema registry's column list decides
 * which names are read and written. numberFields() holds the ranges and decimals by which both
 * check() and write() read the numbers, so the two agree on every value. A caller takes
 * headerVersion(), and rowVersion() for an existing row, before reading; insert() and update()
 * pass these to write(), which validates, locks, compares the versions and only then stores.
 */
#include "orders/core/OrderSettings.h"

#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/OrderSettingsTexts.h"
#include "orders/core/OrderTexts.h"

namespace tarvelo::orders {

namespace {
// The settings tab opens at the order-settings feature's view level; a row
// saved needs its edit level.
const WriteRight kOrderSettingsInsertRight{"orders.OrderSettings.insert", kOrderSettingsFeature, 4, texts::kSettingsRight};
const WriteRight kOrderSettingsUpdateRight{"orders.OrderSettings.update", kOrderSettingsFeature, 4, texts::kSettingsRight};


// The schema lookups, locks and writes use these constants, but the SELECT texts spell the table
// names out, so a renamed table has to be changed in both places.
const QString kTable = lit(u"Res_tblSefareshSet");
const QString kAddress = lit(u"Res_Address");

// Keyed by the declared names: PostgreSQL hands the field names back in
// lower case.
OrderSettingsRow fromRecord(const QSqlRecord &r)
{
    OrderSettingsRow row;
    for (const QString &c : OrderSettings::columns()) {
        // QSqlRecord::indexOf ignores case, so a field returned as r_code is found for R_Code. A
        // declared column absent from the record gets no key and later reads as an invalid value.
        const int i = r.indexOf(c);
        if (i >= 0)
            row.values.insert(c, r.value(i));
    }
    return row;
}

// Keys are matched against the declared columns, so a map filled by a screen
// can never name anything else.
db::ColumnValues columnValues(const OrderSettingsRow &row)
{
    db::ColumnValues out;
    for (const QString &c : OrderSettings::columns()) {
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0) {
                // The name written is the declared one, whatever case the key had. Columns with no
                // key are left out of the result.
                out.push_back({c, it.value()});
                break;
            }
    }
    return out;
}

} // namespace

// These getters look up the exact key. A missing or null value converts to 0 or an empty string,
// so userCode() gives 0 for a row that names nobody.
int OrderSettingsRow::userCode() const { return value(lit(u"R_Code")).toInt(); }
QString OrderSettingsRow::userName() const { return value(lit(u"R_Name")).toString(); }
QString OrderSettingsRow::formKind() const { return value(lit(u"SetNoeSefaresh")).toString(); }
qint64 OrderSettingsRow::startNumber() const { return value(lit(u"SetStartNum")).toLongLong(); }
QString OrderSettingsRow::period() const { return value(lit(u"SetDorehNum")).toString(); }
QString OrderSettingsRow::defaultServingPlace() const { return value(lit(u"SetServ")).toString(); }
double OrderSettingsRow::servicePercent() const { return value(lit(u"SetServies")).toDouble(); }
double OrderSettingsRow::taxPercent() const { return value(lit(u"txtDarsadMaliyat")).toDouble(); }

OrderSettingsRow OrderSettingsRow::fresh(int userCode, const QString &userName)
{
    OrderSettingsRow row;
    // Schema defaults fill the row first and the assignments below replace some of them. Map keys
    // are case-sensitive, so those names must be spelled as declared, or the default and the new
    // value would sit under two keys.
    if (const db::Table *t = db::SchemaRegistry::instance().table(db::Role::Main, kTable))
        for (const db::Column &c : t->columns)
            row.values.insert(c.name, c.defaultValue);
    row.values[lit(u"R_Code")] = userCode;
    row.values[lit(u"R_Name")] = userName;
    row.values[lit(u"SetStartNum")] = 1;
    row.values[lit(u"SetDorehNum")] = texts::kPeriodDaily;
    row.values[lit(u"SetServ")] = texts::kDefaultServingPlace;
    row.values[lit(u"MRight")] = 4;
    row.values[lit(u"SetServies")] = 10;
    // Starting above zero lets a fresh row pass check() when chkMaliyat is switched on, as a zero
    // percent is refused then.
    row.values[lit(u"txtDarsadMaliyat")] = 3;
    row.values[lit(u"SetPrinterPaper")] = 0;
    row.values[lit(u"txtSetTop")] = 4;
    row.values[lit(u"txtSetBottom")] = 2;
    return row;
}

InvoiceHeaderBlock InvoiceHeaderBlock::read(const db::Database &main)
{
    InvoiceHeaderBlock h;
    // The fields are read by position, so the order of this SELECT list must match the indexes 0
    // to 7 below.
    const auto r = main.row(lit(u"SELECT txtAddress, TelAdd, Payam1, Payam2, NameModir, CodePosti, CodeEqtesadi, txtMobile "
                                 u"FROM Res_Address ORDER BY IdAddress"));
    if (!r)
        return h;
    h.address = r->value(0).toString();
    h.phone = r->value(1).toString();
    h.message1 = r->value(2).toString();
    h.message2 = r->value(3).toString();
    h.owner = r->value(4).toString();
    h.postalCode = r->value(5).toString();
    h.economicCode = r->value(6).toString();
    h.mobile = r->value(7).toString();
    return h;
}

QStringList OrderSettings::columns()
{
    QStringList out;
    if (const db::Table *t = db::SchemaRegistry::instance().table(db::Role::Main, kTable))
        for (const db::Column &c : t->columns)
            out << c.name;
    return out;
}

std::optional<OrderSettingsRow> OrderSettings::forUser(const Session &session, int userCode)
{
    return forUser(session.main(), userCode);
}

std::optional<OrderSettingsRow> OrderSettings::forUser(const db::Database &main, int userCode)
{
    const auto r = main.row(lit(u"SELECT * FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QVector<OrderSettingsRow> OrderSettings::all(const db::Database &main)
{
    QVector<OrderSettingsRow> out;
    for (const QSqlRecord &r : main.rows(lit(u"SELECT * FROM Res_tblSefareshSet ORDER BY ") + main.persianOrder(lit(u"R_Name"))))
        out << fromRecord(r);
    return out;
}

const QVector<QPair<QString, reader::Field>> &OrderSettings::numberFields()
{
    // Built once on the first call and returned by reference afterwards. The order of the entries
    // matters: check() reports the first failing one, and it also finds the tax field by its
    // index.
    static const QVector<QPair<QString, reader::Field>> fields = [] {
        const auto field = [](const QString &name, int decimals, double most) {
            reader::Field f{name};
            f.required = false;
            f.decimals = decimals;
            f.most = most;
            return f;
        };
        // Unlike the fields made by the helper, this one has a lower bound of 1 and keeps the
        // reader's own defaults for required and decimals.
        reader::Field start{texts::kBoxStartNum};
        start.least = 1;
        start.most = 999'999'999;
        return QVector<QPair<QString, reader::Field>>{
            {lit(u"SetStartNum"), start},
            {lit(u"MRight"), field(texts::kBoxMRight, 0, 999'999'999)},
            {lit(u"SetServies"), field(texts::kBoxService, 2, 100)},
            {lit(u"txtDarsadMaliyat"), field(texts::kBoxTax, 0, 100)},
            {lit(u"SetPrinterPaper"), field(texts::kBoxDuties, 2, 100)},
            {lit(u"txtSetTop"), field(texts::kBoxTop, 2, 1000)},
            {lit(u"txtSetBottom"), field(texts::kBoxBottom, 2, 1000)},
        };
    }();
    return fields;
}

// Derived from the decimals of the field: SetServies with 2 gives true, MRight with 0 gives false,
// and so does a column that is not in the list.
bool OrderSettings::isQuantity(const QString &column)
{
    for (const auto &[c, f] : numberFields())
        if (c == column)
            return f.decimals > 0;
    return false;
}

namespace {

// A number column as the reader reads its text (a stored number reads as itself).
reader::Reading readColumn(const OrderSettingsRow &row, const QString &column, const reader::Field &field)
{
    const QVariant v = row.value(column);
    // Typed text goes to the reader untouched and null becomes empty text. A stored number is
    // first written out with the field's decimals: 10 becomes 10.00 for SetServies, while 7.6
    // becomes 8 for txtDarsadMaliyat, which has none.
    const QString text = v.typeId() == QMetaType::QString || !v.isValid() || v.isNull() ? v.toString()
                                                                                        : QString::number(v.toDouble(), 'f', field.decimals);
    return field.decimals > 0 ? reader::quantity(text, field) : reader::amount(text, field);
}

} // namespace

std::optional<SettingsProblem> OrderSettings::check(const OrderSettingsRow &row)
{
    for (const auto &[column, field] : numberFields()) {
        const reader::Reading r = readColumn(row, column, field);
        if (!r.ok())
            return SettingsProblem{column == lit(u"SetStartNum") ? texts::kBadStartNum : r.refusal, column};
    }
    if (row.period().isEmpty())
        return SettingsProblem{texts::kBadPeriod, lit(u"SetDorehNum")};
    // Index 3 is the txtDarsadMaliyat entry of numberFields(); inserting an entry before it would
    // apply another field's limits here. The loop above has already accepted the text, so only the
    // zero value is left to refuse.
    if (row.applyTax() && readColumn(row, lit(u"txtDarsadMaliyat"), numberFields().at(3).second).value == 0)
        return SettingsProblem{texts::kBadTaxPercent, lit(u"txtDarsadMaliyat")};
    return std::nullopt;
}

namespace {

// The version taken at load and the comparison in write() both use this one read, so they cover
// the same columns. With SELECT * a change to any column of the row counts, not just those a
// screen shows.
db::StampedRead rowRead(int userCode)
{
    return {lit(u"SELECT * FROM Res_tblSefareshSet WHERE R_Code = ? ORDER BY R_Code"), {userCode}};
}

db::StampedRead headerRead()
{
    // Returns every header row, although InvoiceHeaderBlock::read() shows only the first, because
    // a save overwrites them all.
    return {lit(u"SELECT * FROM Res_Address ORDER BY IdAddress"), {}};
}

} // namespace

db::Loaded OrderSettings::rowVersion(const db::Database &main, int userCode)
{
    return db::loadedVersion(main, {rowRead(userCode)});
}

db::Loaded OrderSettings::headerVersion(const db::Database &main)
{
    return db::loadedVersion(main, {headerRead()});
}

db::Loaded OrderSettings::insert(const Session &session, const db::Loaded &headerLoaded,
                                              const OrderSettingsRow &row, const InvoiceHeaderBlock &header)
{
    return write(session, std::nullopt, headerLoaded, row, header);
}

db::Loaded OrderSettings::update(const Session &session, const db::Loaded &rowLoaded,
                                              const db::Loaded &headerLoaded, int editedCode, const OrderSettingsRow &row,
                                              const InvoiceHeaderBlock &header)
{
    return write(session, std::pair<int, const db::Loaded &>{editedCode, rowLoaded}, headerLoaded, row, header);
}

// An empty `edited` means a new row, otherwise it holds the code the row was loaded under and its
// version. The version is held by reference, so the caller's object must outlive the call.
db::Loaded OrderSettings::write(const Session &session, std::optional<std::pair<int, const db::Loaded &>> edited,
                                             const db::Loaded &headerLoaded, const OrderSettingsRow &row,
                                             const InvoiceHeaderBlock &header)
{
    const Grant grant = session.access.grant(edited ? kOrderSettingsUpdateRight : kOrderSettingsInsertRight);
    if (const auto problem = check(row))
        throw UserRefusal(problem->message);
    OrderSettingsRow stored = row;
    // Numbers typed into the boxes are stored as the reader read them.
    for (const auto &[column, field] : numberFields()) {
        // check() has already accepted this same reading, so the value can be used without testing
        // it again.
        const double v = readColumn(row, column, field).value;
        // Fields without decimals are stored as whole numbers: a tax typed as 3 becomes the
        // integer 3, a service percent of 7.5 stays a double.
        stored.values[column] = field.decimals > 0 ? QVariant(v) : QVariant(qint64(v));
    }
    // The row belongs to a user of the program, named as his login is; a
    // code or name typed for no one is refused.
    const int code = stored.userCode();
    // Text that is no number converts to 0 and skips the query, ending in the same refusal as an
    // unknown code.
    const auto user = code > 0 ? session.security().row(lit(u"SELECT UserNameSecu FROM UserMaster WHERE MasterID = ?"), {code})
                               : std::nullopt;
    if (!user)
        throw UserRefusal(texts::kSettingsUserFirst);
    // The login name replaces whatever name the screen sent.
    stored.values[lit(u"R_Name")] = user->value(0).toString();
    const db::Database &main = session.main();
    return db::inTransaction(main, grant, [&] {
        // Both locks come before the comparisons and the test for an existing row, so that what
        // those find still holds when the rows are written. Otherwise two saves could both see a
        // code as free.
        db::lockTable(main, kTable);
        db::lockTable(main, kAddress);
        // What the tab showed, as it is stored now.
        if (edited)
            db::refuseIfChanged(main, edited->second, {rowRead(edited->first)});
        db::refuseIfChanged(main, headerLoaded, {headerRead()});
        const bool taken = main.row(lit(u"SELECT 1 FROM Res_tblSefareshSet WHERE R_Code = ?"), {code}).has_value();
        const db::ColumnValues values = columnValues(stored);
        if (edited) {
            // The edited row itself makes `taken` true when its code is kept. Editing user 5 as 5
            // therefore passes, while moving the row to 7 is refused if 7 already has one.
            if (code != edited->first && taken)
                throw UserRefusal(texts::kUserHasSettings);
            // Checked above: the edited row is there.
            main.update(kTable, values, lit(u"R_Code = ?"), {edited->first});
        } else {
            if (taken)
                throw UserRefusal(texts::kUserHasSettings);
            main.insert(kTable, values);
        }
        const db::ColumnValues block{{lit(u"txtAddress"), header.address},       {lit(u"TelAdd"), header.phone},
                                     {lit(u"Payam1"), header.message1},          {lit(u"Payam2"), header.message2},
                                     {lit(u"NameModir"), header.owner},          {lit(u"CodePosti"), header.postalCode},
                                     {lit(u"CodeEqtesadi"), header.economicCode}, {lit(u"txtMobile"), header.mobile}};
        // A database without the header row would otherwise never keep one.
        if (main.update(kAddress, block) == 0)
            main.insert(kAddress, block);
        // Read after the write and inside the same transaction, so the version includes this
        // save's own header and no other save can come in between.
        return headerVersion(main);
    });
}

} // namespace tarvelo::orders
