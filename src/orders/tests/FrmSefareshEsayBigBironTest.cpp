#include "app/settings/PrintWalk.h"
#include "common/db/DbTexts.h"
#include "common/serial/SerialPort.h"
#include "common/testing/PtyPair.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/text/Literal.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"
#include "common/core/Money.h"
#include "customers/core/CustomerRegister.h"
#include "customers/entries/FrmBedBes.h"
#include "customers/sms/SmsQueue.h"
#include "orders/Screens.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/tests/OrderFixture.h"
#include "orders/main/CardReaderPort.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/takeaway/TakeawaySms.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/LayoutRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// A cashier at the takeaway counter; each test may open the main order form
// beside it to show where the two differ.
class TakeawayFormTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Log, db::Role::Scratch, db::Role::Sms});
        session.userCode = 5;
        session.userName = lit(u"سفارش گير");
        session.cashBox = lit(u"صندوق اصلي");
        session.fiscalYear = lit(u"1403");
        session.workingDate = lit(u"1403/01/01");
        session.restaurantName = lit(u"رستوران نمونه");
        database(db::Role::Security).exec(lit(u"DELETE FROM Res_tblSandogh"));
        database(db::Role::Security).insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 2}, {lit(u"NameSandogh"), session.cashBox}});
        mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 5}, {lit(u"SetDorehNum"), texts::kPeriodDaily}, {lit(u"SetStartNum"), 100}});
        mainDb().insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), lit(u"غذا")}, {lit(u"OlaviyatDaste"), 1}});
        item(1, lit(u"كباب"), 250000);
        item(2, lit(u"جوجه"), 180000);
    }
    void item(int code, const QString &name, double price)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), lit(u"غذا")},
                                            {lit(u"MablaghGhaza"), price}, {lit(u"ResTalar"), 1}});
    }
    void customer(qint64 code, const QString &last, const QString &mobile, bool card = false, bool credit = false)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), last}, {lit(u"Mobeil"), mobile},
                                               {lit(u"ChkKart"), card ? 1 : 0}, {lit(u"chkCur"), credit ? 1 : 0}});
    }
    void smsSettings(bool on, bool afterEdit, bool list, bool amount, bool manager)
    {
        mainDb().exec(lit(u"DELETE FROM tbl_SetSMS"));
        mainDb().insert(lit(u"tbl_SetSMS"), {{lit(u"chkOnSMS"), on}, {lit(u"chkEdit"), afterEdit}, {lit(u"chkSendService"), list},
                                          {lit(u"chkCur"), amount}, {lit(u"chkCurModir"), manager}});
    }
    std::unique_ptr<FrmSefareshEsayBigBiron> takeaway(int kind = 2)
    {
        auto f = std::make_unique<FrmSefareshEsayBigBiron>(session, kind);
        f->setPrintOutput(&printed);
        return f;
    }
    std::unique_ptr<FrmSefareshEsayBig> mainForm()
    {
        auto f = std::make_unique<FrmSefareshEsayBig>(session, 2);
        f->setPrintOutput(&printed);
        return f;
    }
    static QString combo(QWidget *f, const char *name) { return child<QComboBox>(f, name)->currentText(); }
    QVariant stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))), {id});
    }
    int questions() const
    {
        int n = 0;
        for (const auto &m : messages.shown())
            n += m.kind == ui::Messages::Kind::Question ? 1 : 0;
        return n;
    }
    int queued() { return database(db::Role::Sms).scalar(lit(u"SELECT COUNT(*) FROM tbl_SMS_One")).toInt(); }
    static qint64 shownId(const FrmSefareshEsayBig &f) { return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0; }

    formtest::LayoutRecorder printed;
};

TEST_F(TakeawayFormTest, OpensFromTheRegistryWithoutTableOrPersonsOrInvoiceTab)
{
    smsSettings(false, false, false, false, false);
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBigBiron"), session, nullptr,
                                                                       QVariantMap{{lit(u"OrderFormKind"), 4}}));
    auto *f = qobject_cast<FrmSefareshEsayBigBiron *>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), lit(u"فرم سفارشگيري بيرون بر"));
    // A customer's name does not turn it into the main form's caption.
    child<QComboBox>(f, "cmbSabtName")->setEditText(lit(u"نيكو"));
    EXPECT_EQ(f->windowTitle(), lit(u"فرم سفارشگيري بيرون بر"));
    EXPECT_EQ(f->objectName(), lit(u"FrmSefareshEsayBigBiron"));
    auto *tabs = child<QTabWidget>(f, "SSTab1");
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabEnabled(1)); // opened on the grid layout
    EXPECT_TRUE(child<QComboBox>(f, "cmbSabtNumMiz")->isHidden());
    EXPECT_TRUE(child<QComboBox>(f, "TedadNafarServise")->isHidden());
    EXPECT_EQ(child<QPushButton>(f, "lblSMS")->text(), lit(u"پيامک فعال نمي باشد"));
    // Entry fields, its own included, stay locked until an order is opened.
    EXPECT_FALSE(child(f, "txtMobile")->isEnabled());
    f->newOrder();
    EXPECT_TRUE(child(f, "txtMobile")->isEnabled());

    // A user without order settings gets no window.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    EXPECT_EQ(ui::ScreenRegistry::instance().create(lit(u"FrmSefareshEsayBigBiron"), session, nullptr, 2), nullptr);
}

// The header of a takeaway order carries the mobile and the second name on
// insert and on edit, and never a table or persons.
TEST_F(TakeawayFormTest, MobileAndSecondNameAreWrittenOnInsertAndEdit)
{
    auto f = takeaway();
    key(f.get(), Qt::Key_F2);
    ASSERT_TRUE(f->addItemToOrder(1));
    child(f.get(), "txtMobile")->setText(lit(u"09121234567"));
    child(f.get(), "txtNameTwo")->setText(lit(u"O'Neil")); // stored as typed
    key(f.get(), Qt::Key_F4);
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(stored("txtMobile", id).toString(), lit(u"09121234567"));
    EXPECT_EQ(stored("txtNameTwo", id).toString(), lit(u"O'Neil"));
    EXPECT_EQ(stored("NumberMiz", id).toString(), QString());
    EXPECT_EQ(stored("TedadNafarServise", id).toDouble(), 0);
    EXPECT_EQ(stored("NumberSefaresh", id).toLongLong(), 100);
    EXPECT_EQ(printed.layouts.size(), 0); // no print route: nothing printed, the save stands

    f->editInvoice();
    ASSERT_TRUE(f->controller().isEdit());
    child(f.get(), "txtMobile")->setText(lit(u"09350000000"));
    child(f.get(), "txtNameTwo")->clear();
    f->saveOrder();
    EXPECT_EQ(stored("txtMobile", id).toString(), lit(u"09350000000"));
    EXPECT_EQ(stored("txtNameTwo", id).toString(), QString());
    EXPECT_FALSE(f->correctionMode());
}

// A new order with only its customer typed is typed work on the takeaway
// form, as on every order screen: its close box and Escape ask, Cancel keeps
// the customer; an order as New left it closes without a question.
TEST_F(TakeawayFormTest, ClosingWithOnlyTheCustomerTypedAsksFirst)
{
    customer(12, lit(u"رضايي"), lit(u"09121234567"));
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        auto f = takeaway();
        f->show();
        key(f.get(), Qt::Key_F2);
        messages.clear();
        EXPECT_TRUE(f->close()) << "nothing typed";
        EXPECT_EQ(messages.questions(), 0);
        f->show();
        key(f.get(), Qt::Key_F2);
        auto *code = child<QComboBox>(f.get(), "cmbSabtCode");
        code->lineEdit()->setFocus();
        QTest::keyClicks(code->lineEdit(), lit(u"12"));
        messages.answerNext(false);
        if (escape)
            QTest::keyClick(code->lineEdit(), Qt::Key_Escape);
        else
            EXPECT_FALSE(f->close());
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(code->currentText(), lit(u"12"));
        messages.answerNext(true);
        EXPECT_TRUE(f->close());
    }
}

// Loading shows what the invoice stores; a null column shows empty, not the
// value of the invoice shown before.
TEST_F(TakeawayFormTest, LoadingAnInvoiceWithNullColumnsClearsTheBoxes)
{
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(1);
    child(f.get(), "txtMobile")->setText(lit(u"0912"));
    child(f.get(), "txtNameTwo")->setText(lit(u"دوم"));
    f->saveOrder();
    const qint64 first = shownId(*f);
    f->newOrder();
    f->addItemToOrder(2);
    f->saveOrder();
    const qint64 second = shownId(*f);
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET txtMobile = NULL, txtNameTwo = NULL WHERE IdSefaresh = ?"), {second});

    f->loadInvoice(first);
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"0912"));
    f->loadInvoice(second);
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), QString());
    EXPECT_EQ(child(f.get(), "txtNameTwo")->text(), QString());
}

// A saved takeaway invoice is reopened in the takeaway form: "نمايش فاکتورها"
// shows the invoice manager and the invoice chosen there is loaded, unless
// an order with lines is being entered.
TEST_F(TakeawayFormTest, TheInvoiceManagerReopensASavedInvoice)
{
    static qint64 chosen = 0;
    ui::ScreenRegistry::instance().add(lit(u"frmViewFactor"), [](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        auto *d = new QDialog(parent);
        d->setProperty("SelectedFactorId", chosen);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    auto f = takeaway(4);
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    chosen = shownId(*f);
    ASSERT_GT(chosen, 0);
    f->newOrder();
    f->addItemToOrder(2);
    auto *open = child<QPushButton>(f.get(), "cmdViewFactor");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), texts::kCapViewInvoices);
    messages.clear();
    open->click();
    EXPECT_EQ(messages.lastText(), texts::kFinishEntryFirst);
    EXPECT_TRUE(f->controller().isNew());
    f->newOrder(); // no line yet: dropped without a question
    open->click();
    EXPECT_EQ(shownId(*f), chosen);
    EXPECT_FALSE(f->controller().isNew());
    EXPECT_EQ(f->draft().lines().value(0).code, 1);
    chosen = 0; // the stand-in picks nothing for whatever opens it later
}

// Main: a credit customer short of credit is refused. Takeaway: saved owed,
// without a message, the credit box showing the overdraft.
TEST_F(TakeawayFormTest, CreditShortIsRefusedOnTheMainFormButSavedOwedHere)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(60, lit(u"اعتباري"), QString(), false, true);
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 200000}, {lit(u"SaleMali"), 1403}});

    auto m = mainForm();
    m->newOrder();
    m->addItemToOrder(1);
    typeCode(m.get(), lit(u"60"));
    m->saveOrder();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
    EXPECT_EQ(messages.lastText(), texts::kNoCredit);
    m.reset();

    const int shownBefore = int(messages.shown().size());
    auto f = takeaway();
    child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
    f->newOrder();
    f->addItemToOrder(1);
    typeCode(f.get(), lit(u"60"));
    EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), lit(u"200,000"));
    f->toggleSettleOnSave(); // the credit rule overrides the F10 choice
    f->saveOrder();
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(int(messages.shown().size()), shownBefore);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 0);
    EXPECT_EQ(stored("CurDaryafti", id).toDouble(), 0);
    EXPECT_EQ(stored("CurBaghi", id).toDouble(), 250000);
    EXPECT_EQ(child<QLabel>(f.get(), "lblEtebar")->text(), lit(u"-50,000"));
    // The next order's walk-in shows no credit of the customer before.
    f->newOrder();
    EXPECT_TRUE(child<QLabel>(f.get(), "lblEtebar")->text().isEmpty());
    f->addItemToOrder(1);
    typeCode(f.get(), lit(u"60"));
    EXPECT_FALSE(child<QLabel>(f.get(), "lblEtebar")->text().isEmpty());
    typeCode(f.get(), lit(u"0"));
    EXPECT_TRUE(child<QLabel>(f.get(), "lblEtebar")->text().isEmpty());
    f->undo();

    // Credit that covers the order: paid from it.
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 500000}, {lit(u"SaleMali"), 1403}});
    f->newOrder();
    f->addItemToOrder(2);
    typeCode(f.get(), lit(u"60"));
    f->saveOrder();
    const qint64 paid = shownId(*f);
    EXPECT_EQ(stored("ChkTasvieh", paid).toInt(), 1);
    EXPECT_EQ(stored("CurDaryafti", paid).toDouble(), 180000);
    EXPECT_EQ(stored("CurBaghi", paid).toDouble(), 0);
}

// Main: an empty code is left alone and the question is for card holders.
// Takeaway: an empty code reads as "0" without a subscription, the lookup
// fills the mobile, and the question is asked of every customer.
TEST_F(TakeawayFormTest, LookupRunsOnAnEmptyCodeFillsTheMobileAndAsksEveryCustomer)
{
    session.settings.set(lit(u"chk16"), 1);
    customer(70, lit(u"رضايي"), lit(u"09127777777"));
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 70}, {lit(u"DateSefaresh"), session.workingDate}});

    auto m = mainForm();
    m->newOrder();
    typeCode(m.get(), lit(u"70"));
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(combo(m.get(), "cmbSabtName"), lit(u"رضايي"));
    m.reset();

    auto f = takeaway();
    f->newOrder();
    messages.answerNext(true);
    typeCode(f.get(), lit(u"70"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(combo(f.get(), "cmbSabtName"), lit(u"رضايي"));
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"09127777777"));

    // No customer: "0" and the no-subscription name, nothing said; what the
    // earlier customer filled stays.
    for (const QString &typed : {QString(), lit(u"0")}) {
        const int before = int(messages.shown().size());
        typeCode(f.get(), typed);
        EXPECT_EQ(combo(f.get(), "cmbSabtCode"), lit(u"0")) << typed.toStdString();
        EXPECT_EQ(combo(f.get(), "cmbSabtName"), texts::kNoSubscription);
        EXPECT_EQ(int(messages.shown().size()), before);
        EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"09127777777"));
    }
    // A code the shared reader refuses is no customer of that number nor the
    // walk-in one's silently: it is refused in Persian.
    for (const QString &typed : {lit(u"abc"), lit(u"70abc"), lit(u"0.5"), lit(u"-70")}) {
        SCOPED_TRACE(typed.toStdString());
        const int before = int(messages.shown().size());
        typeCode(f.get(), typed);
        EXPECT_EQ(int(messages.shown().size()), before + 1);
        EXPECT_EQ(messages.lastText(), texts::kUnknownSubscription);
        EXPECT_NE(combo(f.get(), "cmbSabtName"), lit(u"رضايي"));
    }
}

TEST_F(TakeawayFormTest, SaveMobileWritesTheRegisterOfTheCodeShownOnly)
{
    customer(71, lit(u"نيكو"), QString());
    auto f = takeaway();
    f->newOrder();
    typeCode(f.get(), lit(u"71"));
    child(f.get(), "txtMobile")->setText(lit(u"0915"));
    child<QPushButton>(f.get(), "cmdSaveMobile")->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT Mobeil FROM Res_tblMoshtari WHERE NumberEshterak = 71")).toString(), lit(u"0915"));
    // With the country code, as the register keeps a mobile: "09…".
    for (const char *typed : {"+98 912 765 4321", "0098 912 765 4321", "۰۹۱۲-۷۶۵-۴۳۲۱"}) {
        SCOPED_TRACE(typed);
        child(f.get(), "txtMobile")->setText(QString::fromUtf8(typed));
        child<QPushButton>(f.get(), "cmdSaveMobile")->click();
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT Mobeil FROM Res_tblMoshtari WHERE NumberEshterak = 71")).toString(), lit(u"09127654321"));
    }
    typeCode(f.get(), QString());
    child(f.get(), "txtMobile")->setText(lit(u"0999"));
    child<QPushButton>(f.get(), "cmdSaveMobile")->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblMoshtari WHERE Mobeil = ?"), {lit(u"0999")}).toInt(), 0);
}

// B shows customer 6 with 09351112233; A changes his mobile in the register;
// B types another number and presses "+": refused, A's number stays, and B's
// form shows the customer as the register holds him. A "+" after that stores,
// and the order B then saves for him is not refused for B's own change.
TEST_F(TakeawayFormTest, SaveMobileFromAFormShowingAnOlderCustomerRowIsRefused)
{
    customer(6, lit(u"رضايي نژاد اصفهاني"), lit(u"09351112233"));
    Session other;
    orders::testing::otherWorkstation(session, other, [this](db::Role r) { return openAnother(r); });
    auto b = std::make_unique<FrmSefareshEsayBigBiron>(other, 2);
    b->setPrintOutput(&printed);
    b->newOrder();
    typeCode(b.get(), lit(u"6"));
    ASSERT_EQ(child(b.get(), "txtMobile")->text(), lit(u"09351112233"));
    const auto mobile = [&] { return mainDb().scalar(lit(u"SELECT Mobeil FROM Res_tblMoshtari WHERE NumberEshterak = 6")).toString(); };

    const customers::CustomerRegister atA(mainDb(), customers::RegisterKind::Restaurant, &session.access);
    const qint64 id = mainDb().scalar(lit(u"SELECT IdMoshtari FROM Res_tblMoshtari WHERE NumberEshterak = 6")).toLongLong();
    const auto shownAtA = atA.load(id);
    QVariantMap changed;
    for (const QString &column : atA.editableColumns())
        changed[column] = shownAtA.record->value(column);
    changed[lit(u"Mobeil")] = lit(u"09124445566");
    atA.update(id, shownAtA.loaded, changed);
    ASSERT_EQ(mobile(), lit(u"09124445566"));

    child(b.get(), "txtMobile")->setText(lit(u"09357778899"));
    child<QPushButton>(b.get(), "cmdSaveMobile")->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mobile(), lit(u"09124445566"));
    EXPECT_EQ(child(b.get(), "txtMobile")->text(), lit(u"09124445566"));

    child(b.get(), "txtMobile")->setText(lit(u"09357778899"));
    child<QPushButton>(b.get(), "cmdSaveMobile")->click();
    EXPECT_EQ(mobile(), lit(u"09357778899"));
    EXPECT_TRUE(b->addItemToOrder(1));
    messages.clear();
    key(b.get(), Qt::Key_F4);
    EXPECT_FALSE(messages.contains(texts::kCustomerChanged)) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 6")).toInt(), 1);
}

// The cashier at A types customer 6's code key by key: his open debt of
// 90,000 goes into "ساير مبالغ". At workstation B the entries screen corrects
// that debt to 120,000. A's F4 is refused naming the debt as A applied it,
// nothing is stored and the entry stays open; A's boxes show the debt as
// stored now, and the next F4 charges 120,000 and settles it. The same when B
// turns the customer's credit into a debt: A's discount goes, his other
// amounts take it, never the wrong way round.
TEST_F(TakeawayFormTest, AnOpenEntryCorrectedAtAnotherWorkstationIsNeverSettledForWhatTheFormApplied)
{
    customer(6, lit(u"رضايي نژاد اصفهاني"), lit(u"09351112233"));
    Session other;
    orders::testing::otherWorkstation(session, other, [this](db::Role r) { return openAnother(r); });
    const auto orders = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(); };
    const struct {
        const char *what;
        int kind;          // as A applies it
        int kindAtB;       // as B leaves it
        const char *typedAtB;
        QString otherBefore, discountBefore, otherAfter, discountAfter;
    } cases[] = {
        {"a debt corrected", 1, 1, "120000", lit(u"90,000"), lit(u"0"), lit(u"120,000"), lit(u"0")},
        {"a credit turned into a debt", 2, 1, "90000", lit(u"0"), lit(u"90,000"), lit(u"90,000"), lit(u"0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        const qint64 entry = mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 6},
                                                                  {lit(u"txtR_NameMoshtari"), lit(u"رضايي نژاد اصفهاني")},
                                                                  {lit(u"txtDateFactor"), lit(u"1402/12/20")},
                                                                  {lit(u"txtCurFactor"), 90000},
                                                                  {lit(u"OptNoe"), c.kind},
                                                                  {lit(u"chkPardakhtShod"), 0}},
                                             lit(u"IDBedBes"));
        const int before = orders();
        auto a = takeaway();
        a->newOrder();
        ASSERT_TRUE(a->addItemToOrder(1));
        auto *code = child<QComboBox>(a.get(), "cmbSabtCode");
        code->lineEdit()->setFocus();
        QTest::keyClicks(code->lineEdit(), lit(u"6"));
        QTest::keyClick(code->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(child(a.get(), "CurSayer")->text(), c.otherBefore);
        ASSERT_EQ(child(a.get(), "txtSabtTakhfif")->text(), c.discountBefore);

        {
            customers::FrmBedBes b(other, nullptr, [] { return std::optional<customers::PickedCustomer>(); });
            ASSERT_EQ(b.shownEntry(), entry);
            b.cmdEdit->click();
            (c.kindAtB == 1 ? b.optBed : b.optBes)->click();
            b.txtCurFactor->setFocus();
            b.txtCurFactor->selectAll();
            QTest::keyClicks(b.txtCurFactor, QString::fromLatin1(c.typedAtB));
            b.cmdSabt->click();
            ASSERT_EQ(mainDb().scalar(lit(u"SELECT txtCurFactor FROM Res_tblBedBes WHERE IDBedBes = ?"), {entry}).toDouble(),
                      QString::fromLatin1(c.typedAtB).toDouble())
                << messages.lastText().toStdString();
        }

        messages.clear();
        key(a.get(), Qt::Key_F4);
        EXPECT_EQ(messages.lastText(), texts::entryChangedElsewhere(c.kind, 90000));
        EXPECT_EQ(orders(), before);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT chkPardakhtShod FROM Res_tblBedBes WHERE IDBedBes = ?"), {entry}).toInt(), 0);
        // What is stored now is what the boxes show and the next save stores.
        EXPECT_EQ(child(a.get(), "CurSayer")->text(), c.otherAfter);
        EXPECT_EQ(child(a.get(), "txtSabtTakhfif")->text(), c.discountAfter);

        messages.clear();
        key(a.get(), Qt::Key_F4);
        ASSERT_EQ(orders(), before + 1) << messages.lastText().toStdString();
        const qint64 id = shownId(*a);
        EXPECT_EQ(stored("CurSayer", id).toDouble(), parseAmount(c.otherAfter));
        EXPECT_EQ(stored("CurTakhfif", id).toDouble(), parseAmount(c.discountAfter));
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT chkPardakhtShod FROM Res_tblBedBes WHERE IDBedBes = ?"), {entry}).toInt(), 1);
    }
}

// Each run of the totals reads the order's dishes again: a price changed
// meanwhile applies at once here, while the main form keeps the menu it read.
TEST_F(TakeawayFormTest, EachRecalculationReadsTheDishesAgain)
{
    auto f = takeaway();
    auto m = mainForm();
    f->newOrder();
    m->newOrder();
    f->addItemToOrder(1);
    m->addItemToOrder(1);
    mainDb().update(lit(u"Res_tblGhaza"), {{lit(u"MablaghGhaza"), 300000}}, lit(u"CodeGhaza = 1"));
    f->recalculate();
    m->recalculate();
    EXPECT_EQ(f->draft().totals().amounts.linesTotal, 300000);
    EXPECT_EQ(m->draft().totals().amounts.linesTotal, 250000);
}

TEST_F(TakeawayFormTest, F10TogglesSettlingAndTheSettleButtonIsTheOnlyWay)
{
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(2);
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(child<QPushButton>(f.get(), "cmdTasviyeh")->text(), texts::kCapNoSettle);
    key(f.get(), Qt::Key_F4);
    const qint64 id = shownId(*f);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 1);
    EXPECT_EQ(stored("CurDaryafti", id).toDouble(), 180000);
    // Idle, F10 settles no invoice: that is the invoice manager's work.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 0}, {lit(u"CurDaryafti"), 0}, {lit(u"CurBaghi"), 180000}}, lit(u"IdSefaresh = ?"), {id});
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 0);
}

// Same as main: refusals by level, the change log, the empty order.
TEST_F(TakeawayFormTest, SharesTheMainFormsRefusalsAndChangeLog)
{
    auto f = takeaway();
    f->newOrder();
    f->saveOrder();
    EXPECT_EQ(messages.lastText(), texts::kEmptyOrder);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);

    f->addItemToOrder(1);
    f->saveOrder();
    const qint64 id = shownId(*f);
    f->editInvoice();
    f->addItemToOrder(1);
    f->saveOrder();
    EXPECT_EQ(database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE DescSefareshSub = ?"), {texts::kLogQuantityUp}).toInt(), 1);
    EXPECT_EQ(stored("CurTotal", id).toDouble(), 500000);

    session.access.setLevel(kOrderFeature, 3);
    f->loadInvoice(id);
    f->editInvoice();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_FALSE(f->controller().isEdit());
}

// The confirmation SMS joins the queue after the order is saved.
TEST_F(TakeawayFormTest, SavingQueuesTheConfirmationSms)
{
    smsSettings(true, false, true, true, true);
    mainDb().insert(lit(u"Res_Address"), {{lit(u"txtMobile"), lit(u"09130000000")}});
    auto f = takeaway();
    EXPECT_EQ(child<QPushButton>(f.get(), "lblSMS")->text(), lit(u"پيامک فعال مي باشد"));
    f->newOrder();
    f->addItemToOrder(1);
    f->addItemToOrder(1);
    f->addItemToOrder(2);
    child(f.get(), "txtMobile")->setText(lit(u"09121111111"));
    f->saveOrder();
    ASSERT_GT(shownId(*f), 0);
    const auto rows = database(db::Role::Sms).rows(lit(u"SELECT NumberSMS, DescSMS, SoftWareName, UserForSMS, DateSend FROM tbl_SMS_One ORDER BY IdSmsSend"));
    ASSERT_EQ(rows.size(), 2);
    const QChar cr(13);
    EXPECT_EQ(rows[0].value(0).toString(), lit(u"09121111111"));
    EXPECT_EQ(rows[0].value(1).toString(), lit(u"رستوران نمونه") + cr + lit(u"مشترک گرامي فاکتور شما به شماره 100 به شرح زير ثبت گرديد") + cr
                                               + lit(u"كباب تعداد: 2") + cr + lit(u"جوجه تعداد: 1") + cr + lit(u" مبلغ فاکتور شما: 680,000"));
    EXPECT_EQ(rows[0].value(2).toString(), lit(u"رستوران سفارش"));
    EXPECT_EQ(rows[0].value(3).toString(), session.userName);
    EXPECT_EQ(rows[0].value(4).toString(), session.workingDate);
    EXPECT_EQ(rows[1].value(0).toString(), lit(u"09130000000"));
    EXPECT_EQ(rows[1].value(1).toString(), lit(u" مبلغ فاکتور شماره 100 :") + cr + lit(u"680,000"));

    // An edit queues nothing while edits are not confirmed.
    f->editInvoice();
    f->addItemToOrder(2);
    f->saveOrder();
    EXPECT_EQ(queued(), 2);
}

TEST_F(TakeawayFormTest, AQueueThatCannotBeWrittenIsReportedAndTheOrderStaysSaved)
{
    smsSettings(true, false, true, false, false);
    database(db::Role::Sms).exec(lit(u"DROP TABLE tbl_SMS_One"));
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(1);
    child(f.get(), "txtMobile")->setText(lit(u"0912"));
    f->saveOrder();
    const qint64 id = shownId(*f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(stored("CurTotal", id).toDouble(), 250000);
    int errors = 0;
    for (const auto &m : messages.shown())
        errors += m.kind == ui::Messages::Kind::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(f->controller().orderOpen());
}

// Edit and Delete act on the invoice as shown: one changed or deleted
// since is refused and shown as stored now.
TEST_F(TakeawayFormTest, EditAndDeleteJudgeTheStoredRowReadAfresh)
{
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(1);
    f->saveOrder();
    const qint64 id = shownId(*f);
    // Another workstation settles it meanwhile.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 1}, {lit(u"CurDaryafti"), 250000}, {lit(u"CurBaghi"), 0}}, lit(u"IdSefaresh = ?"), {id});
    f->editInvoice();
    EXPECT_EQ(messages.lastText(), texts::kSettledNoEdit);
    EXPECT_FALSE(f->controller().isEdit());
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"0")); // the screen shows the row as it is now

    // And then deletes it: nothing is left to delete, nothing else goes,
    // and the window empties.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
    mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
    messages.answerNext(true);
    f->deleteInvoice();
    EXPECT_EQ(messages.lastText(), texts::kInvoiceNotFound);
    EXPECT_FALSE(f->shownInvoice().has_value());
    f->deleteInvoice();
    EXPECT_EQ(messages.lastText(), texts::kChooseToDelete);
}

// Two workstations at takeaway counters, the second's form opened first.
// An invoice the first shows and the second deletes is gone from the first
// at its next read of it (Edit, the invoice manager, Undo of an edit): the
// form stops showing it, its lines, payable and number cleared, and Edit
// and Delete have nothing to act on.
TEST_F(TakeawayFormTest, AnInvoiceDeletedElsewhereLeavesTheFormAtItsNextRefresh)
{
    static qint64 chosen = 0;
    ui::ScreenRegistry::instance().add(lit(u"frmViewFactor"), [](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        auto *d = new QDialog(parent);
        d->setProperty("SelectedFactorId", chosen);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    Session second;
    orders::testing::otherWorkstation(session, second, [this](db::Role r) { return openAnother(r); });
    auto there = std::make_unique<FrmSefareshEsayBigBiron>(second, 2);
    there->setPrintOutput(&printed);
    auto f = takeaway();
    const auto saveOne = [&](int dish) {
        key(f.get(), Qt::Key_F2);
        EXPECT_TRUE(f->addItemToOrder(dish));
        key(f.get(), Qt::Key_F4);
        return shownId(*f);
    };
    const auto gone = [&](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(messages.lastText(), texts::kInvoiceNotFound);
        EXPECT_FALSE(f->shownInvoice());
        EXPECT_EQ(child<QLabel>(f.get(), "lblSabtNumSefaresh")->text(), QString());
        auto *lines = child<QTableWidget>(f.get(), "GridMaster");
        EXPECT_TRUE(lines->rowCount() == 0 || !lines->item(0, 2) || lines->item(0, 2)->text().isEmpty());
        EXPECT_EQ(QString(child(f.get(), "txtSabtBaghi")->text()).remove(QLatin1Char('0')), QString());
        EXPECT_FALSE(child<QPushButton>(f.get(), "cmdEdit")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(f.get(), "cmdDel")->isEnabled());
    };
    const auto deleteThere = [&](qint64 id) {
        there->loadInvoice(id);
        messages.answerNext(true);
        key(there.get(), Qt::Key_F8);
        ASSERT_EQ(stored("IdSefaresh", id), QVariant()) << id;
        messages.clear();
    };

    // Edit.
    qint64 id = saveOne(1);
    ASSERT_NE(id, 0);
    deleteThere(id);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"250,000")); // as read, until this form reads again
    key(f.get(), Qt::Key_F3);
    gone("edit");

    // The invoice manager, picking what was listed when it was read.
    id = saveOne(2);
    chosen = id;
    f->newOrder(); // no line yet: dropped without a question
    deleteThere(id);
    child<QPushButton>(f.get(), "cmdViewFactor")->click();
    gone("the invoice manager");
    chosen = 0;

    // Undo of an edit begun before the other deleted it.
    id = saveOne(1);
    key(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->controller().isEdit());
    deleteThere(id);
    messages.answerNext(true);
    key(f.get(), Qt::Key_F5);
    EXPECT_TRUE(messages.contains(texts::kInvoiceNotFound));
    EXPECT_FALSE(f->shownInvoice());
    EXPECT_FALSE(f->controller().isEdit());
}

// An edit keeps what was received; saved unchanged, the total stays.
TEST_F(TakeawayFormTest, AnEditKeepsThePaymentAndAnUnchangedEditKeepsTheTotal)
{
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(2);
    f->saveOrder();
    const qint64 id = shownId(*f);
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 80000}, {lit(u"CurBaghi"), 100000}}, lit(u"IdSefaresh = ?"), {id});
    f->loadInvoice(id);
    EXPECT_EQ(child(f.get(), "txtSabtBaghi")->text(), lit(u"100,000"));
    f->editInvoice();
    f->saveOrder();
    EXPECT_EQ(stored("CurTotal", id).toDouble(), 180000);
    EXPECT_EQ(stored("CurDaryafti", id).toDouble(), 80000);
    EXPECT_EQ(stored("CurBaghi", id).toDouble(), 100000);
    EXPECT_EQ(stored("ChkTasvieh", id).toInt(), 0);
}

// An outdated scratch database is reported and the screen closes; the file
// stays and the program runs on.
TEST_F(TakeawayFormTest, AnOutdatedScratchDatabaseClosesOnlyTheScreen)
{
    database(db::Role::Scratch).exec(lit(u"DROP TABLE SetSefareshEsay"));
    database(db::Role::Scratch).exec(lit(u"CREATE TABLE SetSefareshEsay (CodeUser INTEGER)"));
    auto f = takeaway();
    EXPECT_FALSE(f->isReady());
    EXPECT_EQ(messages.lastText(), texts::kScratchOutdated);
    EXPECT_TRUE(session.connections.has(db::Role::Scratch));
    EXPECT_TRUE(database(db::Role::Scratch).tableExists(lit(u"SetSefareshEsay")));
}

// The reader starts only when the workstation names its port, whatever the
// card switches say; a swipe then fills the customer and the mobile.
TEST_F(TakeawayFormTest, CardReaderRunsOnlyOnANamedPort)
{
    session.settings.set(lit(u"chk15"), 1);
    const QString before = serial::deviceForPort(1);
    serial::setDeviceForPort(1, QString());
    EXPECT_EQ(takeaway()->findChild<CardReaderPort *>(), nullptr);

    fixture::PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    serial::setDeviceForPort(1, pty.slave);
    session.settings.set(lit(u"chk15"), 0);
    customer(41, lit(u"كريمي"), lit(u"0914"));
    mainDb().insert(lit(u"ComMaqdar"), {{lit(u"CodeMaqdar"), 41}, {lit(u"NameMeqdar"), lit(u"CARD41")}});
    auto f = takeaway();
    auto *reader = f->findChild<CardReaderPort *>();
    ASSERT_NE(reader, nullptr);
    f->newOrder();
    pty.send("\x02" "CARD41\x03");
    reader->poll();
    EXPECT_EQ(combo(f.get(), "cmbSabtCode"), lit(u"41"));
    EXPECT_EQ(child(f.get(), "txtMobile")->text(), lit(u"0914"));
    serial::setDeviceForPort(1, before);
}

// "Concurrent ordering" opens a main order form beside the takeaway form,
// each with its own order.
TEST_F(TakeawayFormTest, TheSecondOrderWindowIsAMainOrderForm)
{
    auto f = takeaway();
    f->newOrder();
    f->addItemToOrder(1);
    f->openNewForm();
    FrmSefareshEsayBig *other = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != f.get() && w->objectName() == lit(u"FrmSefareshEsayBig"))
            other = qobject_cast<FrmSefareshEsayBig *>(w);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(qobject_cast<FrmSefareshEsayBigBiron *>(other), nullptr);
    EXPECT_FALSE(other->draft().hasItems());
    EXPECT_TRUE(f->draft().hasItems());
    delete other;
}

TEST(TakeawaySmsTest, MessagesFollowTheSwitches)
{
    TakeawaySmsOrder order;
    order.number = 125;
    order.lines = {OrderLine{1, QStringLiteral("A"), 2, 0, 0, {}, 0}, OrderLine{}, OrderLine{2, QStringLiteral("B"), 1, 0, 0, {}, 0}};
    order.payableText = QStringLiteral("1,000");
    const QChar cr(13);
    EXPECT_EQ(TakeawaySms::customerText(QStringLiteral("R"), order, false),
              QStringLiteral("R") + cr + lit(u"مشترک گرامي فاکتور شما به شماره 125 به شرح زير ثبت گرديد") + cr + lit(u"A تعداد: 2") + cr
                  + lit(u"B تعداد: 1"));

    struct Case {
        TakeawaySmsSwitches switches;
        QString mobile;
        QString restaurantMobile;
        bool afterEdit;
        QStringList numbers;
    };
    const Case cases[] = {
        {{false, true, true, true, true}, lit(u"m"), lit(u"r"), false, {}},          // SMS off
        {{true, false, true, true, true}, lit(u"m"), lit(u"r"), true, {}},           // an edit, edits not confirmed
        {{true, true, true, true, true}, lit(u"m"), lit(u"r"), true, {lit(u"m"), lit(u"r")}},
        {{true, false, true, false, true}, QString(), lit(u"r"), false, {lit(u"r")}}, // no mobile: the restaurant's only
        {{true, false, false, false, true}, lit(u"m"), lit(u"r"), false, {lit(u"r")}},   // no order list
        {{true, false, true, false, true}, lit(u"m"), QString(), false, {lit(u"m")}},  // no restaurant mobile
    };
    for (const Case &c : cases) {
        order.mobile = c.mobile;
        QStringList numbers;
        for (const auto &m : TakeawaySms(c.switches, lit(u"R"), c.restaurantMobile).messages(order, c.afterEdit))
            numbers << m.number;
        EXPECT_EQ(numbers, c.numbers);
    }
}

// A line's note read off a label by a reader (its keys a few milliseconds
// apart, then Enter), or typed key by key, lands in the note cell as read
// and is stored with the line, in the takeaway form and the main one: the
// note column holds words, never a figure. A reader's code read into the
// line's quantity cell is refused there.
TEST_F(TakeawayFormTest, ANoteReadOrTypedIntoTheLinesNoteCellIsStoredAsRead)
{
    const QString note = lit(u"بدون پياز 2 عدد 6260100012345");
    for (const bool takeawayForm : {true, false})
        for (const bool scanned : {true, false}) {
            SCOPED_TRACE(std::string(takeawayForm ? "takeaway" : "main") + (scanned ? ", read" : ", typed"));
            ui::ProgramInput input;
            fixture::TimedKeys keys;
            std::unique_ptr<FrmSefareshEsayBig> f;
            if (takeawayForm)
                f = takeaway();
            else
                f = mainForm();
            f->show();
            QApplication::setActiveWindow(f.get());
            f->newOrder();
            ASSERT_TRUE(f->addItemToOrder(1));
            auto *grid = child<QTableWidget>(f.get(), "GridMaster");
            auto *cell = child(f.get(), "DescSefareshSub");
            const auto typeInto = [&](QLineEdit *box, const QString &text) {
                if (scanned) {
                    keys.run(box, text, fixture::TimedKeys::kReader);
                    keys.enter(box, fixture::TimedKeys::kReader);
                } else {
                    keys.type(box, text, fixture::TimedKeys::kPerson);
                    keys.enter(box, fixture::TimedKeys::kPerson);
                }
            };
            if (scanned) {
                emit grid->cellPressed(0, OrderLinesPanel::ColQuantity);
                auto *quantity = child(f.get(), "txtGrid");
                ASSERT_TRUE(quantity->isVisible());
                typeInto(quantity, lit(u"6260100012345"));
                EXPECT_EQ(f->draft().lines()[0].quantity, 1);
            }
            emit grid->cellPressed(0, OrderLinesPanel::ColNote);
            ASSERT_TRUE(cell->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), cell);
            typeInto(cell, note);
            EXPECT_TRUE(cell->isHidden());
            EXPECT_EQ(f->draft().lines()[0].note, note);
            EXPECT_EQ(grid->item(0, OrderLinesPanel::ColNote)->text(), note);
            f->saveOrder();
            ASSERT_TRUE(f->shownInvoice()) << messages.lastText().toStdString();
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT DescSefareshSub FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"),
                                      {shownId(*f)}).toString(),
                      note);
        }
}

} // namespace
