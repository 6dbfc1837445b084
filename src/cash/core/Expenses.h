#pragma once
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// Feature of the expense entry in the access tree; saving needs level 4,
// deleting 5 (the screen opens at 3).
constexpr int kExpenseFeature = 16;

// The fixed lists of the entry fields, in list order.
QStringList expenseGroups();
QStringList expensePeriods();
QStringList paymentKinds();
// Codes stored beside the texts: the position in the list counted from 1,
// 0 for any other text ("برگشت به مشتري" stores 0 as well).
int groupCode(const QString &group);
int periodCode(const QString &period);
int paymentCode(const QString &kind);

// What the entry fields hold, as typed.
struct ExpenseEntry {
    QString date;
    QString amountText;
    QString description;
    QString group;
    QString period;
    QString partyCodeText;
    QString partyName;
    QString paymentKind;
    QString alarmDate;
    QString category;
    QString hallPartyCodeText;
    QString hallPartyName;
};

// The failing check of a save and the field that gets the focus.
struct ExpenseRefusal {
    enum class Field { None, Date, Amount, Group };
    QString text;
    Field field = Field::None;
};

struct ExpenseList {
    QVector<QSqlRecord> rows; // every column, by date then identity
    double total = 0;
};

// What a save or delete did; `messages` are shown after the commit, in order,
// with `voucherSaved` telling the voucher's success text from refusals.
struct ExpenseResult {
    qint64 id = 0;
    int voucherNumber = 0;
    QString voucherDate;
    QString voucherMessage;  // success text, or why no voucher was written
    bool voucherSaved = false;
    QString note;            // edit/delete of an expense with a voucher
};

// The expense register Res_tblHazineh with its cash-box withdrawal and
// automatic voucher. Each write is one transaction: the expense row, its
// ledger row and its voucher are kept or dropped together.
class Expenses {
public:
    explicit Expenses(Session &session);

    ExpenseList list(const QString &from, const QString &to) const;
    std::optional<QSqlRecord> byId(qint64 id) const;

    // The first failing check, in the screen's order; nullopt when the entry passes.
    std::optional<ExpenseRefusal> validate(const ExpenseEntry &entry) const;

    // A new expense, its withdrawal from the login cash box and, with the
    // automatic-voucher switch on, its temporary voucher. Throws
    // UserRefusal on a failing check or missing right; a failing write
    // leaves nothing written.
    ExpenseResult add(const ExpenseEntry &entry) const;
    // The typed columns of an expense and the amount of its withdrawal;
    // its user, links and voucher stay.
    // `loaded` is stampOf(id) when the screen read it: an expense another
    // workstation changed since is refused.
    ExpenseResult update(qint64 id, const ExpenseEntry &entry, const db::Loaded &loaded) const;
    // The expense and its withdrawal; its voucher stays. Refused as update is.
    ExpenseResult remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of the stored expense, taken before a screen reads it.
    db::Loaded stampOf(qint64 id) const;
    // The version of an expense of list(), from the read that filled the list.
    static db::Loaded listedVersion(const QSqlRecord &listed);

private:
    Session &m_session;
};

// The name shown for an active party of Res_Company: a company's name, a
// person's last name, one blank and first name. nullopt for an unknown or
// inactive code.
std::optional<QString> activePartyName(const Session &session, qint64 id);
// The name of the customer with this subscription number, as the customer
// picker gives it; nullopt when there is none.
std::optional<QString> customerName(const Session &session, qint64 subscription);

} // namespace tarvelo::cash
