// Every export that asks a right: one level below it the user is refused
// with the right's Persian text and no file is written; at its level the
// file is there. The walk over every right names these as covered here.
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerListExport.h"
#include "sales/core/ExcelExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

using namespace tarvelo;

namespace {

// Runs each export twice against the main test database, first one access level too low and then
// at the required level, and compares the refusal text and the presence of the file. The cases
// hold the service name, the expected feature and level, and a call that writes the export. The
// right itself is looked up by service name in the registry, so its declared values are checked as
// well.
class ExportRights : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
};

TEST_F(ExportRights, BelowItsLevelAnExportIsRefusedAndWritesNoFile)
{
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 999999999},
                                                       {QStringLiteral("FirstName"), QStringLiteral("عبدالرحمن")},
                                                       {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")},
                                                       {QStringLiteral("Mobeil"), QStringLiteral("09123456789")}});
    sales::StatisticTable table;
    table.statistic = sales::Statistic::DishAmount;
    // The cells are text, while figures holds the same row as values: only the fourth column is a
    // number, 999999999.0 beside "999,999,999", and the others are null.
    table.rows = {{QString(), QStringLiteral("1"), QStringLiteral("02 پيتزا مخلوط Margherita Special با پنير ويژ"),
                   QStringLiteral("999,999,999")}};
    table.figures = {{QVariant(), QVariant(), QVariant(), 999999999.0}};
    // Feature and level are written out here instead of being read from the right, so a change in
    // the declaration fails the test until this table is changed too.
    struct Case {
        const char *service;
        int feature;
        int level;
        std::function<void(const AccessLevels &, const QString &)> write;
    } cases[] = {
        {"sales.SalesStatistics.export", 11, 3,
         [&](const AccessLevels &a, const QString &file) { sales::writeStatistics(a, table, sales::Statistic::DishAmount, file); }},
        {"customers.CustomerListExport.write", 2, 3,
         [&](const AccessLevels &a, const QString &file) { customers::CustomerListExport(mainDb()).write(a, file, true, true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.service);
        const WriteRight *right = nullptr;
        for (const WriteRight *r : WriteRight::all())
            if (std::strcmp(r->service(), c.service) == 0)
                right = r;
        // The right is dereferenced below, so a service name that matches nothing has to end the
        // test here.
        ASSERT_TRUE(right);
        EXPECT_EQ(right->feature(), c.feature);
        EXPECT_EQ(right->level(), c.level);
        // A new directory for each case means that a file found there can only come from this
        // case's own calls.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("export.xlsx"));
        // Every other feature stays at full access, so a refusal can only come from the one
        // lowered. With a level of 3, the first call runs at 2 and the second at 3, which pins the
        // boundary from both sides.
        AccessLevels access = AccessLevels::all(AccessLevels::kFull);
        access.setLevel(c.feature, c.level - 1);
        EXPECT_EQ(refusal([&] { c.write(access, file); }), right->refusal());
        // Must run before the permitted call, which writes to the same path.
        EXPECT_FALSE(QFile::exists(file));
        access.setLevel(c.feature, c.level);
        EXPECT_TRUE(refusal([&] { c.write(access, file); }).isEmpty());
        EXPECT_TRUE(QFile::exists(file));
    }
}

} // namespace
