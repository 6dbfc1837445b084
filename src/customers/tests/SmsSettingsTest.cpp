/*
 * Exercises the SMS form: the settings it keeps in one table row, the group text it queues, and
 * what its boxes accept. Opening the form creates the row if there is none, cmdEdit unlocks the
 * boxes, and save() checks them, writes the row and refreshes the session's cached settings. A
 * refused value leaves the row alone and the boxes open, while a row changed elsewhere is loaded
 * again and the boxes are locked. Group sending goes through the same form but writes to the
 * separate queue database.
 */
#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/report/FileDialogs.h"
#include "common/core/Reader.h"
#include "common/testing/Signs.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/ProgramInput.h"
#include "common/text/Literal.h"
#include "customers/sms/FrmSms.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsSettings.h"
#include "customers/sms/SmsTexts.h"

#include <QApplication>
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

class SmsSettingsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Sms});
        session.userName = lit(u"admin");
        session.workingDate = lit(u"1403/02/02");
        // With the table empty, the first form opened in each test has to create the row with its
        // default values.
        mainDb().exec(lit(u"DELETE FROM tbl_SetSMS"));
    }
    // Fields are found by column name. The cast gives null for a name that is not a line edit, so
    // check boxes and the message texts are cast separately in the tests.
    QLineEdit *box(FrmSms &f, const char16_t *column) { return qobject_cast<QLineEdit *>(f.field(QString::fromUtf16(column))); }
};

TEST_F(SmsSettingsTest, FirstOpeningCreatesTheRowAndSaveRefreshesTheCache)
{
    FrmSms f(session);
    EXPECT_EQ(messages.count(), 0);
    const auto row = mainDb().row(lit(u"SELECT * FROM tbl_SetSMS"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->value(lit(u"chkOnSMS")).toBool()); // off until a panel is set
    EXPECT_FALSE(row->value(lit(u"chkCur")).toBool());
    EXPECT_EQ(row->value(lit(u"txtDayNoService")).toString(), lit(u"30"));
    EXPECT_EQ(row->value(lit(u"txtHourAz")).toString(), lit(u"08:00"));
    EXPECT_TRUE(row->value(lit(u"AddressDataBase")).toString().isEmpty());
    EXPECT_EQ(box(f, u"txtHourTa")->text(), lit(u"20:00"));
    // The boxes stay locked until cmdEdit is clicked, which is why each test clicks it before
    // typing settings.
    EXPECT_FALSE(box(f, u"txtHourTa")->isEnabled());
    EXPECT_EQ(box(f, u"txtSet2")->echoMode(), QLineEdit::Password);

    f.cmdEdit->click();
    box(f, u"txtDayNoService")->setText(lit(u"1.5"));
    // Typed before three refused saves and stored by the fourth as 0012: a refusal must not clear
    // the other boxes, and the value must not be turned into a number, which would lose its zeros.
    box(f, u"txtSet2")->setText(lit(u"0012"));
    f.save();
    EXPECT_EQ(messages.lastText(), txt::sms::kDaysNotWhole);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDayNoService FROM tbl_SetSMS")).toString(), lit(u"30"));
    // Still in edit mode after the refusal, so the user can correct the box and save again without
    // another click on cmdEdit.
    EXPECT_TRUE(f.cmdSabt->isEnabled());

    // A negative day count or an hour no clock shows is refused in Persian, naming the box.
    box(f, u"txtDayNoService")->setText(lit(u"-3"));
    f.save();
    EXPECT_TRUE(messages.lastText().contains(lit(u"منفي"))) << messages.lastText().toStdString();
    box(f, u"txtDayNoService")->setText(lit(u"15"));
    box(f, u"txtHourAz")->setText(lit(u"25:99"));
    f.save();
    EXPECT_TRUE(messages.lastText().startsWith(lit(u"بازه زماني ارسال پيامک از ساعت"))) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHourAz FROM tbl_SetSMS")).toString(), lit(u"08:00"));
    // Persian digits and a one-digit hour are accepted and stored in the fixed form 09:30.
    box(f, u"txtHourAz")->setText(lit(u"۹:۳۰"));

    box(f, u"txtDayNoService")->setText(lit(u"15"));
    qobject_cast<QCheckBox *>(f.field(lit(u"chkOnSMS")))->setChecked(false);
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDayNoService FROM tbl_SetSMS")).toString(), lit(u"15"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtSet2 FROM tbl_SetSMS")).toString(), lit(u"0012")); // the sender presents it as typed
    // The session's cached value must change along with the row, as other code reads the setting
    // from there.
    EXPECT_EQ(session.settings.text(lit(u"txtDayNoService")), lit(u"15"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHourAz FROM tbl_SetSMS")).toString(), lit(u"09:30"));
    EXPECT_FALSE(session.settings.flag(lit(u"chkOnSMS")));
    EXPECT_FALSE(f.cmdSabt->isEnabled());
    // Saving updates the row made at opening and never adds a second one.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM tbl_SetSMS")).toInt(), 1);
}

// The settings screen opened first on a second workstation never sets back
// what the first one saved; after the refusal it shows the row as stored
// and its next save goes through.
TEST_F(SmsSettingsTest, AnOlderSettingsScreenNeverWritesOverAnotherWorkstationsSave)
{
    FrmSms here(session);
    // The copy gets its own connection to the same main database, so it acts as a second
    // workstation. Both forms are opened before either saves and so hold the same state of the
    // row.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmSms there(other);
    const auto days = [&] { return mainDb().scalar(lit(u"SELECT txtDayNoService FROM tbl_SetSMS")).toString(); };

    here.cmdEdit->click();
    box(here, u"txtDayNoService")->setText(lit(u"45"));
    here.save();
    ASSERT_EQ(days(), lit(u"45")) << messages.lastText().toStdString();

    there.cmdEdit->click();
    // A different box from the one saved on the first station. The save is still refused, since
    // the check covers the whole row: writing it would put the old day count back over 45.
    box(there, u"txtSet3")->setText(lit(u"panel.example"));
    there.save();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(days(), lit(u"45"));
    // The refusal loads the stored row into the boxes and ends the edit, so the next save starts
    // from 45 and the text has to be typed again.
    EXPECT_EQ(box(there, u"txtDayNoService")->text(), lit(u"45"));
    EXPECT_FALSE(there.cmdSabt->isEnabled());

    there.cmdEdit->click();
    box(there, u"txtSet3")->setText(lit(u"panel.example"));
    there.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtSet3 FROM tbl_SetSMS")).toString(), lit(u"panel.example")) << messages.lastText().toStdString();
    // The second station's save wrote the day count it had loaded after the refusal, so 45
    // survives.
    EXPECT_EQ(days(), lit(u"45"));
    // And the first one, older now, is refused in its turn.
    here.cmdEdit->click();
    box(here, u"txtDayNoService")->setText(lit(u"60"));
    here.save();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(days(), lit(u"45"));
}

TEST_F(SmsSettingsTest, SendingStaysOffUntilAPanelIsSet)
{
    FrmSms f(session);
    auto *on = qobject_cast<QCheckBox *>(f.field(lit(u"chkOnSMS")));
    f.cmdEdit->click();
    // No panel address is set yet, so switching sending on is refused, and both the row and the
    // session's cache must keep it off.
    on->setChecked(true);
    f.save();
    EXPECT_EQ(messages.lastText(), txt::sms::kNoPanel);
    EXPECT_FALSE(mainDb().scalar(lit(u"SELECT chkOnSMS FROM tbl_SetSMS")).toBool());
    EXPECT_FALSE(session.settings.flag(lit(u"chkOnSMS")));

    // The check box is still ticked after the refusal, so filling in the address is enough for the
    // next save to go through.
    box(f, u"txtSet3")->setText(lit(u"https://panel.example/send"));
    f.save();
    EXPECT_TRUE(mainDb().scalar(lit(u"SELECT chkOnSMS FROM tbl_SetSMS")).toBool());
    EXPECT_TRUE(session.settings.flag(lit(u"chkOnSMS")));
}

// A queue that is missing, or a file that is not the queue, answers in
// Persian; what was queued before stays.
TEST_F(SmsSettingsTest, QueueFailuresAreRefusedInPersian)
{
    SmsQueue(database(db::Role::Sms)).append({{lit(u"09121111111"), lit(u"kept")}}, SmsQueue::kGroupSms, lit(u"admin"), lit(u"1403/02/02"));
    // Turns a refusal into its text and gives an empty string when the work succeeds. A raw
    // database error would pass through and fail the test.
    const auto refusal = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    };
    const SmsQueue notTheQueue(mainDb()); // a wrong path: a database without the queue table
    EXPECT_EQ(refusal([&] { notTheQueue.append({{lit(u"0912"), lit(u"x")}, {lit(u"0913"), lit(u"y")}}, SmsQueue::kGroupSms, {}, {}); }),
              txt::sms::kQueueFailed);
    // Reading is translated like writing: the viewer must get the same Persian text and not the
    // driver's error.
    EXPECT_EQ(refusal([&] { notTheQueue.list(SmsQueue::Filter::All); }), txt::sms::kQueueFailed);
    EXPECT_EQ(SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All).size(), 1);

    // No queue open at all: the group send says so in Persian, and nothing is written.
    session.connections.close(db::Role::Sms);
    // Asking the session for the queue refuses at once when the connection is closed, with another
    // text than for a database that lacks the table.
    EXPECT_EQ(refusal([&] { SmsQueue::database(session); }), txt::sms::kQueueNotOpen);
    FrmSms f(session);
    f.chkList->click();
    f.txtPayamGroup->setPlainText(lit(u"hello"));
    f.txtNumberM->setText(lit(u"09121234567"));
    QTest::keyClick(f.txtNumberM, Qt::Key_Return);
    // Answers the question asked before a group is sent, so the last message seen is the refusal
    // and not the question.
    messages.answerNext(true);
    f.cmdSendGroup->click();
    EXPECT_EQ(messages.lastText(), txt::sms::kQueueNotOpen);
}

TEST_F(SmsSettingsTest, ACancelledChooserKeepsThePath)
{
    report::ScriptedFileDialogs dialogs;
    FrmSms f(session);
    f.cmdEdit->click();
    box(f, u"AddressDataBase")->setText(lit(u"/data/Sms.db"));
    // No answer has been prepared for the chooser, which counts as cancelling it.
    f.choosePath(); // cancelled
    EXPECT_EQ(box(f, u"AddressDataBase")->text(), lit(u"/data/Sms.db"));
    dialogs.answerNext(lit(u"/other/Sms.db"));
    f.choosePath();
    EXPECT_EQ(box(f, u"AddressDataBase")->text(), lit(u"/other/Sms.db"));
}

TEST_F(SmsSettingsTest, TypedNumbersAreCheckedAndTheGroupIsQueuedAfterTheQuestion)
{
    FrmSms f(session);
    f.chkList->click();
    // The first number is one digit short and the third begins with 08, which gives the two
    // messages counted below. The good number is typed twice and listed twice, as duplicates are
    // allowed.
    for (const char16_t *typed : {u"0912111111", u"09121111111", u"08121111111", u"09121111111"}) {
        f.txtNumberM->setText(QString::fromUtf16(typed));
        QTest::keyClick(f.txtNumberM, Qt::Key_Return);
    }
    EXPECT_EQ(f.numbers(), (QStringList{lit(u"09121111111"), lit(u"09121111111")}));
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), txt::sms::kBadMobile);

    f.sendGroup();
    // The missing text is reported before any question, so the answer prepared below is used by
    // the next call.
    EXPECT_EQ(messages.lastText(), txt::sms::kNeedText);
    f.txtPayamGroup->setPlainText(lit(u"سلام\nخداحافظ"));
    messages.answerNext(false);
    f.sendGroup();
    EXPECT_EQ(SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All).size(), 0);
    // The prepared no applied to one question only. The numbers and the text are still in the
    // form, so a second call can send them.
    f.sendGroup();
    EXPECT_EQ(messages.lastText(), txt::sms::kGroupSent);
    const auto rows = SmsQueue(database(db::Role::Sms)).list(SmsQueue::Filter::All);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(lit(u"DescSMS")).toString(), lit(u"سلام\nخداحافظ"));
    EXPECT_EQ(rows[0].value(lit(u"UserForSMS")).toString(), lit(u"admin"));
}

// The sending hours and the buyers' purchase date hold an hour and a date:
// a reader's code (keys 5 ms apart, then Enter) never reaches them, while
// what a person types key by key is read as the save and the list read it.
TEST_F(SmsSettingsTest, TheHourAndThePurchaseDateBoxesRefuseAReadersCode)
{
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"txtMobile"), lit(u"09121111111")}});
    // Declared before the form, so it is destroyed after it and is there for every key the form
    // receives.
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmSms f(session);
    f.show();
    // The boxes take focus and keys only in a shown and active window.
    QApplication::setActiveWindow(&f);
    const QString code = lit(u"6260100012345");
    const auto read = [&](QLineEdit *b) {
        b->setFocus();
        // Selecting the text first makes the check strict: if the code got through, it would
        // replace the old value instead of being added to it.
        b->selectAll();
        keys.run(b, code, fixture::TimedKeys::kReader);
        keys.enter(b, fixture::TimedKeys::kReader);
    };
    f.cmdEdit->click();
    QLineEdit *from = box(f, u"txtHourAz");
    read(from);
    EXPECT_EQ(from->text(), lit(u"08:00"));
    from->selectAll();
    // The same box must still take keys typed by hand after it has turned the reader's code away.
    QTest::keyClicks(from, lit(u"22:30"));
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHourAz FROM tbl_SetSMS")).toString(), lit(u"22:30")) << messages.lastText().toStdString();

    f.chkPersonel->click();
    // Choosing the buyers fills the date box with the session's working date.
    ASSERT_EQ(f.txtDateSms->text(), lit(u"1403/02/02"));
    read(f.txtDateSms);
    EXPECT_EQ(f.txtDateSms->text(), lit(u"1403/02/02"));
    f.txtDateSms->clear();
    // Unlike the queue viewer's date, this one is brought to the stored form before the search, so
    // 1403/2/2 finds the order of 1403/02/02.
    QTest::keyClicks(f.txtDateSms, lit(u"1403/2/2"));
    f.cmdDate->click();
    EXPECT_EQ(f.numbers(), QStringList{lit(u"09121111111")});
}

// A message text holds what its column holds, 255 letters, exactly as
// typed: a key past the end and a paste that would not fit whole are refused
// saying how long it may be, never cut, and the save stores the text the box
// shows, a reader's code in it included.
TEST_F(SmsSettingsTest, AMessageTextTakesItsColumnsLengthAsTypedAndRefusesTheRestWhole)
{
    FrmSms f(session);
    f.show();
    QApplication::setActiveWindow(&f);
    f.cmdEdit->click();
    auto *thanks = qobject_cast<QPlainTextEdit *>(f.field(lit(u"txtPayamTanx")));
    ASSERT_NE(thanks, nullptr);
    thanks->setFocus();
    fixture::Signs signs;
    QString typed;
    // The phrase has 23 letters, so nine rounds give 207, leaving room for the code (220) and the
    // word after it (228).
    while (typed.size() < 200)
        typed += lit(u"از خريد شما سپاسگزاريم ");
    fixture::typeKeys(thanks, typed);
    fixture::TimedKeys keys;
    // Free text takes a reader's code like any other keys, unlike the hour and date boxes.
    keys.type(thanks, lit(u"6260100012345"), fixture::TimedKeys::kReader);
    typed += lit(u"6260100012345");
    QTest::keyClicks(thanks, lit(u" Tarvelo"));
    typed += lit(u" Tarvelo");
    // 228 and 60 make 288, over 255, so none of the paste may go in, not even the 27 letters that
    // would fit.
    fixture::paste(thanks, QString(60, QChar(0x0628)));
    EXPECT_EQ(thanks->toPlainText(), typed);
    const QString said = reader::texts::tooLong(txt::sms::kMessageText, 255);
    EXPECT_EQ(signs.last, said);
    const QString rest(255 - typed.size(), QChar(0x06A9));
    // The 27 letters of rest fill the box to exactly 255, and the one key after them must be
    // refused.
    fixture::typeKeys(thanks, rest + lit(u"ی"));
    typed += rest;
    EXPECT_EQ(thanks->toPlainText(), typed);
    f.save();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtPayamTanx FROM tbl_SetSMS")).toString(), typed) << messages.lastText().toStdString();
}

} // namespace
