/*
 * Reads, checks, stores and deletes supply contracts: a header row in Res_tblGharardad with dish
 * rows in Res_tblGharardadSub, tied to it by the contract number. A screen gets a contract and its
 * version from load and hands that version back to update or remove, which compare it with the
 * stored rows under a table lock before changing any. Insert and update both end in write, which
 * runs validate first and then does its database work in one transaction. The version a save
 * returns is the one the next save needs.
 */
#include "hall/core/SupplyContracts.h"
#include "common/db/WholeNumbers.h"

#include "common/core/Reader.h"
#include "common/core/Figures.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Money.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "hall/core/HallTexts.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "hall/core/Reservations.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
QString text(const QSqlRecord &r, const char *column) { return r.value(QString::fromLatin1(column)).toString(); }
// ours: a count or price that is not a number.
const QString kNotANumber = QStringLiteral("تعداد و قيمت هر رديف بايد عدد باشد");
// ours: a contract ends on or after the day it starts.
const QString kEndBeforeStart = QStringLiteral("تاريخ پايان قرارداد نمي تواند قبل از تاريخ شروع آن باشد");
// ours: the date boxes as their captions name them.
const QString kFromBox = QStringLiteral("از تاريخ");
const QString kToBox = QStringLiteral("تا تاريخ");
// A contract's header as stored.
SupplyContract fromRow(const QSqlRecord &r)
{
    // Needs a row read with every column, as it looks them up by name. A NULL chkEndGh converts to
    // 0 and counts as running, as it does in running(). The lines stay empty here; load() adds
    // them.
    SupplyContract c;
    c.number = r.value(lit(u"NumGharardad")).toLongLong();
    c.from = text(r, "AzDateGharardad");
    c.to = text(r, "TaDateGharardad");
    c.description = text(r, "DescGharardad");
    c.shift = text(r, "ShiftGharardad");
    c.name = text(r, "NameMoshtar");
    c.customerCode = r.value(lit(u"CodeMoshtari")).toDouble();
    c.hour = text(r, "HourTahvil");
    c.closed = r.value(lit(u"chkEndGh")).toInt() != 0;
    c.customerType = text(r, "cmbType");
    c.year = r.value(lit(u"SaleMali")).toInt();
    return c;
}

// A contract's header and lines, every column, as one stamp.
QVector<db::StampedRead> stampReads(qint64 number)
{
    // load(), write() and remove() all compare versions built from these two reads, so a change to
    // either query changes what counts as the same contract. The fixed order by IdSubGharardad
    // keeps untouched lines from coming back in another order and looking changed.
    return {{lit(u"SELECT * FROM Res_tblGharardad WHERE NumGharardad = ?"), {number}},
            {lit(u"SELECT * FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ? ORDER BY IdSubGharardad"), {number}}};
}
} // namespace

SupplyContractService::SupplyContractService(const Session &session) : m_session(session) {}

QStringList SupplyContractService::mealTimes() { return ReservationService::mealTimes(); }

QVector<SupplyContract> SupplyContractService::running() const
{
    QVector<SupplyContract> out;
    for (const QSqlRecord &r :
         m_session.main().rows(lit(u"SELECT * FROM Res_tblGharardad WHERE COALESCE(chkEndGh, 0) = 0 ORDER BY AzDateGharardad, NumGharardad")))
        out << fromRow(r);
    return out;
}

QVector<SupplyLine> SupplyContractService::lines(qint64 number) const
{
    QVector<SupplyLine> out;
    // Stored numbers become text because SupplyLine carries count and price as text, which
    // validate() and write() read again.
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT * FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ? ORDER BY CodeGhaza, IdSubGharardad"), {number}))
        out << SupplyLine{r.value(lit(u"CodeGhaza")).toLongLong(), text(r, "NameGhaza"),      formatAmount(r.value(lit(u"TedadGhaza")).toDouble()),
                          formatAmount(r.value(lit(u"GheymatGhaza")).toDouble()), text(r, "ShiftHarGhaza"), text(r, "RozeHafteh"),
                          text(r, "DescRadif")};
    return out;
}

std::optional<Stamped<SupplyContract>> SupplyContractService::load(qint64 number) const
{
    const db::Database &db = m_session.main();
    // The version is read before the contents. If another workstation saves in between, the newer
    // contents carry the older version and the next save is refused; the other way round, older
    // contents would carry the newer version and could overwrite that change.
    db::Loaded stamp = db::loadedVersion(db, stampReads(number));
    const auto row = db.row(lit(u"SELECT * FROM Res_tblGharardad WHERE NumGharardad = ?"), {number});
    if (!row)
        return std::nullopt;
    SupplyContract c = fromRow(*row);
    c.lines = lines(number);
    return Stamped<SupplyContract>(c, std::move(stamp));
}

SupplyCheck SupplyContractService::validate(const SupplyContract &c)
{
    if (c.from.isEmpty())
        return {SupplyField::From, lit(u"تاريخ شروع قرارداد مورد نظر را تعيين نماييد")};
    if (c.to.isEmpty())
        return {SupplyField::To, lit(u"تاريخ پايان قرارداد مورد نظر را تعيين نماييد")};
    const QString from = calendar::storedJalaliDate(c.from), to = calendar::storedJalaliDate(c.to);
    if (from.isEmpty())
        return {SupplyField::From, calendar::badDateRefusal(kFromBox)};
    if (to.isEmpty())
        return {SupplyField::To, calendar::badDateRefusal(kToBox)};
    // Compared as text in the stored form, not as typed, so both sides are written alike. Equal
    // dates pass: a contract may start and end on one day.
    if (from > to)
        return {SupplyField::To, kEndBeforeStart};
    if (c.number == 0 && c.closed)
        return {SupplyField::Closed, lit(u"قرارداد جديد نبايد تيک مربوط به گزينه قرارداد خاتمه يافته را داشته باشد")};
    if (c.name.isEmpty() && c.customerType.isEmpty())
        return {SupplyField::Name, lit(u"شرکت و يا نوع مشتري مورد نظر را تعيين نماييد")};
    // The customer the picker wrote, as the contract's column holds him.
    if (const QString refusal = db::wholeRefusal(db::Role::Main, lit(u"Res_tblGharardad"), lit(u"CodeMoshtari"), c.customerCode, texts::kCustomerCodeBox);
        !refusal.isEmpty())
        return {SupplyField::Name, refusal};
    if (!c.hour.isEmpty() && !validDeliveryHour(c.hour))
        return {SupplyField::Hour, lit(u"فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد")};
    bool anyDish = false;
    for (const SupplyLine &l : c.lines) {
        // A row without a dish name is neither checked nor counted as a dish, and write() skips it
        // by the same test. The two must stay alike, or unchecked figures would reach the table.
        if (l.name.isEmpty())
            continue;
        anyDish = true;
        // The count and price are stored as numbers: a typo is said, not
        // stored as the digits before it ("12ab", "250000abc").
        const struct {
            const QString &text;
            QString name;
            figures::Kind kind;
        } figures[] = {{l.count, lit(u"تعداد"), figures::Kind::HallQuantity}, {l.price, lit(u"قيمت"), figures::Kind::Price}};
        // Each figure must read as a number, stay within the largest of its kind and have no more
        // decimals than the kind takes. An empty box passes the first test. For a kind with 0
        // decimals, 2.5 has one place, and 1 > 0 refuses it with the fraction message; other kinds
        // get the message that names their limit.
        for (const auto &f : figures) {
            double value = 0;
            const AmountCheck check = checkAmount(f.text, &value);
            if (check != AmountCheck::Ok && check != AmountCheck::Empty)
                return {SupplyField::Lines, kNotANumber};
            // A code read off a barcode is no count of portions and no price.
            if (const std::optional<QString> refusal = figures::aboveLargest(value, f.kind, f.name))
                return {SupplyField::Lines, *refusal};
            // Nor is a finer figure than its kind takes stored as another.
            if (const int places = figures::info(f.kind).decimals; reader::placesOf(value) > places)
                return {SupplyField::Lines, places == 0 ? reader::texts::fraction(f.name) : reader::texts::tooManyDecimals(f.name, places)};
        }
    }
    // An edited contract left without dishes is refused like a new one.
    if (!anyDish)
        return {SupplyField::Lines, lit(u"هيچ غذايي براي قرارداد انتخاب نشده است")};
    return {};
}

db::Loaded SupplyContractService::insert(SupplyContract &c) const
{
    // A number left in the record, such as by an insert that failed after numbering, would make
    // validate() take the contract for a stored one.
    c.number = 0;
    return write(c, nullptr);
}

db::Loaded SupplyContractService::update(SupplyContract &c, const db::Loaded &loaded) const { return write(c, &loaded); }

db::Loaded SupplyContractService::write(SupplyContract &c, const db::Loaded *loaded) const
{
    const Grant grant = openWrite(OpenWrite::SupplyContracts);
    if (const SupplyCheck check = validate(c))
        throw UserRefusal(check.text);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), year);
        // Locked before the version check and before a number is drawn, so no other save can come
        // between the look and the write.
        db::lockTable(db, lit(u"Res_tblGharardad"));
        // A contract deleted meanwhile is said as such by the update below.
        if (loaded && db.scalar(lit(u"SELECT 1 FROM Res_tblGharardad WHERE NumGharardad = ?"), {c.number}).isValid())
            db::refuseIfChanged(db, *loaded, stampReads(c.number));
        c.from = calendar::storedJalaliDate(c.from);
        c.to = calendar::storedJalaliDate(c.to);
        db::ColumnValues header{{lit(u"AzDateGharardad"), c.from}, {lit(u"TaDateGharardad"), c.to},   {lit(u"DescGharardad"), c.description},
                                {lit(u"ShiftGharardad"), c.shift}, {lit(u"NameMoshtar"), c.name},     {lit(u"CodeMoshtari"), c.customerCode},
                                {lit(u"HourTahvil"), c.hour},      {lit(u"cmbType"), c.customerType}};
        // A new contract gets its number, its year and the running state here. A correction adds
        // only the closed flag to the shared columns, so the header keeps the number and year it
        // was stored with.
        if (!loaded) {
            c.number = db::nextNumber(db, {lit(u"Res_tblGharardad"), lit(u"NumGharardad"), texts::kSupplyContractNumbers});
            header << qMakePair(lit(u"NumGharardad"), QVariant(c.number)) << qMakePair(lit(u"SaleMali"), QVariant(year))
                   << qMakePair(lit(u"chkEndGh"), QVariant(0));
            db.insert(lit(u"Res_tblGharardad"), header);
            c.year = year;
        } else {
            header << qMakePair(lit(u"chkEndGh"), QVariant(c.closed ? 1 : 0));
            // No row updated means the contract is gone. The version check above was skipped for
            // it, and this refusal comes before any line is written for a missing header.
            if (db.update(lit(u"Res_tblGharardad"), header, lit(u"NumGharardad = ?"), {c.number}) == 0)
                throw UserRefusal(lit(u"قرارداد مورد نظر توسط كاربر ديگري حذف شده است")); // ours: deleted meanwhile
            // Lines are replaced as a whole, not matched one by one, so a correction gives even
            // untouched lines new rows.
            db.exec(lit(u"DELETE FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ?"), {c.number});
        }
        for (const SupplyLine &l : c.lines) {
            if (l.name.isEmpty())
                continue;
            db.insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), c.number}, {lit(u"CodeGhaza"), l.code}, {lit(u"NameGhaza"), l.name},
                                                 {lit(u"TedadGhaza"), parseAmount(l.count)}, {lit(u"GheymatGhaza"), parseAmount(l.price)},
                                                 {lit(u"ShiftHarGhaza"), l.meal}, {lit(u"RozeHafteh"), l.weekday}, {lit(u"DescRadif"), l.note},
                                                 {lit(u"SaleMali"), year}});
        }
        // Read after the last line is in and inside the same transaction, so the version covers
        // the rows just written, including their new ids.
        written = db::loadedVersion(db, stampReads(c.number));
    });
    return *written;
}

void SupplyContractService::remove(qint64 number, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::SupplyContracts);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblGharardad"));
        // A contract already gone is no error here: the check is skipped, both deletes match
        // nothing and the call ends quietly, where update() would throw.
        if (db.scalar(lit(u"SELECT 1 FROM Res_tblGharardad WHERE NumGharardad = ?"), {number}).isValid()) // gone either way
            db::refuseIfChanged(db, loaded, stampReads(number));
        db.exec(lit(u"DELETE FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ?"), {number});
        db.exec(lit(u"DELETE FROM Res_tblGharardad WHERE NumGharardad = ?"), {number});
    });
}

} // namespace tarvelo::hall
