#pragma once
// The fill every invoice layout shares: the saved order, its lines in line
// order (thinned to a print group where a route asks), the title with its
// reprint mark, the address lines, the shop block and its second message,
// the logo and the customer's credit left.
#include "app/settings/InvoiceTexts.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/report/DataSource.h"
#include "common/session/SettingsCache.h"

#include <QSqlRecord>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvelo::report {
class Control;
}

namespace tarvelo::invoices {

// The order an invoice was asked to print is not stored: nothing prints and
// the print command shows this once.
class InvoiceNotFound : public UserRefusal {
public:
    InvoiceNotFound();
};

// The software switches the invoices read.
struct InvoiceSwitches {
    bool courierBarcode = false;   // chk04: courier block with the barcode
    bool verses = false;           // chk10
    bool sayings = false;          // chk11, wins over verses
    bool checkCredit = false;      // chk16: the credit invoice prints the credit left
    bool showInterests = false;    // chk20: kitchen ticket two prints the interests
    bool kitchenNoAmounts = false; // chk22: kitchen tickets print no total
    bool customerDebt = false;     // chkAccTaraf: the balance line
    static InvoiceSwitches from(const SettingsCache &settings);
};

// How a layout fills its second footer message.
enum class SecondMessage {
    Payam2,               // always the shop's second message
    SayingOneLine,        // a saying ("saying  author") when sayings are on
    SayingOrVerse,        // the adjustable layout: author and saying on two lines, or a verse
};

namespace fill {

// A column as label text: numbers as plain digits, a null as empty text.
QString plain(const QSqlRecord &row, const QString &column);
// A stored time as "HH:MM".
QString hoursMinutes(const QVariant &time);
// "#,#": grouped digits, nothing for zero.
QString grouped(double amount);

// The restaurant's name, with " - " and the reprint mark unless the save prints it.
QString title(const QString &restaurantName, bool printedFromSave);
// The order's delivery address and mobile joined by " - "; with
// `wordWhenEmpty`, an empty address prints the word for address instead.
QString customerAddress(const QSqlRecord &order, bool wordWhenEmpty);
// The shop's address and phone as one line.
QString shopAddress(const QSqlRecord &shop);

std::optional<QSqlRecord> order(const db::Database &db, qint64 id);
// The first shop row, if any.
std::optional<QSqlRecord> shopRow(const db::Database &db);
// Every line of the order in line order, one map per line.
QVector<QVariantMap> orderLines(const db::Database &db, qint64 id);
// The lines a route bound to `group` prints: those whose item's current menu
// print group is `group`, and those whose item is no longer on the menu
// (every station sees them rather than none).
QVector<QVariantMap> inPrintGroup(const db::Database &db, const QVector<QVariantMap> &lines, const QString &group);
// The Latin menu names of the order's items, read once: code -> name.
QHash<qint64, QString> latinNames(const db::Database &db, qint64 orderId);

// The second footer message. An empty saying or verse table prints the
// shop's own message.
QString secondMessage(const db::Database &db, const InvoiceSwitches &switches, SecondMessage style,
                      const QString &payam2,
                      const app::settings::InvoiceTexts::Draw &draw = app::settings::InvoiceTexts::systemDraw());

// "logo.bmp", then "logo.jpg" of the data folder: the JPEG wins; none is no error.
void loadLogo(report::Control &picture);

// The customer's credit left in the fiscal year: deposits less what the
// year's orders received. None for an order without a customer (code 0).
std::optional<double> creditLeft(const db::Database &db, qint64 customer, int year);

} // namespace fill

// The lines a layout prints, read by column name (any case).
class LineSource : public report::DataSource {
public:
    explicit LineSource(QVector<QVariantMap> rows);
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &column) const override;
    QStringList columns() const override;

private:
    QVector<QVariantMap> m_rows; // keys lower-case
};

} // namespace tarvelo::invoices
