// What a table's declaration says its columns name, and what the engines and
// the writes make of it.
#include "common/db/DbError.h"
#include "common/db/Schema.h"

#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

TEST(TableReferences, AreDeclaredOnColumnsTheTableHasAndFoundFromTheNamedTable)
{
    Table item;
    item.role = Role::Main;
    item.name = QStringLiteral("T_RefItem");
    item.identity(QStringLiteral("IdItem"))
        .text(QStringLiteral("Category"), 50)
        .integer(QStringLiteral("Box"), 0)
        .references(QStringLiteral("Category"), QStringLiteral("T_RefCategory"), QStringLiteral("CategoryName"))
        .noneIs(QString())
        .references(QStringLiteral("Box"), Role::Security, QStringLiteral("T_RefBox"), QStringLiteral("IdBox"));
    ASSERT_EQ(item.links.size(), 2);
    EXPECT_EQ(item.roleOf(item.links[0]), Role::Main);
    EXPECT_EQ(item.links[0].none, QVariant(QString()));
    EXPECT_EQ(item.roleOf(item.links[1]), Role::Security);
    EXPECT_FALSE(item.links[1].none.isValid());

    // A column the table does not hold, or a key of another width, is a fault of the declaration.
    EXPECT_THROW(item.references(QStringLiteral("Missing"), QStringLiteral("T_RefCategory"), QStringLiteral("CategoryName")), DbError);
    EXPECT_THROW(item.references(QStringList{QStringLiteral("Box")}, QStringLiteral("T_RefBox"), QStringList{}), DbError);
    EXPECT_THROW(Table{}.noneIs(0), DbError);

    SchemaRegistry r;
    r.addTable(item);
    const auto toCategory = r.referencesTo(Role::Main, QStringLiteral("t_refcategory"));
    ASSERT_EQ(toCategory.size(), 1);
    EXPECT_EQ(toCategory[0].table, QStringLiteral("T_RefItem"));
    EXPECT_EQ(toCategory[0].reference.columns, QStringList{QStringLiteral("Category")});
    EXPECT_EQ(r.referencesTo(Role::Security, QStringLiteral("T_RefBox")).size(), 1);
    // A table of the same name in another database is another table.
    EXPECT_TRUE(r.referencesTo(Role::Main, QStringLiteral("T_RefBox")).isEmpty());
    EXPECT_EQ(r.references().size(), 2);
}

} // namespace
