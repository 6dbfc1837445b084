#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "customers/core/CustomerRegister.h"
#include "customers/sms/FrmMoshtariSMS.h"
#include "customers/sms/LapsedCustomers.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class LapsedCustomersTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Sms, db::Role::Scratch});
        session.workingDate = lit(u"1403/02/02");
        session.userName = lit(u"admin");
        const struct {
            int code;
            const char16_t *mobile;
            bool inactive;
            QStringList dates;
        } people[] = {
            {1, u"09120000001", false, {lit(u"1403/01/03")}},                   // on the cutoff: listed
            {2, u"09120000002", false, {lit(u"1403/01/04")}},                   // a day later: not
            {3, u"09120000003", false, {lit(u"1402/12/01"), lit(u"1403/02/01")}}, // before and after: not
            {4, u"", false, {lit(u"1402/12/01")}},                              // no mobile: never
            {5, u"09120000005", true, {lit(u"1402/11/01")}},                    // inactive: listed all the same
        };
        for (const auto &p : people) {
            CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(p.code)}, {lit(u"FirstName"), lit(u"ع'")},
                                                {lit(u"LastName"), lit(u"x")}, {lit(u"Mobeil"), QString::fromUtf16(p.mobile)}, {lit(u"Raked"), p.inactive}});
            for (const QString &d : p.dates)
                mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), p.code}, {lit(u"DateSefaresh"), d}, {lit(u"SaleMali"), 1403}});
        }
    }
    static QStringList codes(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const auto &r : rows)
            out << QString::number(r.value(0).toLongLong());
        return out;
    }
};

TEST_F(LapsedCustomersTest, TheCutoffDayCountsAndLaterOrdersDoNot)
{
    EXPECT_EQ(LapsedCustomers::cutoff(lit(u"1403/02/02"), lit(u"30")), lit(u"1403/01/03"));
    EXPECT_THROW(LapsedCustomers::cutoff(lit(u"1403/02/02"), lit(u"30روز")), UserRefusal);
    EXPECT_EQ(LapsedCustomers::cutoff(lit(u"1403/02/02"), QString()), lit(u"1403/02/02"));
    LapsedCustomers lapsed(mainDb(), database(db::Role::Scratch));
    EXPECT_EQ(codes(lapsed.find(lit(u"1403/02/02"), lit(u"30"))), (QStringList{lit(u"1"), lit(u"5")}));
    // Again on the same workstation: the work tables are reused, the list is the same.
    EXPECT_EQ(codes(lapsed.find(lit(u"1403/02/02"), lit(u"30"))), (QStringList{lit(u"1"), lit(u"5")}));
    // No days: every customer whose orders are all on or before today.
    EXPECT_EQ(codes(lapsed.find(lit(u"1403/02/02"), QString())), (QStringList{lit(u"1"), lit(u"2"), lit(u"3"), lit(u"5")}));
}

// The days box as a hurried user fills it: a count that does not read is
// refused by the box's name and the list shown stays; one that reads lists
// the customers of that many days.
TEST_F(LapsedCustomersTest, TheDaysBoxReadsThroughTheSharedReader)
{
    const QString box = txt::sms::kDaysBox;
    const struct {
        const char16_t *typed;
        QString refusal; // empty: listed
        int listed;
    } cases[] = {
        {u"12abc", reader::texts::notANumber(box), 0},
        {u"1.500.000", reader::texts::above(box, 36500), 0},
        {u"0.5", reader::texts::fraction(box), 0},
        {u"-10000", reader::texts::negative(box), 0},
        {u"abc", reader::texts::notANumber(box), 0},
        {u"", {}, 4},
        {u"۳۰", {}, 2},
        {u"30", {}, 2},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        FrmMoshtariSMS f(session);
        f.txtDay->setText(typed);
        messages.clear();
        f.cmdView->click();
        LapsedCustomers lapsed(mainDb(), database(db::Role::Scratch));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(messages.count(), 0);
            EXPECT_EQ(f.GridView->rowCount(), c.listed);
            EXPECT_EQ(lapsed.find(session.workingDate, typed).size(), c.listed);
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_EQ(f.GridView->rowCount(), 0);
            EXPECT_THROW(lapsed.find(session.workingDate, typed), UserRefusal); // below the screen too
        }
    }
}

TEST_F(LapsedCustomersTest, ScreenListsAndQueuesTheText)
{
    session.settings.set(lit(u"txtDayNoService"), lit(u"30"));
    session.settings.set(lit(u"txtPayamNoSrvice"), lit(u"دلمان تنگ شده"));
    FrmMoshtariSMS f(session);
    EXPECT_EQ(f.txtDay->text(), lit(u"30"));
    f.sendGroup(); // no list yet: nothing queued
    EXPECT_EQ(SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All).size(), 0);
    f.showList();
    EXPECT_EQ(f.GridView->rowCount(), 2);
    f.txtDay->setText(lit(u"9999"));
    f.showList();
    EXPECT_EQ(messages.lastText(), txt::sms::kNoRecords);
    EXPECT_EQ(f.GridView->rowCount(), 2); // the previous list stays

    f.txtDesc->clear();
    f.sendGroup();
    EXPECT_EQ(messages.lastText(), txt::sms::kNeedText);
    f.txtDesc->setPlainText(lit(u"دلمان تنگ شده"));
    f.sendGroup();
    const auto rows = SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(lit(u"SoftWareName")).toString(), SmsQueue::kRestaurant);
}

} // namespace
