#include "SecurityFixture.h"

#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "common/core/AppError.h"

#include <QSet>

namespace tarvelo::app::security {
namespace {

using TemplateTree = testing::SecurityTest;

// The derivation and the tick rules rely on this shape: one top entry whose
// feature number no feature uses; under it one entry per feature, each
// followed (by feature number, then key) by its four level entries with
// their exact captions and values.
TEST_F(TemplateTree, ShippedTemplateHasTheShapeTheRulesRelyOn)
{
    const auto rows = sec().rows(QStringLiteral("SELECT Key, relativen, relative, Text, TypeAccess, SortAccess, CodPath FROM MasterSub "
                                                "WHERE CodeSoftWare = 6 ORDER BY SortAccess, Key"));
    ASSERT_FALSE(rows.isEmpty());
    QVector<QSqlRecord> tops;
    for (const QSqlRecord &r : rows)
        if (r.value(1).isNull())
            tops << r;
    ASSERT_EQ(tops.size(), 1);
    const int topKey = tops.first().value(0).toInt();
    const int topFeature = tops.first().value(5).toInt();

    const QStringList captions = {texts::kNoAccess, texts::kViewOnly, texts::kEdit, texts::kFullAccess};
    const QList<int> values = {1, 3, 4, 5};
    QSet<int> features;
    int i = 0;
    while (i < rows.size()) {
        const QSqlRecord &r = rows.at(i);
        if (r.value(1).isNull()) {
            ++i;
            continue;
        }
        SCOPED_TRACE(r.value(3).toString().toStdString());
        const int feature = r.value(5).toInt();
        EXPECT_EQ(r.value(1).toInt(), topKey);
        EXPECT_EQ(r.value(2).toString(), QString::number(topKey));
        EXPECT_EQ(r.value(4).toInt(), 1);
        EXPECT_GE(feature, 0);
        EXPECT_LE(feature, 40);
        EXPECT_NE(feature, topFeature);
        EXPECT_FALSE(features.contains(feature));
        features << feature;
        ASSERT_LE(i + 4, rows.size() - 1 + 1);
        for (int l = 0; l < 4; ++l) {
            const QSqlRecord &lv = rows.at(i + 1 + l);
            EXPECT_EQ(lv.value(1).toInt(), r.value(0).toInt());
            EXPECT_EQ(lv.value(3).toString(), captions.at(l));
            EXPECT_EQ(lv.value(4).toInt(), values.at(l));
            EXPECT_EQ(lv.value(5).toInt(), feature);
            EXPECT_EQ(lv.value(6).toString(), QStringLiteral("A%1A%2").arg(lv.value(0).toInt()).arg(r.value(0).toInt()));
        }
        i += 5;
    }
    // Every feature that a command tests has an entry.
    for (int f : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 22, 23})
        EXPECT_TRUE(features.contains(f)) << f;
}

TEST_F(TemplateTree, FirstOpeningCopiesTheTemplateOnceWithNothingTicked)
{
    const int user = addUser(QStringLiteral("ali"));
    EXPECT_FALSE(AccessTree::hasRows(sec(), user));
    const QVector<TreeNode> nodes = AccessTree::load(sec(), session.access, user);
    const int templateRows = sec().scalar(QStringLiteral("SELECT COUNT(*) FROM MasterSub WHERE CodeSoftWare = 6")).toInt();
    EXPECT_EQ(nodes.size(), templateRows);
    for (const TreeNode &n : nodes)
        EXPECT_FALSE(n.ticked);
    EXPECT_EQ(nodes.first().parent, 0);
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT TypeAccess FROM UserMasterSub WHERE R_UserMaster = ? AND relativenSub = 0"), {user}).toInt(), 0);
    // A second workstation copying the same user finds the rows and adds none.
    db::Database other = openAnother(db::Role::Security);
    AccessTree::copyTemplate(other, session.access, user);
    AccessTree::load(other, session.access, user);
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMasterSub WHERE R_UserMaster = ?"), {user}).toInt(), templateRows);
    other.close();
    // An entry added to the template later does not reach an existing tree.
    sec().exec(QStringLiteral("INSERT INTO MasterSub (Key, relative, relativen, Text, TypeAccess, SortAccess, CodeSoftWare) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {600, QStringLiteral("1"), 1, QStringLiteral("new"), 1, 35, 6});
    EXPECT_EQ(AccessTree::load(sec(), session.access, user).size(), templateRows);
}

TEST_F(TemplateTree, TreeOrderPutsEachFeatureBeforeItsLevels)
{
    const int user = addUser(QStringLiteral("ali"));
    const QVector<TreeNode> nodes = AccessTree::load(sec(), session.access, user);
    QSet<int> seen;
    for (const TreeNode &n : nodes) {
        if (n.parent != 0)
            EXPECT_TRUE(seen.contains(n.parent)) << n.key;
        seen << n.key;
    }
}

} // namespace
} // namespace tarvelo::app::security
