#pragma once
// The classic order form's rules without widgets: its numbering period, the
// checks before a save, the merge of equal lines, and the save, load and
// delete of an order through the order core.
#include "common/core/Reader.h"
#include "common/session/Session.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderStore.h"
#include "orders/core/SaveRefusals.h"

#include <QSqlRecord>
#include <QVector>

#include <optional>

namespace tarvelo::orders::classic {

// The user's numbering period as this form works with it. A weekly or an
// unknown period gives no condition: the form then takes no orders.
struct ClassicPeriod {
    bool usable = false;
    NumberPeriod period = NumberPeriod::Running;
    PeriodScope scope;

    static ClassicPeriod of(const QString &periodText, const QString &workingDate);
    // The whole year of the working date (the year list's tab).
    static PeriodScope yearOf(const QString &workingDate);
};

// What the header boxes hold when the order is saved.
struct ClassicHeader {
    QString code;          // cmbSabtCode
    QString name;          // cmbSabtName
    QString note;          // txtSabtDesc
    QString placeCode;     // cmbSabtCodeMahal
    QString placeName;     // txtSabtNameMahal
    QString table;         // cmbSabtNumMiz
    QString persons;       // txtSabtTedad
    QString servingPlace;  // cmbSabtServ
    QString mealTime;      // cmbZamanSefaresh
    QString registration;  // lblSabtType: "موقت" or "قطعي"
    QString otherNote;     // txtDescSayer
};

// The checks of the save, in the form's order. `lines`: the grid's rows,
// the row in entry included.
std::optional<SaveProblem> checkSave(const OrderSettingsRow &settings, const ClassicHeader &header,
                                     const QVector<OrderLine> &lines, const QString &orderDate,
                                     const QString &fiscalYear);

// Equal lines (same item, same unit price) become one line holding their
// quantities and amounts; rows without an item are dropped.
QVector<OrderLine> mergeEqualLines(const QVector<OrderLine> &lines);

class ClassicOrderService {
public:
    explicit ClassicOrderService(const Session &session);

    // The number a new order shows: the period's highest plus one, or the
    // user's start number; nothing when neither exists.
    std::optional<qint64> proposedNumber(const ClassicPeriod &period) const;

    // Saves a new order (`loaded` null) or the edit of `loaded`. The number
    // is allocated inside the save's transaction; the identity comes from
    // the insert. Refusals come as UserRefusal.
    SaveResult save(const OrderRecord &record, const ClassicHeader &header, const StoredOrder *loaded) const;
    std::optional<StoredOrder> load(qint64 id) const;
    void remove(const StoredOrder &loaded) const;

    // The cash box's orders of a period (highest number first, or lowest
    // first when `ascending`), and of the fiscal year by date and number.
    QVector<QSqlRecord> periodOrders(qint64 cashBox, const PeriodScope &scope, bool ascending = false) const;
    QVector<QSqlRecord> yearOrders(qint64 cashBox) const;

    // The persons box as the shared reader reads it (a whole count, may be empty).
    static reader::Field personsField();

    // The record the store writes from the screen's header and computed lines;
    // a persons count the reader refuses is refused (a UserRefusal naming the box).
    static OrderRecord record(const ClassicHeader &header, const QVector<OrderLine> &lines, const OrderAmounts &amounts,
                              const QString &date);

private:
    OrderStore store() const;
    const Session &m_session;
};

} // namespace tarvelo::orders::classic
