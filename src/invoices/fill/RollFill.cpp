/*
 * Reads an order, its lines and the shop's data from the database and turns them into the texts
 * and rows an invoice layout prints. The functions in fill keep no state between calls; the lines
 * from orderLines() can be narrowed by inPrintGroup(), and LineSource serves such rows to a
 * report. Line maps carry lower-case keys, because QVariantMap lookups are case-sensitive while
 * column names are written in mixed case.
 */
#include "invoices/fill/RollFill.h"
#include "invoices/fill/RollTexts.h"

#include "common/report/Format.h"
#include "common/report/Layout.h"

#include <QSqlField>
#include <QSet>

namespace tarvelo::invoices {

InvoiceNotFound::InvoiceNotFound() : UserRefusal(kMsgInvoiceNotFound) {}

// The result is a snapshot: a setting changed afterwards shows only in a newly read
// InvoiceSwitches.
InvoiceSwitches InvoiceSwitches::from(const SettingsCache &s)
{
    InvoiceSwitches w;
    w.courierBarcode = s.flag(QStringLiteral("chk04"));
    w.verses = s.flag(QStringLiteral("chk10"));
    w.sayings = s.flag(QStringLiteral("chk11"));
    w.checkCredit = s.flag(QStringLiteral("chk16"));
    w.showInterests = s.flag(QStringLiteral("chk20"));
    w.kitchenNoAmounts = s.flag(QStringLiteral("chk22"));
    w.customerDebt = s.flag(QStringLiteral("chkAccTaraf"));
    return w;
}

namespace fill {

QString plain(const QSqlRecord &row, const QString &column) { return report::plainText(row.value(column)); }

QString hoursMinutes(const QVariant &time)
{
    if (time.isNull() || time.toString().isEmpty())
        return {};
    return report::formatValue(time, QStringLiteral("HH:MM"));
}

// 1234567 gives "1,234,567". A caller that wants a visible zero has to write it itself, as the
// balance in RptFactorA5V does.
QString grouped(double amount) { return report::formatNumber(amount, QStringLiteral("#,#")); }

QString title(const QString &restaurantName, bool printedFromSave)
{
    if (printedFromSave)
        return restaurantName;
    // Without a restaurant name the reprint says only that.
    return restaurantName.trimmed().isEmpty() ? kReprint : restaurantName + QStringLiteral(" - ") + kReprint;
}

// The word for address replaces the whole line, so the mobile is dropped with it. With the flag
// off, an empty address still gets the separator and the mobile.
QString customerAddress(const QSqlRecord &order, bool wordWhenEmpty)
{
    const QString address = plain(order, QStringLiteral("AddressMoshtari"));
    if (wordWhenEmpty && address.isEmpty())
        return kWordAddress;
    return address + QStringLiteral(" - ") + report::ltrRun(plain(order, QStringLiteral("txtMobile")));
}

QString shopAddress(const QSqlRecord &shop)
{
    const QString address = plain(shop, QStringLiteral("txtAddress"));
    const QString phone = plain(shop, QStringLiteral("TelAdd"));
    if (!phone.isEmpty())
        return address + kPhone + phone;
    return address;
}

std::optional<QSqlRecord> order(const db::Database &db, qint64 id)
{
    return db.row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
}

// The ORDER BY makes the choice repeatable: the row with the lowest IdAddress is used however many
// are stored.
std::optional<QSqlRecord> shopRow(const db::Database &db)
{
    return db.row(QStringLiteral("SELECT * FROM Res_Address ORDER BY IdAddress LIMIT 1"));
}

namespace {

// Two columns whose names differ only in case would fall on one key, and the later one would win.
QVariantMap toMap(const QSqlRecord &r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toLower(), r.value(i));
    return m;
}

} // namespace

QVector<QVariantMap> orderLines(const db::Database &db, qint64 id)
{
    QVector<QVariantMap> out;
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT * FROM Res_tblSefareshSub WHERE R_Sefaresh = ? "
                                                      "ORDER BY RadifSefaresh"),
                                       {id}))
        out << toMap(r);
    return out;
}

QVector<QVariantMap> inPrintGroup(const db::Database &db, const QVector<QVariantMap> &lines, const QString &group)
{
    // The item codes of the menu, and those that belong to the group.
    QSet<qint64> onMenu, inGroup;
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT CodeGhaza, VahedGhaza FROM Res_tblGhaza"))) {
        const qint64 code = r.value(0).toLongLong();
        onMenu.insert(code);
        if (r.value(1).toString() == group)
            inGroup.insert(code);
    }
    QVector<QVariantMap> out;
    for (const QVariantMap &line : lines) {
        QVariantMap l;
        // Lines that did not come from orderLines() may have mixed-case keys, and the lookup of
        // r_codeghaza below would then miss and read as code 0.
        for (auto it = line.begin(); it != line.end(); ++it)
            l.insert(it.key().toLower(), it.value());
        const qint64 code = l.value(QStringLiteral("r_codeghaza")).toLongLong();
        if (inGroup.contains(code) || !onMenu.contains(code))
            out << l;
    }
    return out;
}

// Items no longer on the menu have no entry in the result, while a null NameEn is stored as empty
// text; a caller reading with value(code) gets an empty string either way.
QHash<qint64, QString> latinNames(const db::Database &db, qint64 orderId)
{
    QHash<qint64, QString> names;
    for (const QSqlRecord &r : db.rows(QStringLiteral("SELECT CodeGhaza, NameEn FROM Res_tblGhaza WHERE CodeGhaza IN "
                                                      "(SELECT R_CodeGhaza FROM Res_tblSefareshSub WHERE R_Sefaresh = ?)"),
                                       {orderId}))
        names.insert(r.value(0).toLongLong(), r.value(1).toString());
    return names;
}

QString secondMessage(const db::Database &db, const InvoiceSwitches &switches, SecondMessage style,
                      const QString &payam2, const app::settings::InvoiceTexts::Draw &draw)
{
    using app::settings::InvoiceTextKind;
    using app::settings::InvoiceTexts;
    if (style == SecondMessage::Payam2)
        return payam2;
    // Once sayings are on, verses are not tried: an empty sayings table goes straight back to
    // payam2, even for SayingOrVerse with verses switched on.
    if (switches.sayings) {
        if (auto row = InvoiceTexts::drawRow(db, InvoiceTextKind::Sayings, draw))
            return style == SecondMessage::SayingOneLine ? InvoiceTexts::sayingOneLine(*row)
                                                         : InvoiceTexts::sayingTwoLines(*row);
        return payam2;
    }
    if (style == SecondMessage::SayingOrVerse && switches.verses) {
        if (auto row = InvoiceTexts::drawRow(db, InvoiceTextKind::Verses, draw))
            return InvoiceTexts::verseText(*row);
    }
    return payam2;
}

void loadLogo(report::Control &picture)
{
    picture.loadDataFolderPicture(QStringLiteral("logo.bmp"));
    picture.loadDataFolderPicture(QStringLiteral("logo.jpg"));
}

// SUM over no rows is null and reads as 0, so a customer without deposits or orders has 0 left,
// which differs from the empty result for code 0. The difference is not clamped: deposits of
// 500000 against 620000 received give -120000.
std::optional<double> creditLeft(const db::Database &db, qint64 customer, int year)
{
    if (customer == 0)
        return std::nullopt;
    const double deposits = db.scalar(QStringLiteral("SELECT SUM(CurVariz) FROM Res_tblEtebar "
                                                     "WHERE R_CodeMoshtari = ? AND SaleMali = ?"),
                                      {customer, year})
                                .toDouble();
    const double received = db.scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh "
                                                     "WHERE CodeMoshtari = ? AND SaleMali = ?"),
                                      {customer, year})
                                .toDouble();
    return deposits - received;
}

} // namespace fill

LineSource::LineSource(QVector<QVariantMap> rows)
{
    for (const QVariantMap &r : rows) {
        QVariantMap lower;
        for (auto it = r.begin(); it != r.end(); ++it)
            lower.insert(it.key().toLower(), it.value());
        m_rows << lower;
    }
}

// QVector::value() and QMap::value() return defaults, so a row out of range or an unknown column
// yields an invalid QVariant instead of an assertion.
QVariant LineSource::value(int row, const QString &column) const
{
    return m_rows.value(row).value(column.toLower());
}

// Only the first row is consulted, so the rows are expected to share their columns. The names come
// back lower-case and sorted, as QMap keeps its keys, not in table order.
QStringList LineSource::columns() const { return m_rows.isEmpty() ? QStringList{} : m_rows.first().keys(); }

} // namespace tarvelo::invoices
