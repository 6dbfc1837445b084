/*
 * Drives the stock screens as a user would, through their buttons, boxes and grids, and compares
 * the messages and the database with what the screens show. The fixture registers the screens and
 * stores one warehouse, one unit and one goods type for their lists; documents are then typed in
 * or stored directly. The longest test carries one goods item from the register through purchase,
 * consumption, finalising, pricing and the stock list, each step resting on the one before. Others
 * type key by key into open cells and boxes, or set two sessions with separate connections over
 * the same rows to see that the later save of an older view is refused.
 */
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/DbTexts.h"
#include "common/report/Output.h"
#include "common/calendar/DateCheck.h"
#include "common/testing/Signs.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/Grid.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"
#include "common/ui/ScreenRegistry.h"
#include "stock/Screens.h"
#include "stock/core/DocumentService.h"
#include "stock/core/DocumentStates.h"
#include "stock/core/StockTexts.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Reader.h"
#include "stock/documents/frmAnbarAsnad.h"
#include "cash/ui/Pickers.h"
#include "stock/goods/frmAnbarKala.h"
#include "stock/report/FrmAnbarRep.h"
#include "stock/report/RangeTab.h"
#include "stock/tests/StockFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QVariantMap>

#include <memory>

namespace tarvelo::stock::testing {

namespace {

// The warehouse stored here is entry 0 of the warehouse list, which the tests pick by index.
class StockScreensTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // The screens are created by name from the registry, so they must be registered before
        // open() is used.
        registerScreens();
        mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}}, lit(u"IdAnbar"));
        mainDb().insert(lit(u"Res_tblVahedMaster"), {{lit(u"VahedMaster"), lit(u"كيلو")}});
        mainDb().insert(lit(u"Res_tblType"), {{lit(u"TextType"), lit(u"مواد")}});
    }
    // Creates a screen by its registered name with the given mode and returns it as its own type.
    // It has no parent widget, so the returned pointer owns it and closes it at the end of its
    // scope. A name that gives another type fails the expectation and yields null.
    template <typename T>
    std::unique_ptr<T> open(const char *form, const QVariantMap &mode)
    {
        QWidget *w = ui::ScreenRegistry::instance().create(QString::fromLatin1(form), session, nullptr, mode);
        auto *t = qobject_cast<T *>(w);
        EXPECT_NE(t, nullptr);
        return std::unique_ptr<T>(t);
    }
    // Types a one-line document for goods 4 and presses save without judging the outcome; the
    // caller reads the message and state. Goods 4 must already exist. The ASSERT leaves just this
    // helper, so the caller goes on after a failure.
    void enterDocument(frmAnbarAsnad &f, const QString &number, const QString &quantity, const QString &price)
    {
        f.press(QStringLiteral("New"));
        ASSERT_EQ(f.state(), frmAnbarAsnad::State::New);
        f.cmbAnbarName->setCurrentIndex(0);
        f.txtCodeAmel->setText(QString::number(party));
        f.txtNumberSanad->setText(number);
        f.txtDateSanad->setText(lit(u"1403/02/01"));
        // In this grid column 1 is the goods code, 4 the quantity, 5 the price and 6 the amount.
        // Setting the items raises the same change handling as an edit, so the code is set first.
        f.GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("4"))); // looks the goods up
        f.GridSanad->setItem(0, 4, new QTableWidgetItem(quantity));
        f.GridSanad->setItem(0, 5, new QTableWidgetItem(price));
        f.press(QStringLiteral("Update"));
    }
};

TEST_F(StockScreensTest, GoodsDocumentsFinalisingAndPricingThroughTheScreens)
{
    // The third flag is the stock rule: it refuses a consumption without stock and a purchase's
    // delete that would leave one. The same call with false lifts it near the end of this test.
    settings(false, false, true, texts::ruleLast());
    // A goods item from the register.
    {
        auto kala = open<frmAnbarKala>("frmAnbarKala", {});
        kala->tlbInfo->press(QStringLiteral("New"));
        // Three goods are already stored, so the button proposes 4, the code enterDocument types
        // later.
        kala->cmdInsertNum->click();
        EXPECT_EQ(kala->txtCodeKala->text(), QStringLiteral("4"));
        kala->txtNameKala->setText(lit(u"آرد"));
        kala->cmbVahedAsli->setCurrentText(lit(u"كيلو"));
        kala->cmbTypeKala->setCurrentText(lit(u"مواد"));
        kala->tlbInfo->press(QStringLiteral("Update"));
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblKala WHERE txtCodeKala = 4")), 1) << messages.lastText().toStdString();
        // The three goods stored before and the new one, so the list was filled again after the
        // save.
        EXPECT_EQ(kala->GridKala->rowCount(), 4);
    }
    // A purchase, then a consumption that the stock allows.
    auto purchase = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    // The mode's purchase flag decides the title, and -1 counts as set.
    EXPECT_EQ(purchase->lblTypeSanad->text(), texts::purchaseTitle());
    enterDocument(*purchase, QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("1000"));
    EXPECT_EQ(messages.lastText(), texts::saved(1));
    EXPECT_EQ(purchase->state(), frmAnbarAsnad::State::View);
    EXPECT_EQ(purchase->txtAmelSanad->text(), lit(u"شركت نان"));
    // The amount is worked out by the grid: 2.5 x 1,000 = 2,500.
    EXPECT_EQ(purchase->GridSanad->item(0, 6)->text(), QStringLiteral("2,500"));

    auto consumption = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsConsumption"), -1}, {lit(u"AnbarDocIsPurchase"), 0}});
    // Asks for 3 while 2.5 are in stock, so row 1 is named in the refusal. The price is left empty
    // because pricing fills it later.
    enterDocument(*consumption, QStringLiteral("1"), QStringLiteral("3"), QString());
    EXPECT_EQ(messages.lastText(), texts::rowWithoutStock(1));
    // After the refusal the form stays in New with its input, so the quantity alone is corrected
    // and saved again.
    EXPECT_EQ(consumption->state(), frmAnbarAsnad::State::New);
    consumption->GridSanad->item(0, 4)->setText(QStringLiteral("1"));
    consumption->press(QStringLiteral("Update"));
    // Purchases and consumptions are numbered apart: both hold a document 1.
    EXPECT_EQ(messages.lastText(), texts::saved(1));
    // What is left after the save: 2.5 - 1 = 1.5.
    EXPECT_EQ(consumption->lblMojodi->text(), QStringLiteral("1.5"));

    // Print shows the document on screen as an issue note with its own line.
    {
        report::RecordingViewer viewer;
        consumption->press(QStringLiteral("Print"));
        ASSERT_EQ(viewer.shown.size(), 1);
        EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Label4")).front(), QStringLiteral(u"حواله انبار"));
        // The quantity printed is the consumption's 1 and not the 2.5 of the purchase that shares
        // its number.
        EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Field11")), QStringList{QStringLiteral("1")});
    }

    // Finalising the consumption, then pricing it.
    {
        // The mode number picks the work the report screen opens for: 2 finalises, 3 prices and 1,
        // used further down, lists the stock.
        auto rep = std::unique_ptr<FrmAnbarRep>(qobject_cast<FrmAnbarRep *>(
            ui::ScreenRegistry::instance().create(lit(u"FrmAnbarRep"), session, nullptr, QVariantMap{{lit(u"AnbarRepFormMode"), 2}})));
        RangeTab *t = rep->finaliseTab;
        EXPECT_FALSE(t->cmdRun->isEnabled()); // all documents: nothing to act on
        // Choosing a kind and then the first option, the temporary documents, gives the run button
        // something to act on.
        t->cmbViewType->setCurrentText(texts::kindConsumption());
        t->optFirst->click();
        ASSERT_TRUE(t->cmdRun->isEnabled());
        // Run without a range first: the screen answers with a message and finalises nothing, so
        // the same list serves the real run.
        t->cmdRun->click();
        EXPECT_EQ(messages.lastText(), texts::finaliseNoRange());
        // Both ends on entry 0 make a range of the single document listed.
        t->cmbFrom->setCurrentIndex(0);
        t->cmbTo->setCurrentIndex(0);
        t->cmdRun->click();
        EXPECT_EQ(messages.lastText(), texts::finaliseDone());
        EXPECT_TRUE(t->Grid->isHidden()); // no temporary consumption is left
    }
    // The form was loaded before the finalising, so it is opened again by its id to pick up the
    // final state. Edit is then refused and the form stays in View.
    consumption->openDocument(consumption->shownId());
    consumption->press(QStringLiteral("Edit"));
    EXPECT_EQ(messages.lastText(), texts::documentIsFinal());
    EXPECT_EQ(consumption->state(), frmAnbarAsnad::State::View);
    {
        auto rep = std::unique_ptr<FrmAnbarRep>(qobject_cast<FrmAnbarRep *>(
            ui::ScreenRegistry::instance().create(lit(u"FrmAnbarRep"), session, nullptr, QVariantMap{{lit(u"AnbarRepFormMode"), 3}})));
        RangeTab *t = rep->priceTab;
        // As on the finalise tab, no action is offered until a kind and a state are chosen.
        EXPECT_FALSE(t->cmdUndo->isEnabled());
        t->cmbViewType->setCurrentText(texts::kindConsumption());
        t->optFirst->click();
        t->cmbFrom->setCurrentIndex(0);
        t->cmbTo->setCurrentIndex(0);
        t->cmdRun->click();
        // One document is priced, and the second figure of the message is zero.
        EXPECT_EQ(messages.lastText(), texts::priceDone(1, 0));
        // The consumption was saved without a price and now carries 1,000, the unit price of the
        // purchase.
        EXPECT_DOUBLE_EQ(mainDb().scalar(lit(u"SELECT MablaghVahed FROM Res_tblAnbarSanadSub WHERE Masraf = 1")).toDouble(), 1000);
    }
    // The stock list and the goods card.
    {
        auto rep = std::unique_ptr<FrmAnbarRep>(qobject_cast<FrmAnbarRep *>(
            ui::ScreenRegistry::instance().create(lit(u"FrmAnbarRep"), session, nullptr, QVariantMap{{lit(u"AnbarRepFormMode"), 1}})));
        ASSERT_EQ(rep->GridKala->rowCount(), 4);
        // Row 3 is goods 4, and column 6 its stock after one purchase and one consumption.
        EXPECT_EQ(rep->GridKala->item(3, 6)->text(), QStringLiteral("1.5"));
        // At the size it opens at, every column reads whole and none lies beyond the list.
        rep->show();
        // Lets the pending show and layout events run, as widths read earlier would not be those
        // the user sees.
        QApplication::processEvents();
        QTableWidget *list = rep->GridKala;
        for (int c = 0; c < list->columnCount(); ++c) {
            SCOPED_TRACE(list->horizontalHeaderItem(c)->text().toStdString());
            // The cast is needed because QTableView narrows sizeHintForColumn to protected while
            // QAbstractItemView has it public. The wider of the cells and the header counts, so a
            // long heading over short figures is caught too.
            EXPECT_GE(list->columnWidth(c), std::max(static_cast<QAbstractItemView *>(list)->sizeHintForColumn(c),
                                                     list->horizontalHeader()->sectionSizeHint(c)));
        }
        // The columns together must fit the visible width, or the last ones would be reached by
        // scrolling alone.
        EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
        rep->hide();
        // The goods card is filled for the selected row, so the row is clicked before the button.
        fixture::clickRow(rep->GridKala, 3, 1);
        rep->cmdRizHesab->click();
        ASSERT_EQ(rep->GridKalaSub->rowCount(), 3); // earlier years, purchase, consumption
        // The last row carries the running stock, which has to end at the 1.5 of the list.
        EXPECT_EQ(rep->GridKalaSub->item(2, 6)->text(), QStringLiteral("1.5"));
        rep->txtFilter->setText(lit(u"آرد"));
        // The action's name is spelt this way in the toolbars as well, and the text has to match
        // it.
        rep->search(QStringLiteral("Fillter"));
        EXPECT_EQ(rep->GridKala->rowCount(), 1);
    }
    // With the stock rule on, the purchase the consumption used stays.
    purchase->press(QStringLiteral("Del"));
    // Deleting 2.5 would leave the consumption of 1 without cover, so the message names goods 4.
    EXPECT_EQ(messages.lastText(), texts::purchaseNeeded(4));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE Kharid = 1")), 1);
    // Without it the purchase is deleted from the form; the consumption keeps its lines.
    settings(false, false, false, texts::ruleLast());
    // Same button with the rule lifted: the purchase goes, the form is left empty and the
    // consumption line remains, though nothing covers it now.
    purchase->press(QStringLiteral("Del"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE Kharid = 1")), 0);
    EXPECT_EQ(purchase->state(), frmAnbarAsnad::State::Empty);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1")), 1);
}

// Two workstations show the same purchase; the one opened first neither
// rewrites nor deletes it over the other's save, and shows what is stored.
// "+" gives the year's next number (it failed, taken outside a write
// transaction); Enter in the party code fills the party and opens no picker.
// A document saved with the toolbar's ثبت while a cell is still being typed
// into (the button takes no focus from the cell): the quantity and price
// stored are what the grid shows, the cell being typed included.
TEST_F(StockScreensTest, ACellStillBeingTypedIsSavedAsTheGridShowsIt)
{
    // The amount is the stored quantity times price, where the cell not typed into keeps its
    // starting value.
    struct Case {
        const char *what;
        int column;        // the cell still being typed into
        const char *typed; // keys, one by one
        double quantity, amount;
    };
    // The grid starts with 2 at 1,000. Typing the quantity gives 12.5 x 1,000 = 12,500, and typing
    // the price gives 2 x 999,999,999 = 1,999,999,998.
    const Case cases[] = {
        {"the quantity", 4, "12.5", 12.5, 12500},
        {"the price", 5, "999999999", 2, 1999999998},
    };
    settings(false, false, true, texts::ruleLast());
    // Each case stores a document, so the next one needs a number of its own.
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto f = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
        f->show();
        f->press(QStringLiteral("New"));
        ASSERT_EQ(f->state(), frmAnbarAsnad::State::New);
        f->cmbAnbarName->setCurrentIndex(0);
        f->txtCodeAmel->setText(QString::number(party));
        f->txtNumberSanad->setText(QString::number(++number));
        f->txtDateSanad->setText(lit(u"1403/02/01"));
        f->GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
        f->GridSanad->setItem(0, 4, new QTableWidgetItem(QStringLiteral("2")));
        f->GridSanad->setItem(0, 5, new QTableWidgetItem(QStringLiteral("1000")));
        const QModelIndex cell = f->GridSanad->model()->index(0, c.column);
        f->GridSanad->setCurrentIndex(cell);
        f->GridSanad->edit(cell);
        // The editor the view has open on this cell; null would mean the cell took no editing, and
        // the keys below would have no target.
        QWidget *editor = f->GridSanad->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        // Selects the old content so that the first key replaces it; without this, 12.5 would be
        // added to the 2 already there.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        // No Enter and no change of cell comes before the save, so the form itself has to take
        // over the open editor's text.
        f->press(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), texts::saved(number));
        // Lines of the earlier case are still stored, so the highest id picks the line just saved.
        const auto line = mainDb().row(lit(u"SELECT Meghdar, MablaghCol FROM Res_tblAnbarSanadSub ORDER BY IdSanadSub DESC LIMIT 1"));
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->value(0).toDouble(), c.quantity);
        EXPECT_DOUBLE_EQ(line->value(1).toDouble(), c.amount);
    }
}

// A goods code typed on a line finds its goods (name and unit) or is
// refused with the warning, the line back on its code; never a line left
// with a code and a blank name unsaid.
TEST_F(StockScreensTest, ALinesGoodsCodeFindsItsGoodsOrIsRefused)
{
    // The stock rule plays no part, as nothing is saved here.
    settings(false, false, false, texts::ruleLast());
    auto f = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    f->show();
    f->press(QStringLiteral("New"));
    f->cmbAnbarName->setCurrentIndex(0);
    struct Case {
        const char *typed;
        bool found;
    };
    // A code that exists, a number no goods has, and a text that is no number; the last two must
    // end in the same refusal.
    for (const Case &c : {Case{"1", true}, Case{"987654", false}, Case{"12x", false}}) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        // The current cell is moved away from the code first, so finding it back in column 1 below
        // is the work of the refusal.
        f->GridSanad->setCurrentCell(0, 4);
        f->GridSanad->setItem(0, 1, new QTableWidgetItem(QString::fromLatin1(c.typed)));
        // Runs what the edit may have queued before the line is looked at.
        QCoreApplication::processEvents();
        // A cell never filled has no item, so a null name counts as blank.
        const QTableWidgetItem *name = f->GridSanad->item(0, 2);
        EXPECT_EQ(name && !name->text().isEmpty(), c.found);
        // Exactly one warning for a refused code and none for a found one; a second message for
        // the same key would fail here.
        EXPECT_EQ(messages.count(), c.found ? 0 : 1);
        if (!c.found) {
            EXPECT_EQ(messages.lastText(), texts::badGoodsCode());
            EXPECT_EQ(f->GridSanad->currentRow(), 0);
            EXPECT_EQ(f->GridSanad->currentColumn(), 1);
        }
    }
}

// A quantity or price typed key by key: the line's amount and the
// document's total follow each key with the cell still open, and what the
// save stores is what the total showed. The amount cell takes no typing.
TEST_F(StockScreensTest, TheTotalFollowsEachKeyTypedIntoAQuantityOrPrice)
{
    // The keys of a step follow those of the steps before into the same editor, so the total
    // belongs to everything typed so far.
    struct Step {
        const char *keys;  // typed one by one, after the ones before
        const char *total; // lblSumSanad then
    };
    struct Case {
        const char *what;
        int column;
        QVector<Step> steps;
        double quantity, amount;
    };
    // At a price of 1,000 the quantity reads 1, 12 and 12.5. With a quantity of 2 the price reads
    // 9, 999999 and 999999999, so the first total is 18 and the last 1,999,999,998.
    const Case cases[] = {
        {"the quantity", 4, {{"1", "1,000"}, {"2", "12,000"}, {".5", "12,500"}}, 12.5, 12500},
        {"the price", 5, {{"9", "18"}, {"99999", "1,999,998"}, {"999", "1,999,999,998"}}, 2, 1999999998},
    };
    settings(false, false, true, texts::ruleLast());
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto f = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
        f->show();
        f->press(QStringLiteral("New"));
        ASSERT_EQ(f->state(), frmAnbarAsnad::State::New);
        f->cmbAnbarName->setCurrentIndex(0);
        f->txtCodeAmel->setText(QString::number(party));
        f->txtNumberSanad->setText(QString::number(++number));
        f->txtDateSanad->setText(lit(u"1403/02/01"));
        f->GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
        f->GridSanad->setItem(0, 4, new QTableWidgetItem(QStringLiteral("2")));
        f->GridSanad->setItem(0, 5, new QTableWidgetItem(QStringLiteral("1000")));
        // The starting point, 2 x 1,000, is already totalled before any cell is opened.
        EXPECT_EQ(f->lblSumSanad->text(), QStringLiteral("2,000"));
        // The amount is barred from editing in the filled row and, on the next line, in a row
        // still blank.
        EXPECT_FALSE(f->GridSanad->model()->flags(f->GridSanad->model()->index(0, 6)) & Qt::ItemIsEditable);
        EXPECT_FALSE(f->GridSanad->model()->flags(f->GridSanad->model()->index(1, 6)) & Qt::ItemIsEditable);
        const QModelIndex cell = f->GridSanad->model()->index(0, c.column);
        f->GridSanad->setCurrentIndex(cell);
        f->GridSanad->edit(cell);
        QWidget *editor = f->GridSanad->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        for (const Step &s : c.steps) {
            QTest::keyClicks(editor, QString::fromLatin1(s.keys));
            // Read after each group of keys, without leaving the cell or pressing Enter.
            EXPECT_EQ(f->lblSumSanad->text(), QString::fromLatin1(s.total)) << s.keys;
        }
        // The very same editor must still be open; if the cell had been committed and opened
        // again, the totals would prove nothing about typing.
        ASSERT_EQ(f->GridSanad->indexWidget(cell), editor); // still being typed into
        // Taken before the save, since the form shows the stored document afterwards.
        const QString shown = f->lblSumSanad->text();
        f->press(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), texts::saved(number));
        const auto line = mainDb().row(lit(u"SELECT Meghdar, MablaghCol FROM Res_tblAnbarSanadSub ORDER BY IdSanadSub DESC LIMIT 1"));
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->value(0).toDouble(), c.quantity);
        EXPECT_DOUBLE_EQ(line->value(1).toDouble(), c.amount);
        // The stored amount is put through the same formatting as the label, so the two texts can
        // be compared directly.
        EXPECT_EQ(formatAmount(line->value(1).toDouble()), shown);
    }
}

// A barcode read into the quantity cell, or a price beyond the largest,
// typed key by key with the cell still open: the save refuses it naming the
// cell's row, nothing is stored and the cell keeps what was typed.
TEST_F(StockScreensTest, AFigureAboveItsLargestTypedIntoALineIsRefusedNamingIt)
{
    // Each refusal names the figure, its row and its limit, so the expected text is built for each
    // case.
    struct Case {
        const char *what;
        int column;
        const char *typed;
        QString refusal;
    };
    // The first two cases break the limit of the cell typed into; the price is just one above it.
    // In the third, the quantity 9999999 is allowed by itself, but at a price of 999,999,999 the
    // amount passes its own limit.
    const Case cases[] = {
        {"a barcode in the quantity", 4, "6260100012345",
         reader::texts::above(lit(u"مقدار كالا در رديف 1"), figures::largest(figures::Kind::StockQuantity))},
        {"a price above the largest", 5, "1000000000",
         reader::texts::above(lit(u"في كالا در رديف 1"), figures::largest(figures::Kind::Price))},
        {"an amount above the largest", 4, "9999999",
         reader::texts::above(lit(u"مبلغ كالا در رديف 1"), figures::largest(figures::Kind::Total))},
    };
    settings(false, false, false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto f = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
        f->show();
        f->press(QStringLiteral("New"));
        f->cmbAnbarName->setCurrentIndex(0);
        f->txtCodeAmel->setText(QString::number(party));
        // Number 1 can be used in each case because a refused save stores nothing.
        f->txtNumberSanad->setText(QStringLiteral("1"));
        f->txtDateSanad->setText(lit(u"1403/02/01"));
        f->GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
        f->GridSanad->setItem(0, 4, new QTableWidgetItem(QStringLiteral("2")));
        // The price starts at its largest, and 2 x 999,999,999 is still an allowed amount, so a
        // refusal comes from the figure typed below.
        f->GridSanad->setItem(0, 5, new QTableWidgetItem(QStringLiteral("999999999")));
        const QModelIndex cell = f->GridSanad->model()->index(0, c.column);
        f->GridSanad->setCurrentIndex(cell);
        f->GridSanad->edit(cell);
        QWidget *editor = f->GridSanad->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        f->press(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), c.refusal);
        // The form stays open for correction, and the next line finds the typed text untouched in
        // its cell.
        EXPECT_EQ(f->state(), frmAnbarAsnad::State::New);
        EXPECT_EQ(f->GridSanad->item(0, c.column)->text(), QString::fromLatin1(c.typed));
        // Header and lines are counted separately, so a header written before the refusal would
        // show.
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 0);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub")), 0);
    }
}

// The goods register's reorder level typed key by key beyond the largest
// stock quantity: refused naming the box, which keeps what was typed.
TEST_F(StockScreensTest, AReorderLevelAboveTheLargestIsRefusedNamingTheBox)
{
    frmAnbarKala f(session, frmAnbarKala::Register);
    f.show();
    // The id is noted before the edit, so the stored row can be checked whatever the form shows
    // afterwards.
    const qint64 id = f.currentId();
    f.tlbInfo->press(QStringLiteral("Edit"));
    // Emptied first, so the box holds just the thirteen digits typed next.
    f.txtTajdidSefaresh->clear();
    QTest::keyClicks(f.txtTajdidSefaresh, QStringLiteral("6260100012345"));
    f.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::above(lit(u"نقطه سفارش"), figures::largest(figures::Kind::StockQuantity)));
    EXPECT_EQ(f.txtTajdidSefaresh->text(), QStringLiteral("6260100012345"));
    // The column keeps its earlier 0: the refused save wrote nothing.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtTajdidSefaresh FROM Res_tblKala WHERE idKala = ?"), {id}).toDouble(), 0);
}

TEST_F(StockScreensTest, ThePlusButtonGivesTheNextNumberAndEnterInThePartyCodeOpensNoPicker)
{
    settings(false, false, true, texts::ruleLast());
    int picked = 0;
    cash::setPartyPicker([&](QWidget *) {
        ++picked;
        return std::optional<cash::PickedParty>();
    });
    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    form->show();
    // Keyboard focus is given within the active window, so the form is activated before boxes are
    // focused and typed into.
    QApplication::setActiveWindow(form.get());
    // Written after the form was opened, as if by another desk. The button must therefore read the
    // highest number when it is clicked: 7 gives 8.
    mainDb().insert(lit(u"Res_tblAnbarSanad"), {{lit(u"txtNumberSanad"), 7}, {lit(u"SaleMali"), 1403}, {lit(u"Kharid"), 1}});
    form->press(QStringLiteral("New"));
    ASSERT_EQ(form->state(), frmAnbarAsnad::State::New) << messages.lastText().toStdString();
    // Cleared so that an empty last message shows the click itself raised none.
    messages.clear();
    form->cmdNumberSanad->click();
    EXPECT_EQ(form->txtNumberSanad->text(), QStringLiteral("8"));
    EXPECT_TRUE(messages.lastText().isEmpty()) << messages.lastText().toStdString();

    form->txtCodeAmel->setFocus();
    form->txtCodeAmel->clear();
    QTest::keyClicks(form->txtCodeAmel, QString::number(party));
    // Enter has to look the code up and fill the name beside it, with no window opened.
    QTest::keyClick(form->txtCodeAmel, Qt::Key_Return);
    EXPECT_EQ(form->txtAmelSanad->text(), lit(u"شركت نان"));
    EXPECT_EQ(picked, 0);
    // The picker set above refers to this test's counter, so it is taken away before the counter
    // goes out of scope.
    cash::setPartyPicker({});
}

// The party code box holds what the document's party column does: one digit
// more, typed key by key, is refused by the box and at the save naming it,
// nothing stored; the column's largest is read as typed.
TEST_F(StockScreensTest, ThePartyCodeBoxHoldsWhatItsColumnHolds)
{
    settings(false, false, false);
    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    form->show();
    QApplication::setActiveWindow(form.get());
    form->press(QStringLiteral("New"));
    ASSERT_EQ(form->state(), frmAnbarAsnad::State::New) << messages.lastText().toStdString();
    form->cmbAnbarName->setCurrentIndex(0);
    form->txtNumberSanad->setText(lit(u"1"));
    form->txtDateSanad->setText(lit(u"1403/02/01"));
    // Warehouse, date, name and line are all filled, which leaves the party code as the one thing
    // to refuse.
    form->txtAmelSanad->setText(lit(u"شركت نان"));
    form->GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
    form->GridSanad->setItem(0, 4, new QTableWidgetItem(QStringLiteral("1")));
    form->GridSanad->setItem(0, 5, new QTableWidgetItem(QStringLiteral("100")));
    // The limit is the largest signed 32-bit integer, which the column can still hold.
    const QString above = reader::texts::above(texts::partyCodeBox(), 2147483647);
    form->txtCodeAmel->setFocus();
    form->txtCodeAmel->clear();
    QTest::keyClicks(form->txtCodeAmel, lit(u"2147483648"));
    // The box knows its refusal while being typed into, before any save.
    EXPECT_EQ(ui::boxRefusal(form->txtCodeAmel), above);
    messages.clear();
    form->press(QStringLiteral("Update"));
    // The save gives the same text as the box, so the user meets one wording for one fault.
    EXPECT_EQ(messages.lastText(), above);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 0);

    form->txtCodeAmel->clear();
    // The limit itself is accepted, so the bound is inclusive and the digits are read back
    // unchanged.
    QTest::keyClicks(form->txtCodeAmel, lit(u"2147483647"));
    EXPECT_TRUE(ui::boxRefusal(form->txtCodeAmel).isEmpty()) << ui::boxRefusal(form->txtCodeAmel).toStdString();
    EXPECT_EQ(ui::readCodeBox(form->txtCodeAmel), 2147483647);
}

// The number box gives the document its number, a figure of the number's
// column: a reader's burst into it changes nothing, a number above the
// column's largest typed by hand is refused at the save naming the box, and
// the largest is stored. "+" then proposes no number one above it.
TEST_F(StockScreensTest, TheNumberBoxTakesNoScanAndTheNextAfterTheLargestIsRefused)
{
    settings(false, false, false);
    ui::ProgramInput input;
    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    form->show();
    QApplication::setActiveWindow(form.get());
    form->press(QStringLiteral("New"));
    ASSERT_EQ(form->state(), frmAnbarAsnad::State::New) << messages.lastText().toStdString();
    form->txtNumberSanad->setFocus();
    fixture::TimedKeys keys;
    // Keys at a reader's pace, closed by an Enter at that pace, are known as a scan by their
    // timing. The whole burst has to be undone, the first digit included.
    keys.run(form->txtNumberSanad, lit(u"6260100012345"), fixture::TimedKeys::kReader);
    keys.enter(form->txtNumberSanad, fixture::TimedKeys::kReader);
    EXPECT_TRUE(form->txtNumberSanad->text().isEmpty()) << form->txtNumberSanad->text().toStdString();

    const QString above = reader::texts::above(texts::numberBox(), 2147483647);
    form->cmbAnbarName->setCurrentIndex(0);
    form->txtCodeAmel->setText(QString::number(party));
    form->txtDateSanad->setText(lit(u"1403/02/01"));
    form->GridSanad->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
    form->GridSanad->setItem(0, 4, new QTableWidgetItem(QStringLiteral("1")));
    form->GridSanad->setItem(0, 5, new QTableWidgetItem(QStringLiteral("100")));
    // The number one too high goes first: its refusal leaves the form open with its input, so the
    // second pass changes the number alone and saves.
    for (const char *number : {"2147483648", "2147483647"}) {
        form->txtNumberSanad->setText(QString::fromLatin1(number));
        form->press(QStringLiteral("Update"));
    }
    // The messages weren't cleared, so this counts over both saves: the first was refused with
    // this text and the second was not.
    EXPECT_EQ(messages.texts().count(above), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 1);
    // The one document stored is the one that carries the limit itself.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE txtNumberSanad = 2147483647")), 1) << messages.lastText().toStdString();

    form->press(QStringLiteral("New"));
    ASSERT_EQ(form->state(), frmAnbarAsnad::State::New) << messages.lastText().toStdString();
    // The next number would be 2147483648, which the column can't hold, so the button gives a
    // message and leaves the box blank.
    form->cmdNumberSanad->click();
    EXPECT_EQ(messages.lastText(), db::texts::numbersFull(texts::documentNumbers(), 2147483647));
    EXPECT_TRUE(form->txtNumberSanad->text().isEmpty());
}

// Workstation B fills its document list; another desk then corrects the
// document's description. B opens the document from that list only now:
// its edit and its delete are refused as changed elsewhere, the other
// desk's description kept; shown again as stored, B's next edit goes through.
TEST_F(StockScreensTest, ADocumentOpenedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    settings(false, false, false);
    // A copy of the session with another user name and its own connections, so its saves count as
    // another desk's.
    Session other = session;
    other.userName = QStringLiteral("reza");
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString corrected = lit(u"خريد گوشت و مرغ براي مراسم عقد طبقه دوم سالن");
    // Both ways of overwriting are tried from the same starting point, which is rebuilt in each
    // round.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        // Lines go before their document, and with both tables empty the new document is number 1
        // again, as the checks below expect.
        mainDb().exec(lit(u"DELETE FROM Res_tblAnbarSanadSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblAnbarSanad"));
        // stored() gives back a document number, while the screens open by id, so idOf turns one
        // into the other.
        const qint64 id = idOf(DocumentKind::Purchase, stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 2, 1000}}));
        // The directly stored document is completed with a warehouse, a party and, below, goods
        // name and unit, so the form can save it again.
        mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET cmbAnbarName = ?, txtCodeAmel = ?, txtAmelSanad = ? WHERE IdSanad = ?"),
                      {lit(u"انبار مركزي"), party, lit(u"شركت نان"), id});
        mainDb().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET DescKala = ?, VahedKala = ? WHERE CodeKala = 1"), {lit(u"كالا 1"), lit(u"كيلو")});
        // Asks the database on each call, so it shows what is stored at that moment and not what a
        // form holds.
        const auto description = [&] { return mainDb().scalar(lit(u"SELECT txtDescSanad FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id}).toString(); };
        frmAnbarAsnad b(other, DocumentKind::Purchase);
        b.show();
        // Showing this tab fills B's list now, and with it what B knows of the document, before
        // A's correction.
        b.SSTab1->setCurrentIndex(2); // the list of documents
        ASSERT_EQ(b.GridView->rowCount(), 1);
        {
            // A's screen lives in this block alone and is gone before B goes on; what remains of
            // it is the stored change.
            frmAnbarAsnad a(session, DocumentKind::Purchase);
            a.openDocument(id);
            a.press(QStringLiteral("Edit"));
            a.txtDescSanad->setText(corrected);
            a.press(QStringLiteral("Update"));
            ASSERT_EQ(description(), corrected) << messages.lastText().toStdString();
        }
        b.GridView->setCurrentCell(0, 1);
        // The signal stands for the user's double click; opening must compare against the list's
        // knowledge of the row, not against a fresh read.
        emit b.GridView->cellDoubleClicked(0, 1);
        ASSERT_EQ(b.shownId(), id);
        messages.clear();
        if (remove) {
            // The answer to the delete question is set before the button is pressed, because the
            // question is answered within that press.
            messages.answerNext(true);
            b.press(QStringLiteral("Del"));
        } else {
            b.press(QStringLiteral("Edit"));
            // Starting the edit is allowed; the refusal comes at the save.
            ASSERT_EQ(b.state(), frmAnbarAsnad::State::Edit);
            b.GridSanad->item(0, 4)->setText(QStringLiteral("7"));
            b.press(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(description(), corrected);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 1);
        // B's 7 was not written: the stored line keeps its quantity of 2.
        EXPECT_EQ(StockDocuments::lines(mainDb(), 1403, DocumentKind::Purchase, 1).first().quantity, 2);
        // The refused form has loaded the stored document again, with A's description in it.
        EXPECT_EQ(b.txtDescSanad->text(), corrected);
        // After that reload B is up to date, so the same edit succeeds. The quantity becomes 7 and
        // A's description is kept, as B now saves it along with the rest.
        if (!remove) {
            b.press(QStringLiteral("Edit"));
            b.GridSanad->item(0, 4)->setText(QStringLiteral("7"));
            b.press(QStringLiteral("Update"));
            EXPECT_EQ(messages.lastText(), texts::saved(1));
            EXPECT_EQ(StockDocuments::lines(mainDb(), 1403, DocumentKind::Purchase, 1).first().quantity, 7);
            EXPECT_EQ(description(), corrected);
        }
    }
}

TEST_F(StockScreensTest, AnOlderDocumentScreenNeverWritesOverAnotherWorkstationsSave)
{
    settings(false, false, false);
    const qint64 id = stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 2, 1000}, {2, 1, 500}});
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET cmbAnbarName = ?, txtCodeAmel = ?, txtAmelSanad = ? WHERE IdSanad = ?"),
                  {lit(u"انبار مركزي"), party, lit(u"شركت نان"), id});
    for (int code : {1, 2})
        mainDb().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET DescKala = ?, VahedKala = ? WHERE CodeKala = ?"),
                      {lit(u"كالا ") + QString::number(code), lit(u"كيلو"), code});
    Session other = session;
    other.userName = QStringLiteral("reza");
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both screens load the document before either saves, so each holds the same starting version.
    frmAnbarAsnad first(session, DocumentKind::Purchase), second(other, DocumentKind::Purchase);
    first.openDocument(id);
    second.openDocument(id);

    // There: goods 1 becomes 5 kilos and goods 3 is added.
    second.press(QStringLiteral("Edit"));
    ASSERT_EQ(second.state(), frmAnbarAsnad::State::Edit);
    second.GridSanad->item(0, 4)->setText(QStringLiteral("5"));
    // The grid may show fewer rows, and an item set outside the row count would not be placed.
    if (second.GridSanad->rowCount() < 3)
        second.GridSanad->setRowCount(3);
    second.GridSanad->setItem(2, 1, new QTableWidgetItem(QStringLiteral("3")));
    second.GridSanad->setItem(2, 4, new QTableWidgetItem(QStringLiteral("4")));
    second.GridSanad->setItem(2, 5, new QTableWidgetItem(QStringLiteral("250")));
    second.press(QStringLiteral("Update"));
    ASSERT_EQ(messages.lastText(), texts::saved(1)) << messages.lastText().toStdString();
    // Reads the lines afresh on each call, so the later checks see each save.
    const auto storedLines = [&] { return StockDocuments::lines(mainDb(), 1403, DocumentKind::Purchase, 1); };
    ASSERT_EQ(storedLines().size(), 3);

    // Here: the older screen changes goods 2's price and saves.
    first.press(QStringLiteral("Edit"));
    first.GridSanad->item(1, 5)->setText(QStringLiteral("600"));
    // This screen still holds the version with 2 kilos and two lines; written as it stands, it
    // would undo the other desk's save.
    first.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // Nothing is merged: the 5 kilos and goods 3 of the other save stand, and the price of goods 2
    // is still 500, not 600.
    ASSERT_EQ(storedLines().size(), 3);
    EXPECT_EQ(storedLines()[0].quantity, 5);
    EXPECT_EQ(storedLines()[1].unitPrice, 500);
    EXPECT_EQ(storedLines()[2].goodsCode, 3);
    // It shows the stored document now, and an edit from it is saved.
    EXPECT_EQ(first.state(), frmAnbarAsnad::State::View);
    // The cells now show the other desk's quantity and its added line, which proves the reload.
    EXPECT_EQ(first.GridSanad->item(0, 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(first.GridSanad->item(2, 1)->text(), QStringLiteral("3"));
    first.press(QStringLiteral("Edit"));
    // The change typed before the refusal is lost with the reload, so it is entered again, this
    // time over the current version.
    first.GridSanad->item(1, 5)->setText(QStringLiteral("600"));
    first.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::saved(1));
    ASSERT_EQ(storedLines().size(), 3);
    EXPECT_EQ(storedLines()[1].unitPrice, 600);
    // The price was saved without bringing back the old quantity.
    EXPECT_EQ(storedLines()[0].quantity, 5);

    // A delete from the screen that has not seen the last save is refused too.
    messages.answerNext(true);
    // The second screen last saw its own save, but the first has saved since, so its knowledge is
    // old again.
    second.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id}), 1);
    // The refused delete also reloads, and the screen shows the price of 600.
    EXPECT_EQ(second.GridSanad->item(1, 5)->text(), QStringLiteral("600"));
    messages.answerNext(true);
    // Now that the screen holds the current version, the same delete goes through.
    second.press(QStringLiteral("Del"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id}), 0);
}

// B lists temporary documents 1 and 2; A corrects document 2's quantity and
// saves; B's finalise of 1 to 2 is refused naming document 2 and nothing is
// made final; B's list is filled again and the same finalise then goes
// through with A's figures shown. The same holds for taking documents back
// and for pricing them.
TEST_F(StockScreensTest, ARangeActionOverAListFilledBeforeAnotherDesksChangeIsRefusedWhole)
{
    settings(false, false, false, texts::ruleLast());
    Session other = session;
    other.userName = QStringLiteral("reza");
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 4, 1000}});
    const qint64 second = idOf(DocumentKind::Purchase, stored(DocumentKind::Purchase, lit(u"1403/02/02"), {{1, 4, 1000}}));
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET cmbAnbarName = ?, txtCodeAmel = ?, txtAmelSanad = ?"),
                  {lit(u"انبار مركزي"), party, lit(u"شركت نان")});
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET DescKala = ?, VahedKala = ? WHERE CodeKala = 1"), {lit(u"كالا 1"), lit(u"كيلو")});
    // Counts the final documents in the database, so a range made final in part would show as 1.
    const auto finalCount = [&] { return count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE Ghateyat = 1")); };
    // A's edit of document 2: 4 kilos become `quantity`.
    const auto correct = [&](const QString &quantity) {
        // A's screen is made anew on each call and so starts from the stored version. An ASSERT
        // failing here leaves the lambda, not the test.
        frmAnbarAsnad a(session, DocumentKind::Purchase);
        a.openDocument(second);
        a.press(QStringLiteral("Edit"));
        ASSERT_EQ(a.state(), frmAnbarAsnad::State::Edit);
        a.GridSanad->item(0, 4)->setText(quantity);
        a.press(QStringLiteral("Update"));
        ASSERT_EQ(messages.lastText(), texts::saved(2));
    };
    // The range of purchase document `number` alone.
    const auto purchase = [](int number) {
        // Both ends carry the same number, given as text.
        DocumentRange r;
        r.kind = DocumentKind::Purchase;
        r.numberFrom = r.numberTo = QString::number(number);
        return r;
    };
    const QVariantMap finaliseMode{{lit(u"AnbarRepFormMode"), 2}};
    // The report screen belongs to B's session, while the corrections run through the first
    // session on another connection.
    auto rep = std::unique_ptr<FrmAnbarRep>(qobject_cast<FrmAnbarRep *>(ui::ScreenRegistry::instance().create(lit(u"FrmAnbarRep"), other, nullptr, finaliseMode)));
    RangeTab *b = rep->finaliseTab;
    b->cmbViewType->setCurrentText(texts::kindPurchase());
    b->optFirst->click();
    ASSERT_EQ(b->Grid->rowCount(), 2);
    // Entries 0 and 1 are documents 1 and 2, so the range covers the whole list.
    b->cmbFrom->setCurrentIndex(0);
    b->cmbTo->setCurrentIndex(1);
    // The correction falls between B's filling of the list and B's run, which is the order the
    // refusal depends on.
    correct(QStringLiteral("5"));

    messages.answerNext(true);
    b->cmdRun->click();
    // Only document 2 is named, the one whose quantity went from 4 to 5.
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("2")}));
    // Document 1 was unchanged and yet isn't final either: the range is carried out whole or not
    // at all.
    EXPECT_EQ(finalCount(), 0);
    // Filled again from what is stored: the same finalise now goes through.
    ASSERT_EQ(b->Grid->rowCount(), 2);
    // The refused run filled the list again, so the range is chosen once more before the second
    // run.
    b->cmbFrom->setCurrentIndex(0);
    b->cmbTo->setCurrentIndex(1);
    messages.answerNext(true);
    b->cmdRun->click();
    EXPECT_EQ(messages.lastText(), texts::finaliseDone());
    EXPECT_EQ(finalCount(), 2);

    // Taking back: B lists the final ones; A takes document 2 back and makes
    // it final again, now as another user's; B's undo is refused naming it.
    b->optSecond->click();
    // The second option lists the final documents, and both are final by now.
    ASSERT_EQ(b->Grid->rowCount(), 2);
    b->cmbFrom->setCurrentIndex(0);
    b->cmbTo->setCurrentIndex(1);
    {
        DocumentStates at(session);
        // Taking back comes before the correction, because a final document can't be edited. The
        // list is read right here, so A's own step isn't refused as out of date.
        at.undoFinal(purchase(2), at.list(DocumentKind::Purchase, StateView::Final));
        correct(QStringLiteral("6"));
        at.finalise(purchase(2), at.list(DocumentKind::Purchase, StateView::Temporary));
    }
    messages.answerNext(true);
    b->cmdUndo->click();
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("2")}));
    // The count is 2 before and after A's steps, so the state alone would not show a change; the
    // refusal has to notice the document itself.
    EXPECT_EQ(finalCount(), 2);

    // Pricing: B's list of final documents not yet priced shows 1 and 2; A
    // deletes document 1 after taking it back; B's pricing is refused naming it.
    auto prices = std::unique_ptr<FrmAnbarRep>(qobject_cast<FrmAnbarRep *>(
        ui::ScreenRegistry::instance().create(lit(u"FrmAnbarRep"), other, nullptr, QVariantMap{{lit(u"AnbarRepFormMode"), 3}})));
    RangeTab *p = prices->priceTab;
    p->cmbViewType->setCurrentText(texts::kindPurchase());
    // On the pricing tab the first option lists the final documents that have no price yet.
    p->optFirst->click();
    ASSERT_EQ(p->Grid->rowCount(), 2);
    p->cmbFrom->setCurrentIndex(0);
    p->cmbTo->setCurrentIndex(1);
    {
        DocumentStates at(session);
        // The document is taken back to temporary first and deleted after that, with its stamp
        // read just before the delete.
        at.undoFinal(purchase(1), at.list(DocumentKind::Purchase, StateView::Final));
        const qint64 first = idOf(DocumentKind::Purchase, 1);
        DocumentService(session).remove(first, DocumentKind::Purchase, DocumentService(session).stampOf(first));
    }
    messages.answerNext(true);
    p->cmdRun->click();
    // Document 1 no longer exists, but it was in B's list, so the refusal can still name it.
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("1")}));
    // Document 2 was unchanged and stays unpriced too, as the range is refused whole.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE RialiShode = 1")), 0);
    // The list was filled again and holds document 2 alone.
    EXPECT_EQ(p->Grid->rowCount(), 1);
}

// The goods register opened first on one workstation neither writes its
// older row over another workstation's save nor deletes the item.
TEST_F(StockScreensTest, AnOlderGoodsRegisterNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both registers load the same first item when they are created, so each holds the version
    // before any save.
    frmAnbarKala here(session, frmAnbarKala::Register), there(other, frmAnbarKala::Register);
    ASSERT_EQ(here.currentId(), there.currentId());
    const qint64 id = here.currentId();
    // Reads one column of that item straight from the database, past both screens.
    const auto column = [&](const char16_t *name) {
        return mainDb().scalar(lit(u"SELECT ") + QString::fromUtf16(name) + lit(u" FROM Res_tblKala WHERE idKala = ?"), {id});
    };

    there.tlbInfo->press(QStringLiteral("Edit"));
    there.txtTajdidSefaresh->setText(QStringLiteral("25"));
    there.tlbInfo->press(QStringLiteral("Update"));
    // An ASSERT, because the rest of the test means nothing unless the other desk's save
    // succeeded.
    ASSERT_EQ(column(u"txtTajdidSefaresh").toDouble(), 25) << messages.lastText().toStdString();

    here.tlbInfo->press(QStringLiteral("Edit"));
    here.txtNameKala->setText(lit(u"آرد سفيد"));
    // This form still holds the old reorder level, so saving its whole row would lose the 25.
    here.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(column(u"txtTajdidSefaresh").toDouble(), 25);
    // The new name was refused along with the old level; nothing of this save was stored.
    EXPECT_EQ(column(u"txtNameKala").toString(), lit(u"كالا 1"));
    // The box shows the other desk's 25, so the form was reloaded and the next edit starts from
    // it.
    EXPECT_EQ(here.txtTajdidSefaresh->text(), QStringLiteral("25"));
    here.tlbInfo->press(QStringLiteral("Edit"));
    here.txtNameKala->setText(lit(u"آرد سفيد"));
    here.tlbInfo->press(QStringLiteral("Update"));
    EXPECT_EQ(column(u"txtNameKala").toString(), lit(u"آرد سفيد"));
    // Both changes stand now: the name from this save and the level from the other.
    EXPECT_EQ(column(u"txtTajdidSefaresh").toDouble(), 25);

    messages.answerNext(true);
    // The roles are turned round: this register saved first and has not seen the later change of
    // name.
    there.tlbInfo->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblKala WHERE idKala = ?"), {id}), 1);
    // The refused delete leaves the item in place and shows it under its new name.
    EXPECT_EQ(there.txtNameKala->text(), lit(u"آرد سفيد"));
}

TEST_F(StockScreensTest, AccountingButtonTellsTheNumberingOfTheYear)
{
    settings(false, false, false);
    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    // No settings row exists for the year yet, and the button says so instead of naming a
    // numbering.
    form->cmdAccRefresh->click();
    EXPECT_EQ(messages.lastText(), lit(u"تنظيمات بخش حسابداري براي سال مالي جاري تعيين نشده است"));
    struct Case {
        int daily, sequential;
        const char16_t *text;
    };
    // With both columns set the daily numbering is named, so it comes before the sequential one;
    // with neither set the numbering is by hand.
    for (const Case &c : {Case{1, 1, u"نحوه شماره گذاري در حسابداري به صورت شماره روز مي باشد"},
                          Case{0, 1, u"نحوه شماره گذاري در حسابداري به صورت اتوماتيك متوالي مي باشد"},
                          Case{0, 0, u"نحوه شماره گذاري در حسابداري به صورت دستي مي باشد"}}) {
        // The old row goes first so that one row holds for the year. The form stays open
        // throughout, so each click has to read the settings again.
        mainDb().exec(lit(u"DELETE FROM AccSetting"));
        mainDb().insert(lit(u"AccSetting"), {{lit(u"YearWork"), 1403}, {lit(u"NumMovDaily"), c.daily}, {lit(u"SanadNumber"), c.sequential}});
        form->cmdAccRefresh->click();
        EXPECT_EQ(messages.lastText(), QString::fromUtf16(c.text));
    }
}

TEST_F(StockScreensTest, ViewOnlyUserCannotSaveFromTheForm)
{
    settings(false, false, false);
    session.access.setLevel(13, 3);
    // enterDocument types goods code 4, so it is stored here directly; the refusal must not come
    // from an unknown code.
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 4}, {lit(u"txtNameKala"), lit(u"آرد")}, {lit(u"chkKalaRaked"), 0}}, lit(u"idKala"));
    auto purchase = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    enterDocument(*purchase, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    // The entry could be started and filled in, and the refusal came at the save, leaving the form
    // in New.
    EXPECT_EQ(purchase->state(), frmAnbarAsnad::State::New);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 0);
}

TEST_F(StockScreensTest, DocumentListFiltersSortsCountsAndOpens)
{
    settings(false, false, false);
    // A second warehouse is needed for the warehouse filter to have something to tell apart.
    mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار فرعي")}}, lit(u"IdAnbar"));
    // Purchases 1, 2 and 10, one of them final and in the second warehouse, and one consumption.
    struct Doc {
        const char16_t *date, *desc, *warehouse, *party;
        bool final;
    };
    const Doc docs[] = {{u"1403/02/05", u"خريد نان", u"انبار مركزي", u"شركت نان", false},
                        {u"1403/01/10", u"خريد o'brien", u"انبار فرعي", u"پخش ميهن", true},
                        {u"1403/03/01", u"آرد", u"انبار مركزي", u"شركت نان", false}};
    // The third purchase is renumbered to 10: sorted as text the order would be 1, 10, 2, so the
    // list below proves a numeric order.
    for (int i = 0; i < 3; ++i) {
        const qint64 n = stored(DocumentKind::Purchase, QString::fromUtf16(docs[i].date), {{1, 1, 1000}});
        mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET txtNumberSanad = ?, txtDescSanad = ?, cmbAnbarName = ?, txtAmelSanad = ?, "
                        u"txtTypeSabt = ? WHERE Kharid = 1 AND txtNumberSanad = ?"),
                      {i == 2 ? 10 : i + 1, QString::fromUtf16(docs[i].desc), QString::fromUtf16(docs[i].warehouse), QString::fromUtf16(docs[i].party),
                       docs[i].final ? lit(u"قطعي") : lit(u"موقت"), n});
        // The lines refer to their document by number, so they are renumbered with it; otherwise
        // document 10 would open without lines.
        mainDb().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET R_NumberSanad = ? WHERE Kharid = 1 AND R_NumberSanad = ?"), {i == 2 ? 10 : i + 1, n});
    }
    // Bears a number of its own kind and must stay out of the purchase list.
    stored(DocumentKind::Consumption, lit(u"1403/02/06"), {{1, 1, 0}});

    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    // Reads the numbers shown, top to bottom. A hidden grid counts as an empty list even if it
    // still holds rows.
    auto numbers = [&] {
        QStringList n;
        for (int r = 0; r < form->GridView->rowCount(); ++r)
            n << ui::gridValue(form->GridView, r, lit(u"txtNumberSanad")).toString();
        return form->GridView->isHidden() ? QStringList{} : n;
    };
    // Chooses a field, fills the box that belongs to it and runs the filter. Setting a combo box
    // from code doesn't raise activated, so the signal is sent by hand.
    auto filter = [&](const QString &field, const QString &value) {
        form->cmbViewFilter->setCurrentText(field);
        emit form->cmbViewFilter->activated(form->cmbViewFilter->currentIndex());
        if (field == lit(u"انبار"))
            form->cmbViewAnbar->setCurrentIndex(form->cmbViewAnbar->findText(value));
        else
            form->txtViewFilter->setText(value);
        form->Toolbar1->findChild<QAction *>(lit(u"Fillter"))->trigger();
    };
    form->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(form->cmbViewType->currentText(), lit(u"خريد"));
    EXPECT_EQ(numbers(), (QStringList{lit(u"1"), lit(u"2"), lit(u"10")}));
    EXPECT_EQ(form->lblCountView->text(), lit(u"تعداد اسناد ثبت شده:  3 سند"));
    EXPECT_EQ(ui::gridValue(form->GridView, 1, lit(u"txtTypeSabt")).toString(), lit(u"قطعي"));
    // The form is never shown in this test, and a child of a hidden window isn't visible; that is
    // why the other checks ask isHidden instead.
    EXPECT_TRUE(form->cmdView->isVisible() || !form->isVisible());

    struct Case {
        const char16_t *field, *value;
        QStringList expected;
    };
    // Number 1 finds 10 as well, so part of a number is enough, and Persian digits count as the
    // same number. The description is searched alone: the party of document 10 also holds the word
    // that finds document 1. The apostrophe and the percent sign are plain characters here, and a
    // blank warehouse lists everything.
    const Case cases[] = {{u"شماره سند", u"1", {lit(u"1"), lit(u"10")}},
                          {u"شماره سند", u"۱۰", {lit(u"10")}},
                          {u"شرح سند", u"نان", {lit(u"1")}},
                          {u"شرح سند", u"o'brien", {lit(u"2")}},
                          {u"شرح سند", u"%", {}},
                          {u"انبار", u"انبار فرعي", {lit(u"2")}},
                          {u"انبار", u"", {lit(u"1"), lit(u"2"), lit(u"10")}},
                          {u"عامل سند", u"ميهن", {lit(u"2")}},
                          {u"تاريخ سند", u"1403/03/01", {lit(u"10")}},
                          // As the date boxes read it.
                          {u"تاريخ سند", u"1403/3/1", {lit(u"10")}},
                          {u"تاريخ سند", u"1403/03/02", {}}};
    for (const Case &c : cases) {
        messages.clear();
        filter(QString::fromUtf16(c.field), QString::fromUtf16(c.value));
        EXPECT_EQ(numbers(), c.expected) << QString::fromUtf16(c.field).toStdString() << " " << QString::fromUtf16(c.value).toStdString();
        // A filter that finds nothing tells the user so, and clears the count and the view button
        // along with the list.
        if (c.expected.isEmpty()) {
            EXPECT_EQ(messages.lastText(), lit(u"براي انتخابهاي مورد نظر ركوردي يافت نشد"));
            EXPECT_TRUE(form->lblCountView->text().isEmpty());
            EXPECT_TRUE(form->cmdView->isHidden());
        }
    }
    // By date the box is a date box: a letter is refused with the sign, a
    // reader's code leaves it as it was, and a date that is none is refused
    // naming the box, the list as it stood.
    {
        // Brings the list to document 10 alone, so each later change of the list can be seen.
        filter(lit(u"تاريخ سند"), lit(u"1403/03/01"));
        ASSERT_EQ(numbers(), QStringList{lit(u"10")});
        QLineEdit *box = form->txtViewFilter;
        EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Date);
        ui::ProgramInput input;
        fixture::TimedKeys keys;
        fixture::Signs signs;
        box->clear();
        box->setFocus();
        fixture::typeKeys(box, lit(u"۱۴۰۳/۲/۵ب"));
        // The Persian digits appear as Latin ones, and the letter at the end is left out.
        EXPECT_EQ(box->text(), lit(u"1403/2/5"));
        EXPECT_EQ(signs.last, ui::texts::refusedKey(texts::listByDate(), lit(u"ب")));
        // The code's first digit comes after a long pause and looks typed by hand; the rest
        // follows at a reader's pace. When the burst is recognised that first 6 has to go too,
        // leaving 1403/2/5.
        keys.type(box, lit(u"6"), 1000);
        keys.type(box, lit(u"260100012345"), fixture::TimedKeys::kReader);
        keys.enter(box, fixture::TimedKeys::kReader);
        EXPECT_EQ(box->text(), lit(u"1403/2/5"));
        EXPECT_EQ(signs.last, ui::texts::readerBurst(texts::listByDate()));
        form->Toolbar1->findChild<QAction *>(lit(u"Fillter"))->trigger();
        // The short date is read as 1403/02/05, the date of document 1.
        EXPECT_EQ(numbers(), QStringList{lit(u"1")});
        box->setText(lit(u"1403/13/01"));
        form->Toolbar1->findChild<QAction *>(lit(u"Fillter"))->trigger();
        EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(texts::listByDate()));
        // The refused date doesn't empty the list: document 1 from the last good filter is still
        // shown.
        EXPECT_EQ(numbers(), QStringList{lit(u"1")});
    }
    // The warehouse filter swaps the text box for the warehouse list.
    filter(lit(u"انبار"), lit(u"انبار فرعي"));
    // The two boxes take each other's place, so just one of them can be filled for a field.
    EXPECT_TRUE(form->txtViewFilter->isHidden());
    EXPECT_FALSE(form->cmbViewAnbar->isHidden());

    // Sorting by date, then undoing the filter: every purchase by number.
    form->Toolbar1->findChild<QAction *>(lit(u"UndoFillter"))->trigger();
    // The sort choice also needs its signal sent by hand to take effect.
    form->cmbViewSort->setCurrentText(lit(u"تاريخ سند"));
    emit form->cmbViewSort->activated(form->cmbViewSort->currentIndex());
    // By date the order is 1403/01/10, 1403/02/05 and 1403/03/01, which are documents 2, 1 and 10.
    EXPECT_EQ(numbers(), (QStringList{lit(u"2"), lit(u"1"), lit(u"10")}));
    form->Toolbar1->findChild<QAction *>(lit(u"UndoFillter"))->trigger();
    // Undoing the filter resets the sort as well: the list is back in number order and the filter
    // field is blank.
    EXPECT_EQ(numbers(), (QStringList{lit(u"1"), lit(u"2"), lit(u"10")}));
    EXPECT_TRUE(form->cmbViewFilter->currentText().isEmpty());

    // Opening a row shows it on the entry tab, read-only, with its lines.
    form->GridView->setCurrentCell(2, 1);
    // Row 2 of the list in number order is document 10.
    form->cmdView->click();
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(form->state(), frmAnbarAsnad::State::View);
    EXPECT_EQ(form->txtNumberSanad->text(), lit(u"10"));
    EXPECT_EQ(form->txtDescSanad->text(), lit(u"آرد"));
    EXPECT_FALSE(form->txtDescSanad->isEnabled());
    // Document 10 is temporary, so it may be edited once the user asks for it.
    EXPECT_TRUE(form->tlbInfo->findChild<QAction *>(lit(u"Edit"))->isEnabled());

    // Another kind is listed after a filter; its document is viewed, never edited or deleted here.
    form->SSTab1->setCurrentIndex(2);
    form->cmbViewType->setCurrentText(lit(u"مصرف"));
    emit form->cmbViewType->activated(form->cmbViewType->currentIndex());
    // A change of kind hides the old rows until a filter is run, so purchases are never shown
    // under the consumption heading.
    EXPECT_TRUE(form->GridView->isHidden());
    form->Toolbar1->findChild<QAction *>(lit(u"Fillter"))->trigger();
    ASSERT_EQ(numbers(), QStringList{lit(u"1")});
    emit form->GridView->cellDoubleClicked(0, 1);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    // The date tells this document from purchase 1, which has the same number.
    EXPECT_EQ(form->txtDateSanad->text(), lit(u"1403/02/06"));
    EXPECT_EQ(form->GridSanad->item(0, 1)->text(), lit(u"1"));
    // The screen was opened for purchases, so a consumption shown in it can be printed but neither
    // edited nor deleted.
    EXPECT_FALSE(form->tlbInfo->findChild<QAction *>(lit(u"Edit"))->isEnabled());
    EXPECT_FALSE(form->tlbInfo->findChild<QAction *>(lit(u"Del"))->isEnabled());
    EXPECT_TRUE(form->tlbInfo->findChild<QAction *>(lit(u"Print"))->isEnabled());

    // Back to the entry tab without opening anything.
    form->SSTab1->setCurrentIndex(2);
    form->cmdGoBack->click();
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    // Going back opens nothing: the consumption viewed before is still on the entry tab.
    EXPECT_EQ(form->txtDateSanad->text(), lit(u"1403/02/06"));
}

TEST_F(StockScreensTest, VoucherButtonAsksFirstAndNeedsAChosenDocument)
{
    settings(false, false, false);
    auto form = open<frmAnbarAsnad>("frmAnbarAsnad", {{lit(u"AnbarDocIsPurchase"), -1}});
    ASSERT_TRUE(form->cmdAccSanad->isEnabled());
    // Counted before the button is used, so the final check doesn't depend on what the fixture
    // stored.
    const int before = count(lit(u"SELECT COUNT(*) FROM AccMaster"));
    messages.answerNext(false);
    form->cmdAccSanad->click();
    // With the answer no, the question is the one message: whether a document is chosen isn't
    // looked at yet.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), lit(u"پس از صدور سند؛ امكان حذف سند و تغيير بر روي سند مورد نظر وجود نخواهد داشت") + QLatin1Char('\n')
                                       + lit(u"آيا از صدور سند حسابداري اطمينان داريد؟"));
    messages.answerNext(true);
    form->cmdAccSanad->click();
    // After a yes the missing document is noticed and nothing is written to the accounting table.
    EXPECT_EQ(messages.lastText(), lit(u"سند انبار براي صدور سند حسابداري تعيين نشده است"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM AccMaster")), before);
}

} // namespace

} // namespace tarvelo::stock::testing
