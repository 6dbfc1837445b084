// A list shown for what a filter's fields held hides when a field holds
// anything else, and shows again as it was once they hold that again.
#include "common/ui/FilterResult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace tarvelo::ui;

TEST(FilterResult, AListHiddenByAChangeShowsAgainWhenTheFieldsHoldWhatItWasMadeFrom)
{
    // A screen's fields and the list, its count and a total it does not show with this list.
    QWidget screen;
    QLineEdit from(&screen), to(&screen);
    QComboBox kind(&screen);
    kind.addItems({QStringLiteral("نقدي"), QStringLiteral("نسيه")});
    QCheckBox open(&screen);
    QTableWidget list(2, 1, &screen);
    QLabel count(&screen), total(&screen);
    total.hide();
    FilterResult result;
    result.watch({&from, &to, &kind, &open});
    const auto hide = [&] {
        if (result.standsAgain())
            return;
        list.hide();
        count.clear();
        total.show();
        total.setText(QStringLiteral("9"));
    };
    EXPECT_FALSE(result.standsAgain()); // nothing made yet

    from.setText(QStringLiteral("1403/01/01"));
    to.setText(QStringLiteral("1403/12/29"));
    count.setText(QStringLiteral("2 مورد"));
    result.made({&list, &count, &total});

    const struct {
        const char *what;
        std::function<void()> change, back;
    } changes[] = {
        {"a box", [&] { from.setText(QStringLiteral("6260100012345")); }, [&] { from.setText(QStringLiteral("1403/01/01")); }},
        {"a list", [&] { kind.setCurrentIndex(1); }, [&] { kind.setCurrentIndex(0); }},
        {"a tick", [&] { open.setChecked(true); }, [&] { open.setChecked(false); }},
    };
    for (const auto &c : changes) {
        c.change();
        hide();
        EXPECT_TRUE(list.isHidden()) << c.what;
        EXPECT_EQ(count.text(), QString()) << c.what;
        c.back();
        hide();
        EXPECT_FALSE(list.isHidden()) << c.what;
        EXPECT_TRUE(total.isHidden()) << c.what;
        EXPECT_EQ(count.text(), QStringLiteral("2 مورد")) << c.what;
        EXPECT_EQ(total.text(), QString()) << c.what; // as it was made, text and all
    }

    // Undone, the result stands no longer, whatever the fields hold.
    result.forget();
    from.setText(QString());
    hide();
    from.setText(QStringLiteral("1403/01/01"));
    hide();
    EXPECT_TRUE(list.isHidden());
}
