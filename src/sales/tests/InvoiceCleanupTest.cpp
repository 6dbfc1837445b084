#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "sales/core/InvoiceCleanup.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/FrmDelSort.h"
#include "sales/tests/SalesFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

// The fixture's day 1403/02/02 holds invoices 2 (customer 600) and 3 (final);
// two more of that day are added, numbered 7 and 5, the one numbered 7 marked.
class InvoiceCleanupTest : public SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        open({db::Role::Log});
        session.cashBox = lit(u"صندوق 1");
        session.userCode = 4;
        a = order({{lit(u"NumberSefaresh"), 7}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 1000},
                   {lit(u"ChkVisibleRep"), 1}},
                  {{101, 1, 1000}});
        b = order({{lit(u"NumberSefaresh"), 5}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 300}}, {{102, 1, 300}});
        split(a, 7, lit(u"اعتباري"), lit(u"پوز ملت"), 1000);
    }
    void numbering(const QString &period, qint64 start)
    {
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
        mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 4}, {lit(u"SetDorehNum"), period}, {lit(u"SetStartNum"), start}});
    }
    QVector<qint64> numbers()
    {
        QVector<qint64> out;
        for (const CleanupRow &r : InvoiceCleanup(session).list(lit(u"1403/02/02"), QString()))
            out << r.number;
        return out;
    }
    qint64 a = 0, b = 0;
};

TEST_F(InvoiceCleanupTest, ListsOneDayByNumberWithItsMarksAndSums)
{
    session.access.setLevel(kInvoiceAdminFeature, 3);
    const QVector<CleanupRow> rows = InvoiceCleanup(session).list(lit(u"1403/02/02"), QString());
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 5, 7}));
    EXPECT_TRUE(rows[3].marked);
    QVector<bool> marks;
    for (const CleanupRow &r : rows)
        marks << r.marked;
    // A pre-ticked row counts in the selected sum.
    const CleanupSums sums = cleanupSums(rows, marks);
    EXPECT_DOUBLE_EQ(sums.total, 45000 + 70000 + 300 + 1000);
    EXPECT_DOUBLE_EQ(sums.selected, 1000);
    EXPECT_DOUBLE_EQ(sums.remaining, 115300);
    EXPECT_EQ(InvoiceCleanup(session).list(lit(u"1403/02/02"), lit(u"۶۰۰")).size(), 1);
    // A code with a typo is refused, not read as its leading digits.
    try {
        InvoiceCleanup(session).list(lit(u"1403/02/02"), QStringLiteral("600x"));
        ADD_FAILURE() << "600x";
    } catch (const UserRefusal &e) {
        EXPECT_EQ(e.text(), reader::texts::badCode(txt::kHeadCustomerCode));
    }
    session.access.setLevel(kInvoiceAdminFeature, 2);
    EXPECT_THROW(InvoiceCleanup(session).list(lit(u"1403/02/02"), QString()), UserRefusal);
}

TEST_F(InvoiceCleanupTest, DeletesTheMarkedInvoicesWithEverythingThatNamesThem)
{
    // Whoever may open the clean-up may delete: level 3, not 2.
    session.access.setLevel(kInvoiceAdminFeature, 2);
    EXPECT_THROW(InvoiceCleanup(session).remove({a}), UserRefusal);
    session.access.setLevel(kInvoiceAdminFeature, 3);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 5, 7}));
    InvoiceCleanup(session).remove({a, b});
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3}));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh IN (?, ?)"), {a, b}).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {a}).toInt(), 0);
    // A final invoice is refused, and the whole run with it.
    const qint64 c = order({{lit(u"NumberSefaresh"), 9}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}}, {{101, 1, 10}});
    EXPECT_THROW(InvoiceCleanup(session).remove({c, id3}), UserRefusal);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 9}));
}

TEST_F(InvoiceCleanupTest, RenumbersTheWholeDayFromTheStartNumberWhenNumberingDaily)
{
    session.access.setLevel(kInvoiceAdminFeature, 4);
    struct Case {
        const char *period;
        QString customer;
        bool refused;
        QVector<qint64> expected;
    };
    const QVector<Case> cases = {{"ماهيانه", QString(), false, {2, 3, 5, 7}},
                                 {"روزانه", QStringLiteral("600"), true, {2, 3, 5, 7}},
                                 {"روزانه", QString(), false, {101, 102, 103, 104}}};
    for (const Case &c : cases) {
        numbering(QString::fromUtf8(c.period), 100);
        if (c.refused)
            EXPECT_THROW(InvoiceCleanup(session).renumber(lit(u"1403/02/02"), c.customer), UserRefusal) << c.period;
        else
            InvoiceCleanup(session).renumber(lit(u"1403/02/02"), c.customer);
        EXPECT_EQ(numbers(), c.expected) << c.period;
    }
    // The other days keep their numbers.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NumberSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id1}).toInt(), 1);
}

TEST_F(InvoiceCleanupTest, ScreenSumsFollowTheMarksAndDeletesTheMarkedOnes)
{
    session.workingDate = lit(u"1403/02/02");
    session.access.setLevel(kInvoiceAdminFeature, 3);
    FrmDelSort form(session);
    ASSERT_EQ(form.GridFactor->rowCount(), 4);
    EXPECT_EQ(form.lblSumCol->text(), QStringLiteral("116,300"));
    EXPECT_EQ(form.lblSumSelect->text(), QStringLiteral("1,000")); // the invoice ticked from the start
    EXPECT_EQ(form.lblMandeh->text(), QStringLiteral("115,300"));
    form.cmdAll->click();
    EXPECT_EQ(form.lblSumSelect->text(), QStringLiteral("116,300"));
    EXPECT_EQ(form.lblMandeh->text(), QString());
    form.cmdNoAll->click();
    form.GridFactor->item(2, 8)->setCheckState(Qt::Checked); // number 5
    EXPECT_EQ(form.lblSumSelect->text(), QStringLiteral("300"));
    messages.answerNext(false);
    form.cmdDel->click();
    EXPECT_EQ(form.GridFactor->rowCount(), 4);
    form.cmdDel->click();
    EXPECT_EQ(messages.lastText(), txt::kCleanupDone);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 7}));
    numbering(lit(u"روزانه"), 0);
    form.cmdSort->click();
    EXPECT_EQ(numbers(), (QVector<qint64>{1, 2, 3}));
    session.access.setLevel(kInvoiceAdminFeature, 2);
    EXPECT_THROW(FrmDelSort refused(session), UserRefusal);
}

} // namespace
