#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "common/db/DbTexts.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/Settlement.h"
#include "sales/core/InvoiceCleanup.h"
#include "sales/core/InvoiceManager.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/FrmDelSort.h"
#include "sales/tests/SalesFixture.h"
#include "sales/tests/WaitWatch.h"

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
    // The day's rows with the given ids, as the list reads them.
    QVector<CleanupRow> listed(const QVector<qint64> &ids)
    {
        QVector<CleanupRow> out;
        for (const CleanupRow &r : InvoiceCleanup(session).list(lit(u"1403/02/02"), QString()))
            if (ids.contains(r.id))
                out << r;
        return out;
    }
    QVector<CleanupRow> wholeDay() { return InvoiceCleanup(session).list(lit(u"1403/02/02"), QString()); }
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
    session.access.setLevel(kInvoiceAdminFeature, 3);
    const QVector<CleanupRow> shownA = listed({a}), shownAB = listed({a, b});
    session.access.setLevel(kInvoiceAdminFeature, 2);
    EXPECT_THROW(InvoiceCleanup(session).remove(shownA), UserRefusal);
    session.access.setLevel(kInvoiceAdminFeature, 3);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 5, 7}));
    // The order forms' delete level is not the clean-up's to ask.
    session.access.setLevel(orders::kOrderFeature, 3);
    InvoiceCleanup(session).remove(shownAB);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3}));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh IN (?, ?)"), {a, b}).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {a}).toInt(), 0);
    // A final invoice is refused, and the whole run with it.
    const qint64 c = order({{lit(u"NumberSefaresh"), 9}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}}, {{101, 1, 10}});
    EXPECT_THROW(InvoiceCleanup(session).remove(listed({c, id3})), UserRefusal);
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
            EXPECT_THROW(InvoiceCleanup(session).renumber(lit(u"1403/02/02"), c.customer, wholeDay()), UserRefusal) << c.period;
        else
            InvoiceCleanup(session).renumber(lit(u"1403/02/02"), c.customer, wholeDay());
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
    // Filled, the list shows its total alone, an invoice ticked from the start too.
    EXPECT_EQ(form.lblSumSelect->text(), QString());
    EXPECT_EQ(form.lblMandeh->text(), QString());
    form.cmdAll->click();
    EXPECT_EQ(form.lblSumSelect->text(), QStringLiteral("116,300"));
    EXPECT_EQ(form.lblMandeh->text(), QString());
    form.cmdNoAll->click();
    form.GridFactor->item(2, 8)->setCheckState(Qt::Checked); // number 5
    EXPECT_EQ(form.lblSumSelect->text(), QStringLiteral("300"));
    EXPECT_EQ(form.lblMandeh->text(), QStringLiteral("116,000"));
    // A refill (the filter pressed) clears the selected and the remaining sum.
    form.cmdFilter->click();
    EXPECT_EQ(form.lblSumCol->text(), QStringLiteral("116,300"));
    EXPECT_EQ(form.lblSumSelect->text(), QString());
    EXPECT_EQ(form.lblMandeh->text(), QString());
    form.cmdNoAll->click();
    form.GridFactor->item(2, 8)->setCheckState(Qt::Checked);
    messages.answerNext(false);
    form.cmdDel->click();
    EXPECT_EQ(form.GridFactor->rowCount(), 4);
    form.cmdDel->click();
    EXPECT_EQ(messages.lastText(), txt::kCleanupDone);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 7}));
    EXPECT_EQ(form.lblSumSelect->text(), QString()) << "cleared by the refill after the delete";
    EXPECT_EQ(form.lblMandeh->text(), QString());
    numbering(lit(u"روزانه"), 0);
    form.cmdSort->click();
    EXPECT_EQ(numbers(), (QVector<qint64>{1, 2, 3}));
    session.access.setLevel(kInvoiceAdminFeature, 2);
    EXPECT_THROW(FrmDelSort refused(session), UserRefusal);
}

// The deletion and the renumbering run under the wait window over the
// form: shown before anything changed, gone once all of it is stored and
// before the message that says so.
TEST_F(InvoiceCleanupTest, DeletingAndRenumberingRunUnderTheWaitWindow)
{
    session.workingDate = lit(u"1403/02/02");
    session.access.setLevel(kInvoiceAdminFeature, 3);
    FrmDelSort form(session);
    // The numbers of the day and how many messages were shown.
    const auto state = [&] {
        QStringList n;
        for (const qint64 number : numbers())
            n << QString::number(number);
        return n.join(u' ') + u'|' + QString::number(messages.count());
    };
    WaitWatch watch(state);
    const qsizetype shown = messages.count();
    form.cmdDel->click(); // the one marked from the start, number 7
    ASSERT_EQ(watch.seen.size(), 1);
    EXPECT_EQ(watch.seen[0].owner, &form);
    // After the question, before the deletion; gone after it, before its message.
    EXPECT_EQ(watch.seen[0].atShow, lit(u"2 3 5 7|") + QString::number(shown + 1));
    EXPECT_EQ(watch.seen[0].atHide, lit(u"2 3 5|") + QString::number(shown + 1));
    EXPECT_EQ(messages.lastText(), txt::kCleanupDone);
    EXPECT_FALSE(WaitWatch::anyShown());

    numbering(lit(u"روزانه"), 0);
    const qsizetype before = messages.count();
    form.cmdSort->click();
    ASSERT_EQ(watch.seen.size(), 2);
    EXPECT_EQ(watch.seen[1].owner, &form);
    EXPECT_EQ(watch.seen[1].atShow, lit(u"2 3 5|") + QString::number(before + 1));
    EXPECT_EQ(watch.seen[1].atHide, lit(u"1 2 3|") + QString::number(before + 1));
    EXPECT_EQ(messages.lastText(), txt::kCleanupDone);
    EXPECT_FALSE(WaitWatch::anyShown());

    // Refused (another desk's invoice of the day came since the list was
    // filled): the window goes too, and nothing was renumbered.
    order({{lit(u"NumberSefaresh"), 9}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 10}}, {{102, 1, 10}});
    form.cmdSort->click();
    ASSERT_EQ(watch.seen.size(), 3);
    EXPECT_TRUE(watch.seen[2].hidden);
    EXPECT_FALSE(WaitWatch::anyShown());
    EXPECT_EQ(numbers(), (QVector<qint64>{1, 2, 3, 9}));
}

// B's list shows invoice 5 settled; at A its settlement is undone (2,650,000
// owed again); B ticks 5 and deletes the marked: refused naming invoice 5,
// which stays with its lines, and B's list is filled again. A renumbering
// from a list filled before another desk's new invoice of the day is refused too.
TEST_F(InvoiceCleanupTest, AListFilledBeforeAnotherDesksChangeNeitherDeletesNorRenumbersWhatItDidNotShow)
{
    session.workingDate = lit(u"1403/02/02");
    session.access.setLevel(kInvoiceAdminFeature, 4);
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = 2650000, CurDaryafti = 2650000, CurBaghi = 0, ChkTasvieh = 1 WHERE IdSefaresh = ?"), {b});
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSub SET MablaghVahesd = 2650000, MablaghCol = 2650000 WHERE R_Sefaresh = ?"), {b});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    other.connections.set(db::Role::Log, openAnother(db::Role::Log));
    FrmDelSort atB(other);
    ASSERT_EQ(atB.GridFactor->rowCount(), 4);
    ASSERT_EQ(atB.GridFactor->item(2, 2)->text(), QStringLiteral("5"));

    const auto row = *mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {b});
    InvoiceManager(session).unsettle(b, orders::moneyOf(row), *orders::InvoiceList::listedVersionOf(mainDb(), b));
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {b}).toDouble(), 2650000);

    atB.cmdNoAll->click();
    atB.GridFactor->item(2, 8)->setCheckState(Qt::Checked);
    messages.answerNext(true);
    atB.cmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("5")}));
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 5, 7}));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {b}).toInt(), 1);
    // Filled again: the list shows what is stored, and its delete goes through.
    ASSERT_EQ(atB.GridFactor->rowCount(), 4);
    atB.cmdNoAll->click();
    atB.GridFactor->item(2, 8)->setCheckState(Qt::Checked);
    messages.answerNext(true);
    atB.cmdDel->click();
    EXPECT_EQ(messages.lastText(), txt::kCleanupDone);
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 7}));

    // A new invoice of the day at A after B's list was filled: B's renumbering is refused naming it.
    numbering(lit(u"روزانه"), 0);
    order({{lit(u"NumberSefaresh"), 8}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CurTotal"), 500}}, {{101, 1, 500}});
    messages.answerNext(true);
    atB.cmdSort->click();
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("8")}));
    EXPECT_EQ(numbers(), (QVector<qint64>{2, 3, 7, 8}));
    messages.answerNext(true);
    atB.cmdSort->click();
    EXPECT_EQ(numbers(), (QVector<qint64>{1, 2, 3, 4}));
}

} // namespace
