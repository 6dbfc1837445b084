/*
 * Drives the FrmPrinter screen through its buttons, boxes and route list, and checks the outcome
 * in the database, the last message and the enabled buttons. The fixture opens the databases and
 * supplies fake printers, a user, a work group and a print group, which fill draws on to complete
 * a new route. Existing routes are inserted before a screen is built, as it reads its list on
 * opening. Answers to yes/no questions are queued ahead of the click that asks them. Two tests
 * give a second screen its own connection to the main database, to play another workstation.
 */
#include "app/settings/FontPicker.h"
#include "app/settings/FrmPrinter.h"
#include "app/settings/SettingsTexts.h"
#include "common/db/DbTexts.h"
#include "common/print/Printers.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "SettingsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QTest>
#include <QTimer>
#include "common/ui/NumberBoxes.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;
namespace t = tarvelo::app::settings::testing;

namespace {

class FrmPrinterTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The databases come first, because the user and the groups below are written into them.
        open({db::Role::Main, db::Role::Security});
        QStringList names;
        // Gives P000 to P102, the number padded with zeros to three digits. There must be at least
        // FrmPrinter::kMaxPrinters names, as the first test expects the screen's list to be filled
        // up to that limit.
        for (int i = 0; i < 103; ++i)
            names << QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        printers = std::make_unique<print::FakePrinters>(names, dataDir.path());
        ali = t::addUser(database(db::Role::Security), QStringLiteral("علي"));
        t::addWorkGroup(mainDb(), QStringLiteral("سالن"));
        t::addPrintGroup(mainDb(), QStringLiteral("كباب"));
    }
    // The picker is set through a free function and not on the screen, so one left by a test would
    // still be in place for the next.
    void TearDown() override { setFontPicker(nullptr); }

    // One digit for each button, 1 when enabled. 10000 is an empty list where only New works,
    // 00110 an entry with Save and Undo, 11001 a route shown with New, Edit and Delete.
    static QString enabledButtons(FrmPrinter &f)
    {
        QString s;
        for (QPushButton *b : {f.cmdNew, f.cmdEdit, f.cmdSabt, f.cmdUndo, f.CmdDel})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s; // New Edit Save Undo Delete
    }
    // Leaves copies, margins and fonts as New set them, so that a test can check what they start
    // with. The user and the work group must be the ones added in SetUp, and P001 one of the fake
    // printers.
    static void fill(FrmPrinter &f, const QString &description, const QString &layout)
    {
        f.txtUserName->setCurrentText(QStringLiteral("علي"));
        f.GroupWork->setCurrentText(QStringLiteral("سالن"));
        f.txtDescPrint->setText(description);
        f.txtNamePrinter->setCurrentText(QStringLiteral("P001"));
        f.txtNameRep->setCurrentText(layout);
    }

    std::unique_ptr<print::FakePrinters> printers;
    // The id of the user whom fill picks by name, for comparing with a stored route's userCode.
    qint64 ali = 0;
};

TEST_F(FrmPrinterTest, EmptyTableThenNewRouteSavedWithDefaults)
{
    FrmPrinter f(session);
    EXPECT_EQ(enabledButtons(f), QStringLiteral("10000"));
    EXPECT_EQ(f.GridPrinter->rowCount(), 0);
    // The built-in destinations, then the system's printers up to the list's limit.
    EXPECT_EQ(f.txtNamePrinter->count(), 2 + FrmPrinter::kMaxPrinters);
    EXPECT_EQ(f.txtNamePrinter->itemText(0), print::previewDestination());
    EXPECT_EQ(f.txtNamePrinter->itemText(1), print::pdfDestination());
    EXPECT_EQ(f.txtNameRep->count(), 23);
    EXPECT_FALSE(f.txtDescPrint->isEnabled());

    f.cmdNew->click();
    EXPECT_EQ(enabledButtons(f), QStringLiteral("00110"));
    EXPECT_TRUE(f.frameShown());
    // fill does not touch this box, so one copy is the default of a new route.
    EXPECT_EQ(f.txtNumberCopy->text(), QStringLiteral("1"));
    fill(f, QStringLiteral("صندوق"), texts::kLayout09);
    f.cmdSabt->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(enabledButtons(f), QStringLiteral("11001"));
    ASSERT_EQ(f.GridPrinter->rowCount(), 1);
    EXPECT_EQ(f.GridPrinter->item(0, 0)->text(), QStringLiteral("علي"));
    // Read back by the id the screen now holds, so the saved route must have become the current
    // one. Margin and title font were not entered by the test: what is stored are the defaults.
    const PrintRoute r = *PrintRoutes::find(mainDb(), f.currentId());
    EXPECT_EQ(r.userCode, ali);
    EXPECT_EQ(r.leftMargin, 100);
    EXPECT_EQ(r.titleFont.name, texts::kDefaultFont);
    EXPECT_EQ(r.titleFont.style, texts::kStyleBold);
    EXPECT_FALSE(f.frameShown()); // not the adjustable layout
}

// Two refusals in a row from one entry: first an empty description, then a filled one with
// FlagTypeIsTrue ticked. The route stays new with Save and Undo enabled in between, and the table
// is still empty at the end.
TEST_F(FrmPrinterTest, RefusedSaveKeepsTheStateAndFocusesTheField)
{
    FrmPrinter f(session);
    f.cmdNew->click();
    fill(f, QString(), texts::kLayout09);
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kPMsg04);
    EXPECT_TRUE(f.isNew());
    EXPECT_EQ(enabledButtons(f), QStringLiteral("00110"));
    f.txtDescPrint->setText(QStringLiteral("صندوق"));
    f.FlagTypeIsTrue->setChecked(true);
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kPMsg10);
    EXPECT_TRUE(PrintRoutes::list(mainDb()).isEmpty());
}

TEST_F(FrmPrinterTest, NewRouteTakesOverTheFrameSettingsOfTheRouteShown)
{
    PrintRoute base;
    base.userCode = ali;
    base.workGroup = QStringLiteral("سالن");
    // With this layout the screen shows the frame, whose settings New is to carry over. The item
    // font is left out on purpose of the checks further down, which need it empty.
    base.layoutName = adjustableLayoutName();
    base.printerName = QStringLiteral("P002");
    base.description = QStringLiteral("اول");
    base.hideAmounts = true;
    base.titleFont = {QStringLiteral("Vazir"), 14, QStringLiteral("Bold")};
    base.lineUnderName = QStringLiteral("شعبه يك");
    PrintRoutes::insert(mainDb(), base);

    FrmPrinter f(session);
    EXPECT_TRUE(f.frameShown());
    EXPECT_EQ(f.FontNameT->text(), QStringLiteral("Vazir"));
    f.cmdNew->click();
    // This box shows hideAmounts, which is true in the base route; still being ticked after New
    // means that the setting was taken over.
    EXPECT_TRUE(f.hideBoxes[QStringLiteral("chkJozeCur")]->isChecked());
    EXPECT_EQ(f.DescZirName->text(), QStringLiteral("شعبه يك"));
    fill(f, QStringLiteral("دوم"), texts::kLayout14);

    // The item font is picked through the dialog; a cancelled dialog changes nothing.
    setFontPicker([](const QFont &, QWidget *) { return std::optional<QFont>{}; });
    f.cmdFontGhaza->click();
    // The base route has no item font, so the box was empty before the dialog and a cancel has to
    // leave it so.
    EXPECT_TRUE(f.FontNameD->text().isEmpty());
    setFontPicker([](const QFont &initial, QWidget *) {
        // No item font is chosen yet, so the dialog has to start from the default family.
        EXPECT_EQ(initial.family(), texts::kDialogFont);
        QFont font(QStringLiteral("Nazanin"));
        // A size with a fraction is followed all the way: picked as 10.5, shown as the text "10.5"
        // and stored as 10.5.
        font.setPointSizeF(10.5);
        return std::optional<QFont>(font);
    });
    f.cmdFontGhaza->click();
    EXPECT_EQ(f.FontSizeD->text(), QStringLiteral("10.5"));
    EXPECT_EQ(f.FontTypeD->text(), texts::kStyleRegular);
    f.cmdSabt->click();

    const auto routes = PrintRoutes::list(mainDb());
    ASSERT_EQ(routes.size(), 2);
    const PrintRoute &added = routes.last();
    EXPECT_EQ(f.currentId(), added.id); // the new route is shown
    // Neither hideAmounts nor the title font was entered for the new route, so these values come
    // from the base route.
    EXPECT_TRUE(added.hideAmounts);
    EXPECT_EQ(added.titleFont.name, QStringLiteral("Vazir"));
    EXPECT_EQ(added.itemFont.name, QStringLiteral("Nazanin"));
    EXPECT_DOUBLE_EQ(added.itemFont.size, 10.5);
    EXPECT_EQ(added.lineUnderName, QStringLiteral("شعبه يك"));
    // The other adjustable name hides the frame although it prints the same layout.
    EXPECT_FALSE(f.frameShown());
}

// The list holds three routes: row 0 belongs to ali, row 1 to the second user, and row 2 to code
// 999, for which no user exists.
TEST_F(FrmPrinterTest, EditShowsTheFirstRouteAfterwardsAndUserOnlyFilters)
{
    const qint64 other = t::addUser(database(db::Role::Security), QStringLiteral("رضا"));
    session.userCode = ali;
    PrintRoute a;
    a.userCode = ali;
    a.workGroup = QStringLiteral("سالن");
    a.layoutName = texts::kLayout09;
    a.printerName = QStringLiteral("P001");
    a.description = QStringLiteral("الف");
    a.copies = 1;
    PrintRoute b = a;
    b.userCode = other;
    b.description = QStringLiteral("ب");
    PrintRoutes::insert(mainDb(), a);
    const qint64 bid = PrintRoutes::insert(mainDb(), b);
    PrintRoute gone = a;
    gone.userCode = 999; // a user that was deleted
    gone.description = QStringLiteral("بي صاحب");
    PrintRoutes::insert(mainDb(), gone);

    FrmPrinter f(session);
    ASSERT_EQ(f.GridPrinter->rowCount(), 3);
    EXPECT_EQ(f.GridPrinter->item(2, 0)->text(), QString()); // no user any more
    fixture::clickRow(f.GridPrinter, 2, 0);
    // Saving is refused even with nothing changed, since the route's user cannot be found. The
    // edit then has to be left through Undo, as clicks on other rows are ignored while it is open.
    f.cmdEdit->click();
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kPMsg01);
    messages.answerNext(true);
    f.cmdUndo->click();

    fixture::clickRow(f.GridPrinter, 1, 0);
    EXPECT_EQ(f.currentId(), bid);
    f.cmdEdit->click();
    fixture::clickRow(f.GridPrinter, 0, 0); // ignored while editing
    EXPECT_EQ(f.txtDescPrint->text(), QStringLiteral("ب"));
    // Zero copies are refused and the entry stays open, so the correction to 2 is saved without
    // pressing Edit again.
    f.txtNumberCopy->setText(QStringLiteral("0"));
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kPMsg09);
    f.txtNumberCopy->setText(QStringLiteral("2"));
    f.cmdSabt->click();
    EXPECT_EQ(PrintRoutes::find(mainDb(), bid)->copies, 2);
    EXPECT_EQ(f.txtDescPrint->text(), QStringLiteral("الف")); // the first route after an edit

    // Of the three routes just the first carries ali's code, so one row is left.
    f.chkUserOnly->setChecked(true);
    EXPECT_EQ(f.GridPrinter->rowCount(), 1);
    session.userCode = 4242;
    // Switching the filter off and on makes the screen apply the session's new user code. No route
    // belongs to 4242, so the list empties and only New remains.
    f.chkUserOnly->setChecked(false);
    f.chkUserOnly->setChecked(true);
    EXPECT_EQ(f.GridPrinter->rowCount(), 0);
    EXPECT_EQ(enabledButtons(f), QStringLiteral("10000"));
}

// Undo answered with no keeps the typed text, and with yes brings back the stored route. Deleting
// that single route then leaves the boxes empty and only New enabled.
TEST_F(FrmPrinterTest, UndoAndDelete)
{
    PrintRoute a;
    a.userCode = ali;
    a.workGroup = QStringLiteral("سالن");
    a.layoutName = texts::kLayout09;
    a.printerName = QStringLiteral("P001");
    a.description = QStringLiteral("الف");
    PrintRoutes::insert(mainDb(), a);
    FrmPrinter f(session);

    f.cmdNew->click();
    f.txtDescPrint->setText(QStringLiteral("نو"));
    // Queued before the click, because the question is asked and answered while click is still
    // running.
    messages.answerNext(false);
    f.cmdUndo->click();
    EXPECT_TRUE(f.txtDescPrint->isEnabled());
    EXPECT_EQ(f.txtDescPrint->text(), QStringLiteral("نو"));
    messages.answerNext(true);
    f.cmdUndo->click();
    EXPECT_EQ(f.txtDescPrint->text(), QStringLiteral("الف"));
    EXPECT_EQ(enabledButtons(f), QStringLiteral("11001"));

    messages.answerNext(true);
    f.CmdDel->click();
    EXPECT_EQ(messages.lastText(), texts::kAskDeleteCurrent);
    EXPECT_TRUE(PrintRoutes::list(mainDb()).isEmpty());
    EXPECT_EQ(f.GridPrinter->rowCount(), 0);
    EXPECT_TRUE(f.txtDescPrint->text().isEmpty());
    EXPECT_EQ(enabledButtons(f), QStringLiteral("10000"));
}

// The second workstation's editor opened first: the first's change of the
// route is kept, the older editor's save and delete are refused and it shows
// the route as stored; its next save goes through.
TEST_F(FrmPrinterTest, AnOlderEditorNeverWritesOverOrDeletesAChangedRoute)
{
    PrintRoute a;
    a.userCode = ali;
    a.workGroup = QStringLiteral("سالن");
    a.layoutName = texts::kLayout09;
    a.printerName = QStringLiteral("P001");
    a.description = QStringLiteral("آشپزخانه");
    a.copies = 1;
    const qint64 id = PrintRoutes::insert(mainDb(), a);
    // The copied session gets a Main connection of its own, so the two screens meet only in the
    // database, as two workstations would.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both screens are built before either writes, so both hold the route with 1 copy. The save in
    // the second one makes what the first one holds outdated.
    FrmPrinter here(session), there(other);

    there.cmdEdit->click();
    there.txtNumberCopy->setText(QStringLiteral("3"));
    there.cmdSabt->click();
    ASSERT_EQ(PrintRoutes::find(mainDb(), id)->copies, 3) << messages.lastText().toStdString();

    here.cmdEdit->click();
    here.txtDescPrint->setText(QStringLiteral("آشپزخانه گرم"));
    messages.clear();
    here.cmdSabt->click();
    // Nothing of the refused save may reach the table: copies stay at 3 and the description as
    // inserted. The screen leaves the edit and shows the 3 copies it did not know of.
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(PrintRoutes::find(mainDb(), id)->copies, 3);
    EXPECT_EQ(PrintRoutes::find(mainDb(), id)->description, QStringLiteral("آشپزخانه"));
    EXPECT_FALSE(here.isEdit());
    EXPECT_EQ(here.txtNumberCopy->text(), QStringLiteral("3"));
    EXPECT_EQ(enabledButtons(here), QStringLiteral("11001"));

    // The same change goes through this time, because the refusal made the screen load the route
    // again with its present version.
    here.cmdEdit->click();
    here.txtDescPrint->setText(QStringLiteral("آشپزخانه گرم"));
    messages.clear();
    here.cmdSabt->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(PrintRoutes::find(mainDb(), id)->description, QStringLiteral("آشپزخانه گرم"));
    EXPECT_EQ(PrintRoutes::find(mainDb(), id)->copies, 3);

    messages.answerNext(true);
    // This screen last read the route at its own save, before the description changed, so the
    // first delete is refused. The refusal loads the new description, and the second delete then
    // removes the route.
    there.CmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    ASSERT_TRUE(PrintRoutes::find(mainDb(), id));
    EXPECT_EQ(there.txtDescPrint->text(), QStringLiteral("آشپزخانه گرم"));
    messages.answerNext(true);
    there.CmdDel->click();
    EXPECT_FALSE(PrintRoutes::find(mainDb(), id));
}

// Workstation B's editor lists two routes; another desk then changes the
// second's copies. B picks it only now, from its list filled before: its
// edit and its delete are refused, the other desk's copies kept and shown.
TEST_F(FrmPrinterTest, ARoutePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both ways of writing run on the same setup. The table is emptied at the start of each pass,
    // so that the two routes are rows 0 and 1 again.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(QStringLiteral("DELETE FROM Res_Printer"));
        PrintRoute r;
        r.userCode = ali;
        r.workGroup = QStringLiteral("سالن");
        r.layoutName = texts::kLayout09;
        r.printerName = QStringLiteral("P001");
        r.description = QStringLiteral("آشپزخانه");
        r.copies = 1;
        PrintRoutes::insert(mainDb(), r);
        // The same object is used for the second route, so from here on r.description is the text
        // of the route under test, which the checks below compare with.
        r.description = QStringLiteral("بار و نوشيدني سالن پذيرايي طبقه دوم ساختمان شمالي");
        const qint64 id = PrintRoutes::insert(mainDb(), r);
        // Must be built before the other screen saves: its list then holds the route as it was
        // with 1 copy.
        FrmPrinter b(other);
        ASSERT_EQ(b.GridPrinter->rowCount(), 2);
        {
            FrmPrinter a(session);
            fixture::clickRow(a.GridPrinter, 1, 0);
            a.cmdEdit->click();
            a.txtNumberCopy->setText(QStringLiteral("3"));
            a.cmdSabt->click();
            ASSERT_EQ(PrintRoutes::find(mainDb(), id)->copies, 3) << messages.lastText().toStdString();
        }
        // Row 1 and not row 0, as the first route is already shown on opening and this one is
        // picked only after the change is stored. The pick must keep what was read with the list;
        // reading the row afresh would bring the new version and let the write pass.
        fixture::clickRow(b.GridPrinter, 1, 0);
        ASSERT_EQ(b.txtDescPrint->text(), r.description);
        EXPECT_EQ(b.txtNumberCopy->text(), QStringLiteral("1")); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.CmdDel->click();
        } else {
            b.cmdEdit->click();
            b.txtDescPrint->selectAll();
            // Typed over the selected text, so a save that went through would leave this one word
            // in place of the long description.
            fixture::typeKeys(b.txtDescPrint, QStringLiteral("بار"));
            b.cmdSabt->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(PrintRoutes::find(mainDb(), id));
        EXPECT_EQ(PrintRoutes::find(mainDb(), id)->copies, 3);
        EXPECT_EQ(PrintRoutes::find(mainDb(), id)->description, r.description);
        // The same route stays on screen after the refusal, now with the copies stored by the
        // other desk.
        EXPECT_EQ(b.txtNumberCopy->text(), QStringLiteral("3"));
    }
}

} // namespace

namespace {

// The system font dialog, as a user picks the dishes' font in it: its size
// box keeps "10.5" (Qt's own box dropped the point and the invoice printed
// at 105 pt), refuses a size it cannot read with OK, and the route stores
// the size as typed.
TEST_F(FrmPrinterTest, TheFontDialogKeepsTheFractionOfATypedSize)
{
    // Without a picker function the font button opens the real dialog, whose size box is under
    // test here.
    setFontPicker(nullptr);
    FrmPrinter f(session);
    f.show();
    f.cmdNew->click();
    fill(f, QStringLiteral("دوم"), texts::kLayout14);
    struct Step {
        QString typed;
        bool closes;
    };
    // 10.555 has three decimals where two are allowed, so OK leaves the dialog open; 10.5 is
    // accepted and closes it. The accepted size has to come last, as no dialog is left to type in
    // after it.
    const QVector<Step> steps{{QStringLiteral("10.555"), false}, {QStringLiteral("10.5"), true}};
    QStringList refused;
    // The click on the font button further down returns only when the modal dialog is closed, so
    // the typing is queued beforehand and runs inside the dialog's event loop. The locals captured
    // by reference are still alive then for the same reason.
    QTimer::singleShot(0, &f, [&] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QLineEdit *size = nullptr;
        // The dialog has more than one line edit; the size box is the one that isReadingBox
        // recognises.
        for (QLineEdit *e : dialog->findChildren<QLineEdit *>())
            if (ui::isReadingBox(e))
                size = e;
        ASSERT_TRUE(size);
        QAbstractButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        for (const Step &s : steps) {
            size->setFocus();
            // Selected so that the keys replace the size already there, at first the initial one
            // and then the refused 10.555.
            size->selectAll();
            QTest::keyClicks(size, s.typed);
            EXPECT_EQ(size->text(), s.typed);
            ok->click();
            EXPECT_EQ(dialog->isVisible(), !s.closes) << s.typed.toStdString();
            if (!s.closes)
                refused << ui::boxRefusal(size);
        }
        // A dialog still open at this point would keep the click below from returning, and the
        // test would hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    f.cmdFontGhaza->click();
    // Exactly one refusal is expected, for 10.555 and naming the limit of 2 decimals; 10.5 must
    // not add another.
    EXPECT_EQ(refused, QStringList{reader::texts::tooManyDecimals(texts::kFontSizeHead, 2)});
    EXPECT_EQ(f.FontSizeD->text(), QStringLiteral("10.5"));
    f.cmdSabt->click();
    EXPECT_DOUBLE_EQ(PrintRoutes::list(mainDb()).last().itemFont.size, 10.5);
}

} // namespace

namespace {

// Adds nothing to the fixture and only gives the test below a suite name of its own.
class FrmPrinterRowsTest : public FrmPrinterTest {};

// The route Edit, Save and Delete act on is the one the list highlights,
// however the highlight moved there: a click on "مسير 12" then Down shows and
// deletes "مسير 13"; the keys that jump (Page Down, End, Home) likewise; a
// move while a route is typed is refused and the highlight goes back.
TEST_F(FrmPrinterRowsTest, TheRouteActedOnIsTheRouteHighlighted)
{
    QVector<qint64> ids;
    // Routes are numbered from 1, rows and ids from 0: route n is row n - 1 and ids[n - 1], so
    // route 13 is row 12 and ids[12].
    for (int n = 1; n <= 20; ++n) {
        PrintRoute r;
        r.userCode = ali;
        r.workGroup = QStringLiteral("سالن");
        r.layoutName = texts::kLayout09;
        r.printerName = QStringLiteral("P001");
        r.description = QStringLiteral("مسير %1").arg(n);
        r.copies = 1;
        ids << PrintRoutes::insert(mainDb(), r);
    }
    FrmPrinter f(session);
    f.resize(900, 600);
    // The list has to be visible and laid out, because Page Down moves by as many rows as fit into
    // the view.
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.GridPrinter->rowCount(), 20);
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(f.GridPrinter, k);
        QApplication::processEvents();
    };
    // Takes the description from column 1 of the list's current row; comparing it with
    // txtDescPrint shows whether the panel followed the highlight.
    const auto highlighted = [&] { return f.GridPrinter->item(f.GridPrinter->currentRow(), 1)->text(); };
    fixture::clickRow(f.GridPrinter, 11);
    ASSERT_EQ(f.txtDescPrint->text(), QStringLiteral("مسير 12"));
    struct Move {
        Qt::Key key;
        const char *to; // the route the list and the panel show after it
    };
    // The moves build on one another from route 12: Down to 13, Up to 12, End to 20, Home to 1.
    // Where Page Down lands depends on the height of the rows, so it has no fixed target and only
    // the match between list and panel is checked.
    for (const Move &m : {Move{Qt::Key_Down, "مسير 13"}, Move{Qt::Key_Up, "مسير 12"}, Move{Qt::Key_End, "مسير 20"},
                          Move{Qt::Key_Home, "مسير 1"}, Move{Qt::Key_PageDown, nullptr}}) {
        key(m.key);
        EXPECT_EQ(f.txtDescPrint->text(), highlighted());
        if (m.to)
            EXPECT_EQ(highlighted(), QString::fromUtf8(m.to));
    }

    // Edit and Save write the highlighted route.
    fixture::clickRow(f.GridPrinter, 4);
    // The click was on route 5 and Down goes on to 6, so the two differ: a screen that still held
    // the clicked route would write ids[4], where ids[5] is expected to get the 2 copies.
    key(Qt::Key_Down);
    ASSERT_EQ(highlighted(), QStringLiteral("مسير 6"));
    f.cmdEdit->click();
    // A route being typed: a move is refused and the highlight stays on it.
    key(Qt::Key_Down);
    fixture::clickRow(f.GridPrinter, 15);
    EXPECT_EQ(highlighted(), QStringLiteral("مسير 6"));
    EXPECT_EQ(f.txtDescPrint->text(), QStringLiteral("مسير 6"));
    f.txtNumberCopy->setText(QStringLiteral("2"));
    f.cmdSabt->click();
    EXPECT_EQ(PrintRoutes::find(mainDb(), ids[5])->copies, 2) << messages.lastText().toStdString();
    EXPECT_EQ(PrintRoutes::find(mainDb(), ids[4])->copies, 1);
    // Whichever route the screen turns to after the save, list and panel must agree on it.
    EXPECT_EQ(f.txtDescPrint->text(), highlighted());

    // Delete removes the highlighted route, not the one clicked before.
    fixture::clickRow(f.GridPrinter, 11);
    // Down moves from route 12 to 13 before the delete, so ids[12] must be gone and ids[11] still
    // there.
    key(Qt::Key_Down);
    messages.answerNext(true);
    f.CmdDel->click();
    EXPECT_FALSE(PrintRoutes::find(mainDb(), ids[12]));
    EXPECT_TRUE(PrintRoutes::find(mainDb(), ids[11]));
    EXPECT_EQ(f.txtDescPrint->text(), highlighted());
}

} // namespace
