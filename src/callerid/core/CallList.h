#pragma once
// What an order screen's call list shows and does, without widgets: a call
// from its own box or from the shared call log becomes a row with the
// recognised customer; taking a row decides what the order form does.
#include "callerid/core/CallLog.h"
#include "callerid/core/CallerLookup.h"

#include <QMetaType>

namespace tarvelo::callerid {

struct ListedCall {
    QString line;          // as received
    QString lineWord;      // column "خط"
    QString number;        // column "شماره تماس"
    QString code;          // "كد مشترك": empty when not recognised
    QString name;          // "نام مشترك"
    QString lastPurchase;  // "آخرين خريد"
    QString lastTime;      // "ساعت": only when the last order is of the screen's date
    QString yearPurchases; // "خريد امسال", "#,#"
    bool recognised() const { return !code.isEmpty(); }
};

// Recognises callers for one order screen: customers and orders of the main
// database, the screen's fiscal year and date.
class CallIntake {
public:
    CallIntake(db::Database main, NumberRules rules, int fiscalYear, QString screenDate)
        : m_main(std::move(main)), m_rules(std::move(rules)), m_year(fiscalYear), m_date(std::move(screenDate))
    {
    }
    void setScreenDate(const QString &date) { m_date = date; }

    ListedCall recognise(const QString &line, const QString &number) const;
    // The row written to the main database's call log when calls are kept:
    // the clock's date and time, the line as received, the recognised name.
    LoggedCall logRow(const ListedCall &call) const;

private:
    db::Database m_main;
    NumberRules m_rules;
    int m_year = 0;
    QString m_date;
};

// "#,#": thousands separated, nothing for zero.
QString purchasesText(double amount);

// What taking a listed call does to the order form.
enum class TakeCallAction {
    OpenAnotherForm, // this form holds another customer's new order: the call waits for a new form
    Ignore,          // this new order already has lines
    TakeHere,        // fill this new order's customer from the call
    StartNewAndTake, // start a new order, then fill it
};
// `subscriptionCode` is the value of the order's subscription box (1 = the default customer).
TakeCallAction takeCallAction(bool orderNewMode, double subscriptionCode, bool orderHasLines);

// The address box after taking a caller who is not in the register.
QString addressWithCaller(const QString &address, const QString &number);

} // namespace tarvelo::callerid

Q_DECLARE_METATYPE(tarvelo::callerid::ListedCall)
