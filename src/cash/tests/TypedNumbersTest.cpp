// What a hurried cashier types into the cash screens' number boxes: each text
// is refused in Persian naming the box, or stored as the screen shows it.
#include "cash/Screens.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Personnel.h"
#include "cash/core/Texts.h"
#include "cash/interdata/frmInterData.h"
#include "cash/interitem/FrmInterItem.h"
#include "cash/ui/Pickers.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// A text as the user types it: key by key, so the box's filter sees each.
void type(QLineEdit *box, const QString &text)
{
    // Emptying the box first keeps the previous case's text out of this one, since the keys add to
    // whatever is already there.
    box->clear();
    box->setFocus();
    for (const QChar c : text) {
        // The key code is 0 because a line edit inserts the event's text, not its code. This lets
        // a Persian digit go in without any matching key on a keyboard.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        // sendEvent returns only after the box has handled the key, so the event can live on the
        // stack and the box's text is final when type() ends.
        QApplication::sendEvent(box, &press);
    }
}

// Passes only when a message exists, names the box, and is neither a raw type error nor the
// Persian words for a database error. An empty text fails, so a bad value accepted in silence is
// caught too.
bool persianRefusal(const QString &text, const QString &box)
{
    return !text.isEmpty() && text.contains(box) && !text.contains(QLatin1String("mismatch"))
           && !text.contains(QStringLiteral("خطا در ديتابيس"));
}

class CashTypedNumbersTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // Both databases are needed: orders and personnel are checked in Main, cash boxes in
        // Security.
        open({db::Role::Main, db::Role::Security});
        session.cashBox = txt::kDefaultSandoghName;
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        registerScreens();
    }
    double header(const char *column, qint64 id)
    {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QString::fromLatin1(column)), {id}).toDouble();
    }
};

// The payment split: "12abc", "0.5" and "-10000" never become a part of 12,
// half a rial or a negative; "100.000" and Persian digits are the amount
// they show.
TEST_F(CashTypedNumbersTest, PaymentSplitPartIsRefusedOrStoredAsShown)
{
    // The order starts with the whole 573,635 remaining and no received amount given, so received
    // plus remaining equals the total from the start.
    const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                      {{QStringLiteral("NumberSefaresh"), 5}, {QStringLiteral("CurTotal"), 573635.0},
                                       {QStringLiteral("CurBaghi"), 573635.0}},
                                      QStringLiteral("IdSefaresh"));
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},       {QStringLiteral("SelectedFactorId"), id},
                           {QStringLiteral("SplitInvoiceNumber"), 5},      {QStringLiteral("SplitInvoiceDate"), QStringLiteral("1403/01/05")},
                           {QStringLiteral("SplitInvoiceAmount"), 573635}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), session, nullptr, mode));
    auto *form = qobject_cast<FrmInterItem *>(w.get());
    ASSERT_TRUE(form);
    form->show();
    const struct {
        const char16_t *typed;
        bool byKeys;     // typed key by key, else left in the box as pasted text
        // Zero doubles as the mark for a refusal, so no accepted case may expect 0. "12abc"
        // appears twice on purpose: pasted whole it is refused, typed by key it becomes 12.
        double stored;   // 0: refused
    } cases[] = {
        {u"12abc", false, 0}, {u"0.5", false, 0},      {u"-10000", false, 0}, {u"abc", false, 0},
        {u"", false, 0},      {u"1000000000000000", false, 0},
        {u"12abc", true, 12}, // the letters never reach the box: it shows 12
        {u"100.000", true, 100000}, {u"۲۰۰٬۰۰۰", true, 200000}, {u"٣٠٠٠", true, 3000},
    };
    // Running sum of accepted parts: 12 + 100,000 + 200,000 + 3,000 = 303,012, which stays below
    // the total of 573,635. A new accepted case must fit in the remaining 270,623.
    double received = 0;
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.typed);
        SCOPED_TRACE(text.toStdString());
        messages.clear();
        form->cmdNew->click();
        form->cmbType->setCurrentIndex(0);
        if (c.byKeys)
            type(form->txtItem, text);
        else
            form->txtItem->setText(text);
        // Read before saving, so the comparison below does not depend on what the save leaves in
        // the box.
        const QString shown = form->txtItem->text();
        form->cmdSave->click();
        if (c.stored == 0) {
            EXPECT_TRUE(persianRefusal(messages.lastText(), txt::kLblAmountReceived)) << messages.lastText().toStdString();
            // Drops the refused entry so that the next case starts from New with nothing pending.
            form->cmdUndo->click();
            messages.clear();
        } else {
            EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
            EXPECT_EQ(reader::amount(shown, {txt::kLblAmountReceived}).value, c.stored);
            received += c.stored;
        }
        // Checked after refusals as well: received has not grown then, so a refused part that
        // still reached the order would show here. Exact comparison of doubles holds because the
        // amounts are whole and small.
        EXPECT_EQ(header("CurDaryafti", id), received);
        EXPECT_EQ(header("CurDaryafti", id) + header("CurBaghi", id), 573635.0);
    }
    // The service below the box reads the same way, whoever calls it.
    PaymentSplit split(session);
    const SplitInvoice invoice{id, 5, QStringLiteral("1403/01/05"), 573635};
    // These amounts arrive as numbers, with no text to parse, so add() itself has to refuse a
    // fraction, a negative and an oversized value.
    for (double bad : {0.5, -10000.0, 1e15})
        EXPECT_THROW(split.add(invoice, txt::kKindCash, QString(), bad), UserRefusal) << bad;
}

// The cash-box number, the personnel code and the personnel date: a text
// that is no number is refused in Persian, never "Type mismatch".
TEST_F(CashTypedNumbersTest, CashBoxNumberAndPersonnelCodeAreRefusedInPersian)
{
    frmInterData boxes(session, frmInterData::ModeCashBoxes);
    for (const char16_t *bad : {u"abc", u"12abc", u"0.5", u"-3"}) {
        messages.clear();
        boxes.tlbInfo->press(QStringLiteral("New"));
        boxes.txtSandoghNum->setText(QString::fromUtf16(bad));
        // A valid name leaves the number as the only reason for refusal.
        boxes.txtSandogName->setText(QStringLiteral("بار"));
        boxes.tlbInfo->press(QStringLiteral("Update"));
        EXPECT_TRUE(persianRefusal(messages.lastText(), txt::kLblSandoghNum)) << messages.lastText().toStdString();
        // The answer is set before the press, because a question raised during Undo would need it
        // already waiting.
        messages.answerNext(true);
        boxes.tlbInfo->press(QStringLiteral("Undo"));
    }
    boxes.tlbInfo->press(QStringLiteral("New"));
    // The Persian seven is shown as a Latin 7 and the x is dropped, so the box holds a valid
    // number.
    type(boxes.txtSandoghNum, QStringLiteral("۷x"));
    EXPECT_EQ(boxes.txtSandoghNum->text(), QStringLiteral("7"));
    boxes.txtSandogName->setText(QStringLiteral("بار"));
    boxes.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(database(db::Role::Security).scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh WHERE NumSandogh = 7")).toInt(), 1);
    EXPECT_THROW(CashBoxes(session).add({QStringLiteral("1.5"), QStringLiteral("دو")}), UserRefusal);

    frmInterData people(session, frmInterData::ModePersonnel);
    const struct {
        const char16_t *code, *date;
        QString box;
    } cases[] = {{u"abcd", u"1400/01/01", txt::kLblPerCode.trimmed()},
                 {u"12.5", u"1400/01/01", txt::kLblPerCode.trimmed()},
                 {u"12", u"1400/13/01", txt::kLblPerDateStart.trimmed()}};
    for (const auto &c : cases) {
        messages.clear();
        people.tlbPer->press(QStringLiteral("New"));
        people.txtPerCode->setText(QString::fromUtf16(c.code));
        people.txtPerLastName->setText(QStringLiteral("ياوري"));
        people.txtPerDateStart->setText(QString::fromUtf16(c.date));
        people.cmbPerSemat->setCurrentIndex(0);
        people.tlbPer->press(QStringLiteral("Update"));
        EXPECT_TRUE(persianRefusal(messages.lastText(), c.box)) << messages.lastText().toStdString();
        messages.answerNext(true);
        people.tlbPer->press(QStringLiteral("Undo"));
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPersonel")).toInt(), 0);
    Person p;
    p.codeText = QStringLiteral("1.500");
    p.lastName = QStringLiteral("ياوري");
    p.dateStart = QStringLiteral("1400/1/1");
    p.position = QStringLiteral("صندوقدار");
    Personnel(session).add(p);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodePer FROM Res_tblPersonel")).toDouble(), 1500);
}

// The deposit list shows each amount whole, as stored; its amount box reads
// "1.500.000" as 1,500,000.
TEST_F(CashTypedNumbersTest, DepositListShowsAmountsWhole)
{
    frmInterData form(session, frmInterData::ModeCashBoxes);
    form.cmdVariz->click();
    for (const char16_t *typed : {u"500000", u"1.500.000", u"۲۵۰۰۰۰۰"}) {
        form.tlbDesc->press(QStringLiteral("New"));
        form.txtDateVariz->setText(QStringLiteral("1403/01/05"));
        type(form.txtCurVariz, QString::fromUtf16(typed));
        form.tlbDesc->press(QStringLiteral("Update"));
    }
    QStringList shown;
    for (int r = 0; r < form.GridCur->rowCount(); ++r)
        shown << form.GridCur->item(r, 3)->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("500,000"), QStringLiteral("1,500,000"), QStringLiteral("2,500,000")}));
    messages.clear();
    form.tlbDesc->press(QStringLiteral("New"));
    form.txtDateVariz->setText(QStringLiteral("1403/01/05"));
    form.txtCurVariz->setText(QStringLiteral("0.5"));
    form.tlbDesc->press(QStringLiteral("Update"));
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_EQ(form.GridCur->rowCount(), 3);
}

} // namespace
