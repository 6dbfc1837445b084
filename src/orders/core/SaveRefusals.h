#pragma once
// The checks an order screen's save runs before anything is written. Each
// screen names its checks, in its order, with its own messages; the checking
// itself is here, once, for the tablet, the canteen, the classic and the main
// forms alike. The money, the customer and the numbers are checked again by
// the store inside its transaction.
#include "orders/core/OrderSettings.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

enum class SaveCheck {
    OrderSettings,     // the user has an order-settings row
    MealTimeBySetting, // a meal time, when the settings ask for one
    CodeBySetting,     // a subscription code, when the settings ask for one
    NameBySetting,     // a customer name, when the settings ask for one
    PlaceBySetting,    // a delivery place, when the settings ask for one
    PersonsBySetting,  // a number of persons, when the settings ask for one
    SubscriptionCode,  // a subscription code
    CodeOrName,        // a code or a name
    ServingPlace,      // a serving place
    WorkGroup,         // a work group
    MealTime,          // a meal time
    Lines,             // at least one line with an item
    FiscalYear,        // the order's date lies in the working fiscal year
};

struct SaveRule {
    SaveCheck check;
    QString message;
    QString focus = {};  // the box that takes the focus; empty: none
    int helpTopic = 0;   // the help topic shown after the message; 0: none
};

// What the screen holds when the save is asked for.
struct SaveFacts {
    QString code;
    QString name;
    QString placeCode;
    QString persons;
    QString mealTime;
    QString servingPlace;
    QString workGroup;
    QString date;
    bool hasLines = false;
};

// The first check a save fails, the box that takes the focus and the help
// topic shown after the message.
struct SaveProblem {
    QString message;
    QString focus;
    int helpTopic = 0;
};

std::optional<SaveProblem> saveRefusal(const QVector<SaveRule> &rules, const std::optional<OrderSettingsRow> &settings,
                                       const SaveFacts &facts, const QString &fiscalYear);

} // namespace tarvelo::orders
