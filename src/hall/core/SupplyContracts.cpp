#include "hall/core/SupplyContracts.h"

#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "hall/core/Reservations.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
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
    SupplyContract c;
    c.number = r.value(u("NumGharardad")).toLongLong();
    c.from = text(r, "AzDateGharardad");
    c.to = text(r, "TaDateGharardad");
    c.description = text(r, "DescGharardad");
    c.shift = text(r, "ShiftGharardad");
    c.name = text(r, "NameMoshtar");
    c.customerCode = r.value(u("CodeMoshtari")).toDouble();
    c.hour = text(r, "HourTahvil");
    c.closed = r.value(u("chkEndGh")).toInt() != 0;
    c.customerType = text(r, "cmbType");
    c.year = r.value(u("SaleMali")).toInt();
    return c;
}

// A contract's header and lines, every column, as one stamp.
QVector<db::StampedRead> stampReads(qint64 number)
{
    return {{u("SELECT * FROM Res_tblGharardad WHERE NumGharardad = ?"), {number}},
            {u("SELECT * FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ? ORDER BY IdSubGharardad"), {number}}};
}
} // namespace

SupplyContractService::SupplyContractService(const Session &session) : m_session(session) {}

QStringList SupplyContractService::mealTimes() { return ReservationService::mealTimes(); }

QVector<SupplyContract> SupplyContractService::running() const
{
    QVector<SupplyContract> out;
    for (const QSqlRecord &r :
         m_session.main().rows(u("SELECT * FROM Res_tblGharardad WHERE COALESCE(chkEndGh, 0) = 0 ORDER BY AzDateGharardad, NumGharardad")))
        out << fromRow(r);
    return out;
}

QVector<SupplyLine> SupplyContractService::lines(qint64 number) const
{
    QVector<SupplyLine> out;
    for (const QSqlRecord &r : m_session.main().rows(
             u("SELECT * FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ? ORDER BY CodeGhaza, IdSubGharardad"), {number}))
        out << SupplyLine{r.value(u("CodeGhaza")).toLongLong(), text(r, "NameGhaza"),      QString::number(r.value(u("TedadGhaza")).toDouble(), 'g', 15),
                          formatAmount(r.value(u("GheymatGhaza")).toDouble()), text(r, "ShiftHarGhaza"), text(r, "RozeHafteh"),
                          text(r, "DescRadif")};
    return out;
}

std::optional<SupplyContract> SupplyContractService::load(qint64 number) const
{
    const db::Database &db = m_session.main();
    const QByteArray stamp = db::rowStamp(db, stampReads(number));
    const auto row = db.row(u("SELECT * FROM Res_tblGharardad WHERE NumGharardad = ?"), {number});
    if (!row)
        return std::nullopt;
    SupplyContract c = fromRow(*row);
    c.lines = lines(number);
    c.loadedStamp = stamp;
    return c;
}

SupplyCheck SupplyContractService::validate(const SupplyContract &c)
{
    if (c.from.isEmpty())
        return {SupplyField::From, u("تاريخ شروع قرارداد مورد نظر را تعيين نماييد")};
    if (c.to.isEmpty())
        return {SupplyField::To, u("تاريخ پايان قرارداد مورد نظر را تعيين نماييد")};
    const QString from = calendar::storedJalaliDate(c.from), to = calendar::storedJalaliDate(c.to);
    if (from.isEmpty())
        return {SupplyField::From, calendar::badDateRefusal(kFromBox)};
    if (to.isEmpty())
        return {SupplyField::To, calendar::badDateRefusal(kToBox)};
    if (from > to)
        return {SupplyField::To, kEndBeforeStart};
    if (c.number == 0 && c.closed)
        return {SupplyField::Closed, u("قرارداد جديد نبايد تيک مربوط به گزينه قرارداد خاتمه يافته را داشته باشد")};
    if (c.name.isEmpty() && c.customerType.isEmpty())
        return {SupplyField::Name, u("شرکت و يا نوع مشتري مورد نظر را تعيين نماييد")};
    if (!c.hour.isEmpty() && !validDeliveryHour(c.hour))
        return {SupplyField::Hour, u("فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد")};
    bool anyDish = false;
    for (const SupplyLine &l : c.lines) {
        if (l.name.isEmpty())
            continue;
        anyDish = true;
        // The count and price are stored as numbers: a typo is said, not
        // stored as the digits before it ("12ab", "250000abc").
        for (const QString &n : {l.count, l.price}) {
            const AmountCheck check = checkAmount(n);
            if (check != AmountCheck::Ok && check != AmountCheck::Empty)
                return {SupplyField::Lines, kNotANumber};
        }
    }
    // An edited contract left without dishes is refused like a new one.
    if (!anyDish)
        return {SupplyField::Lines, u("هيچ غذايي براي قرارداد انتخاب نشده است")};
    return {};
}

qint64 SupplyContractService::save(SupplyContract &c) const
{
    if (const SupplyCheck check = validate(c))
        throw UserRefusal(check.text);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    db::inTransaction(db, [&] {
        db::lockTable(db, u("Res_tblGharardad"));
        // A contract deleted meanwhile is said as such by the update below.
        if (c.number != 0 && db.scalar(u("SELECT 1 FROM Res_tblGharardad WHERE NumGharardad = ?"), {c.number}).isValid())
            db::refuseIfChanged(db, c.loadedStamp, stampReads(c.number));
        c.from = calendar::storedJalaliDate(c.from);
        c.to = calendar::storedJalaliDate(c.to);
        db::ColumnValues header{{u("AzDateGharardad"), c.from}, {u("TaDateGharardad"), c.to},   {u("DescGharardad"), c.description},
                                {u("ShiftGharardad"), c.shift}, {u("NameMoshtar"), c.name},     {u("CodeMoshtari"), c.customerCode},
                                {u("HourTahvil"), c.hour},      {u("cmbType"), c.customerType}};
        if (c.number == 0) {
            c.number = db::nextNumber(db, u("Res_tblGharardad"), u("NumGharardad"));
            header << qMakePair(u("NumGharardad"), QVariant(c.number)) << qMakePair(u("SaleMali"), QVariant(year))
                   << qMakePair(u("chkEndGh"), QVariant(0));
            db.insert(u("Res_tblGharardad"), header);
            c.year = year;
        } else {
            header << qMakePair(u("chkEndGh"), QVariant(c.closed ? 1 : 0));
            if (db.update(u("Res_tblGharardad"), header, u("NumGharardad = ?"), {c.number}) == 0)
                throw UserRefusal(u("قرارداد مورد نظر توسط كاربر ديگري حذف شده است")); // ours: deleted meanwhile
            db.exec(u("DELETE FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ?"), {c.number});
        }
        for (const SupplyLine &l : c.lines) {
            if (l.name.isEmpty())
                continue;
            db.insert(u("Res_tblGharardadSub"), {{u("R_Num_Gharardad"), c.number}, {u("CodeGhaza"), l.code}, {u("NameGhaza"), l.name},
                                                 {u("TedadGhaza"), parseAmount(l.count)}, {u("GheymatGhaza"), parseAmount(l.price)},
                                                 {u("ShiftHarGhaza"), l.meal}, {u("RozeHafteh"), l.weekday}, {u("DescRadif"), l.note},
                                                 {u("SaleMali"), year}});
        }
        c.loadedStamp = db::rowStamp(db, stampReads(c.number));
    });
    return c.number;
}

void SupplyContractService::remove(qint64 number, const QByteArray &loadedStamp) const
{
    const db::Database &db = m_session.main();
    db::inTransaction(db, [&] {
        db::lockTable(db, u("Res_tblGharardad"));
        if (db.scalar(u("SELECT 1 FROM Res_tblGharardad WHERE NumGharardad = ?"), {number}).isValid()) // gone either way
            db::refuseIfChanged(db, loadedStamp, stampReads(number));
        db.exec(u("DELETE FROM Res_tblGharardadSub WHERE R_Num_Gharardad = ?"), {number});
        db.exec(u("DELETE FROM Res_tblGharardad WHERE NumGharardad = ?"), {number});
    });
}

} // namespace tarvelo::hall
