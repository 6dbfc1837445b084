#include "common/db/DbTexts.h"
#include "common/db/References.h"
#include "accounting/Screens.h"
#include "accounting/chart/ChartService.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/tests/ChartFixture.h"
#include "accounting/vouchers/FrmEmzaAcc.h"
#include "accounting/vouchers/FrmSanad.h"
#include "accounting/vouchers/FrmSettingAcc.h"
#include "accounting/vouchers/LineSearchPanel.h"
#include "accounting/vouchers/OperationsPanel.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "accounting/vouchers/LineEntry.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::accounting;
using namespace tarvelo::accounting::vouchers;

namespace {

// A chart of fiscal year 1403, a cost centre and a floating code.
class VoucherEditorTest : public fixtures::ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        for (const auto &[col, name] : {std::pair{"101", "صندوق"}, std::pair{"201", "بستانكاران"}}) {
            mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), QString::fromUtf8(name)}, {lit(u"YearWork"), 1403}});
            mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), lit(u"0001")}, {lit(u"R_Col"), QString::fromUtf8(col)}, {lit(u"DescriptionMoeen"), lit(u"اصلي")}, {lit(u"YearWork"), 1403}});
            mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), QString::fromUtf8(name)}, {lit(u"YearWork"), 1403}});
            mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), QString::fromUtf8(name)}, {lit(u"Moeen"), lit(u"0001")},
                                                {lit(u"DescriptionMoeen"), lit(u"اصلي")}, {lit(u"YearWork"), 1403}});
        }
        mainDb().insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), lit(u"000001")}, {lit(u"DescriptionMarkaz"), lit(u"آشپزخانه")}});
        mainDb().insert(lit(u"AccCodeJoze"), {{lit(u"Joze"), lit(u"000007")}, {lit(u"DescriptionJoze"), lit(u"علي")}});
    }

    core::VoucherStore store() const { return core::VoucherStore(mainDb(), 1403); }

    std::unique_ptr<FrmSanad> open(EditorOpening::Mode mode = EditorOpening::Mode::New, int number = 0)
    {
        EditorOpening o;
        o.mode = mode;
        o.number = number;
        auto form = std::make_unique<FrmSanad>(session, o);
        form->show();
        return form;
    }

    // Types a cell's text into the cell editor and presses Enter.
    static void typeCell(FrmSanad &form, const QString &text)
    {
        QLineEdit *e = form.txtEditSanad();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(e, text);
        else
            e->setText(text); // the test keyboard types Latin keys only
        QTest::keyClick(e, Qt::Key_Return);
    }

    // Voucher 1 as a user types and saves it: 100 from 101 to 201.
    void saveVoucherOne()
    {
        auto form = open();
        typeLine(*form, "101", "100", "");
        typeLine(*form, "201", "", "100");
        form->txtDescSanad->setText(lit(u"شرح"));
        form->cmdSabt->click();
    }

    // Voucher 1 of 1,500,000 from 101 to 201, as a user types and saves it.
    void saveVoucherOfOneAndAHalfMillion()
    {
        auto form = open();
        typeLine(*form, "101", "1500000", "");
        typeLine(*form, "201", "", "1500000");
        form->txtDescSanad->setText(lit(u"خريد روزانه"));
        form->cmdSabt->click();
    }

    // Voucher 1 opened for editing and Edit pressed; null when either is refused.
    std::unique_ptr<FrmSanad> editVoucherOne()
    {
        auto form = open(EditorOpening::Mode::Edit, 1);
        if (form->shownNumber() != 1)
            return nullptr;
        form->cmdEdit->click();
        if (!form->editing())
            return nullptr;
        return form;
    }

    // A new voucher of 1403 typed whole, numbers typed by hand: 1,500 on
    // 101 against 201, its description and date, its number not yet.
    std::unique_ptr<FrmSanad> typedWithNumberByHand()
    {
        mainDb().insert(lit(u"AccSetting"), {{lit(u"YearWork"), 1403}, {lit(u"SanadNumber"), 0}, {lit(u"NumMovDaily"), 0}, {lit(u"SanadDate"), 0}});
        auto form = open();
        typeLine(*form, "101", "1500", "");
        typeLine(*form, "201", "", "1500");
        form->txtDescSanad->setText(lit(u"خريد روزانه"));
        form->txtDateSanad->setText(lit(u"1403/02/10"));
        return form;
    }

    // One line as a user types it, column by column from the general code.
    static void typeLine(FrmSanad &form, const char *col, const char *debit, const char *credit, const char *description = "شرح")
    {
        for (const QString &text : {QString::fromUtf8(col), lit(u"1"), QString(), QString::fromUtf8(description), QString(), QString::fromUtf8(debit), QString::fromUtf8(credit), lit(u"1")})
            typeCell(form, text);
    }
};

TEST_F(VoucherEditorTest, ANewUserTypesABalancedVoucherAndSavesIt)
{
    auto form = open();
    EXPECT_EQ(form->currentColumn(), ColCol);
    typeLine(*form, "101", "1500", "");
    EXPECT_EQ(form->cell(0, ColMoeen), lit(u"0001"));
    EXPECT_EQ(form->cell(0, ColTafsili), lit(u"000000"));
    EXPECT_EQ(form->cell(0, ColMarkaz), lit(u"000001"));
    EXPECT_EQ(form->cell(0, ColCredit), lit(u"0"));
    EXPECT_EQ(form->cell(0, ColDebit), lit(u"1,500")) << "a typed amount shows grouped once its cell is left";
    EXPECT_EQ(form->currentRow(), 1) << "a finished last row starts the next";
    EXPECT_EQ(form->lblTextBaghi->text(), vouchers::texts::kRestDebit);
    EXPECT_EQ(form->lblBaghimandeh->text(), lit(u"1,500"));
    typeLine(*form, "201", "", "1500");
    EXPECT_EQ(form->lblTextBaghi->text(), vouchers::texts::kRest);
    EXPECT_EQ(form->workingLines().size(), 2);
    form->txtDescSanad->setText(lit(u"خريد روزانه"));
    form->cmdSabt->click();
    EXPECT_TRUE(messages.contains(lit(u"سند جاري با شماره  1  ثبت شد"))) << messages.lastText().toStdString();
    const auto v = store().load(1);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->lines.size(), 2);
    EXPECT_EQ(v->lines[0].decCodeing, lit(u"  كد كل: صندوق   كد معين: اصلي"));
    EXPECT_EQ(v->lines[1].markaz, lit(u"000001"));
    EXPECT_EQ(v->lines[1].descMarkaz, lit(u"آشپزخانه"));
    EXPECT_EQ(form->mode(), EditorOpening::Mode::New) << "another new voucher follows";
    EXPECT_EQ(form->workingLines().size(), 0);
}

// With numbers typed by hand, the voucher is stored under the number typed
// or not at all: a number too large for the box is not read as another one.
TEST_F(VoucherEditorTest, ATypedVoucherNumberIsStoredAsTypedOrRefused)
{
    auto form = typedWithNumberByHand();
    for (const char *typo : {"4294967312", "4294967295", "0", "-7", "16x"}) {
        form->txtNumberSanad->setText(QString::fromUtf8(typo));
        form->cmdSabt->click();
        EXPECT_EQ(messages.lastText(), core::texts::kNumberInvalid) << typo;
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 0) << typo;
    }
    form->txtNumberSanad->setText(lit(u"16"));
    form->cmdSabt->click();
    EXPECT_TRUE(store().load(16)) << messages.lastText().toStdString();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 1);
}

// A voucher typed at the largest number its column holds is stored as
// typed; the year then has no next number: the button that proposes one
// and the save under automatic numbers refuse naming the voucher numbers,
// nothing wrapped is proposed or stored, and the year's vouchers stay as
// they were.
TEST_F(VoucherEditorTest, AtTheLargestVoucherNumberTheYearTakesNoNextOneNeverAWrappedOne)
{
    auto form = typedWithNumberByHand();
    form->txtNumberSanad->clear();
    QTest::keyClicks(form->txtNumberSanad, lit(u"2147483647"));
    form->cmdSabt->click();
    ASSERT_TRUE(store().load(2147483647)) << messages.lastText().toStdString();
    const QString full = db::texts::numbersFull(core::texts::kVoucherNumbers, 2147483647);

    typeLine(*form, "101", "700", "");
    typeLine(*form, "201", "", "700");
    form->txtDescSanad->setText(lit(u"خريد روزانه"));
    form->txtDateSanad->setText(lit(u"1403/02/10"));
    form->txtNumberSanad->setText(lit(u"5"));
    form->cmdAutoSanadNumber->click();
    EXPECT_EQ(messages.lastText(), full);
    EXPECT_EQ(form->txtNumberSanad->text(), lit(u"5")) << "no wrapped number is proposed";

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    const core::AccountingSettingsStore there(other.main(), 1403);
    core::AccountingSettings automatic = there.read();
    automatic.automaticNumber = true;
    there.save(automatic, other.access, session.security(), there.stampOf());
    form->cmdSabt->click(); // the settings changed since the editor read them
    form->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), full);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster WHERE NumberSanad < 1")), 0);
}

// The editor opened with numbers typed by hand, and the user typed 16.
// Another workstation then switches the year to automatic numbers: the
// save is refused saying so, nothing is stored, and the editor opens its
// boxes as the settings stored now say (the number box shut); the next save
// stores the voucher under the number the year gives.
TEST_F(VoucherEditorTest, AVoucherTypedUnderSettingsAnotherWorkstationChangedSinceIsNotStoredByThem)
{
    auto form = typedWithNumberByHand();
    ASSERT_TRUE(form->txtNumberSanad->isEnabled());
    form->txtNumberSanad->setText(lit(u"16"));

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const core::AccountingSettingsStore there(other.main(), 1403);
    core::AccountingSettings automatic = there.read();
    automatic.automaticNumber = true;
    there.save(automatic, other.access, session.security(), there.stampOf());

    form->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), core::texts::kSettingsChangedElsewhere);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 0);
    EXPECT_FALSE(form->txtNumberSanad->isEnabled());
    EXPECT_EQ(form->workingLines().size(), 2);

    form->cmdSabt->click();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 1) << messages.lastText().toStdString();
    EXPECT_TRUE(store().load(1));
}

// The editor is open here with its lines typed; another workstation deletes
// from the chart the account a line posts to, lower level first. Each save
// is refused naming the level gone, nothing is stored and the lines stay
// typed; a line moved to an account the chart holds is then stored.
TEST_F(VoucherEditorTest, AnAccountDeletedOnAnotherWorkstationAfterTheLineWasTypedIsNotStored)
{
    mainDb().insert(lit(u"AccCodeTafsili"), {{lit(u"Tafsili"), lit(u"000004")}, {lit(u"R_Moeen"), lit(u"0001")}, {lit(u"R_Col"), lit(u"201")},
                                           {lit(u"DescriptionTafsili"), lit(u"فروشنده")}, {lit(u"YearWork"), 1403}});
    auto form = open();
    typeLine(*form, "101", "1500", "");
    typeLine(*form, "201", "", "1500");
    form->txtDescSanad->setText(lit(u"خريد روزانه"));
    ASSERT_EQ(form->workingLines().size(), 2);
    // The detail code is typed into the second line's cell, key by key.
    form->setCurrentCell(1, ColTafsili);
    typeCell(*form, lit(u"000004"));
    ASSERT_EQ(form->cell(1, ColTafsili), lit(u"000004"));

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const chart::ChartService there(other);
    const auto removeThere = [&](chart::Level level, const QString &code, const chart::Scope &scope) {
        there.remove(level, code, scope, there.panelVersion(level, scope));
    };
    struct Case {
        const char *what;
        chart::Level level;
        QString code;
        chart::Scope scope;
        QString refusal;
    } cases[] = {
        {"the detail code", chart::Level::Tafsili, lit(u"000004"), {lit(u"201"), {}, lit(u"0001"), {}},
         db::goneText(core::texts::kAccountTafsili, lit(u"000004 0001 201"))},
        {"the subsidiary code", chart::Level::Moeen, lit(u"0001"), {lit(u"201")}, db::goneText(core::texts::kAccountMoeen, lit(u"0001 201"))},
        {"the general code", chart::Level::Col, lit(u"201"), {}, db::goneText(core::texts::kAccountCol, lit(u"201"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        removeThere(c.level, c.code, c.scope);
        form->cmdSabt->click();
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 0);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccSubMaster")), 0);
        EXPECT_EQ(form->workingLines().size(), 2) << "the typed lines stay";
    }

    // The line moved to an account the chart holds is stored.
    form->setCurrentCell(1, ColCol);
    typeCell(*form, lit(u"101"));
    form->cmdSabt->click();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 1) << messages.lastText().toStdString();
}

TEST_F(VoucherEditorTest, ATypoInAnAmountBoxAndAOneSidedRowAreCaught)
{
    auto form = open();
    for (const QString &text : {lit(u"101"), lit(u"1"), QString(), lit(u"شرح"), QString()})
        typeCell(*form, text);
    QLineEdit *e = form->txtEditSanad();
    QTest::keyClicks(e, lit(u"15a0,0"));
    EXPECT_EQ(e->text(), lit(u"1500")) << "letters and separators are not typed into an amount";
    for (const QChar c : lit(u"۲٣")) // typed one by one, as a Persian keyboard sends them
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(e->text(), lit(u"150023")) << "Persian and Arabic-Indic digits go in as digits";
    e->setText(lit(u"1500"));
    QTest::keyClick(e, Qt::Key_Return);
    typeCell(*form, lit(u"200")); // a credit as well
    typeCell(*form, lit(u"1"));
    EXPECT_EQ(messages.lastText(), core::texts::kBothFilled);
    EXPECT_EQ(form->workingLines().size(), 0) << "nothing is written";
    EXPECT_EQ(form->currentColumn(), ColMarkaz);
}

// A barcode read into the debit cell, typed key by key and ended with Enter:
// the row is refused naming the column, the cell keeps what was typed, and
// no voucher is stored.
TEST_F(VoucherEditorTest, AnAmountAboveTheLargestOfTheBooksIsRefusedNamingItsColumn)
{
    auto form = open();
    for (const QString &text : {lit(u"101"), lit(u"1"), QString(), lit(u"شرح"), QString()})
        typeCell(*form, text);
    typeCell(*form, lit(u"6260100012345"));
    typeCell(*form, QString());
    typeCell(*form, lit(u"1"));
    const QString above = reader::texts::above(vouchers::texts::kColDebit, figures::largest(figures::Kind::Entry));
    EXPECT_EQ(messages.lastText(), above);
    EXPECT_EQ(form->workingLines().size(), 0) << "nothing is written";
    EXPECT_EQ(form->cell(0, ColDebit), lit(u"6260100012345"));
    form->txtDescSanad->setText(lit(u"شرح"));
    form->cmdSabt->click();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), 0);
}

TEST(VoucherLineAmountTest, AnAmountCellThatDoesNotReadIsRefusedByItsColumn)
{
    // A pasted cell is not read by its leading digits ("12abc" is not 12).
    const struct {
        const char *debit, *credit;
        QString refusal;
    } cases[] = {
        {"1,500", "", {}},
        {"12abc", "", tarvelo::reader::texts::notANumber(vouchers::texts::kColDebit)},
        {"", "5x", tarvelo::reader::texts::notANumber(vouchers::texts::kColCredit)},
        {"0", "", core::texts::kBothZero},
    };
    for (const auto &c : cases) {
        RowCells row;
        row[ColDebit] = QString::fromUtf8(c.debit);
        row[ColCredit] = QString::fromUtf8(c.credit);
        EXPECT_EQ(LineEntry::oneSideMessage(row), c.refusal) << c.debit << c.credit;
    }
    EXPECT_EQ(LineEntry::amount(QStringLiteral("1,500")), 1500);
}

TEST_F(VoucherEditorTest, CodesAreCheckedWhenTheCellIsCommitted)
{
    auto form = open();
    typeCell(*form, lit(u"1010"));
    EXPECT_EQ(messages.lastText(), lit(u"كد كل نميتواند بيش از 3 كاركتر باشد"));
    typeCell(*form, lit(u"999"));
    EXPECT_EQ(messages.lastText(), lit(u"كد مذكور تعريف نشده است"));
    EXPECT_TRUE(form->cell(0, ColCol).isEmpty()) << "a refused code never reaches the grid";
    typeCell(*form, lit(u"101"));
    typeCell(*form, lit(u"7"));
    EXPECT_EQ(messages.lastText(), lit(u"كد مذكور تعريف نشده است"));
    // A code made meanwhile (as through F5) passes at once.
    mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), lit(u"0007")}, {lit(u"R_Col"), lit(u"101")}, {lit(u"DescriptionMoeen"), lit(u"تازه")}, {lit(u"YearWork"), 1403}});
    typeCell(*form, lit(u"7"));
    EXPECT_EQ(form->cell(0, ColMoeen), lit(u"0007"));
    EXPECT_EQ(form->currentColumn(), ColTafsili);
}

TEST_F(VoucherEditorTest, FunctionKeysOfTheCellEditor)
{
    auto form = open();
    QLineEdit *e = form->txtEditSanad();
    QTest::keyClick(e, Qt::Key_F9);
    EXPECT_EQ(messages.lastText(), vouchers::texts::kNoCopyRow);
    QTest::keyClick(form->txtEditSanad(), Qt::Key_F10);
    EXPECT_EQ(messages.lastText(), vouchers::texts::kNoCopyCell);
    typeLine(*form, "101", "1500", "");

    // The amount multipliers, a table over the three modifiers.
    const struct {
        Qt::KeyboardModifier modifier;
        const char *typed, *result;
    } multipliers[] = {{Qt::ShiftModifier, "15", "1500"}, {Qt::ControlModifier, "15", "15000"}, {Qt::AltModifier, "15", "15000000"}};
    for (const auto &m : multipliers) {
        form->setCurrentCell(1, ColDebit);
        form->txtEditSanad()->setText(QString::fromUtf8(m.typed));
        QTest::keyClick(form->txtEditSanad(), Qt::Key_0, m.modifier);
        EXPECT_EQ(form->txtEditSanad()->text(), QString::fromUtf8(m.result));
    }
    // F9 copies the row above into the grid row; F11 swaps its amounts.
    form->setCurrentCell(1, ColCol);
    QTest::keyClick(form->txtEditSanad(), Qt::Key_F9);
    EXPECT_EQ(form->cell(1, ColCol), lit(u"101"));
    EXPECT_EQ(form->currentColumn(), ColMarkaz);
    form->setCurrentCell(1, ColDebit);
    QTest::keyClick(form->txtEditSanad(), Qt::Key_F11);
    EXPECT_EQ(form->cell(1, ColCredit), lit(u"1,500"));
    EXPECT_EQ(form->cell(1, ColDebit), lit(u"0"));
    // Finish the copied row; F8 asks (No keeps it), Ctrl+D deletes without asking.
    form->setCurrentCell(1, ColMarkaz);
    typeCell(*form, lit(u"000001"));
    ASSERT_EQ(form->workingLines().size(), 2);
    form->setCurrentCell(1, ColCol);
    messages.answerNext(false);
    QTest::keyClick(form->txtEditSanad(), Qt::Key_F8);
    EXPECT_EQ(form->workingLines().size(), 2);
    const int shown = messages.count();
    QTest::keyClick(form->txtEditSanad(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->workingLines().size(), 1);
    EXPECT_EQ(messages.count(), shown) << "Ctrl+D asks nothing";
    // Ctrl+I opens an empty row above the current one.
    form->setCurrentCell(0, ColDescription);
    QTest::keyClick(form->txtEditSanad(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(form->currentRow(), 0);
    EXPECT_EQ(form->currentColumn(), ColCol);
    EXPECT_TRUE(form->cell(0, ColCol).isEmpty());
    EXPECT_EQ(form->cell(1, ColCol), lit(u"101"));
    // An arrow on an empty code cell stays.
    QTest::keyClick(form->txtEditSanad(), Qt::Key_Down);
    EXPECT_EQ(messages.lastText(), vouchers::texts::kNoCode);
    EXPECT_EQ(form->currentRow(), 0);
}

TEST_F(VoucherEditorTest, F7PicksACodeThroughThePickerAndCommitsIt)
{
    auto form = open();
    int asked = 0;
    form->pickCode = [&](int request, const QString &, const QString &) -> std::optional<picker::PickedCode> {
        ++asked;
        EXPECT_EQ(request, 1);
        picker::PickedCode p;
        p.level = picker::PickLevel::Col;
        p.code = lit(u"201");
        return p;
    };
    QTest::keyClick(form->txtEditSanad(), Qt::Key_F7);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->cell(0, ColCol), lit(u"201"));
    EXPECT_EQ(form->currentColumn(), ColMoeen);
    EXPECT_EQ(form->lblDescCode->text(), lit(u"  كد كل: بستانكاران"));
}

TEST_F(VoucherEditorTest, TheCodingListFollowsTheEditorAndPicksWithEnter)
{
    auto form = open();
    form->chkViewCode->click();
    ASSERT_FALSE(form->GridViewCode->isHidden());
    EXPECT_EQ(form->GridViewCode->rowCount(), 2) << "the year's general codes";
    QTest::keyClick(form->txtEditSanad(), Qt::Key_Down);
    form->GridViewCode->setCurrentCell(1, 0);
    QTest::keyClick(form->GridViewCode, Qt::Key_Return);
    EXPECT_EQ(form->cell(0, ColCol), lit(u"201"));
    EXPECT_EQ(form->currentColumn(), ColMoeen);
    ASSERT_FALSE(form->GridViewCode->isHidden()) << "the list moves on to the subsidiary codes";
    EXPECT_EQ(form->GridViewCode->item(0, 0)->text(), lit(u"0001"));
    QTest::keyClick(form->txtEditSanad(), Qt::Key_Escape);
    EXPECT_TRUE(form->GridViewCode->isHidden());
}

TEST_F(VoucherEditorTest, AViewLevelUserCannotSaveNorStartFromTheTools)
{
    session.access.setLevel(16, 3);
    session.access.setLevel(8, 3);
    auto form = open();
    typeLine(*form, "101", "100", "");
    typeLine(*form, "201", "", "100");
    form->txtDescSanad->setText(lit(u"شرح"));
    form->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), vouchers::texts::kNoCreate);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 0);
    EXPECT_THROW(form->cmdNew_Click(), UserRefusal);
}

// A viewer (level 3 on every feature) at the editor's other writes, as the
// accountant presses them with every question answered yes: the reversal
// of a final voucher, one voucher or a range, choosing a voucher to merge,
// the merge and the send to the services file. Each is refused with the
// books' words and nothing of either database changes.
TEST_F(VoucherEditorTest, AViewLevelUserReversesMergesAndSendsNothing)
{
    saveVoucherOne();
    saveVoucherOne();
    // Voucher 1 final as a posting leaves it.
    mainDb().exec(lit(u"UPDATE AccMaster SET NoeSabt = ?, NumberGhatee = 1 WHERE YearWork = 1403 AND NumberSanad = 1"), {core::texts::kFinal});
    mainDb().exec(lit(u"UPDATE AccSubMaster SET R_NumberGhatee = 1, FlagGhatee = 1 WHERE YearWork = 1403 AND R_NumberSanad = 1"));
    mainDb().insert(lit(u"AccGhateeMaster"), {{lit(u"YearWork"), 1403}, {lit(u"NumberSanadGhatee"), 1}, {lit(u"DateSanadGhatee"), lit(u"1403/01/01")},
                                           {lit(u"DescriptionSanadGhatee"), lit(u"شرح")}});
    const QStringList before = everyRow();
    session.access = AccessLevels::all(3);
    const QString refused = AccessLevels::defaultRefusal();
    {
        EditorOpening o;
        o.mode = EditorOpening::Mode::View;
        o.finalVoucher = true;
        o.number = 1;
        FrmSanad final(session, o);
        final.show();
        ASSERT_EQ(final.shownNumber(), 1);
        messages.clear();
        final.cmdBarghasht->click();
        EXPECT_EQ(messages.lastText(), refused) << "the reversal of the voucher shown";
        final.chkBargasht->setChecked(true);
        final.cmbGhateeNumber->setEditText(lit(u"1"));
        messages.clear();
        final.cmdBarghashtGhatee->click();
        EXPECT_EQ(messages.lastText(), refused) << "the reversal of a range";
    }
    auto form = open(EditorOpening::Mode::View, 2);
    ASSERT_EQ(form->shownNumber(), 2);
    form->TabMaster->setCurrentIndex(2);
    OperationsPanel *ops = form->operationsPanel;
    ops->cmbSelect1->setEditText(lit(u"2"));
    messages.clear();
    ops->cmdView1->click();
    EXPECT_EQ(messages.lastText(), refused) << "choosing a voucher to merge holds it";
    EXPECT_NE(ops->cmdView1->text(), core::texts::kDropChoice);
    ops->optEdgham->setChecked(true);
    ops->optNew->setChecked(true);
    QTest::keyClicks(ops->txtNSanad, lit(u"3"));
    QTest::keyClicks(ops->txtDSanad, lit(u"1403/01/01"));
    ops->txtDesc->setText(lit(u"ادغام"));
    messages.clear();
    ops->cmdAmaliyat->click();
    EXPECT_EQ(messages.lastText(), refused) << "the merge";
    ops->cmbErsal->setEditText(lit(u"2"));
    messages.clear();
    ops->cmdErsal->click();
    EXPECT_EQ(messages.lastText(), refused) << "the send";
    EXPECT_EQ(everyRow(), before);
}

TEST_F(VoucherEditorTest, EditingAStoredVoucherHoldsItsLockUntilTheSave)
{
    saveVoucherOne();
    ASSERT_TRUE(store().exists(1));
    // A second workstation holds it: editing is refused with the holder's name.
    core::VoucherLocks(openAnother(db::Role::Main), 1403).take(1, lit(u"ديگري"));
    {
        auto form = open(EditorOpening::Mode::Edit, 1);
        EXPECT_EQ(messages.lastText(), lit(u"سند شماره 1 توسط كاربر ديگري در حال ويرايش ميباشد"));
        EXPECT_EQ(form->shownNumber(), 0);
        // No blank editor stays behind the refusal with its commands.
        EXPECT_TRUE(form->openRefused());
        EXPECT_EQ(form->exec(), QDialog::Rejected);
    }
    core::VoucherLocks(mainDb(), 1403).releaseAny(1);
    auto form = open(EditorOpening::Mode::Edit, 1);
    ASSERT_EQ(form->shownNumber(), 1);
    EXPECT_EQ(core::VoucherLocks(mainDb(), 1403).holder(1)->user, session.userName);
    EXPECT_FALSE(form->cmdSabt->isVisible()) << "read-only until Edit";
    form->cmdEdit->click();
    ASSERT_TRUE(form->editing());
    form->setCurrentCell(0, ColDebit);
    typeCell(*form, lit(u"250"));
    typeCell(*form, QString());
    typeCell(*form, lit(u"1"));
    form->setCurrentCell(1, ColCredit);
    typeCell(*form, lit(u"250"));
    typeCell(*form, lit(u"1"));
    form->cmdSabt->click();
    EXPECT_TRUE(messages.contains(lit(u"تغييرات سند شماره  1  ثبت شد"))) << messages.lastText().toStdString();
    EXPECT_EQ(store().load(1)->lines[0].debit, 250);
    EXPECT_FALSE(core::VoucherLocks(mainDb(), 1403).holder(1)) << "the save released the lock";
}

// Voucher 1 of 1,500,000 opened for editing: what the grid shows when ثبت
// or F4 is pressed is what is stored, whether the cells were corrected and
// left with Enter or the last one is still being typed; the totals follow
// every cell as it is typed. A cell or a row the save cannot take refuses
// the save, naming the row, and stores nothing.
TEST_F(VoucherEditorTest, WhatTheGridShowsAtTheSaveIsWhatIsStored)
{
    struct Case {
        const char *what;
        std::function<void(FrmSanad &)> type; // after Edit
        double debit, credit;                 // stored; -1: the save refused
        const char *totals;                   // the debit and credit totals shown before the save
    };
    const Case cases[] = {
        {"both cells typed and left with Enter",
         [](FrmSanad &f) {
             f.setCurrentCell(0, ColDebit);
             typeCell(f, lit(u"2000000"));
             f.setCurrentCell(1, ColCredit);
             typeCell(f, lit(u"2000000"));
         },
         2000000, 2000000, "2,000,000 2,000,000"},
        {"the second cell still being typed",
         [](FrmSanad &f) {
             f.setCurrentCell(0, ColDebit);
             typeCell(f, lit(u"2000000"));
             f.setCurrentCell(1, ColCredit);
             QLineEdit *e = f.txtEditSanad();
             e->selectAll();
             QTest::keyClick(e, Qt::Key_Backspace);
             QTest::keyClicks(e, lit(u"2000000"));
         },
         2000000, 2000000, "2,000,000 2,000,000"},
        {"a cell still being typed that does not read",
         [](FrmSanad &f) {
             f.setCurrentCell(0, ColDebit);
             QLineEdit *e = f.txtEditSanad();
             e->setText(lit(u"2000000x")); // pasted
         },
         -1, -1, "1,500,000 1,500,000"},
        {"a new row typed but not ended",
         [](FrmSanad &f) {
             f.setCurrentCell(1, ColMarkaz);
             typeCell(f, lit(u"1")); // the last row ends: a new row opens
             typeCell(f, lit(u"101"));
         },
         -1, -1, "1,500,000 1,500,000"},
    };
    saveVoucherOfOneAndAHalfMillion();
    ASSERT_TRUE(store().exists(1)) << messages.lastText().toStdString();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto form = editVoucherOne();
            ASSERT_TRUE(form);
            c.type(*form);
            EXPECT_EQ(form->lblBedehkar->text() + QLatin1Char(' ') + form->lblBestankar->text(), QString::fromLatin1(c.totals));
            messages.clear();
            QTest::keyClick(form->txtEditSanad(), Qt::Key_F4);
            const auto v = store().load(1);
            ASSERT_TRUE(v);
            ASSERT_EQ(v->lines.size(), 2);
            if (c.debit < 0) {
                EXPECT_FALSE(messages.contains(lit(u"تغييرات سند شماره  1  ثبت شد")));
                EXPECT_FALSE(messages.lastText().isEmpty());
                EXPECT_EQ(v->lines[0].debit, 1500000);
                EXPECT_EQ(v->lines[1].credit, 1500000);
                EXPECT_TRUE(form->editing()) << "what was typed stays to be corrected";
            } else {
                EXPECT_TRUE(messages.contains(lit(u"تغييرات سند شماره  1  ثبت شد"))) << messages.lastText().toStdString();
                EXPECT_EQ(v->lines[0].debit, c.debit);
                EXPECT_EQ(v->lines[1].credit, c.credit);
            }
        }
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
        // The next case starts from 1,500,000 again.
        mainDb().exec(lit(u"UPDATE AccSubMaster SET Bedehkar = CASE WHEN Bedehkar > 0 THEN 1500000 ELSE 0 END, "
                          u"Bestankar = CASE WHEN Bestankar > 0 THEN 1500000 ELSE 0 END"));
    }
}

// Voucher 1 of 1,500,000 on each side, being edited: after every key,
// move, click, copy and swap the totals are the sum of what the grid shows
// (the cell being typed into counting as typed). A figure typed and left
// with an arrow or a click is dropped from the cell and from the totals.
TEST_F(VoucherEditorTest, TheTotalsAreWhatTheGridShowsAfterEveryKeyMoveAndClick)
{
    struct Case {
        const char *what;
        int row, column;                       // the cell made current first
        const char *typed;                     // typed into it, Enter not pressed
        std::function<void(FrmSanad &)> then;  // what the user does next
        const char *totals;                    // the debit and credit totals shown then
        double storedDebit;                    // line 1's debit after F4 (-1: not saved, it does not balance)
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](FrmSanad &f) { QTest::keyClick(f.txtEditSanad(), k, m); };
    };
    const auto click = [](int row, int column) {
        return [row, column](FrmSanad &f) {
            QTest::mouseClick(f.GridSanad->viewport(), Qt::LeftButton, {},
                              f.GridSanad->visualRect(f.GridSanad->model()->index(row, column)).center());
        };
    };
    const Case cases[] = {
        {"typed", 0, ColDebit, "2000000", [](FrmSanad &) {}, "2,000,000 1,500,000", -1},
        {"typed and left by the Left arrow", 0, ColDebit, "2000000", key(Qt::Key_Left), "1,500,000 1,500,000", 1500000},
        {"typed and left by the Right arrow", 0, ColDebit, "2000000", key(Qt::Key_Right), "1,500,000 1,500,000", 1500000},
        {"typed and left by the Down arrow", 0, ColDebit, "2000000", key(Qt::Key_Down), "1,500,000 1,500,000", 1500000},
        {"typed and left by the Up arrow", 1, ColCredit, "2000000", key(Qt::Key_Up), "1,500,000 1,500,000", 1500000},
        {"typed and left by a click on the same row", 0, ColDebit, "2000000", click(0, ColDescription), "1,500,000 1,500,000", 1500000},
        {"typed and left by a click on another row", 0, ColDebit, "2000000", click(1, ColCredit), "1,500,000 1,500,000", 1500000},
        {"multiplied by a thousand", 0, ColDebit, "15", key(Qt::Key_0, Qt::ControlModifier), "15,000 1,500,000", -1},
        {"the cell above copied into the editor", 1, ColDebit, "", key(Qt::Key_F10), "3,000,000 1,500,000", -1},
        {"the row above copied", 1, ColCol, "", key(Qt::Key_F9), "3,000,000 ", -1},
        {"the amounts swapped", 0, ColDebit, "", key(Qt::Key_F11), " 3,000,000", -1},
    };
    saveVoucherOfOneAndAHalfMillion();
    ASSERT_TRUE(store().exists(1)) << messages.lastText().toStdString();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto form = editVoucherOne();
            ASSERT_TRUE(form);
            form->setCurrentCell(c.row, c.column);
            if (*c.typed) {
                QLineEdit *e = form->txtEditSanad();
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Backspace);
                QTest::keyClicks(e, QString::fromLatin1(c.typed));
            }
            c.then(*form);
            EXPECT_EQ(form->lblBedehkar->text() + QLatin1Char(' ') + form->lblBestankar->text(), QString::fromLatin1(c.totals));
            if (c.storedDebit >= 0) {
                // The dropped figure is not what the save stores.
                messages.clear();
                QTest::keyClick(form->txtEditSanad(), Qt::Key_F4);
                EXPECT_EQ(store().load(1)->lines[0].debit, c.storedDebit) << messages.texts().join(lit(u" / ")).toStdString();
            }
        }
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
        mainDb().exec(lit(u"UPDATE AccSubMaster SET Bedehkar = CASE WHEN CodeColSanad = '101' THEN 1500000 ELSE 0 END, "
                          u"Bestankar = CASE WHEN CodeColSanad = '201' THEN 1500000 ELSE 0 END"));
    }
}

// The editor was opened before another workstation saved the voucher (its
// lock freed and taken again meanwhile): the save is refused and the editor
// shows what is stored now.
TEST_F(VoucherEditorTest, AnOlderEditorShowsTheStoredVoucherInsteadOfWritingOverIt)
{
    saveVoucherOne();
    auto form = open(EditorOpening::Mode::Edit, 1);
    ASSERT_EQ(form->shownNumber(), 1);
    form->cmdEdit->click();
    ASSERT_TRUE(form->editing());

    core::VoucherLocks(mainDb(), 1403).releaseAny(1);
    const db::Database other = openAnother(db::Role::Main);
    const core::VoucherStore there(other, 1403);
    const core::Writer otherWriter{lit(u"ديگري"), 8, session.workingDate, session.access, session.security()};
    core::OpenRequest o;
    o.number = 1;
    o.mode = core::OpenMode::Edit;
    const core::OpenResult theirs = there.openForEditor(o, otherWriter, [](const QString &) { return true; });
    ASSERT_TRUE(theirs.locked);
    core::SaveRequest changed;
    changed.mode = core::SaveMode::Edit;
    changed.voucher = theirs.voucher;
    changed.voucher.lines[0].debit = 700;
    changed.voucher.lines[1].credit = 700;
    changed.numberTyped = true;
    changed.loadedNumber = 1;
    changed.editStartDate = theirs.voucher.header.date;
    changed.loaded = theirs.stamp;
    ASSERT_TRUE(there.save(changed, otherWriter, [](const QString &) { return true; }).saved);
    ASSERT_TRUE(core::VoucherLocks(mainDb(), 1403).take(1, session.userName));

    form->setCurrentCell(0, ColDebit);
    typeCell(*form, lit(u"250"));
    typeCell(*form, QString());
    typeCell(*form, lit(u"1"));
    form->setCurrentCell(1, ColCredit);
    typeCell(*form, lit(u"250"));
    typeCell(*form, lit(u"1"));
    form->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(store().load(1)->lines[0].debit, 700);
    EXPECT_EQ(store().load(1)->lines[1].credit, 700);
    EXPECT_FALSE(form->editing());
    ASSERT_EQ(form->workingLines().size(), 2);
    EXPECT_EQ(form->workingLines()[0].debit, 700) << "the editor shows the stored voucher";

    // Edited again from what it shows, the save goes through.
    form->cmdEdit->click();
    ASSERT_TRUE(form->editing());
    form->txtDescSanad->setText(lit(u"بعد از خواندن دوباره"));
    form->cmdSabt->click();
    EXPECT_TRUE(messages.contains(lit(u"تغييرات سند شماره  1  ثبت شد"))) << messages.lastText().toStdString();
    EXPECT_EQ(store().load(1)->header.description, lit(u"بعد از خواندن دوباره"));
    EXPECT_EQ(store().load(1)->lines[0].debit, 700);
}

// The delete of an editor that showed voucher 1 before another desk saved
// it (its lock taken back by the same user), before another desk took its
// lock away, or before another desk deleted it: refused, nothing deleted,
// and the editor shows the voucher as stored (or none), not the one it showed.
TEST_F(VoucherEditorTest, AnOlderEditorsDeleteIsRefusedAndShowsTheStoredVoucher)
{
    const core::Writer otherWriter{lit(u"ديگري"), 8, session.workingDate, session.access, session.security()};
    const auto changedElsewhere = [&](int debit) {
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
        const db::Database other = openAnother(db::Role::Main);
        const core::VoucherStore there(other, 1403);
        core::OpenRequest o;
        o.number = 1;
        o.mode = core::OpenMode::Edit;
        const core::OpenResult theirs = there.openForEditor(o, otherWriter, [](const QString &) { return true; });
        ASSERT_TRUE(theirs.locked);
        core::SaveRequest changed;
        changed.mode = core::SaveMode::Edit;
        changed.voucher = theirs.voucher;
        changed.voucher.lines[0].debit = debit;
        changed.voucher.lines[1].credit = debit;
        changed.numberTyped = true;
        changed.loadedNumber = 1;
        changed.editStartDate = theirs.voucher.header.date;
        changed.loaded = theirs.stamp;
        ASSERT_TRUE(there.save(changed, otherWriter, [](const QString &) { return true; }).saved);
    };
    saveVoucherOne();
    {
        SCOPED_TRACE("saved elsewhere, its lock taken again by the same user");
        auto form = open(EditorOpening::Mode::Delete, 1);
        ASSERT_EQ(form->shownNumber(), 1);
        changedElsewhere(700);
        ASSERT_TRUE(core::VoucherLocks(mainDb(), 1403).take(1, session.userName));
        messages.answerNext(true);
        form->CmdDelSanad->click();
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(store().exists(1));
        ASSERT_EQ(form->workingLines().size(), 2);
        EXPECT_EQ(form->workingLines()[0].debit, 700) << "the editor shows the stored voucher";
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
    }
    {
        SCOPED_TRACE("its lock taken away and the voucher saved elsewhere");
        auto form = open(EditorOpening::Mode::Delete, 1);
        ASSERT_EQ(form->shownNumber(), 1);
        changedElsewhere(800);
        messages.answerNext(true);
        form->CmdDelSanad->click();
        EXPECT_EQ(messages.lastText(), core::texts::kNotHeldByUser);
        ASSERT_TRUE(store().exists(1));
        ASSERT_EQ(form->workingLines().size(), 2);
        EXPECT_EQ(form->workingLines()[0].debit, 800);
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
    }
    {
        SCOPED_TRACE("deleted elsewhere");
        auto form = open(EditorOpening::Mode::Delete, 1);
        ASSERT_EQ(form->shownNumber(), 1);
        core::VoucherLocks(mainDb(), 1403).releaseAny(1);
        ASSERT_TRUE(core::VoucherLocks(mainDb(), 1403).take(1, otherWriter.name));
        store().deleteTemporary(1, store().stampOf(1), otherWriter);
        messages.answerNext(true);
        form->CmdDelSanad->click();
        EXPECT_EQ(messages.lastText(), core::texts::kVoucherMissing);
        EXPECT_TRUE(form->workingLines().isEmpty()) << "nothing of the deleted voucher stays shown";
    }
}

// A voucher reached by its number from a new voucher's tools (view, tick,
// the number typed, go) is worked on as one stepped to: the browse, new,
// edit and delete buttons work, and no cell editor stands over its lines.
TEST_F(VoucherEditorTest, AVoucherOpenedByItsNumberHasItsButtonsBack)
{
    saveVoucherOne();
    saveVoucherOfOneAndAHalfMillion();
    ASSERT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 2);
    auto form = open();
    form->chkTools->click();
    ASSERT_FALSE(form->cmdPerv->isEnabled()) << "a new voucher's tools browse nothing";
    form->cmdView->click();
    form->chkRun->click();
    ASSERT_GE(form->cmbSanadNumber->count(), 2);
    form->cmbSanadNumber->setCurrentIndex(-1);
    QTest::keyClicks(form->cmbSanadNumber->lineEdit(), lit(u"2"));
    form->cmdRun->click();
    ASSERT_EQ(form->shownNumber(), 2);
    for (QPushButton *b : {form->cmdNew, form->cmdEdit1, form->cmdDel, form->cmdNext, form->cmdPerv, form->cmdFirst, form->cmdLast})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(!form->txtEditSanad() || !form->txtEditSanad()->isVisible());
    form->cmdFirst->click();
    EXPECT_EQ(form->shownNumber(), 1);
}

TEST_F(VoucherEditorTest, TheSameUserOnTwoWorkstationsIsKeptApart)
{
    saveVoucherOne();
    ASSERT_TRUE(store().exists(1));
    // The same login edits voucher 1 on another workstation.
    const db::Database &other = openAnother(db::Role::Main);
    const core::VoucherLocks there(other, 1403, lit(u"other-workstation"));
    ASSERT_TRUE(there.take(1, session.userName));
    {
        auto form = open(EditorOpening::Mode::Edit, 1);
        EXPECT_EQ(messages.lastText(), lit(u"سند شماره 1 توسط كاربر ") + session.userName + lit(u" در حال ويرايش ميباشد"));
        EXPECT_TRUE(form->openRefused());
    }
    // Looking at it here and leaving it never takes the other workstation's lock away.
    {
        messages.answerNext(true);
        auto form = open(EditorOpening::Mode::View, 1);
        ASSERT_EQ(form->shownNumber(), 1);
        form->close();
    }
    core::VoucherLocks(mainDb(), 1403).release(1, session.userName);
    ASSERT_TRUE(there.holder(1));
    EXPECT_EQ(there.holder(1)->session, lit(u"other-workstation"));
    EXPECT_FALSE(core::VoucherLocks(mainDb(), 1403).heldBy(*there.holder(1), session.userName));
    EXPECT_TRUE(there.heldBy(*there.holder(1), session.userName));
    // Its own release frees it.
    there.release(1, session.userName);
    EXPECT_FALSE(there.holder(1));
}

TEST_F(VoucherEditorTest, ClosingAnUnsavedVoucherAsksAndNoKeepsNothing)
{
    auto form = open();
    typeLine(*form, "101", "100", "");
    messages.answerNext(false);
    form->close();
    EXPECT_TRUE(messages.contains(vouchers::texts::kCloseAsk));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 0);
}

// Voucher 1 opened for editing at one workstation: every way out of the
// editor with a change typed asks the closing question (Cancel stays, No
// drops the change), and once the editor is gone its lock is too, so the
// other workstation opens the voucher and this program's merge takes it.
TEST_F(VoucherEditorTest, EveryWayOutAsksFirstAndLeavesNoLock)
{
    saveVoucherOne();
    ASSERT_TRUE(store().exists(1));
    struct Case {
        const char *what;
        bool typed;                               // Edit pressed and a description typed
        std::function<void(FrmSanad &)> leave;    // how the user leaves
    };
    const auto escape = [](FrmSanad &f) { QTest::keyClick(f.txtDescSanad, Qt::Key_Escape); };
    const auto closeBox = [](FrmSanad &f) { f.close(); };
    const auto back = [](FrmSanad &f) { f.cmdExit->click(); };
    const Case cases[] = {
        {"Escape", true, escape},
        {"the close box", true, closeBox},
        {"the return button", true, back},
        {"Escape on a voucher only looked at", false, escape},
        {"the close box on a voucher only looked at", false, closeBox},
    };
    const db::Database other = openAnother(db::Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto form = open(EditorOpening::Mode::Edit, 1);
        ASSERT_EQ(form->shownNumber(), 1);
        ASSERT_TRUE(core::VoucherLocks(other, 1403).holder(1));
        if (c.typed) {
            form->cmdEdit->click();
            ASSERT_TRUE(form->editing());
            form->txtDescSanad->setText(lit(u"شرح تازه"));
            messages.clear();
            messages.answerNextCancel();
            c.leave(*form);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastText(), vouchers::texts::kCloseAsk);
            EXPECT_TRUE(messages.shown().last().withCancel);
            EXPECT_EQ(messages.shown().last().icon, ui::Messages::Kind::Error);
            EXPECT_TRUE(form->isVisible()) << "Cancel stays";
            EXPECT_TRUE(core::VoucherLocks(other, 1403).holder(1));
            messages.answerNext(false);
        } else {
            messages.clear();
        }
        c.leave(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(messages.count(), c.typed ? 2 : 0);
        EXPECT_FALSE(core::VoucherLocks(other, 1403).holder(1)) << "the lock went with the editor";
        EXPECT_EQ(store().load(1)->header.description, lit(u"شرح"));
    }
    // Another voucher shown by "بعدي" is a way out of the one being edited: asked
    // as closing asks; Cancel keeps it, No drops what was typed and moves on.
    {
        saveVoucherOne(); // voucher 2, the next one
        ASSERT_TRUE(store().exists(2));
        auto form = open(EditorOpening::Mode::Edit, 1);
        form->cmdEdit->click();
        form->txtDescSanad->setText(lit(u"شرح تازه"));
        form->chkTools->click();
        ASSERT_TRUE(form->cmdNext->isEnabled());
        messages.clear();
        messages.answerNextCancel();
        form->cmdNext->click();
        EXPECT_EQ(messages.lastText(), vouchers::texts::kCloseAsk);
        EXPECT_EQ(form->shownNumber(), 1);
        EXPECT_TRUE(form->editing());
        EXPECT_EQ(form->txtDescSanad->text(), lit(u"شرح تازه"));
        messages.answerNext(false);
        form->cmdNext->click();
        EXPECT_EQ(form->shownNumber(), 2);
        EXPECT_FALSE(form->editing());
        EXPECT_EQ(store().load(1)->header.description, lit(u"شرح"));
        EXPECT_FALSE(core::VoucherLocks(other, 1403).holder(1)) << "the lock of the voucher left goes";
    }
    // Yes saves, then closes.
    {
        auto form = open(EditorOpening::Mode::Edit, 1);
        form->cmdEdit->click();
        form->txtDescSanad->setText(lit(u"شرح تازه"));
        messages.answerNext(true);
        QTest::keyClick(form->txtDescSanad, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(store().load(1)->header.description, lit(u"شرح تازه"));
        EXPECT_FALSE(core::VoucherLocks(other, 1403).holder(1));
    }
    // An editor deleted by its owner without closing gives its lock back too.
    {
        auto form = open(EditorOpening::Mode::Edit, 1);
        form->cmdEdit->click();
        ASSERT_TRUE(core::VoucherLocks(other, 1403).holder(1));
    }
    EXPECT_FALSE(core::VoucherLocks(other, 1403).holder(1));
    EXPECT_TRUE(core::VoucherLocks(other, 1403, lit(u"other-workstation")).take(1, lit(u"ديگري")));
}

TEST_F(VoucherEditorTest, ClosingAnUntouchedNewVoucherAsksNothing)
{
    auto form = open();
    form->close();
    EXPECT_FALSE(messages.contains(vouchers::texts::kCloseAsk));
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 0);
}

TEST_F(VoucherEditorTest, SettingsFormStoresWhatTheYearAllows)
{
    session.access.setLevel(7, 2);
    {
        FrmSettingAcc form(session);
        EXPECT_FALSE(form.cmdEdit->isEnabled()) << "level 2 looks only";
        EXPECT_TRUE(form.chkSanadNumber->isChecked()) << "defaults without a row";
    }
    // Editing is offered above level 2.
    session.access.setLevel(7, 3);
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), 1403}, {lit(u"NumberSanad"), 1}, {lit(u"NoeSabt"), lit(u"موقت")}});
    FrmSettingAcc form(session);
    form.cmdEdit->click();
    form.chkNumMovDaily->click();
    EXPECT_FALSE(form.chkSanadNumber->isEnabled());
    form.chkSanedNaghes->setChecked(true);
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), core::texts::kDailyRefused);
    EXPECT_FALSE(form.chkNumMovDaily->isChecked()) << "the form shows what was stored";
    EXPECT_EQ(count("SELECT SandNaghes FROM AccSetting WHERE YearWork = 1403"), 1);
}

// The year's options at two workstations, the older form opened first: A
// ticks unbalanced vouchers allowed; B's save of the options it still shows
// with the tick off is refused, A's tick stays, B shows it, and B's next save
// goes through.
TEST_F(VoucherEditorTest, AnOlderSettingsFormNeverPutsBackATickAnotherWorkstationSet)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmSettingAcc older(other); // opened first
    FrmSettingAcc first(session);
    const auto unbalanced = [&] { return count("SELECT SandNaghes FROM AccSetting WHERE YearWork = 1403"); };
    first.cmdEdit->click();
    first.chkSanedNaghes->setChecked(true);
    first.cmdSabt->click();
    ASSERT_EQ(unbalanced(), 1) << messages.lastText().toStdString();

    older.cmdEdit->click();
    ASSERT_FALSE(older.chkSanedNaghes->isChecked());
    older.chkCode->setChecked(!older.chkCode->isChecked());
    older.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(unbalanced(), 1);
    EXPECT_TRUE(older.chkSanedNaghes->isChecked());
    EXPECT_FALSE(older.cmdSabt->isEnabled());

    older.cmdEdit->click();
    older.chkCode->setChecked(!older.chkCode->isChecked());
    const bool code = older.chkCode->isChecked();
    older.cmdSabt->click();
    EXPECT_EQ(unbalanced(), 1);
    EXPECT_EQ(core::AccountingSettingsStore(mainDb(), 1403).read().codesInVoucher, code);
}

// The signatures form opened first on one workstation does not write its
// older texts of a kind back over another workstation's save.
TEST_F(VoucherEditorTest, AnOlderSignatureFormNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmEmzaAcc here(session), there(other);
    const auto stored = [&](const char *column) {
        return mainDb().scalar(lit(u"SELECT %1 FROM ComEmza WHERE Application = 'Account' AND Type = 1").arg(QLatin1String(column))).toString();
    };
    there.cmdEdit->click();
    there.txtEmza1->setText(lit(u"محمدرضا شريفي نژاد مدير مالي و اداري شعبه مركزي"));
    there.cmdSabt->click();
    ASSERT_EQ(stored("Emza1"), lit(u"محمدرضا شريفي نژاد مدير مالي و اداري شعبه مركزي")) << messages.lastText().toStdString();

    here.cmdEdit->click();
    here.txtDesc2->setText(lit(u"حسابدار"));
    here.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored("Emza1"), lit(u"محمدرضا شريفي نژاد مدير مالي و اداري شعبه مركزي"));
    EXPECT_NE(stored("Title2"), lit(u"حسابدار"));
    EXPECT_EQ(here.txtEmza1->text(), stored("Emza1"));
    EXPECT_FALSE(here.txtDesc2->isEnabled());
    EXPECT_FALSE(here.cmdSabt->isEnabled());
    here.cmdEdit->click();
    here.txtDesc2->setText(lit(u"حسابدار"));
    here.cmdSabt->click();
    EXPECT_EQ(stored("Title2"), lit(u"حسابدار"));
    EXPECT_EQ(stored("Emza1"), lit(u"محمدرضا شريفي نژاد مدير مالي و اداري شعبه مركزي"));
}

TEST_F(VoucherEditorTest, SignatureFormEditsAKindAndEnterSkipsTheFirstName)
{
    FrmEmzaAcc form(session);
    EXPECT_EQ(form.txtDesc1->text(), core::texts::kEmzaTitle1Default);
    form.cmdEdit->click();
    form.txtDesc2->setText(lit(u"حسابدار"));
    form.txtEmza2->clear();
    form.cmdSabt->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT Title2 FROM ComEmza WHERE Application = 'Account' AND Type = 1")).toString(), lit(u"حسابدار"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT Emza2 FROM ComEmza WHERE Application = 'Account' AND Type = 1")).toString(), lit(u" "));
    form.cmdEdit->click();
    form.show();
    form.txtDesc1->setFocus();
    QTest::keyClick(form.txtDesc1, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.txtDesc2);
    QTest::keyClick(form.txtEmza4, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.txtDesc1);

    session.access.setLevel(21, 2);
    FrmEmzaAcc lookOnly(session);
    lookOnly.show();
    // Each box shows its default text whole: the text within the box less its frame and margins.
    for (QLineEdit *box : {lookOnly.txtDesc1, lookOnly.txtEmza1, lookOnly.txtDesc2, lookOnly.txtEmza2, lookOnly.txtDesc3,
                           lookOnly.txtEmza3, lookOnly.txtDesc4, lookOnly.txtEmza4}) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 2 * frame - 4) << box->objectName().toStdString();
    }
    EXPECT_FALSE(lookOnly.cmdEdit->isEnabled());
    session.access.setLevel(21, 3);
    EXPECT_TRUE(FrmEmzaAcc(session).cmdEdit->isEnabled()) << "level 3 edits";
}

TEST_F(VoucherEditorTest, MergeTabChoosesTwoVouchersAndWritesTheTickedRows)
{
    for (int n = 1; n <= 2; ++n) {
        auto form = open();
        typeLine(*form, "101", "100", "");
        typeLine(*form, "201", "", "100");
        form->txtDescSanad->setText(lit(u"شرح"));
        form->cmdSabt->click();
    }
    auto form = open();
    OperationsPanel *ops = form->operationsPanel;
    form->TabMaster->setCurrentIndex(2);
    EXPECT_EQ(ops->cmbSelect1->count(), 2);
    ops->cmbSelect1->setEditText(lit(u"1"));
    ops->cmdView1->click();
    ops->cmbSelect2->setEditText(lit(u"1"));
    ops->cmdView2->click();
    EXPECT_EQ(messages.lastText(), core::texts::kSameNumberBoth);
    ops->cmbSelect2->setEditText(lit(u"2"));
    ops->cmdView2->click();
    EXPECT_EQ(ops->cmdView2->text(), core::texts::kDropChoice);
    ops->tickAll(1);
    ops->ChangeList2->item(1, 0)->setCheckState(Qt::Checked);
    ops->txtNSanad->setText(lit(u"3"));
    ops->txtDSanad->setText(lit(u"1403/01/01"));
    ops->txtDesc->setText(lit(u"ادغام"));
    ops->cmdAmaliyat->click();
    EXPECT_EQ(messages.lastText(), core::texts::kMergeDone);
    EXPECT_EQ(store().load(3)->lines.size(), 3);
    messages.answerNext(false); // the empty new voucher is not saved
    form->close();
    EXPECT_TRUE(core::VoucherLocks(mainDb(), 1403).all().isEmpty()) << "closing drops both choices";
}

TEST_F(VoucherEditorTest, LineSearchTabListsTheYearsLines)
{
    auto form = open();
    typeLine(*form, "101", "100", "", "خريد نان");
    typeLine(*form, "201", "", "100", "پرداخت");
    form->txtDescSanad->setText(lit(u"شرح"));
    form->cmdSabt->click();
    LineSearchPanel *search = form->searchPanel;
    search->cmdSearch_Click();
    ASSERT_FALSE(search->GridViewAsnad->isHidden());
    EXPECT_EQ(search->GridViewAsnad->rowCount(), 2);
    search->cmbFilter->setCurrentText(lit(u"شرح رديف سند"));
    search->txtFilter->setText(lit(u"نان"));
    search->cmdFilter_Click();
    EXPECT_EQ(search->GridViewAsnad->rowCount(), 1);
    search->cmdUndoFilter_Click();
    EXPECT_EQ(search->GridViewAsnad->rowCount(), 2);
}

TEST_F(VoucherEditorTest, TheVoucherScreensAreRegistered)
{
    accounting::registerScreens();
    for (const char *name : {"frmSanad", "frmSettingAcc", "FrmEmzaAcc"})
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(QString::fromUtf8(name))) << name;
}

} // namespace
