/*
 * Drives the window that serves both as the card-terminal register and as the split of an invoice
 * into cash and card parts, mostly through its own buttons and boxes. The fixture opens the
 * databases, fills the session, stores invoices and builds the split from a mode map. A typical
 * test types a part, saves it and compares the labels and grid with the rows of Res_tblPozFact and
 * the header in Res_tblSefaresh. Several tests write through a second connection between opening
 * and saving, and expect a refusal instead of an overwrite. Windows made by the registry need
 * registerScreens() before create().
 */
#include "cash/core/CardTerminals.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/core/PaymentSplit.h"
#include "orders/payment/FrmInterItem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <optional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::payment;
namespace cashtxt = tarvelo::cash::txt;

namespace {

// Types any text, Persian letters and digits included.
void typeText(QWidget *w, const QString &text)
{
    // Each character travels as the text of a key event with no key code. QTest::keyClicks narrows
    // characters to Latin-1, which would lose the Persian ones.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// True for a refusal meant for the cashier: it names the box and is neither a driver's type
// mismatch nor the general database error text. An empty text, meaning no message at all, fails
// too.
bool persianRefusal(const QString &text, const QString &box)
{
    return !text.isEmpty() && text.contains(box) && !text.contains(QLatin1String("mismatch"))
           && !text.contains(QStringLiteral("خطا در ديتابيس"));
}

class PaymentSplitScreenTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        session.cashBox = cashtxt::kDefaultSandoghName;
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        session.restaurantName = QStringLiteral("رستوران");
    }

    // An unpaid invoice of `payable` rials numbered `number`; its id.
    qint64 unpaidInvoice(int number, double payable)
    {
        // CurTotal and CurBaghi start equal and no received amount is given, so the whole payable
        // is owed. A test that wants money already received inserts its own header instead.
        return mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                               {{QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("CurTotal"), payable}, {QStringLiteral("CurBaghi"), payable}},
                               QStringLiteral("IdSefaresh"));
    }

    // The split window as the invoice manager opens it over invoice `id`
    // with `amount` left to pay (and the payable it showed, where given).
    std::unique_ptr<QWidget> openSplit(qint64 id, int number, qint64 amount, std::optional<qint64> payable = std::nullopt)
    {
        // InterItemFormMode 2 selects the split. The remaining keys tell the window which invoice
        // it is over and what its opener showed, which may differ from what is stored by the time
        // a part is saved.
        QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},
                         {QStringLiteral("SelectedFactorId"), id},
                         {QStringLiteral("SplitInvoiceNumber"), number},
                         {QStringLiteral("SplitInvoiceDate"), QStringLiteral("1403/01/05")},
                         {QStringLiteral("SplitInvoiceAmount"), amount}};
        // Without a payable the key is left out altogether, not sent as 0, so the window can tell
        // "not given" from an invoice of nothing.
        if (payable)
            mode.insert(QStringLiteral("SplitInvoicePayable"), *payable);
        // The window is created without a parent, so the returned pointer is its only owner.
        return std::unique_ptr<QWidget>(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, mode));
    }
};

TEST_F(PaymentSplitScreenTest, TerminalRegisterAndSplitThroughTheRegistry)
{
    registerScreens();
    // The register must start empty: the checks below expect nothing to edit at first and exactly
    // one row after the save.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblPoz"));
    {
        // A plain 1 in place of the mode map opens the terminal register, where the payment kind
        // has no meaning and its box stays hidden.
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, 1));
        auto *form = qobject_cast<FrmInterItem *>(w.get());
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->cmdNew->isEnabled());
        EXPECT_FALSE(form->cmdEdit->isEnabled());
        EXPECT_TRUE(form->cmbType->isHidden());
        form->cmdNew->click();
        form->txtItem->setText(QStringLiteral("ملت"));
        form->cmdSave->click();
        EXPECT_EQ(form->GridItem->rowCount(), 1);
        EXPECT_EQ(form->txtItem->text(), QStringLiteral("ملت"));
    }

    const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                      {{QStringLiteral("NumberSefaresh"), 5}, {QStringLiteral("CurTotal"), 500000.0},
                                       {QStringLiteral("CurBaghi"), 500000.0}},
                                      QStringLiteral("IdSefaresh"));
    // The terminal saved above is handed over as the opener's, so the card part further down can
    // find it in the list.
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},       {QStringLiteral("SelectedFactorId"), id},
                           {QStringLiteral("SplitInvoiceNumber"), 5},      {QStringLiteral("SplitInvoiceDate"), QStringLiteral("1403/01/05")},
                           {QStringLiteral("SplitInvoiceAmount"), 500000}, {QStringLiteral("OpenerTerminal"), QStringLiteral("ملت")}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, mode));
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblItem->text(), cashtxt::kLblAmountReceived);
    EXPECT_EQ(form->lblCurFact->text(), QStringLiteral("500,000"));
    form->cmdNew->click();
    EXPECT_TRUE(form->txtItem->text().isEmpty()); // nothing shown yet to propose
    // Three saves of the same 350,000: with no kind chosen it is refused, as a card part without a
    // terminal it is refused again, and as cash (index 0) it is stored. The typed amount survives
    // both refusals.
    form->txtItem->setText(QStringLiteral("350000"));
    form->cmdSave->click();
    EXPECT_EQ(messages.lastText(), cashtxt::kMsgPickPayKind);
    form->cmbType->setCurrentIndex(1);
    form->cmdSave->click();
    EXPECT_EQ(messages.lastText(), cashtxt::kMsgPickPoz);
    form->cmbType->setCurrentIndex(0);
    form->cmdSave->click();
    // 500,000 - 350,000 = 150,000 is left, and the next new part proposes just that, grouped with
    // a comma that the save must be able to read back.
    EXPECT_EQ(form->lblCurBaghi->text(), QStringLiteral("150,000"));
    form->cmdNew->click();
    EXPECT_EQ(form->txtItem->text(), QStringLiteral("150,000"));
    form->cmbType->setCurrentIndex(1);
    form->cmbPoz->setCurrentIndex(form->cmbPoz->findText(QStringLiteral("ملت")));
    form->cmdSave->click();
    // A remainder of nothing is shown as an empty label, not as "0".
    EXPECT_TRUE(form->lblCurBaghi->text().isEmpty());
    // Nothing is owed any more: a further part is refused, in Persian, and not stored.
    form->cmdNew->click();
    form->txtItem->setText(QStringLiteral("20000"));
    form->cmbType->setCurrentIndex(1);
    form->cmbPoz->setCurrentIndex(form->cmbPoz->findText(QStringLiteral("ملت")));
    form->cmdSave->click();
    EXPECT_TRUE(messages.lastText().startsWith(cashtxt::kMsgPartAboveOwed)) << messages.lastText().toStdString();
    // The two rows are the cash and the card part stored before. A third would mean the refused
    // 20,000 was written.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt(), 2);
    EXPECT_TRUE(form->cmdSave->isEnabled()); // the typed part stays to be corrected
    form->close();
    form->done(QDialog::Rejected);
    // The header keeps the parts by kind: 350,000 of cash in CurDaryafti and 150,000 by card in
    // CurEtebari, together the payable of 500,000. ZamanSefaresh holds the name of the terminal
    // used.
    const auto h = mainDb().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    EXPECT_EQ(h->value("CurDaryafti").toDouble(), 350000);
    EXPECT_EQ(h->value("CurEtebari").toDouble(), 150000);
    EXPECT_EQ(h->value("CurBaghi").toDouble(), 0);
    EXPECT_EQ(h->value("ChkTasvieh").toInt(), 1);
    EXPECT_EQ(h->value("ZamanSefaresh").toString(), QStringLiteral("ملت"));
}

// The split window opened over an invoice of 500,000; another workstation
// then raises it to 650,000. The window's next part is refused as changed
// elsewhere, and the window shows the invoice as stored: its payable, its
// parts and what is left together, never the old payable beside the new
// remainder. The next part is checked against what it shows, and goes through.
TEST_F(PaymentSplitScreenTest, AfterAStaleRefusalTheSplitShowsTheStoredFiguresTogether)
{
    registerScreens();
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblPoz"));
    // Added through the service, not the window, because this test is about the split only.
    cash::CardTerminals(session).add(QStringLiteral("ملت"));
    const qint64 id = unpaidInvoice(5, 500000.0);
    std::unique_ptr<QWidget> w = openSplit(id, 5, 500000, 500000);
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    ASSERT_EQ(form->lblCurFact->text(), QStringLiteral("500,000"));
    // Payable and remainder rise together, so the stored header stays consistent and differs from
    // the window only in being newer.
    openAnother(db::Role::Main).exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurTotal = 650000, CurBaghi = 650000 WHERE IdSefaresh = ?"), {id});
    const auto addCash = [&](const QString &amount) {
        form->cmdNew->click();
        form->txtItem->setText(amount);
        form->cmbType->setCurrentIndex(0);
        form->cmdSave->click();
    };
    // 200,000 fits within both the old 500,000 and the new 650,000, so the refusal can only come
    // from the changed invoice and not from the size of the part.
    addCash(QStringLiteral("200000"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt(), 0);
    EXPECT_EQ(form->lblCurFact->text(), QStringLiteral("650,000"));
    // Emptied so that a failure below prints the message of the second attempt, not the refusal
    // just checked.
    messages.clear();
    addCash(QStringLiteral("200000"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt(), 1)
        << messages.lastText().toStdString();
    EXPECT_EQ(form->lblCurFact->text(), QStringLiteral("650,000"));
    // 650,000 - 200,000 = 450,000, reckoned from the raised payable; the old one would have left
    // 300,000.
    EXPECT_EQ(form->lblCurBaghi->text(), QStringLiteral("450,000"));
}

// The terminal register opened first on one workstation neither renames a
// terminal back over another workstation's rename nor deletes it.
TEST_F(PaymentSplitScreenTest, AnOlderTerminalRegisterNeverWritesOverAnotherWorkstationsSave)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblPoz"));
    const qint64 id = cash::CardTerminals(session).add(QStringLiteral("ملت"));
    // The copied session would go on using the first workstation's main connection, so it is given
    // one of its own.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both windows are built before either saves, so each starts out holding the terminal's first
    // name.
    FrmInterItem here(session, FrmInterItem::Terminals), there(other, FrmInterItem::Terminals);
    // Reads the stored name by id each time it is called, so the checks see the table and not what
    // either window shows.
    const auto name = [&] { return mainDb().scalar(QStringLiteral("SELECT NamePoz FROM Res_tblPoz WHERE IDPoz = ?"), {id}).toString(); };

    there.cmdEdit->click();
    there.txtItem->setText(QStringLiteral("ملت شعبه مركزي"));
    there.cmdSave->click();
    ASSERT_EQ(name(), QStringLiteral("ملت شعبه مركزي")) << messages.lastText().toStdString();

    // This window still holds the first name. Its save is refused, and it then leaves the edit and
    // shows the stored name, which is why the same rename passes when it is begun again below.
    here.cmdEdit->click();
    here.txtItem->setText(QStringLiteral("ملت ۲"));
    here.cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(name(), QStringLiteral("ملت شعبه مركزي"));
    EXPECT_FALSE(here.editFlag());
    EXPECT_FALSE(here.cmdSave->isEnabled());
    EXPECT_EQ(here.txtItem->text(), QStringLiteral("ملت شعبه مركزي"));
    here.cmdEdit->click();
    here.txtItem->setText(QStringLiteral("ملت ۲"));
    here.cmdSave->click();
    EXPECT_EQ(name(), QStringLiteral("ملت ۲"));

    // The answer to the delete question has to be queued before the click that asks it.
    messages.answerNext(true);
    there.cmdDel->click();
    // The second window last saw its own rename, which has been replaced since. The delete is
    // refused, the row stays, and the window takes over the newer name.
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(name(), QStringLiteral("ملت ۲"));
    EXPECT_EQ(there.txtItem->text(), QStringLiteral("ملت ۲"));
}

// An invoice whose cash was typed at the order screen opens its split with
// that money listed; the first part added keeps it beside the new part.
TEST_F(PaymentSplitScreenTest, SplitOfAnInvoiceWithCashAlreadyReceivedListsWhatWasReceived)
{
    registerScreens();
    // The 30,000 stands only in the header; no row is stored in Res_tblPozFact for it.
    const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                      {{QStringLiteral("NumberSefaresh"), 7}, {QStringLiteral("CurTotal"), 100000.0},
                                       {QStringLiteral("CurDaryafti"), 30000.0}, {QStringLiteral("CurBaghi"), 70000.0}},
                                      QStringLiteral("IdSefaresh"));
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},      {QStringLiteral("SelectedFactorId"), id},
                           {QStringLiteral("SplitInvoiceNumber"), 7},     {QStringLiteral("SplitInvoiceDate"), QStringLiteral("1403/01/05")},
                           {QStringLiteral("SplitInvoiceAmount"), 70000}, {QStringLiteral("SplitInvoicePayable"), 100000}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, mode));
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    // The one row listed comes from the header's received cash: column 1 holds the kind and column
    // 3 the amount.
    ASSERT_EQ(form->GridItem->rowCount(), 1);
    EXPECT_EQ(form->GridItem->item(0, 1)->text(), cashtxt::kKindCash);
    EXPECT_EQ(form->GridItem->item(0, 3)->text(), QStringLiteral("30,000"));
    EXPECT_EQ(form->lblSumDaryaft->text(), QStringLiteral("30,000"));
    EXPECT_EQ(form->lblCurBaghi->text(), QStringLiteral("70,000"));
    // The money taken at the order screen is no stored part, so there is nothing here to edit or
    // delete until a real part is added.
    EXPECT_FALSE(form->cmdEdit->isEnabled());
    EXPECT_FALSE(form->cmdDel->isEnabled());
    form->cmdNew->click();
    EXPECT_EQ(form->txtItem->text(), QStringLiteral("70,000"));
    form->cmbType->setCurrentIndex(0);
    form->cmdSave->click();
    // The earlier 30,000 and the new 70,000 are both listed, and the header adds them up to
    // 100,000. Had the first part replaced the earlier cash, the header would say 70,000.
    EXPECT_EQ(form->GridItem->rowCount(), 2);
    EXPECT_TRUE(form->cmdEdit->isEnabled());
    const auto h = mainDb().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    EXPECT_EQ(h->value("CurDaryafti").toDouble(), 100000);
    EXPECT_EQ(h->value("CurBaghi").toDouble(), 0);
    EXPECT_EQ(h->value("ChkTasvieh").toInt(), 1);
}

// The split refuses a part once another workstation changed the invoice's
// payable since the opener showed it.
TEST_F(PaymentSplitScreenTest, SplitRefusesAPartAfterAnotherWorkstationChangedThePayable)
{
    registerScreens();
    const qint64 id = unpaidInvoice(8, 39785.0);
    // The payable is passed along with the amount, which gives the split a shown figure to compare
    // with the stored one.
    std::unique_ptr<QWidget> w = openSplit(id, 8, 39785, 39785);
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    openAnother(db::Role::Main).update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CurTotal"), 75755.0}, {QStringLiteral("CurBaghi"), 75755.0}},
                                       QStringLiteral("IdSefaresh = ?"), {id});
    form->cmdNew->click();
    // 39,785 was the whole remainder when the window opened and is well below the new 75,755, so a
    // check against what is owed alone would let it through.
    form->txtItem->setText(QStringLiteral("39785"));
    form->cmbType->setCurrentIndex(0);
    form->cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CurDaryafti FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 0);
}

// Rows that paid more than the invoice (kept from before parts were
// capped) show the change to hand back as a negative remainder.
TEST_F(PaymentSplitScreenTest, SplitShowsTheChangeOfAnOverpaidInvoice)
{
    registerScreens();
    const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                      {{QStringLiteral("NumberSefaresh"), 6}, {QStringLiteral("CurTotal"), 100000.0},
                                       {QStringLiteral("CurDaryafti"), 100000.0}, {QStringLiteral("CurBaghi"), 0.0}},
                                      QStringLiteral("IdSefaresh"));
    // This row is 20,000 more than the header's received amount, so the labels below show which of
    // the two is counted.
    mainDb().insert(QStringLiteral("Res_tblPozFact"), {{QStringLiteral("R_IdFact"), id}, {QStringLiteral("TypeDaryaft"), cashtxt::kKindCash},
                                                       {QStringLiteral("Mablagh"), 120000.0}});
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2}, {QStringLiteral("SelectedFactorId"), id},
                           {QStringLiteral("SplitInvoiceNumber"), 6}, {QStringLiteral("SplitInvoiceDate"), QStringLiteral("1403/01/05")},
                           {QStringLiteral("SplitInvoiceAmount"), 0}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, mode));
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblSumDaryaft->text(), QStringLiteral("120,000"));
    // Once parts are stored, their sum counts and not the header: 100,000 - 120,000 = -20,000. The
    // remainder is not cut off at 0.
    EXPECT_EQ(form->lblCurBaghi->text(), QStringLiteral("-20,000"));
}

// What a hurried cashier types into the number boxes: each text is refused
// in Persian naming the box, or stored as the screen shows it.
// The payment split: "12abc", "0.5" and "-10000" never become a part of 12,
// half a rial or a negative; "100.000" and Persian digits are the amount
// they show.
TEST_F(PaymentSplitScreenTest, PaymentSplitPartIsRefusedOrStoredAsShown)
{
    // Large enough for all the parts accepted below, 12 + 100,000 + 200,000 + 3,000 = 303,012, so
    // none is refused for exceeding what is owed.
    const qint64 id = unpaidInvoice(5, 573635.0);
    registerScreens();
    std::unique_ptr<QWidget> w = openSplit(id, 5, 573635);
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    form->show();
    const struct {
        const char16_t *typed;
        bool byKeys;     // typed key by key, else left in the box as pasted text
        double stored;   // 0: refused
    } cases[] = {
        {u"12abc", false, 0}, {u"0.5", false, 0},      {u"-10000", false, 0}, {u"abc", false, 0},
        {u"", false, 0},      {u"1000000000000000", false, 0},
        {u"12abc", true, 12}, // the letters never reach the box: it shows 12
        {u"100.000", true, 100000}, {u"۲۰۰٬۰۰۰", true, 200000}, {u"٣٠٠٠", true, 3000},
    };
    // The column name is put into the statement as text because a placeholder can stand only for a
    // value; the id is bound.
    const auto header = [this](const char *column, qint64 invoice) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QString::fromLatin1(column)), {invoice}).toDouble();
    };
    double received = 0;
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.typed);
        SCOPED_TRACE(text.toStdString());
        messages.clear();
        form->cmdNew->click();
        form->cmbType->setCurrentIndex(0);
        if (c.byKeys) {
            // A new part may come with the remainder proposed, and keys typed into that text would
            // add to it instead of replacing it.
            form->txtItem->clear();
            typeText(form->txtItem, text);
        } else {
            form->txtItem->setText(text);
        }
        // Taken before the save, while the box still holds what the cashier saw, because saving
        // may refill it.
        const QString shown = form->txtItem->text();
        form->cmdSave->click();
        if (c.stored == 0) {
            EXPECT_TRUE(persianRefusal(messages.lastText(), cashtxt::kLblAmountReceived)) << messages.lastText().toStdString();
            // A refused part stays open for correction, so it is undone before the next case
            // begins a new one.
            form->cmdUndo->click();
            messages.clear();
        } else {
            EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
            // The shown text is read back with the common reader, which ties the stored amount to
            // the screen and not to the raw keys: "12abc" shows 12 and stores 12.
            EXPECT_EQ(reader::amount(shown, {cashtxt::kLblAmountReceived}).value, c.stored);
            received += c.stored;
        }
        // Checked after each case, refused ones included: a refusal must leave the running total
        // as it was, and received plus owed must still equal the payable.
        EXPECT_EQ(header("CurDaryafti", id), received);
        EXPECT_EQ(header("CurDaryafti", id) + header("CurBaghi", id), 573635.0);
    }
    // The service below the box reads the same way, whoever calls it.
    PaymentSplit split(session);
    const SplitInvoice invoice{id, 5, QStringLiteral("1403/01/05"), 573635};
    // No box is involved here, so add() itself has to refuse a fraction, a negative and an amount
    // above the largest.
    for (double bad : {0.5, -10000.0, 1e15})
        EXPECT_THROW(split.add(invoice, cashtxt::kKindCash, QString(), bad), UserRefusal) << bad;
}

} // namespace

namespace {

// A code read key by key into the split's amount is refused at the save
// naming the box and its largest: no part is stored, the box keeps the text.
TEST_F(PaymentSplitScreenTest, APartAboveTheLargestReceiptIsRefusedInItsBox)
{
    registerScreens();
    const qint64 id = unpaidInvoice(8, 381500.0);
    std::unique_ptr<QWidget> w = openSplit(id, 8, 381500);
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblCurFact->text(), QStringLiteral("381,500"));
    form->cmdNew->click();
    form->cmbType->setCurrentIndex(0);
    form->txtItem->clear();
    // Thirteen digits, far above both the largest receipt of 99,999,999,999 and the 381,500 owed.
    // The message expected below is the one about the largest, so that limit is checked before the
    // remainder.
    QTest::keyClicks(form->txtItem, QStringLiteral("6260100012345"));
    form->cmdSave->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(cashtxt::kLblAmountReceived, 99'999'999'999));
    EXPECT_EQ(form->txtItem->text(), QStringLiteral("6260100012345"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt(), 0);
}

} // namespace
