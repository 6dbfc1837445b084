/*
 * Drives the production order, analysis and costing forms as a user would, through toolbar keys,
 * buttons, grid cells and single key strokes, and then compares the messages, the widgets and the
 * stored rows. Forms are created by name through the screen registry with a session; a second
 * session with its own connection plays another workstation. Questions asked by a form are
 * answered by the fixture's message recorder, so an answer has to be queued before the key that
 * raises the question. The tests on concurrent changes expect a form that shows outdated data to
 * be refused, to reload, and then to succeed on the next try.
 */
#include "common/core/Figures.h"
#include "common/db/DbTexts.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "stock/Screens.h"
#include "stock/core/Production.h"
#include "stock/core/StockTexts.h"
#include "stock/production/FrmAnaliz.h"
#include "stock/production/FrmGheaymat.h"
#include "stock/production/frmTolid.h"
#include "stock/tests/StockFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tarvelo::stock::testing {

namespace {

class ProductionScreensTest : public StockTest {
protected:
    // The base set-up runs first because the inserts below need its database, and the screens must
    // be registered before open() can create one by name. Dish 10 takes 0.25 of goods 1 per
    // portion and is priced at 1000; the quantities expected later follow from these figures.
    void SetUp() override
    {
        StockTest::SetUp();
        registerScreens();
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 10}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 1000}, {lit(u"ChkInAnbar"), 0}});
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), 10}, {lit(u"CodeMadeh"), 1}, {lit(u"NameMadeh"), lit(u"گوشت")}, {lit(u"MeghdarMadeh"), 0.25}});
    }
    // The caller owns the form, which is destroyed with the pointer. If the registry's widget is
    // not a T the cast gives null, hence the ASSERT_TRUE after most calls.
    template <typename T>
    std::unique_ptr<T> open(const char *form)
    {
        return std::unique_ptr<T>(qobject_cast<T *>(ui::ScreenRegistry::instance().create(QString::fromLatin1(form), session)));
    }
};

TEST_F(ProductionScreensTest, AnOrderIsEnteredPlannedAndCosted)
{
    auto tolid = open<frmTolid>("frmTolid");
    ASSERT_TRUE(tolid);
    tolid->press(QStringLiteral("New"));
    ASSERT_EQ(tolid->mode(), frmTolid::Mode::New);
    // Date and shift are filled in first, so that the missing dish is what the save complains
    // about.
    tolid->cmdDateTolid->click();
    tolid->ShiftTolid->setCurrentIndex(1);
    tolid->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), lit(u"هيچ غذايي براي توليد انتخاب نشده است"));
    tolid->cmdAddGhaza->click();
    ASSERT_EQ(tolid->GridView->rowCount(), 1);
    // A dish goes into the order in three steps: select its row in the pick list, type the number
    // of portions, then press the add button.
    tolid->GridView->setCurrentCell(0, 0);
    tolid->txtNumber->setText(QStringLiteral("8"));
    tolid->cmdAddItem->click();
    tolid->press(QStringLiteral("Update"));
    // The form returns to Browse after a successful save; a refused one would have left it in
    // entry mode. The first order in the empty table gets number 1.
    EXPECT_EQ(tolid->mode(), frmTolid::Mode::Browse);
    EXPECT_EQ(tolid->current(), 1);
    EXPECT_EQ(tolid->GridTolid->rowCount(), 1);

    // Puts 1 unit of goods 1 in stock, deliberately less than the order needs.
    stored(DocumentKind::Purchase, session.workingDate, {{1, 1, 4000}});
    auto analiz = open<FrmAnaliz>("FrmAnaliz");
    analiz->cmdCalc->click(); // no kind chosen: nothing
    EXPECT_EQ(analiz->GridSub->rowCount(), 0);
    analiz->optTolid->click();
    ASSERT_EQ(analiz->GridMaster->rowCount(), 1);
    // The calculation works on marked orders, so the single order listed is marked first.
    analiz->toggleMark(0);
    analiz->cmdCalc->click();
    ASSERT_EQ(analiz->GridSub->rowCount(), 1);
    // 8 portions × 0.25 = 2 units needed. With 1 in stock the row is short, which the form shows
    // by the background colour of the next cell.
    EXPECT_EQ(analiz->GridSub->item(0, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(analiz->GridSub->item(0, 3)->background().color(), QColor(255, 192, 255)); // 1 in stock, 2 needed

    auto cost = open<FrmGheaymat>("FrmGheaymat");
    ASSERT_EQ(cost->GridMaster->rowCount(), 1);
    // Costing checks in steps: first that a month is chosen, then that the month has sales.
    // Neither is the case at the start, so the two messages appear one after the other.
    cost->cmdCalc->click();
    EXPECT_EQ(messages.lastText(), lit(u"ماه مبناي هزينه ها را تعيين نماييد"));
    cost->cmbMonth->setCurrentIndex(4);
    cost->cmdCalc->click();
    EXPECT_EQ(messages.lastText(), lit(u"هيچ فروشي در ماه انتخابي ثبت نگرديده است"));
    cost->showDetail(0);
    // The cell holds formatted text, so the comparison needs the thousands separator.
    EXPECT_EQ(cost->GridSubMaster->item(0, 2)->text(), QStringLiteral("1,000"));
}

// Two workstations show the same production order; the one opened first
// neither rewrites its lines nor deletes it over the other's save.
TEST_F(ProductionScreensTest, AnOlderOrderFormNeverWritesOverAnotherWorkstationsSave)
{
    auto first = open<frmTolid>("frmTolid");
    ASSERT_TRUE(first);
    first->press(QStringLiteral("New"));
    first->cmdDateTolid->click();
    first->ShiftTolid->setCurrentIndex(1);
    first->cmdAddGhaza->click();
    first->GridView->setCurrentCell(0, 0);
    first->txtNumber->setText(QStringLiteral("8"));
    first->cmdAddItem->click();
    first->press(QStringLiteral("Update"));
    ASSERT_EQ(first->current(), 1);
    // Asks the database on each call, so it shows what is stored at that moment and not what a
    // form displays.
    const auto quantity = [&] { return mainDb().scalar(lit(u"SELECT TedadTolid FROM Res_tblTolidSub WHERE R_Num_Tolid = 1")).toDouble(); };

    // The copy keeps the user and the working date but gets its own main connection, so the two
    // forms reach the database separately, as two workstations do. Copying alone would leave both
    // on the same connection.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Created directly because open() passes the fixture's own session.
    std::unique_ptr<frmTolid> second(qobject_cast<frmTolid *>(ui::ScreenRegistry::instance().create(QStringLiteral("frmTolid"), other)));
    ASSERT_TRUE(second);
    // A newly opened form shows the stored order at once, so the first and second form now hold
    // the same version of it.
    ASSERT_EQ(second->current(), 1);
    second->press(QStringLiteral("Edit"));
    second->GridSub->item(0, 2)->setText(QStringLiteral("12"));
    second->press(QStringLiteral("Update"));
    ASSERT_EQ(quantity(), 12) << messages.lastText().toStdString();

    // This form still holds 8 portions from before the other save. Writing its lines back would
    // turn the 12 into 8 again, although its user changed just the description.
    first->press(QStringLiteral("Edit"));
    first->DescTolid->setText(lit(u"براي مراسم"));
    first->press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(quantity(), 12);
    // The description was not written either: a refused save leaves the order's header as
    // untouched as its lines.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DescTolid FROM Res_tblTolid WHERE NumTolid = 1")).toString(), QString());
    EXPECT_EQ(first->mode(), frmTolid::Mode::Browse);
    // The refusal also reloads the order, so the form now shows 12 and holds the current version.
    // That is why the same edit goes through on the second try below.
    EXPECT_EQ(first->GridSub->item(0, 2)->text(), QStringLiteral("12"));
    first->press(QStringLiteral("Edit"));
    first->DescTolid->setText(lit(u"براي مراسم"));
    first->press(QStringLiteral("Update"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DescTolid FROM Res_tblTolid WHERE NumTolid = 1")).toString(), lit(u"براي مراسم"));
    EXPECT_EQ(quantity(), 12);

    // Deleting asks for confirmation, and the answer has to be waiting before the key is pressed.
    // By now the second form is the outdated one, since the first has saved a description.
    messages.answerNext(true);
    second->press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblTolid")), 1);
    EXPECT_EQ(second->DescTolid->text(), lit(u"براي مراسم"));
    // The refused delete refreshed this form as well, so repeating it removes the order.
    messages.answerNext(true);
    second->press(QStringLiteral("Del"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblTolid")), 0);
}

// An order's line corrected in its grid key by key, the cell left with
// Enter or still open when ثبت is pressed (the toolbar takes no focus from
// the cell): what is stored is what the grid shows.
TEST_F(ProductionScreensTest, ALineTypedIntoTheGridIsStoredAsTheGridShowsIt)
{
    struct Case {
        const char *what;
        int column;
        QString typed;
        // True leaves the cell with Enter before saving; false presses the save key while the
        // editor is still open, so the form itself must take over the typed text.
        bool leave;
        const char *stored; // the column of Res_tblTolidSub
        QString refusal;    // the save's, naming what is wrong; empty: stored
    };
    const QString note = lit(u"بدون پياز و سير، سس جداگانه، براي مراسم عقد طبقه دوم");
    // 9999999 is the largest stock quantity and has to be accepted, whereas a 13-digit barcode
    // exceeds it. 12.5 is within the limit but refused because dishes are produced in whole
    // numbers.
    const Case cases[] = {
        {"the quantity, left", 2, QStringLiteral("9999999"), true, "TedadTolid", {}},
        {"a barcode in the quantity, left", 2, QStringLiteral("6260100012345"), true, "TedadTolid",
         reader::texts::above(lit(u"تعداد توليد"), figures::largest(figures::Kind::StockQuantity))},
        {"the quantity, still open", 2, QStringLiteral("12"), false, "TedadTolid", {}},
        {"a part of a dish, still open", 2, QStringLiteral("12.5"), false, "TedadTolid", lit(u"تعداد توليد بايد عدد صحيح و بدون اعشار باشد")},
        {"the note, still open", 3, note, false, "DescTolid", {}},
    };
    auto tolid = open<frmTolid>("frmTolid");
    ASSERT_TRUE(tolid);
    tolid->press(QStringLiteral("New"));
    tolid->cmdDateTolid->click();
    tolid->ShiftTolid->setCurrentIndex(1);
    tolid->cmdAddGhaza->click();
    tolid->GridView->setCurrentCell(0, 0);
    tolid->txtNumber->setText(QStringLiteral("8"));
    tolid->cmdAddItem->click();
    tolid->press(QStringLiteral("Update"));
    ASSERT_EQ(tolid->current(), 1);
    tolid->show();
    // The cases share one form and one stored order, so each must end in Browse mode for the next
    // one to start with Edit.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        tolid->press(QStringLiteral("Edit"));
        ASSERT_EQ(tolid->mode(), frmTolid::Mode::Edit);
        const QModelIndex cell = tolid->GridSub->model()->index(0, c.column);
        tolid->GridSub->setCurrentIndex(cell);
        tolid->GridSub->edit(cell);
        // For a cell being edited, indexWidget returns the open editor; null would mean that the
        // cell did not go into editing.
        QWidget *editor = tolid->GridSub->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        // Selects the old content so that the typed keys replace it instead of being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        fixture::typeKeys(editor, c.typed);
        if (c.leave)
            QTest::keyClick(editor, Qt::Key_Return);
        // Cleared after the cell is left, so the message compared below comes from the save and
        // not from leaving the cell.
        messages.clear();
        // Read before the save, because a refused case must leave exactly this value. The column
        // name is put into the text since it cannot be bound.
        const QVariant before = mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblTolidSub WHERE R_Num_Tolid = 1").arg(QLatin1String(c.stored)));
        tolid->press(QStringLiteral("Update"));
        if (!c.refusal.isEmpty()) {
            // Refused, the order kept as stored and the typed cell shown for correcting.
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_EQ(tolid->mode(), frmTolid::Mode::Edit);
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblTolidSub WHERE R_Num_Tolid = 1").arg(QLatin1String(c.stored))), before);
            EXPECT_EQ(tolid->GridSub->item(0, c.column)->text(), c.typed);
            // Undo asks before it drops the edit; the queued Yes returns the form to browsing.
            messages.answerNext(true);
            tolid->press(QStringLiteral("Undo"));
            continue;
        }
        EXPECT_EQ(tolid->mode(), frmTolid::Mode::Browse) << messages.lastText().toStdString();
        const QVariant stored = mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblTolidSub WHERE R_Num_Tolid = 1").arg(QLatin1String(c.stored)));
        // Quantities are compared as numbers so that their stored format does not matter; the note
        // has to match character for character.
        if (c.column == 2)
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.typed.toDouble());
        else
            EXPECT_EQ(stored.toString(), c.typed);
        // Shown again from the store, the line reads as it was typed.
        EXPECT_EQ(tolid->GridSub->item(0, c.column)->text(), c.typed);
    }
}

// A dish code typed into a line's "كد غذا" cell finds its dish, whose name
// the line shows and stores; a code no dish has is refused as it is typed
// and again by the save, which stores nothing. Nothing is stored with an
// empty dish name.
TEST_F(ProductionScreensTest, ADishCodeTypedIntoALineFindsItsDishOrIsRefused)
{
    // A second dish, so that the code typed must pick one out of two. No dish has code 999.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 20}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"MablaghGhaza"), 900}, {lit(u"ChkInAnbar"), 0}});
    auto tolid = open<frmTolid>("frmTolid");
    ASSERT_TRUE(tolid);
    tolid->show();
    struct Case {
        const char *typed;
        QString name; // empty: refused
    };
    // The refused code has to come first: its check expects an empty line table, and the accepted
    // order leaves a row there.
    for (const Case &c : {Case{"999", QString()}, Case{"20", lit(u"جوجه كباب")}}) {
        SCOPED_TRACE(c.typed);
        tolid->press(QStringLiteral("New"));
        tolid->cmdDateTolid->click();
        tolid->ShiftTolid->setCurrentIndex(1);
        // Columns 0 and 2 are the code and the quantity. Column 1, the name, is not typed, since
        // the form is to fill it from the code.
        for (const auto &[column, typed] : {std::pair{0, QString::fromLatin1(c.typed)}, std::pair{2, QStringLiteral("3")}}) {
            const QModelIndex cell = tolid->GridSub->model()->index(0, column);
            tolid->GridSub->setCurrentIndex(cell);
            tolid->GridSub->edit(cell);
            QWidget *editor = tolid->GridSub->indexWidget(cell);
            ASSERT_NE(editor, nullptr);
            fixture::typeKeys(editor, typed);
            // Cleared just before Tab, so a recorded message stems from leaving this cell.
            messages.clear();
            QTest::keyClick(editor, Qt::Key_Tab); // on to the next cell
            // Lets queued events run before the current cell is checked. After a bad code the
            // cursor has to be back in column 0. The loop then still types the quantity, so that
            // the save is tried on a line whose code is the thing wrong.
            QCoreApplication::processEvents();
            if (column == 0 && c.name.isEmpty()) {
                EXPECT_EQ(messages.lastText(), texts::badDishCode(QString::fromLatin1(c.typed)));
                EXPECT_EQ(tolid->GridSub->currentColumn(), 0);
            }
        }
        // The name cell may have no item at all if nothing was put into it; that counts as an
        // empty name.
        EXPECT_EQ(tolid->GridSub->item(0, 1) ? tolid->GridSub->item(0, 1)->text() : QString(), c.name);
        messages.clear();
        tolid->press(QStringLiteral("Update"));
        if (c.name.isEmpty()) {
            EXPECT_EQ(messages.lastText(), texts::badDishCode(QString::fromLatin1(c.typed)));
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblTolidSub")).toInt(), 0);
            // Leaves entry mode, so the next case can press New on the same form.
            messages.answerNext(true);
            tolid->press(QStringLiteral("Undo"));
            continue;
        }
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT NameGhaza FROM Res_tblTolidSub WHERE CodeGhaza = 20")).toString(), c.name)
            << messages.lastText().toStdString();
    }
    // The service refuses a line whose code names no dish, whoever hands it over.
    ProductionOrder o{lit(u"1403/01/01"), QString(), lit(u"صبح"), QString(), lit(u"0"), QString(), {{lit(u"777"), QString(), lit(u"1"), QString()}}};
    EXPECT_THROW(ProductionOrders(session).insert(o, o.date), UserRefusal);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblTolidSub WHERE CodeGhaza = 777")).toInt(), 0);
}

// Workstation B's form lists the day's two orders; another desk then writes
// a note on the second. B picks it only now, from its list filled before:
// its edit and its delete are refused as changed elsewhere and the other
// desk's note kept.
TEST_F(ProductionScreensTest, AnOrderPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    // Enters and saves one order of 8 portions. It ends in Browse mode, so it can be run twice on
    // the same form.
    const auto enter = [&](frmTolid &f) {
        f.press(QStringLiteral("New"));
        f.cmdDateTolid->click();
        f.ShiftTolid->setCurrentIndex(1);
        f.cmdAddGhaza->click();
        f.GridView->setCurrentCell(0, 0);
        f.txtNumber->setText(QStringLiteral("8"));
        f.cmdAddItem->click();
        f.press(QStringLiteral("Update"));
    };
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString note = lit(u"براي مراسم عقد، طبقه دوم، ساعت نه شب تحويل شود");
    // Each round starts from empty tables, because the delete and the edit both need two untouched
    // orders. Lines are removed before the orders they belong to.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(lit(u"DELETE FROM Res_tblTolidSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblTolid"));
        {
            // The form is closed at the end of this block, so the desk that makes the change later
            // opens a new one with a fresh list.
            auto a = open<frmTolid>("frmTolid");
            enter(*a);
            enter(*a);
        }
        // Read from the table instead of assumed, as the numbering need not restart at 1 after the
        // deletes.
        const qint64 second = mainDb().scalar(lit(u"SELECT MAX(NumTolid) FROM Res_tblTolid")).toLongLong();
        const auto stored = [&] { return mainDb().scalar(lit(u"SELECT DescTolid FROM Res_tblTolid WHERE NumTolid = ?"), {second}).toString(); };
        // Opened before the other desk saves its note, so this form's list is older than that
        // change. The order of these steps is the point of the test.
        std::unique_ptr<frmTolid> b(qobject_cast<frmTolid *>(ui::ScreenRegistry::instance().create(QStringLiteral("frmTolid"), other)));
        ASSERT_EQ(b->GridTolid->rowCount(), 2);
        {
            auto a = open<frmTolid>("frmTolid");
            fixture::clickRow(a->GridTolid, 1, 0);
            ASSERT_EQ(a->current(), second);
            a->press(QStringLiteral("Edit"));
            a->DescTolid->setText(note);
            a->press(QStringLiteral("Update"));
            ASSERT_EQ(stored(), note) << messages.lastText().toStdString();
        }
        // Picked after the change but from the old list. If the form took the order's version at
        // this moment, the other desk's save would look already known and be written over; the
        // version has to date from when the list was filled.
        fixture::clickRow(b->GridTolid, 1, 0);
        ASSERT_EQ(b->current(), second);
        messages.clear();
        if (remove) {
            // Confirms the deletion question, so that the refusal comes from the changed order and
            // not from a missing answer.
            messages.answerNext(true);
            b->press(QStringLiteral("Del"));
        } else {
            b->press(QStringLiteral("Edit"));
            b->GridSub->item(0, 2)->setText(QStringLiteral("12"));
            b->press(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(stored(), note);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblTolid")), 2);
        // The 12 typed by the refused edit did not reach the line, which still holds the 8
        // portions entered at first.
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadTolid FROM Res_tblTolidSub WHERE R_Num_Tolid = ?"), {second}).toDouble(), 8);
    }
}

TEST_F(ProductionScreensTest, TheOrderFormFitsTheSmallestScreenWithItsPickListOpenAndBrowsingLocksEveryBox)
{
    auto tolid = open<frmTolid>("frmTolid");
    ASSERT_TRUE(tolid);
    tolid->show();
    // While browsing the boxes are locked; New has to open them again.
    EXPECT_FALSE(tolid->CodeMoshtari->isEnabled());
    EXPECT_FALSE(tolid->NameMoshtar->isEnabled());
    tolid->press(QStringLiteral("New"));
    EXPECT_TRUE(tolid->CodeMoshtari->isEnabled());
    // The open pick list takes room in the form, so the size is measured with it showing.
    tolid->cmdAddGhaza->click();
    ASSERT_TRUE(tolid->FraList->isVisible());
    // 1024x768 less a title bar and a task bar.
    const QSize needed = tolid->minimumSizeHint().expandedTo(tolid->minimumSize());
    // 768 less 40 for the two bars gives 728; the width is available in full.
    EXPECT_LE(needed.height(), 728) << needed.width() << "x" << needed.height();
    EXPECT_LE(needed.width(), 1024) << needed.width() << "x" << needed.height();
    std::cerr << "frmTolid least size " << needed.width() << "x" << needed.height() << " hint " << tolid->sizeHint().width() << "x" << tolid->sizeHint().height() << "\n";
}

// The dish search takes what is typed literally, key by key: "50%" finds the
// dish named with it and not every dish with 50 in its name, "_" is a
// letter, and ي/ی are one letter as in every search.
TEST_F(ProductionScreensTest, TheDishSearchTakesWildcardsLiterally)
{
    // The names come in pairs that differ just where a wildcard would blur them: 50% against 500,
    // and an underscore against a space.
    const struct {
        qint32 code;
        QString name;
    } dishes[] = {{11, lit(u"پيتزا 50% تخفيف")}, {12, lit(u"نوشابه 500")}, {13, lit(u"نان_سنگك")}, {14, lit(u"نان سنگك")}};
    for (const auto &d : dishes)
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), d.code}, {lit(u"NameGhaza"), d.name}, {lit(u"MablaghGhaza"), 1000}});
    // As LIKE patterns, "50%" would also find dish 12, the underscore would match the space of
    // dish 14, and "%%" would find every dish. Taken literally, the first two find one dish each
    // and the last finds none.
    const struct {
        QString typed;
        QStringList codes;
    } cases[] = {
        {lit(u"50%"), {lit(u"11")}},
        {lit(u"50"), {lit(u"11"), lit(u"12")}},
        {lit(u"نان_"), {lit(u"13")}},
        {lit(u"سنگک"), {lit(u"13"), lit(u"14")}}, // typed with the Persian kaf
        {lit(u"%%"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A new form for each case starts with an empty search box. The letters are sent as key
        // events that carry their text, because QTest::keyClicks reduces characters to Latin-1 and
        // would lose the Persian ones.
        auto tolid = open<frmTolid>("frmTolid");
        ASSERT_TRUE(tolid);
        tolid->show();
        tolid->press(QStringLiteral("New"));
        tolid->cmdAddGhaza->click();
        messages.clear();
        // One key at a time, Persian letters too.
        for (const QChar ch : c.typed)
            QTest::sendKeyEvent(QTest::Click, tolid->txtSearch, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QStringList shown;
        // A hidden list counts as showing nothing, whatever rows it may still contain. Otherwise
        // the codes are compared in the order of the rows.
        if (tolid->GridView->isVisible())
            for (int r = 0; r < tolid->GridView->rowCount(); ++r)
                shown << tolid->GridView->item(r, 0)->text();
        EXPECT_EQ(shown, c.codes);
        QStringList listed;
        // Runs the same search directly, without the form. Both ways must give the same codes in
        // the same order, which tells a fault in the query from one in the form.
        for (const QSqlRecord &r : productionDishes(mainDb(), c.typed, QString()))
            listed << r.value(0).toString();
        EXPECT_EQ(listed, c.codes);
        tolid->press(QStringLiteral("Undo"));
    }
}

// Escape drops an order being entered or edited only when the user says so;
// while browsing it closes the form at once.
TEST_F(ProductionScreensTest, EscapeAsksBeforeAnOrderBeingEnteredIsDropped)
{
    // Written straight into the table so that there is an order to edit. Its description,
    // "stored", serves as the marker for an unchanged row at the end.
    mainDb().insert(lit(u"Res_tblTolid"), {{lit(u"NumTolid"), 1}, {lit(u"DateTolid"), session.workingDate}, {lit(u"ShiftTolid"), lit(u"نهار")},
                                          {lit(u"DescTolid"), lit(u"stored")}, {lit(u"SaleMali"), 1402}});
    struct Case {
        const char *name;
        const char *key; // the toolbar key pressed first, or none
        bool asks;
    };
    // Browsing has nothing to lose, so Escape closes without a question. The other two cases hold
    // typed text and have to ask.
    const Case cases[]{{"browsing", nullptr, false}, {"a new order", "New", true}, {"an order being edited", "Edit", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto tolid = open<frmTolid>("frmTolid");
        ASSERT_TRUE(tolid);
        tolid->show();
        if (c.key)
            tolid->press(QString::fromLatin1(c.key));
        if (c.asks) {
            tolid->DescTolid->setFocus();
            // In the edit case the box already shows "stored"; clearing it makes the typed text
            // the whole content in both cases.
            tolid->DescTolid->clear();
            QTest::keyClicks(tolid->DescTolid, QStringLiteral("Staff lunch, second floor"));
            messages.clear();
            // The first Escape is answered No: the form has to stay open, in its mode and with the
            // text intact.
            messages.answerNext(false);
            QTest::keyClick(tolid->DescTolid, Qt::Key_Escape);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastText(), texts::undoQuestion());
            EXPECT_TRUE(tolid->isVisible());
            EXPECT_NE(tolid->mode(), frmTolid::Mode::Browse);
            EXPECT_EQ(tolid->DescTolid->text(), QStringLiteral("Staff lunch, second floor"));
        }
        // Resets the count, so the line after the second Escape counts that key's question alone:
        // one when there is text to drop, none while browsing.
        messages.clear();
        QTest::keyClick(tolid->DescTolid, Qt::Key_Escape); // answered Yes
        EXPECT_EQ(messages.count(), c.asks ? 1 : 0);
        EXPECT_FALSE(tolid->isVisible());
        // Nothing typed reached the table.
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblTolid")).toInt(), 1);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT DescTolid FROM Res_tblTolid")).toString(), lit(u"stored"));
    }
}

} // namespace

} // namespace tarvelo::stock::testing
