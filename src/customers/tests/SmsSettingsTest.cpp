#include "common/core/AppError.h"
#include "common/report/FileDialogs.h"
#include "common/testing/TestDatabase.h"
#include "customers/sms/FrmSms.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsSettings.h"
#include "customers/sms/SmsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class SmsSettingsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Sms});
        session.userName = s(u"admin");
        session.workingDate = s(u"1403/02/02");
        mainDb().exec(s(u"DELETE FROM tbl_SetSMS"));
    }
    QLineEdit *box(FrmSms &f, const char16_t *column) { return qobject_cast<QLineEdit *>(f.field(s(column))); }
};

TEST_F(SmsSettingsTest, FirstOpeningCreatesTheRowAndSaveRefreshesTheCache)
{
    FrmSms f(session);
    EXPECT_EQ(messages.count(), 0);
    const auto row = mainDb().row(s(u"SELECT * FROM tbl_SetSMS"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->value(s(u"chkOnSMS")).toBool()); // off until a panel is set
    EXPECT_FALSE(row->value(s(u"chkCur")).toBool());
    EXPECT_EQ(row->value(s(u"txtDayNoService")).toString(), s(u"30"));
    EXPECT_EQ(row->value(s(u"txtHourAz")).toString(), s(u"08:00"));
    EXPECT_TRUE(row->value(s(u"AddressDataBase")).toString().isEmpty());
    EXPECT_EQ(box(f, u"txtHourTa")->text(), s(u"20:00"));
    EXPECT_FALSE(box(f, u"txtHourTa")->isEnabled());
    EXPECT_EQ(box(f, u"txtSet2")->echoMode(), QLineEdit::Password);

    f.cmdEdit->click();
    box(f, u"txtDayNoService")->setText(s(u"1.5"));
    box(f, u"txtSet2")->setText(s(u"0012"));
    f.save();
    EXPECT_EQ(messages.lastText(), txt::sms::kDaysNotWhole);
    EXPECT_EQ(mainDb().scalar(s(u"SELECT txtDayNoService FROM tbl_SetSMS")).toString(), s(u"30"));
    EXPECT_TRUE(f.cmdSabt->isEnabled());

    // A negative day count or an hour no clock shows is refused in Persian, naming the box.
    box(f, u"txtDayNoService")->setText(s(u"-3"));
    f.save();
    EXPECT_TRUE(messages.lastText().contains(s(u"منفي"))) << messages.lastText().toStdString();
    box(f, u"txtDayNoService")->setText(s(u"15"));
    box(f, u"txtHourAz")->setText(s(u"25:99"));
    f.save();
    EXPECT_TRUE(messages.lastText().startsWith(s(u"بازه زماني ارسال پيامک از ساعت"))) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(s(u"SELECT txtHourAz FROM tbl_SetSMS")).toString(), s(u"08:00"));
    box(f, u"txtHourAz")->setText(s(u"۹:۳۰"));

    box(f, u"txtDayNoService")->setText(s(u"15"));
    qobject_cast<QCheckBox *>(f.field(s(u"chkOnSMS")))->setChecked(false);
    f.save();
    EXPECT_EQ(mainDb().scalar(s(u"SELECT txtDayNoService FROM tbl_SetSMS")).toString(), s(u"15"));
    EXPECT_EQ(mainDb().scalar(s(u"SELECT txtSet2 FROM tbl_SetSMS")).toString(), s(u"0012")); // the sender presents it as typed
    EXPECT_EQ(session.settings.text(s(u"txtDayNoService")), s(u"15"));
    EXPECT_EQ(mainDb().scalar(s(u"SELECT txtHourAz FROM tbl_SetSMS")).toString(), s(u"09:30"));
    EXPECT_FALSE(session.settings.flag(s(u"chkOnSMS")));
    EXPECT_FALSE(f.cmdSabt->isEnabled());
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM tbl_SetSMS")).toInt(), 1);
}

TEST_F(SmsSettingsTest, SendingStaysOffUntilAPanelIsSet)
{
    FrmSms f(session);
    auto *on = qobject_cast<QCheckBox *>(f.field(s(u"chkOnSMS")));
    f.cmdEdit->click();
    on->setChecked(true);
    f.save();
    EXPECT_EQ(messages.lastText(), txt::sms::kNoPanel);
    EXPECT_FALSE(mainDb().scalar(s(u"SELECT chkOnSMS FROM tbl_SetSMS")).toBool());
    EXPECT_FALSE(session.settings.flag(s(u"chkOnSMS")));

    box(f, u"txtSet3")->setText(s(u"https://panel.example/send"));
    f.save();
    EXPECT_TRUE(mainDb().scalar(s(u"SELECT chkOnSMS FROM tbl_SetSMS")).toBool());
    EXPECT_TRUE(session.settings.flag(s(u"chkOnSMS")));
}

// A queue that is missing, or a file that is not the queue, answers in
// Persian; what was queued before stays.
TEST_F(SmsSettingsTest, QueueFailuresAreRefusedInPersian)
{
    SmsQueue(database(db::Role::Sms)).append({{s(u"09121111111"), s(u"kept")}}, SmsQueue::kGroupSms, s(u"admin"), s(u"1403/02/02"));
    const auto refusal = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    };
    const SmsQueue notTheQueue(mainDb()); // a wrong path: a database without the queue table
    EXPECT_EQ(refusal([&] { notTheQueue.append({{s(u"0912"), s(u"x")}, {s(u"0913"), s(u"y")}}, SmsQueue::kGroupSms, {}, {}); }),
              txt::sms::kQueueFailed);
    EXPECT_EQ(refusal([&] { notTheQueue.list(SmsQueue::Filter::All); }), txt::sms::kQueueFailed);
    EXPECT_EQ(SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All).size(), 1);

    // No queue open at all: the group send says so in Persian, and nothing is written.
    session.connections.close(db::Role::Sms);
    EXPECT_EQ(refusal([&] { SmsQueue::database(session); }), txt::sms::kQueueNotOpen);
    FrmSms f(session);
    f.chkList->click();
    f.txtPayamGroup->setPlainText(s(u"hello"));
    f.txtNumberM->setText(s(u"09121234567"));
    QTest::keyClick(f.txtNumberM, Qt::Key_Return);
    messages.answerNext(true);
    f.cmdSendGroup->click();
    EXPECT_EQ(messages.lastText(), txt::sms::kQueueNotOpen);
}

TEST_F(SmsSettingsTest, ACancelledChooserKeepsThePath)
{
    report::ScriptedFileDialogs dialogs;
    FrmSms f(session);
    f.cmdEdit->click();
    box(f, u"AddressDataBase")->setText(s(u"/data/Sms.db"));
    f.choosePath(); // cancelled
    EXPECT_EQ(box(f, u"AddressDataBase")->text(), s(u"/data/Sms.db"));
    dialogs.answerNext(s(u"/other/Sms.db"));
    f.choosePath();
    EXPECT_EQ(box(f, u"AddressDataBase")->text(), s(u"/other/Sms.db"));
}

TEST_F(SmsSettingsTest, TypedNumbersAreCheckedAndTheGroupIsQueuedAfterTheQuestion)
{
    FrmSms f(session);
    f.chkList->click();
    for (const char16_t *typed : {u"0912111111", u"09121111111", u"08121111111", u"09121111111"}) {
        f.txtNumberM->setText(s(typed));
        QTest::keyClick(f.txtNumberM, Qt::Key_Return);
    }
    EXPECT_EQ(f.numbers(), (QStringList{s(u"09121111111"), s(u"09121111111")}));
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), txt::sms::kBadMobile);

    f.sendGroup();
    EXPECT_EQ(messages.lastText(), txt::sms::kNeedText);
    f.txtPayamGroup->setPlainText(s(u"سلام\nخداحافظ"));
    messages.answerNext(false);
    f.sendGroup();
    EXPECT_EQ(SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All).size(), 0);
    f.sendGroup();
    EXPECT_EQ(messages.lastText(), txt::sms::kGroupSent);
    const auto rows = SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(s(u"DescSMS")).toString(), s(u"سلام\nخداحافظ"));
    EXPECT_EQ(rows[0].value(s(u"UserForSMS")).toString(), s(u"admin"));
}

} // namespace
