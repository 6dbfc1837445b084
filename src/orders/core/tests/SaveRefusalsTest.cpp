/*
 * Feeds saveRefusal one list of rules and a table of cases, each a small change to facts that
 * would otherwise pass, and checks which rule's message comes back, or that none does. Settings,
 * facts and the current fiscal year are passed in as plain values, so no database is needed.
 */
#include "orders/core/SaveRefusals.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

// The one checking of every screen's save list: the first failing rule
// speaks, with its box and help topic; a rule the settings ask for applies
// only when they ask; no settings row fails only the settings rule.
TEST(SaveRefusals, TheFirstFailingRuleOfTheScreensListSpeaks)
{
    // The order of this list is the priority. The year rule passes an empty focus so that it can
    // reach the help topic in the fourth place.
    const QVector<SaveRule> rules{
        {SaveCheck::OrderSettings, QStringLiteral("settings")},
        {SaveCheck::CodeBySetting, QStringLiteral("code by setting"), QStringLiteral("cmbSabtCode")},
        {SaveCheck::MealTimeBySetting, QStringLiteral("meal by setting")},
        {SaveCheck::WorkGroup, QStringLiteral("work group")},
        {SaveCheck::Lines, QStringLiteral("lines")},
        {SaveCheck::FiscalYear, QStringLiteral("year"), QString(), 7},
    };
    // Asks for the code alone; the meal time stays optional even under this row.
    OrderSettingsRow asking;
    asking.values.insert(QStringLiteral("SetCodeIsSure"), 1);
    // mealTime is left unset on purpose: the complete case passes because no settings row here
    // asks for it.
    SaveFacts complete;
    complete.code = QStringLiteral("12");
    complete.workGroup = QStringLiteral("سالن");
    complete.hasLines = true;
    complete.date = QStringLiteral("1403/05/01");
    struct Case {
        const char *what;
        // nullopt means there is no row at all and trips the settings rule; a default row exists
        // but asks for nothing.
        std::optional<OrderSettingsRow> settings;
        std::function<void(SaveFacts &)> change;
        QString said;
    } cases[] = {
        {"complete", OrderSettingsRow{}, [](SaveFacts &) {}, QString()},
        {"no settings row", std::nullopt, [](SaveFacts &) {}, QStringLiteral("settings")},
        {"code asked for", asking, [](SaveFacts &f) { f.code.clear(); }, QStringLiteral("code by setting")},
        {"code not asked for", OrderSettingsRow{}, [](SaveFacts &f) { f.code.clear(); }, QString()},
        {"meal time not asked for", asking, [](SaveFacts &f) { f.mealTime.clear(); }, QString()},
        {"two wrong: the first speaks", asking, [](SaveFacts &f) { f.workGroup.clear(); f.hasLines = false; },
         QStringLiteral("work group")},
        {"another year", OrderSettingsRow{}, [](SaveFacts &f) { f.date = QStringLiteral("1404/01/01"); }, QStringLiteral("year")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one change does not leak into the next.
        SaveFacts f = complete;
        c.change(f);
        const auto problem = saveRefusal(rules, c.settings, f, QStringLiteral("1403"));
        // No refusal is compared as an empty string, which is what said holds for the passing
        // cases.
        EXPECT_EQ(problem ? problem->message : QString(), c.said);
        if (problem && c.said == QStringLiteral("code by setting"))
            EXPECT_EQ(problem->focus, QStringLiteral("cmbSabtCode"));
        if (problem && c.said == QStringLiteral("year"))
            EXPECT_EQ(problem->helpTopic, 7);
    }
}

} // namespace
