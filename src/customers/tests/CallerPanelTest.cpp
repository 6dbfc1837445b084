#include "common/db/DbTexts.h"
#include "callerid/core/CallerIdTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/text/Literal.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/record/RecordController.h"
#include "customers/callerpanel/CallerPanelRules.h"
#include "customers/callerpanel/CallerPanelTexts.h"
#include "customers/callerpanel/FrmCallerID.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace tarvelo;
using namespace tarvelo::customers;
namespace pt = tarvelo::customers::callerpanel_texts;
using callerid::BoxEvent;
using callerid::BoxKind;
using callerid::CallerIdSettings;

namespace {

TEST(CallerPanelRules, MakerPicksGrammarAndSpeed)
{
    const struct {
        QString maker;
        BoxKind kind;
        const char *port;
    } cases[] = {
        {pt::kMakerSegal, BoxKind::Segal, "1200,n,8,1"},
        {pt::kMakerCaspian, BoxKind::Caspian, "115200,n,8,1"},
        {pt::kMakerDanzheh, BoxKind::Danzheh, "57600,n,8,1"},
        {pt::kMakerAria, BoxKind::Caspian, "9600,n,8,1"},
        {lit(u"شرکت كاسپين"), BoxKind::Caspian, "9600,n,8,1"}, // keheh: not the maker's text
        {QString(), BoxKind::Caspian, "9600,n,8,1"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(panelLine(c.maker).kind, c.kind) << c.maker.toStdString();
        EXPECT_EQ(panelLine(c.maker).portSettings(), QString::fromUtf8(c.port)) << c.maker.toStdString();
    }
    EXPECT_EQ(panelLineWord(lit(u"4")), pt::kLineWords.at(3));
    for (const char *line : {"5", "8", "0", "x", ""})
        EXPECT_EQ(panelLineWord(QString::fromUtf8(line)), QString()) << line;
}

TEST(CallerPanelRules, HandOverRefusalsInTheirOrder)
{
    PanelCall customer;
    customer.code = lit(u"12");
    customer.name = lit(u"caller");
    const PanelCall stranger;
    const struct {
        PanelCall call;
        OrderFormBoxes form;
        HandOver verdict;
    } cases[] = {
        {stranger, {true, {}, {}}, HandOver::NotSubscriber},
        {stranger, {false, {}, {}}, HandOver::NotSubscriber},     // checked before the form's state
        {customer, {false, {}, {}}, HandOver::OrderFormNotNew},
        {customer, {true, lit(u"1"), {}}, HandOver::OrderFormBusy},
        {customer, {true, {}, lit(u"someone")}, HandOver::OrderFormBusy},
        {customer, {true, {}, {}}, HandOver::Allowed},
    };
    for (const auto &c : cases)
        EXPECT_EQ(handOverCheck(c.call, c.form), c.verdict) << c.form.code.toStdString() << c.form.name.toStdString();
    EXPECT_EQ(handOverText(HandOver::OrderFormNotNew), pt::kOrderFormNotNew + QLatin1Char('\r') + pt::kOrderFormNewFirst);

    AccessLevels access;
    access.setLevel(10, 2);
    EXPECT_EQ(handOverAccess(access), HandOver::NotAllowed);
    access.setLevel(10, 3);
    EXPECT_EQ(handOverAccess(access), HandOver::Allowed);
}

class CallerPanelTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.access = AccessLevels::all(AccessLevels::kFull);
    }
    void customer(qint64 code, const char *first, const char *last, const char *tel)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"),
                        {{lit(u"NumberEshterak"), code}, {lit(u"FirstName"), QString::fromUtf8(first)}, {lit(u"LastName"), QString::fromUtf8(last)}, {lit(u"TelMahal"), QString::fromUtf8(tel)}});
    }
    void settings(int port, const QString &maker, bool deleteTaken = false)
    {
        auto row = CallerIdSettings::load(mainDb()).value_or(CallerIdSettings{});
        row.haveCallerId = true;
        row.maker = maker;
        row.port1 = port;
        row.deleteTaken = deleteTaken;
        row.save(mainDb());
    }
    // What the port delivered by one poll of the panel's reader.
    void poll(FrmCallerID &panel, const fixture::PtyPair &pty, const QByteArray &bytes)
    {
        if (!bytes.isEmpty())
            ASSERT_TRUE(pty.send(bytes));
        QTest::qWait(150); // the bytes are through the pseudo-terminal before the poll
        panel.reader().pollOnce();
    }
    static QString cell(const FrmCallerID &p, int row, int column)
    {
        return p.GridId->item(row, column) ? p.GridId->item(row, column)->text() : QString();
    }
    static BoxEvent call(const char *line, const char *number)
    {
        BoxEvent e;
        e.line = QString::fromUtf8(line);
        e.number = QString::fromUtf8(number);
        return e;
    }
    int rows() const { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt(); }
};

TEST_F(CallerPanelTest, ListModeReadsTheBoxOnAPseudoTerminal)
{
    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(21, pty.slave);
    settings(21, pt::kMakerCaspian);
    customer(5, "", "caller", "66000024");

    FrmCallerID panel(session, FrmCallerID::Mode::List);
    ASSERT_TRUE(panel.load());
    EXPECT_EQ(panel.lblVazeyat->text(), pt::kActive);
    EXPECT_FALSE(panel.tabs->isTabVisible(1));
    EXPECT_EQ(panel.List1->count() + panel.List2->count(), 0); // no storage: empty at every load
    panel.reader().pause();

    // A frame split over two reads is read once, whole, when its end comes.
    poll(panel, pty, "4:CallerID 0216600");
    EXPECT_EQ(panel.callCount(), 0);
    poll(panel, pty, "0024 EEE");
    ASSERT_EQ(panel.callCount(), 1);
    EXPECT_EQ(cell(panel, 0, 1), pt::kLineWords.at(3));
    EXPECT_EQ(cell(panel, 0, 2), lit(u"66000024"));
    EXPECT_EQ(cell(panel, 0, 3), lit(u"5"));
    EXPECT_EQ(cell(panel, 0, 4), lit(u"caller"));
    EXPECT_EQ(panel.GridId->currentRow(), 1); // the empty row waits for the next call

    // Two frames at once, and a short tail kept for the next read; the user's
    // chosen row is never written over.
    panel.GridId->setCurrentCell(0, 2);
    poll(panel, pty, "6:CallerID 09121234567 EEE1:RINGEEE2:HO");
    poll(panel, pty, "OKONEEE");
    ASSERT_EQ(panel.callCount(), 2);
    EXPECT_EQ(cell(panel, 0, 2), lit(u"66000024"));
    EXPECT_EQ(cell(panel, 1, 1), QString()); // line 6 has no word
    EXPECT_EQ(cell(panel, 1, 2), lit(u"09121234567"));
    EXPECT_EQ(cell(panel, 1, 3), QString()); // no customer
    EXPECT_EQ(panel.Shape[1]->property("lampColour").toString(), lit(u"#00ff00"));
    poll(panel, pty, "2:HOOKOFFEEE");
    EXPECT_EQ(panel.Shape[1]->property("lampColour").toString(), lit(u"#ffffff"));

    // Barring: 0 barred, 02166000024 allowed.
    panel.setBarringLists({lit(u"0")}, {lit(u"02166000024")});
    panel.relayReleaseMs = 50;
    QByteArray allowed;
    for (const char digit : QByteArray("02166000024"))
        allowed += "2:DIALED " + QByteArray(1, digit) + "EEE";
    poll(panel, pty, allowed);
    EXPECT_EQ(panel.TxtOut[1]->text(), lit(u"02166000024"));
    EXPECT_TRUE(pty.readAll().isEmpty());
    poll(panel, pty, "2:HOOKONEEE3:DIALED 6EEE3:DIALED 6EEE");
    EXPECT_EQ(panel.TxtOut[1]->text(), QString());
    EXPECT_EQ(panel.TxtOut[2]->text(), lit(u"66")); // a local number never meets "0"
    poll(panel, pty, "2:DIALED 0EEE2:DIALED 9EEE");
    EXPECT_EQ(panel.TxtOut[1]->text(), QString()); // cut at the 9
    QByteArray written = pty.readAll();
    QTest::qWait(100);
    written += pty.readAll();
    EXPECT_EQ(written, QByteArray("\xFC\x52\x32\x4F\x4E\xFD\xFC\x52\x32\x4F\x46\xFD"));
}

TEST_F(CallerPanelTest, PortFailuresShowOnTheStatusCaption)
{
    settings(0, pt::kMakerAria); // port 0: invalid, said on the caption only
    FrmCallerID list(session, FrmCallerID::Mode::List);
    ASSERT_TRUE(list.load());
    EXPECT_EQ(list.lblVazeyat->text(), pt::kInactive);
    EXPECT_EQ(messages.count(), 0);
    FrmCallerID settingsMode(session, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(settingsMode.load());
    EXPECT_EQ(settingsMode.lblVazeyat->text(), QString());
}

TEST_F(CallerPanelTest, SettingsRowShippedCheckedAndSavedAsNumbers)
{
    // A new database ships one row of design values, the box not installed.
    ASSERT_EQ(rows(), 1);
    const auto shipped = CallerIdSettings::load(mainDb());
    EXPECT_FALSE(shipped->haveCallerId);
    EXPECT_EQ(shipped->maker, pt::kMakerCaspian);
    EXPECT_EQ(shipped->countryCode, lit(u"98"));
    EXPECT_EQ(shipped->cityCode, lit(u"21"));
    EXPECT_EQ(shipped->port1, 1);

    FrmCallerID panel(session, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(panel.load());
    EXPECT_EQ(panel.windowTitle(), pt::kTitleSettings);
    EXPECT_FALSE(panel.tabs->isTabVisible(0));
    EXPECT_EQ(panel.cmbCompanyCallerID->currentText(), pt::kMakerCaspian);
    EXPECT_TRUE(ui::RecordController::looksLocked(panel.Text2)); // locked while viewing
    const auto enabled = [&](const char *key) { return panel.tlbInfo->byKey(QString::fromUtf8(key))->isEnabled(); };
    EXPECT_FALSE(enabled("New")); // one row: no second
    EXPECT_FALSE(enabled("Print"));
    EXPECT_TRUE(enabled("Edit"));

    // A view-level user may open the settings but not change them.
    session.access.setLevel(9, 3);
    panel.tlbInfo->press(lit(u"Edit"));
    panel.Text2->setText(lit(u"031"));
    panel.tlbInfo->press(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_TRUE(enabled("Update")); // still editing
    EXPECT_EQ(CallerIdSettings::load(mainDb())->cityCode, lit(u"21"));

    session.access.setLevel(9, 4);
    const struct {
        int telLong; // index in the list, -1 none
        int maker;
        const char *text1, *text2, *text4;
        QString message; // empty: saved
    } cases[] = {
        {-1, 1, "98", "021", "3", pt::kNoTelLong},
        {0, -1, "98", "021", "3", pt::kNoMaker},
        // A typo after the number or before it is refused by the box's caption.
        {4, 0, "98x", "021", "3", reader::texts::badCode(pt::kCaptionCountry)},
        // The port is a count its Long column holds: "COM3" is no number, nor a code beyond it.
        {4, 0, "98", "021", "COM3", reader::texts::notANumber(pt::kCaptionPort.trimmed())},
        {4, 0, "98", "-21", "3", reader::texts::badCode(pt::kCaptionCity)},
        {4, 0, "98", "2.1", "3", reader::texts::badCode(pt::kCaptionCity)},
        {4, 0, "98", "021", "99999999999", reader::texts::above(pt::kCaptionPort.trimmed(), 2147483647)},
        {4, 0, "98", "021", "6260100012345", reader::texts::above(pt::kCaptionPort.trimmed(), 2147483647)},
        {4, 0, "۹۸", "021", "", QString()}, // Persian digits, a leading zero, an empty port
    };
    for (const auto &c : cases) {
        messages.clear();
        panel.txtTelLong->setCurrentIndex(c.telLong);
        panel.cmbCompanyCallerID->setCurrentIndex(c.maker);
        panel.Text1->setText(QString::fromUtf8(c.text1));
        panel.Text2->setText(QString::fromUtf8(c.text2));
        panel.Text4->setText(QString::fromUtf8(c.text4));
        panel.tlbInfo->press(lit(u"Update"));
        EXPECT_EQ(messages.lastText(), c.message);
    }
    ASSERT_EQ(rows(), 1);
    const auto saved = CallerIdSettings::load(mainDb());
    EXPECT_EQ(saved->countryCode, lit(u"98"));
    EXPECT_EQ(saved->cityCode, lit(u"21"));
    EXPECT_EQ(saved->port1, 0); // the empty box
    // The service reads the boxes again: a caller that skips the panel is refused the same way.
    PanelSettingsInput typo{false, false, false, false, lit(u"8"), pt::kMakerAria, lit(u"98"), lit(u"21"), lit(u"8"), lit(u"1x")};
    EXPECT_THROW(savePanelSettings(mainDb(), session.access, *saved, typo), UserRefusal);
    typo.port = lit(u"1");
    typo.telLong = lit(u"8x");
    EXPECT_THROW(savePanelSettings(mainDb(), session.access, *saved, typo), UserRefusal);
    EXPECT_EQ(CallerIdSettings::load(mainDb())->port1, 0);
    EXPECT_EQ(saved->telLong, 8);
    EXPECT_EQ(saved->maker, pt::kMakerAria);
    EXPECT_EQ(panel.Text2->text(), lit(u"21")); // the panel shows the row as read again
    EXPECT_FALSE(enabled("Update"));

    // Undo after Edit returns to the row; a refused question keeps the typing.
    panel.tlbInfo->press(lit(u"Edit"));
    panel.Text3->setText(lit(u"7"));
    messages.answerNext(false);
    panel.tlbInfo->press(lit(u"Undo"));
    EXPECT_EQ(panel.Text3->text(), lit(u"7"));
    messages.answerNext(true);
    panel.tlbInfo->press(lit(u"Undo"));
    EXPECT_EQ(panel.Text3->text(), lit(u"8"));
}

// The local digits and the port are counts: a reader's code (keys 5 ms
// apart, then Enter) never reaches their boxes, and their largest, typed
// key by key, is stored exactly; the country's code is a code and takes one.
TEST_F(CallerPanelTest, AReadersCodeNeverReachesTheCountBoxes)
{
    session.access.setLevel(9, 4);
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmCallerID panel(session, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(panel.load());
    panel.show();
    QApplication::setActiveWindow(&panel);
    panel.tlbInfo->press(lit(u"Edit"));
    const QString code = lit(u"6260100012345");
    for (QLineEdit *box : {panel.Text3, panel.Text4}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->text();
        box->setFocus();
        box->selectAll();
        keys.run(box, code, fixture::TimedKeys::kReader);
        keys.enter(box, fixture::TimedKeys::kReader);
        EXPECT_EQ(box->text(), before);
    }
    panel.Text1->setFocus();
    panel.Text1->selectAll();
    keys.type(panel.Text1, lit(u"0098"), fixture::TimedKeys::kReader);
    keys.enter(panel.Text1, fixture::TimedKeys::kReader);
    EXPECT_EQ(panel.Text1->text(), lit(u"0098"));
    panel.Text1->setText(lit(u"98"));
    for (QLineEdit *box : {panel.Text3, panel.Text4}) {
        box->selectAll();
        QTest::keyClicks(box, lit(u"2147483647"));
    }
    messages.clear();
    panel.tlbInfo->press(lit(u"Update"));
    ASSERT_FALSE(panel.tlbInfo->byKey(lit(u"Update"))->isEnabled()) << messages.lastText().toStdString();
    const auto saved = CallerIdSettings::load(mainDb());
    EXPECT_EQ(saved->port1, 2147483647);
    // The local digits are the digit count's choice once the row is stored.
    EXPECT_EQ(saved->countryCode, lit(u"98"));
}

TEST_F(CallerPanelTest, WithoutTheRowListModeClosesAndSettingsModeStartsNew)
{
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    QPointer<QWidget> list = openCallerPanel(nullptr, QVariantMap{{lit(u"CallerIdFormMode"), 1}}, session);
    EXPECT_EQ(messages.lastText(), callerid::texts::kNoSettings);
    QTRY_VERIFY(list.isNull()); // closed as soon as it is shown

    FrmCallerID panel(session, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(panel.load());
    EXPECT_TRUE(panel.tlbInfo->byKey(lit(u"Update"))->isEnabled());
    EXPECT_EQ(panel.cmbCompanyCallerID->currentIndex(), -1);
    panel.txtTelLong->setCurrentIndex(4);
    panel.cmbCompanyCallerID->setCurrentIndex(2);
    panel.Text1->setText(lit(u"98"));
    panel.Text2->setText(lit(u"21"));
    panel.Text3->setText(lit(u"8"));
    panel.Text4->setText(lit(u"2"));
    panel.ChkHaveCallerID->setChecked(true);
    panel.tlbInfo->press(lit(u"Update"));
    ASSERT_EQ(rows(), 1);
    EXPECT_TRUE(CallerIdSettings::load(mainDb())->haveCallerId);
    EXPECT_EQ(CallerIdSettings::load(mainDb())->maker, pt::kMakerSegal);
    EXPECT_FALSE(panel.tlbInfo->byKey(lit(u"New"))->isEnabled());
}

// Two workstations on the settings row, the second one's panel opened
// first: after the first saves city code 31, the second's save is refused
// in Persian, 31 stays, the second panel shows it and its next save goes
// through. A first save while another workstation stored the row meanwhile
// is refused the same way.
TEST_F(CallerPanelTest, AnOlderSettingsPanelNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmCallerID older(other, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(older.load());
    FrmCallerID panel(session, FrmCallerID::Mode::Settings);
    ASSERT_TRUE(panel.load());

    panel.tlbInfo->press(lit(u"Edit"));
    panel.Text2->setText(lit(u"31"));
    panel.tlbInfo->press(lit(u"Update"));
    ASSERT_EQ(CallerIdSettings::load(mainDb())->cityCode, lit(u"31")) << messages.lastText().toStdString();

    messages.clear();
    older.tlbInfo->press(lit(u"Edit"));
    older.Text2->setText(lit(u"51"));
    older.Text4->setText(lit(u"4"));
    older.tlbInfo->press(lit(u"Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(CallerIdSettings::load(mainDb())->cityCode, lit(u"31"));
    EXPECT_EQ(CallerIdSettings::load(mainDb())->port1, 1);
    EXPECT_EQ(older.Text2->text(), lit(u"31"));

    older.tlbInfo->press(lit(u"Edit"));
    older.Text4->setText(lit(u"4"));
    older.tlbInfo->press(lit(u"Update"));
    EXPECT_EQ(CallerIdSettings::load(mainDb())->port1, 4) << messages.lastText().toStdString();
    EXPECT_EQ(CallerIdSettings::load(mainDb())->cityCode, lit(u"31"));
    EXPECT_EQ(rows(), 1);

    // No row when both opened: the later first save is refused, one row stays.
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    const PanelSettingsInput typed{true, false, false, false, lit(u"8"), pt::kMakerSegal, lit(u"98"), lit(u"21"), lit(u"8"), lit(u"2")};
    const auto first = savePanelSettings(mainDb(), session.access, CallerIdSettings{}, typed);
    EXPECT_THROW(savePanelSettings(other.main(), session.access, CallerIdSettings{}, typed), UserRefusal);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(CallerIdSettings::load(mainDb())->id, first.id);
}

// The classic order form as the hand-over sees it.
class FakeOrderForm : public QWidget {
public:
    FakeOrderForm()
    {
        auto *layout = new QVBoxLayout(this);
        code = new QComboBox(this);
        code->setObjectName(lit(u"cmbSabtCode"));
        code->setEditable(true);
        name = new QLineEdit(this);
        name->setObjectName(lit(u"cmbSabtName"));
        layout->addWidget(code);
        layout->addWidget(name);
    }
    QComboBox *code;
    QLineEdit *name;
};

// An order form that declines to open (no menu defined yet, no order
// settings for the user) has told the user why; the hand-over stops there
// and keeps the call.
TEST_F(CallerPanelTest, HandOverToAnOrderFormThatDeclinedToOpenKeepsTheCall)
{
    const QString declined = lit(u"no menu yet");
    ui::ScreenRegistry::instance().add(lit(u"frmSefaresh"), [&](QWidget *, const QVariant &, Session &) -> QWidget * {
        ui::Messages::warning(declined);
        return nullptr;
    });
    customer(12, "Ali", "Rezaei", "66000024");
    settings(0, pt::kMakerCaspian, true);
    FrmCallerID panel(session, FrmCallerID::Mode::List);
    ASSERT_TRUE(panel.load());
    panel.handleBoxEvent(call("1", "66000024"));
    panel.GridId->setCurrentCell(0, 2);
    session.access.setLevel(10, 3);
    messages.clear();
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.texts(), QStringList{declined});
    EXPECT_EQ(panel.callCount(), 1);
}

TEST_F(CallerPanelTest, HandOverFillsTheOrderFormOrSaysWhyNot)
{
    QPointer<FakeOrderForm> form;
    QVariant formMode;
    ui::ScreenRegistry::instance().add(lit(u"frmSefaresh"), [&](QWidget *, const QVariant &mode, Session &) -> QWidget * {
        formMode = mode;
        form = new FakeOrderForm;
        return form;
    });
    customer(12, "Ali", "Rezaei", "66000024");
    settings(0, pt::kMakerCaspian);
    FrmCallerID panel(session, FrmCallerID::Mode::List);
    ASSERT_TRUE(panel.load());
    panel.handleBoxEvent(call("1", "66000024"));
    panel.handleBoxEvent(call("2", "09120000000"));
    ASSERT_EQ(panel.callCount(), 2);
    EXPECT_EQ(cell(panel, 0, 4), lit(u"Ali Rezaei"));
    // A call that rings while a caller is picked leaves the pick where it is.
    panel.GridId->setCurrentCell(0, 2);
    panel.handleBoxEvent(call("3", "09130000000"));
    ASSERT_EQ(panel.callCount(), 3);
    EXPECT_EQ(panel.GridId->currentRow(), 0);

    session.access.setLevel(10, 2);
    panel.GridId->setCurrentCell(0, 2);
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.lastText(), pt::kNotAllowed);
    EXPECT_TRUE(form.isNull()); // refused before the form opens

    session.access.setLevel(10, 3);
    panel.GridId->setCurrentCell(1, 2);
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.lastText(), pt::kNotSubscriber);
    ASSERT_FALSE(form.isNull()); // the form is shown all the same
    EXPECT_EQ(formMode.toMap().value(lit(u"OrderFormKind")).toInt(), 1);

    form->code->setEnabled(false); // not taking an order
    panel.GridId->setCurrentCell(0, 2);
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.lastText(), pt::kOrderFormNotNew + QLatin1Char('\r') + pt::kOrderFormNewFirst);
    form->code->setEnabled(true);
    form->name->setText(lit(u"someone"));
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.lastText(), pt::kOrderFormBusy);
    form->name->clear();
    messages.clear();
    panel.cmdSefaresh->click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(form->code->currentText(), lit(u"12"));
    EXPECT_EQ(form->name->text(), lit(u"Ali Rezaei"));
    EXPECT_EQ(panel.GridId->item(0, 1)->background().color(), QColor(255, 0, 0)); // kept, marked
    EXPECT_EQ(panel.callCount(), 3);
    delete form;

    // With "remove once taken" the call leaves the list.
    settings(0, pt::kMakerCaspian, true);
    FrmCallerID removing(session, FrmCallerID::Mode::List);
    ASSERT_TRUE(removing.load());
    removing.handleBoxEvent(call("1", "66000024"));
    removing.GridId->setCurrentCell(0, 2);
    removing.cmdSefaresh->click();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->code->currentText(), lit(u"12"));
    EXPECT_EQ(removing.callCount(), 0);
    delete form;

    // Removing a call asks first.
    removing.handleBoxEvent(call("3", "66000024"));
    removing.GridId->setCurrentCell(0, 2);
    messages.answerNext(false);
    removing.cmdDel->click();
    EXPECT_EQ(removing.callCount(), 1);
    messages.answerNext(true);
    removing.cmdDel->click();
    EXPECT_EQ(removing.callCount(), 0);
    EXPECT_EQ(removing.GridId->rowCount(), 1); // the empty row stays for the next call
}

} // namespace
