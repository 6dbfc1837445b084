#include "app/shell/HelpTopics.h"
#include "app/shell/MainWindowService.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "common/core/DataFolder.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "ShellTestSupport.h"

using namespace tarvelo;
using namespace tarvelo::app::shell;

namespace {

class MainWindowServiceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Path});
        setCurrentMainPath(QString());
        shelltest::ensureTable(mainDb(), QStringLiteral("tblNote"),
                               QStringLiteral("TitrNote VARCHAR(255), RakedNote INTEGER, chkInCheck INTEGER, DateAlarm VARCHAR(10), HourAlarm VARCHAR(10)"));
        shelltest::ensureTable(mainDb(), QStringLiteral("tbl_SetSMS"),
                               QStringLiteral("chkOnSMS INTEGER, txtEzam VARCHAR(255), txtDayNoService INTEGER, AddressDataBase VARCHAR(255)"));
        mainDb().exec(QStringLiteral("DELETE FROM tbl_SetSMS"));
    }
    void note(const QString &title, int archived, int shown, const QString &date, const QString &hour)
    {
        mainDb().exec(QStringLiteral("INSERT INTO tblNote (TitrNote, RakedNote, chkInCheck, DateAlarm, HourAlarm) VALUES (?, ?, ?, ?, ?)"),
                      {title, archived, shown, date, hour});
    }
};

TEST_F(MainWindowServiceTest, BoardShowsTheFirstEightShownNotesByAlarm)
{
    EXPECT_TRUE(MainWindowService::noteTitles(session).isEmpty());
    note(QStringLiteral("archived"), 1, 1, QStringLiteral("1403/01/01"), QStringLiteral("08"));
    note(QStringLiteral("hidden"), 0, 0, QStringLiteral("1403/01/01"), QStringLiteral("08"));
    EXPECT_TRUE(MainWindowService::noteTitles(session).isEmpty());
    for (int i = 12; i >= 1; --i)
        note(QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')), 0, 1, QStringLiteral("1403/02/%1").arg(i / 2 + 10),
             QStringLiteral("%1").arg(i % 2 ? 9 : 10, 2, 10, QLatin1Char('0')));
    const QStringList t = MainWindowService::noteTitles(session);
    EXPECT_EQ(t, (QStringList{QStringLiteral("n01"), QStringLiteral("n03"), QStringLiteral("n02"), QStringLiteral("n05"),
                              QStringLiteral("n04"), QStringLiteral("n07"), QStringLiteral("n06"), QStringLiteral("n09")}));
}

TEST_F(MainWindowServiceTest, StartCopiesSettingsAndReportsMissingDatabases)
{
    StartupReport r = MainWindowService::start(session);
    EXPECT_EQ(r.messages, QStringList{texts::kSmsNotSet}); // no SMS row
    EXPECT_FALSE(session.connections.has(db::Role::Sms));

    mainDb().exec(QStringLiteral("INSERT INTO tbl_SetSMS (chkOnSMS, txtEzam, txtDayNoService, AddressDataBase) VALUES (1, ?, NULL, ?)"),
                  {QStringLiteral("پیک"), DataFolder::file(QStringLiteral("missing-sms.db"))});
    session.settings.set(QStringLiteral("txtDayNoService"), 7);
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk19 = 1"));
    r = MainWindowService::start(session);
    EXPECT_EQ(r.messages, (QStringList{texts::kCallerIdFilesMissing, texts::kSmsFilesMissing}));
    EXPECT_TRUE(session.settings.flag(MainWindowService::callerIdUnavailableKey()));
    EXPECT_TRUE(session.settings.flag(QStringLiteral("chkOnSMS")));
    EXPECT_EQ(session.settings.text(QStringLiteral("txtEzam")), QStringLiteral("پیک"));
    EXPECT_EQ(session.settings.value(QStringLiteral("txtDayNoService")).toInt(), 7); // a null column keeps its value
    EXPECT_FALSE(QFile::exists(DataFolder::file(QStringLiteral("missing-sms.db"))));
    EXPECT_FALSE(QFile::exists(DataFolder::file(QStringLiteral("CallerID.db"))));

    // With sending off the missing queue is not reported at start; it is not opened either.
    mainDb().exec(QStringLiteral("UPDATE tbl_SetSMS SET chkOnSMS = 0"));
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk19 = 0"));
    EXPECT_TRUE(MainWindowService::start(session).messages.isEmpty());
    EXPECT_FALSE(session.connections.has(db::Role::Sms));
    mainDb().exec(QStringLiteral("UPDATE tbl_SetSMS SET chkOnSMS = 1"));

    // A server that refuses the SMS database's login has its own message.
    mainDb().exec(QStringLiteral("UPDATE tbl_SetSMS SET AddressDataBase = ?"), {QStringLiteral("postgresql://nobody@127.0.0.1:1/sms")});
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk19 = 0"));
    EXPECT_EQ(MainWindowService::start(session).messages, QStringList{texts::kSmsLoginRefused});

    // The bare file name a new installation ships names this data folder's own queue, made on first use.
    mainDb().exec(QStringLiteral("UPDATE tbl_SetSMS SET AddressDataBase = ?"), {db::defaultFileName(db::Role::Sms)});
    EXPECT_TRUE(MainWindowService::start(session).messages.isEmpty());
    ASSERT_TRUE(session.connections.has(db::Role::Sms));
    EXPECT_TRUE(session.database(db::Role::Sms).tableExists(QStringLiteral("tbl_SMS_One")));
}

TEST_F(MainWindowServiceTest, StatusBarPanels)
{
    session.cashBox = QStringLiteral("صندوق");
    const QStringList p = MainWindowService::statusPanels(session);
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p[2], texts::kPanelYear + QStringLiteral("1403"));
    EXPECT_EQ(p[3], texts::kPanelUser + QStringLiteral("  ") + session.userName);
    EXPECT_EQ(p[4], texts::kPanelCashBox + QStringLiteral("  صندوق"));
    EXPECT_EQ(p[6], QStringLiteral("1403/01/01"));
}

TEST_F(MainWindowServiceTest, BackgroundPictureChoice)
{
    const db::Database &pathDb = database(db::Role::Path);
    const auto photo = [&] { return PathStore::read(pathDb)->photoPath; };
    // Nothing recorded, dialog cancelled: an empty name, no picture.
    EXPECT_EQ(BackgroundPicture::choose(session, QString(), std::nullopt), QString());
    EXPECT_EQ(photo(), QString());
    EXPECT_EQ(BackgroundPicture::choose(session, QString(), QStringLiteral("/p/a.jpg")), QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(photo(), QStringLiteral("/p/a.jpg"));
    // A picture recorded, dialog cancelled: a single blank is stored, the picture stays.
    EXPECT_EQ(BackgroundPicture::choose(session, QStringLiteral("/p/a.jpg"), std::nullopt), QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(photo(), QStringLiteral(" "));
    EXPECT_EQ(BackgroundPicture::choose(session, QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")), QStringLiteral("/p/b.jpg"));
    EXPECT_EQ(photo(), QStringLiteral("/p/b.jpg"));
}

TEST_F(MainWindowServiceTest, HelpTopicsFirstOfANumberAndSavesIntoTheRowShown)
{
    const db::Database &m = mainDb();
    EXPECT_FALSE(HelpTopics::find(m, 220).has_value());
    const qint64 one = HelpTopics::insert(m, {0, 1, QStringLiteral("t1"), QStringLiteral("x1")});
    const qint64 a = HelpTopics::insert(m, {0, 220, QStringLiteral("a"), QStringLiteral("first")});
    HelpTopics::insert(m, {0, 220, QStringLiteral("b"), QStringLiteral("second")});
    EXPECT_EQ(HelpTopics::find(m, 220)->text, QStringLiteral("first"));
    // A second save of the topic shown changes that topic, never topic 1.
    HelpTopic shown = *HelpTopics::find(m, 220);
    EXPECT_EQ(shown.row, a);
    shown.text = QStringLiteral("edited");
    const db::Loaded written = HelpTopics::update(m, shown, HelpTopics::stampOf(m, shown.row));
    shown.text = QStringLiteral("edited again");
    HelpTopics::update(m, shown, written);
    EXPECT_EQ(HelpTopics::find(m, 1)->text, QStringLiteral("x1"));
    EXPECT_EQ(HelpTopics::find(m, 220)->text, QStringLiteral("edited again"));
    EXPECT_EQ(HelpTopics::list(m).size(), 3);
    EXPECT_EQ(HelpTopics::list(m).first().row, one);

    // The topic-number box reads what the reader reads: an empty box is topic 0.
    const std::pair<const char *, int> typed[] = {{"", 0}, {" 7", 7}, {"۴۰", 40}};
    for (const auto &[text, n] : typed)
        EXPECT_EQ(reader::amount(QString::fromUtf8(text), HelpTopics::numberField()).orRefuse(), n) << text;
    for (const char *bad : {"12ab", "abc"})
        EXPECT_FALSE(reader::amount(QString::fromUtf8(bad), HelpTopics::numberField()).ok()) << bad;
    EXPECT_TRUE(helpManualFile(QStringLiteral("1000")).endsWith(QStringLiteral("/Help/TarveloResHelp.pdf")));
    EXPECT_TRUE(helpManualFile(QStringLiteral("9")).isEmpty());
}

} // namespace
