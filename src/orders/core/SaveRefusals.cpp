/*
 * Decides whether an order screen's save may go on. saveRefusal walks the screen's rules in the
 * order given and hands each to fails, which tests one condition against the settings row, the
 * screen's facts or the fiscal year. The first failing rule supplies the message, focus and help
 * topic, so the order of the rules decides what the user sees.
 */
#include "orders/core/SaveRefusals.h"

namespace tarvelo::orders {

namespace {

bool fails(SaveCheck check, const std::optional<OrderSettingsRow> &settings, const SaveFacts &f, const QString &fiscalYear)
{
    // False without a settings row, so the by-setting checks then pass; only OrderSettings refuses
    // a missing row.
    const auto asks = [&](bool (OrderSettingsRow::*rule)() const) { return settings && ((*settings).*rule)(); };
    switch (check) {
    case SaveCheck::OrderSettings: return !settings;
    case SaveCheck::MealTimeBySetting: return asks(&OrderSettingsRow::mealTimeRequired) && f.mealTime.isEmpty();
    case SaveCheck::CodeBySetting: return asks(&OrderSettingsRow::codeRequired) && f.code.isEmpty();
    case SaveCheck::NameBySetting: return asks(&OrderSettingsRow::nameRequired) && f.name.isEmpty();
    case SaveCheck::PlaceBySetting: return asks(&OrderSettingsRow::placeRequired) && f.placeCode.isEmpty();
    case SaveCheck::PersonsBySetting: return asks(&OrderSettingsRow::personsRequired) && f.persons.isEmpty();
    // Trimmed here, unlike in CodeBySetting and CodeOrName: a code of blanks alone fails this
    // check.
    case SaveCheck::SubscriptionCode: return f.code.trimmed().isEmpty();
    case SaveCheck::CodeOrName: return f.code.isEmpty() && f.name.isEmpty();
    case SaveCheck::ServingPlace: return f.servingPlace.isEmpty();
    case SaveCheck::WorkGroup: return f.workGroup.isEmpty();
    case SaveCheck::MealTime: return f.mealTime.isEmpty();
    case SaveCheck::Lines: return !f.hasLines;
    // Both are the program's own: the working date "yyyy/mm/dd" and the four-digit year.
    case SaveCheck::FiscalYear: return f.date.left(4).toInt() != fiscalYear.toInt();
    }
    return false;
}

} // namespace

std::optional<SaveProblem> saveRefusal(const QVector<SaveRule> &rules, const std::optional<OrderSettingsRow> &settings,
                                       const SaveFacts &facts, const QString &fiscalYear)
{
    for (const SaveRule &r : rules)
        if (fails(r.check, settings, facts, fiscalYear))
            return SaveProblem{r.message, r.focus, r.helpTopic};
    return std::nullopt;
}

} // namespace tarvelo::orders
