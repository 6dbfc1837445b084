#pragma once
// The drop-down lists, look-ups and settings the order forms read from the
// definitions, the menu, the customer table, the invoice row, the SMS
// settings and the users of the security database. No widgets; the other
// areas' lists (card terminals, phrases) are read through their own services.
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

// A row of the menu picker's list.
struct PickerItem {
    qint32 code = 0;         // CodeGhaza
    QString name;            // NameGhaza
    double salePrice = 0;    // MablaghGhaza
    double specialPrice = 0; // MablaghGhaza2
};

// The orders the picker offers its list in.
enum class PickerOrder { Code, Name, PriceDown, PriceUp, Category };

// The switches of the SMS settings row (tbl_SetSMS) the takeaway and hall
// forms read; no settings row reads as everything off.
struct OrderSmsSwitches {
    bool enabled = false;       // chkOnSMS
    bool afterEdit = false;     // chkEdit
    bool orderList = false;     // chkSendService
    bool amount = false;        // chkCur
    bool managerAmount = false; // chkCurModir
};

// A user holding the order-taking feature, as the settings tab lists him.
struct OrderTaker {
    int code = 0;      // MasterID
    QString loginName; // UserNameSecu
};

class OrderChoiceLists {
public:
    explicit OrderChoiceLists(const db::Database &main) : m_main(main) {}

    // Subscription numbers of the active customers, ascending, as plain numbers.
    QStringList activeCustomerCodes() const;
    // Last names of the active customers, as stored.
    QStringList activeCustomerNames() const;
    // Codes of the order places, ascending, as plain numbers.
    QStringList placeCodes() const;
    // Table numbers, ascending, as plain numbers.
    QStringList tableNumbers() const;
    // The tables by their description, in Persian alphabetical order.
    QStringList tableDescriptions() const;
    // The serving places in the order they were defined.
    QStringList servingPlaces() const;
    // The courier the invoice keeps (txtNamePayek); empty for none or no invoice.
    QString courierOfInvoice(qint64 invoiceId) const;
    OrderSmsSwitches smsSwitches() const;

    // The subscription number of the first customer (by identity) whose last
    // or first name is exactly `name`, inactive ones included.
    std::optional<double> customerCodeByName(const QString &name) const;
    // The name of order place `code`; nothing when no place has the code.
    std::optional<QString> placeName(qint64 code) const;
    bool tableExists(qint64 number) const;

    // The shown menu items of `category` (every category when empty) whose
    // name contains what was typed, taken literally ("%" and "_" included,
    // ي/ك matching ی/ک).
    QVector<PickerItem> pickerItems(const QString &category, const QString &typed, PickerOrder order) const;

    // The users holding the order-taking feature, by code; `security` is the
    // security database.
    static QVector<OrderTaker> orderTakers(const db::Database &security);

private:
    const db::Database &m_main;
};

} // namespace tarvelo::orders
