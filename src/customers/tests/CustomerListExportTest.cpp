/*
 * Checks the three customer lists and the workbook written from them, against a register of three
 * customers that is filled afresh for each test. One test compares the last names each list
 * returns, in order. The other writes the workbook, reads its XML parts back out of the zip and
 * counts sheets and rows.
 */
#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerListExport.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"

#include <QFile>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class CustomerListExportTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        // Inserted as 3, 1, 2, so a list returned in insertion order matches none of the expected
        // ones.
        add(3, lit(u"الف"), lit(u"0912"), false);
        add(1, lit(u"ج"), {}, true);   // inactive, no mobile
        add(2, lit(u"ب"), lit(u"0935"), true);
    }
    void add(int number, const QString &last, const QString &mobile, bool inactive)
    {
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(number)}, {lit(u"LastName"), last},
                                            {lit(u"Mobeil"), mobile}, {lit(u"Raked"), inactive}, {lit(u"TelMahal"), lit(u"0216600000") + QString::number(number)}});
    }
    static QStringList lastNames(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const auto &r : rows)
            out << r.value(lit(u"LastName")).toString();
        return out;
    }
};

TEST_F(CustomerListExportTest, ListsKeepInactiveCustomersInTheirOrder)
{
    CustomerListExport lists(mainDb());
    // Numbers 3, 2, 1, which is the alphabetical order of the last names; the two lists below run
    // by ascending number.
    EXPECT_EQ(lastNames(lists.printedList()), (QStringList{lit(u"الف"), lit(u"ب"), lit(u"ج")}));
    EXPECT_EQ(lastNames(lists.smsList()), (QStringList{lit(u"ب"), lit(u"الف")}));
    EXPECT_EQ(lastNames(lists.fullList()), (QStringList{lit(u"ج"), lit(u"ب"), lit(u"الف")}));
}

TEST_F(CustomerListExportTest, WritesTheTickedListsAsSheetsAndNothingWhenNoneIsTicked)
{
    QTemporaryDir dir;
    CustomerListExport lists(mainDb());
    const QString none = dir.filePath(lit(u"none.xlsx"));
    try {
        lists.write(session.access, none, false, false);
        ADD_FAILURE() << "nothing ticked was written";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kTickAList);
    }
    // The refusal has to come before the file is created, so not even an empty workbook is left.
    EXPECT_FALSE(QFile::exists(none));

    const QString both = dir.filePath(lit(u"both.xlsx"));
    lists.write(session.access, both, true, true);
    const QString book = QString::fromUtf8(archive::zipEntry(both, lit(u"xl/workbook.xml")));
    // The trailing space keeps the enclosing <sheets> element out of the count.
    EXPECT_EQ(book.count(lit(u"<sheet ")), 2);
    const QString strings = QString::fromUtf8(archive::zipEntry(both, lit(u"xl/sharedStrings.xml")));
    // Shared strings serve the whole workbook, but customer 1 has no mobile and so is not in the
    // SMS list: his telephone can only come from the full one.
    EXPECT_TRUE(strings.contains(lit(u"02166000001"))); // the full list carries the telephone
    const QByteArray smsSheet = archive::zipEntry(both, lit(u"xl/worksheets/sheet1.xml"));
    EXPECT_EQ(smsSheet.count("<row "), 3); // heading and the two customers with a mobile
    const QByteArray fullSheet = archive::zipEntry(both, lit(u"xl/worksheets/sheet2.xml"));
    // Heading and all three customers, the inactive ones included.
    EXPECT_EQ(fullSheet.count("<row "), 4);
}

} // namespace
