/*
 * Checks the lists behind the tablet's buttons by filling the category and dish tables and reading
 * them back through one TabletLists object. Categories and their items are compared with their
 * order, while the menu is looked up by code.
 */
#include "common/testing/TestDatabase.h"
#include "orders/core/TabletLists.h"

using namespace tarvelo;

namespace {

class TabletListsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    // A dish belongs to its category by name, so the text here must equal the stored TypeMenu.
    void dish(qint32 code, const QString &name, const QString &category, double price, bool hidden = false)
    {
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), code}, {QStringLiteral("NameGhaza"), name},
                                                        {QStringLiteral("DasteGhaza"), category}, {QStringLiteral("MablaghGhaza"), price},
                                                        {QStringLiteral("NamayeshMenu"), hidden ? 1 : 0}});
    }
};

// The canteen's buttons: categories by priority and then in Persian order
// (گ before ل, which code points put the other way round); a category's
// items shown in the menus by code; the whole menu, hidden items too, for
// pricing what was touched.
TEST_F(TabletListsTest, CategoriesItemsAndMenuAsTheCanteenButtonsShowThem)
{
    const QString meat = QString::fromUtf16(u"گوشت");
    const QString dairy = QString::fromUtf16(u"لبنيات");
    const QString drinks = QString::fromUtf16(u"نوشيدني");
    const struct {
        QString name;
        // Lower numbers come first. Dairy is inserted before meat at the same priority, so
        // insertion order cannot produce the expected result.
        int priority;
    } categories[] = {{dairy, 1}, {meat, 1}, {drinks, 0}};
    for (const auto &c : categories)
        mainDb().insert(QStringLiteral("Res_tblTypeMenu"), {{QStringLiteral("TypeMenu"), c.name}, {QStringLiteral("OlaviyatDaste"), c.priority}});

    // 45 characters, to show that a long name comes back uncut from both the item list and the
    // menu.
    const QString longName = QString(45, QChar(u'ك'));
    dish(30, QString::fromUtf16(u"كباب"), meat, 999999999);
    dish(5, longName, meat, 120000);
    dish(12, QString::fromUtf16(u"ژيگو"), meat, 80000, true);
    dish(7, QString::fromUtf16(u"دوغ"), drinks, 20000);

    const orders::TabletLists lists(mainDb());
    EXPECT_EQ(lists.categories(), (QStringList{drinks, meat, dairy}));

    const struct {
        QString category;
        // Meat leaves out hidden item 12 and gives 5 before 30, though 30 was inserted first. A
        // category without dishes and an empty name both give an empty list.
        QList<qint32> codes;
    } cases[] = {{meat, {5, 30}}, {drinks, {7}}, {dairy, {}}, {QString(), {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.toStdString());
        QList<qint32> codes;
        for (const orders::TabletItem &item : lists.categoryItems(c.category))
            codes << item.code;
        EXPECT_EQ(codes, c.codes);
    }
    EXPECT_EQ(lists.categoryItems(meat).first().name, longName);

    const auto menu = lists.menu();
    EXPECT_EQ(menu.size(), 4);
    // Stops the test here if the item is missing, since value() would return a default-built entry
    // and the price check would mislead.
    ASSERT_TRUE(menu.contains(12)) << "a hidden item is still priced";
    EXPECT_EQ(menu.value(12).price, 80000.0);
    EXPECT_EQ(menu.value(30).price, 999999999.0);
    EXPECT_EQ(menu.value(5).name, longName);
}

} // namespace
