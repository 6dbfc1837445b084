#include "common/core/Twips.h"
#include "common/ui/Grid.h"
#include "common/core/AppError.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/Picks.h"
#include "common/testing/Typing.h"
#include "common/ui/FileDialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <QLineEdit>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QSqlField>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTest>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

using namespace tarvelo;
using namespace tarvelo::ui;

namespace {
// Types `text` one key at a time as a keyboard does, Persian digits included
// (QTest's own typing knows only ASCII keys).
void typeKeys(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}
} // namespace

// What a box keeps of keys typed one by one, and what it says: a key no
// number is written with is refused with a sign; every other key stays, and
// the reader refuses the whole text naming the box.
TEST(NumberBoxes, KeepWhatWasTypedOrRefuseTheKeyWithASign)
{
    const QString name = QStringLiteral("مبلغ");
    const reader::Field whole{name};
    const reader::Field kilos{name, true, false, 3};
    enum Kind { Amount, Quantity, Code };
    struct Case {
        Kind kind;
        QString typed;
        QString kept;
        QString sign;     // the refused key's sign, or empty
        QString refusal;  // the reader's refusal of what was kept, or empty
    };
    const Case cases[] = {
        {Amount, QStringLiteral("12a3"), QStringLiteral("123"), texts::refusedKey(name, QStringLiteral("a")), {}},
        {Amount, QStringLiteral("5000o"), QStringLiteral("5000"), texts::refusedKey(name, QStringLiteral("o")), {}},
        {Amount, QStringLiteral("۱۲۳"), QStringLiteral("123"), {}, {}},
        {Amount, QStringLiteral("١٬٥٠٠"), QStringLiteral("1٬500"), {}, {}},
        // The digits-only filter turned these into 5 and 10000.
        {Amount, QStringLiteral("0.5"), QStringLiteral("0.5"), {}, reader::texts::fraction(name)},
        {Amount, QStringLiteral("-10000"), QStringLiteral("-10000"), {}, reader::texts::negative(name)},
        {Amount, QStringLiteral("1.500.000"), QStringLiteral("1.500.000"), {}, {}},
        {Quantity, QStringLiteral("2.5"), QStringLiteral("2.5"), {}, {}},
        // A recipe quantity of -1 was stored as 1.
        {Quantity, QStringLiteral("-1"), QStringLiteral("-1"), {}, reader::texts::negative(name)},
        {Code, QStringLiteral("12abc"), QStringLiteral("12"), texts::refusedKey(name, QStringLiteral("c")), {}},
        {Code, QStringLiteral("1,200"), QStringLiteral("1,200"), {}, reader::texts::badCode(name)},
    };
    for (const Case &c : cases) {
        QLineEdit box;
        if (c.kind == Amount)
            amountBox(&box, whole);
        else if (c.kind == Quantity)
            quantityBox(&box, kilos);
        else
            codeBox(&box, name);
        typeKeys(&box, c.typed);
        EXPECT_EQ(box.text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(lastRefusedKey(&box), c.sign) << c.typed.toStdString();
        EXPECT_EQ(boxRefusal(&box), c.refusal) << c.typed.toStdString();
    }
}

// A paste is taken or refused whole, and a refused key shows in the
// window's status line; a box without a name of its own is named by its
// label.
TEST(NumberBoxes, APasteIsReadWholeAndTheSignReachesTheStatusLine)
{
    QMainWindow window;
    auto *form = new QWidget;
    auto *grid = new QGridLayout(form);
    grid->addWidget(new QLabel(QStringLiteral("تخفيف:")), 0, 0);
    auto *discount = new AmountEdit(reader::Field{});
    discount->setObjectName(QStringLiteral("txtDiscount"));
    grid->addWidget(discount, 0, 1);
    window.setCentralWidget(form);
    window.statusBar();
    window.show();
    QApplication::setActiveWindow(&window);
    discount->setFocus();
    const QString name = QStringLiteral("تخفيف");

    QApplication::clipboard()->setText(QStringLiteral("  12  "));
    QTest::keyClick(discount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(discount->text(), QStringLiteral("  12  ")); // the blanks vanished the paste whole
    EXPECT_EQ(discount->value(), 12);
    EXPECT_TRUE(lastRefusedKey(discount).isEmpty());

    discount->clear();
    QApplication::clipboard()->setText(QStringLiteral("12abc"));
    QTest::keyClick(discount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(discount->text(), QString());
    EXPECT_EQ(lastRefusedKey(discount), texts::refusedPaste(name));
    EXPECT_EQ(window.statusBar()->currentMessage(), texts::refusedPaste(name));

    QTest::keyClicks(discount, QStringLiteral("5000o"));
    EXPECT_EQ(discount->text(), QStringLiteral("5000"));
    EXPECT_EQ(window.statusBar()->currentMessage(), texts::refusedKey(name, QStringLiteral("o")));

    // A box's length cuts nothing silently: the key or the paste is refused saying it.
    discount->clear();
    discount->setMaxLength(3);
    QTest::keyClicks(discount, QStringLiteral("1234"));
    EXPECT_EQ(discount->text(), QStringLiteral("123"));
    EXPECT_EQ(window.statusBar()->currentMessage(), reader::texts::tooLong(name, 3));
    discount->clear();
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    QTest::keyClick(discount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(discount->text(), QString());
    discount->setMaxLength(32767);

    // At the save, what does not read is refused naming the box.
    discount->setText(QStringLiteral("0.5"));
    try {
        discount->value();
        ADD_FAILURE() << "0.5 read as a discount";
    } catch (const tarvelo::UserRefusal &e) {
        EXPECT_EQ(e.text(), reader::texts::fraction(name));
    }
}

// A text box of a limited length (a name, a description) cuts nothing
// silently either: the key or the paste past its length is refused saying
// how long it may be, and its name; a paste that fits is taken.
TEST(NumberBoxes, ALimitedTextBoxRefusesWhatWouldNotFitSayingItsLength)
{
    QMainWindow window;
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    auto *name = new QLineEdit;
    rows->addRow(QStringLiteral("نام گروه:"), name);
    limitLength(name, 4);
    window.setCentralWidget(form);
    window.statusBar();
    window.show();
    QApplication::setActiveWindow(&window);
    name->setFocus();
    const QString said = reader::texts::tooLong(QStringLiteral("نام گروه"), 4);

    QTest::keyClicks(name, QStringLiteral("abcde"));
    EXPECT_EQ(name->text(), QStringLiteral("abcd"));
    EXPECT_EQ(lastRefusedKey(name), said);
    EXPECT_EQ(window.statusBar()->currentMessage(), said);
    // The same refusal again still stands on the status line.
    QTest::keyClicks(name, QStringLiteral("f"));
    EXPECT_EQ(window.statusBar()->currentMessage(), said);

    name->clear();
    window.statusBar()->clearMessage();
    QApplication::clipboard()->setText(QStringLiteral("Golden Saffron"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(window.statusBar()->currentMessage(), said);

    QApplication::clipboard()->setText(QStringLiteral("باغ"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("باغ"));
}

// A note of many lines cuts nothing either: a key, a line break or a paste
// that would make it longer than its column is refused whole saying how
// long it may be, the note kept as it stood; a paste over a selection that
// fits is taken. A note the program shows, stored longer before, is shown
// whole: it takes no more letters, but may be shortened.
TEST(NumberBoxes, ALimitedNoteRefusesWhatWouldNotFitWholeNeverCuttingIt)
{
    QMainWindow window;
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    auto *note = new QPlainTextEdit;
    rows->addRow(QStringLiteral("توضيحات:"), note);
    wordsBox(note, 6);
    window.setCentralWidget(form);
    window.statusBar();
    window.show();
    QApplication::setActiveWindow(&window);
    note->setFocus();
    const QString said = reader::texts::tooLong(QStringLiteral("توضيحات"), 6);
    EXPECT_EQ(declaredKind(note), BoxKind::Words);

    typeKeys(note, QStringLiteral("نان"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("ab"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("نان\nab"));
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    QTest::keyClicks(note, QStringLiteral("cd"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("نان\nab"));
    EXPECT_EQ(window.statusBar()->currentMessage(), said);
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("نان\nab"));

    // A paste in the middle that would not fit is refused whole.
    window.statusBar()->clearMessage();
    QTextCursor at = note->textCursor();
    at.setPosition(1);
    note->setTextCursor(at);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("نان\nab"));
    EXPECT_EQ(window.statusBar()->currentMessage(), said);
    // Over a selection of as many letters it fits, and is taken.
    at.setPosition(4);
    at.setPosition(6, QTextCursor::KeepAnchor);
    note->setTextCursor(at);
    QApplication::clipboard()->setText(QStringLiteral("xy"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("نان\nxy"));

    note->setPlainText(QStringLiteral("پيش از اين"));
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, QStringLiteral("!"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("پيش از اين"));
    QTest::keyClick(note, Qt::Key_Backspace);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("پيش از اي"));
}

// A box laid out with its button in a row of their own is named by the
// caption of that row, in a form and in a grid alike.
TEST(NumberBoxes, ABoxBesideItsButtonIsNamedByItsRowsCaption)
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *form = new QFormLayout;
    auto *grid = new QGridLayout;
    outer->addLayout(form);
    outer->addLayout(grid);
    const auto paired = [&window](QLineEdit *box) {
        auto *row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QPushButton(QStringLiteral("..."), &window));
        return row;
    };
    auto *inForm = new QLineEdit(&window), *inGrid = new QLineEdit(&window), *alone = new QLineEdit(&window);
    form->addRow(QStringLiteral("تاريخ فيش"), paired(inForm));
    grid->addWidget(new QLabel(QStringLiteral("تاريخ هزينه:"), &window), 0, 0);
    grid->addLayout(paired(inGrid), 0, 1);
    grid->addLayout(paired(alone), 1, 1);
    for (QLineEdit *box : {inForm, inGrid, alone})
        codeBox(box);
    EXPECT_EQ(boxName(inForm), QStringLiteral("تاريخ فيش"));
    EXPECT_EQ(boxName(inGrid), QStringLiteral("تاريخ هزينه"));
    EXPECT_EQ(boxName(alone), QStringLiteral("مقدار")); // no caption: the plain word
}

// A list a value is only chosen from takes no typed key, and says so: a
// letter, a digit or a paste is refused with the sign naming the box, the
// choice as it stood (a value outside the list, shown in an editable box,
// included); arrows still choose, and Enter gives no sign.
TEST(InputFilters, AListChosenFromOnlyRefusesATypedKeyWithASign)
{
    QMainWindow window;
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    auto *plain = new QComboBox;
    auto *shown = new QComboBox;
    rows->addRow(QStringLiteral("نوع:"), plain);
    rows->addRow(QStringLiteral("گروه:"), shown);
    for (QComboBox *c : {plain, shown})
        c->addItems({QStringLiteral("دارايي"), QStringLiteral("هزينه")});
    wordsBox(shown);
    shown->setEditText(QStringLiteral("قديمي"));
    chooseFromListOnly(plain);
    chooseFromListOnly(shown);
    window.setCentralWidget(form);
    window.statusBar();
    window.show();
    QApplication::setActiveWindow(&window);
    for (QComboBox *c : {plain, shown}) {
        c->setFocus();
        const QString name = c == plain ? QStringLiteral("نوع") : QStringLiteral("گروه");
        const QString before = c->currentText();
        window.statusBar()->clearMessage();
        typeKeys(c, QStringLiteral("ه"));
        EXPECT_EQ(c->currentText(), before);
        EXPECT_EQ(window.statusBar()->currentMessage(), texts::chosenOnly(name, QStringLiteral("ه")));
        QTest::keyClicks(c, QStringLiteral("7"));
        EXPECT_EQ(c->currentText(), before);
        EXPECT_EQ(window.statusBar()->currentMessage(), texts::chosenOnly(name, QStringLiteral("7")));
        QApplication::clipboard()->setText(QStringLiteral("هزينه"));
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c->currentText(), before);
        EXPECT_EQ(window.statusBar()->currentMessage(), texts::chosenOnly(name, {}));
        window.statusBar()->clearMessage();
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    }
    plain->setCurrentIndex(0);
    QTest::keyClick(plain, Qt::Key_Down);
    EXPECT_EQ(plain->currentIndex(), 1);
}

// The line of an editable list box made a code or a figure box holds what
// was typed, keyed where the keyboard sends it (the list box): a refused
// letter leaves an empty box empty with its sign, not the list's first
// entry, and a typed digit is not finished to a longer entry of the list.
TEST(InputFilters, AnEditableListsCodeOrFigureLineHoldsWhatWasTypedNotItsListsEntries)
{
    QMainWindow window;
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    auto *code = new QComboBox, *persons = new QComboBox;
    rows->addRow(QStringLiteral("كد اشتراك:"), code);
    rows->addRow(QStringLiteral("تعداد نفرات:"), persons);
    for (QComboBox *c : {code, persons})
        c->setEditable(true);
    code->addItems({QStringLiteral("123"), QStringLiteral("45")});
    for (int i = 1; i <= 20; ++i)
        persons->addItem(QString::number(i));
    codeBox(code->lineEdit(), QStringLiteral("كد اشتراك"));
    amountBox(persons->lineEdit(), reader::Field{QStringLiteral("تعداد نفرات")});
    window.setCentralWidget(form);
    window.statusBar();
    window.show();
    QApplication::setActiveWindow(&window);
    struct Case {
        QComboBox *box;
        const char *typed;
        const char *holds;
        bool signed_;
    } cases[] = {{code, "x", "", true}, {code, "1", "1", false}, {code, "4x", "4", true},
                 {persons, "x", "", true}, {persons, "2", "2", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setEditText(QString());
        c.box->setFocus();
        window.statusBar()->clearMessage();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.holds));
        EXPECT_EQ(window.statusBar()->currentMessage().isEmpty(), !c.signed_) << window.statusBar()->currentMessage().toStdString();
    }
}

TEST(InputFilters, EditingAndNavigationKeysPassPrintableOutsidersAreRefused)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *price = new QLineEdit;
    auto *date = new QLineEdit;
    auto *after = new QLineEdit(QStringLiteral("77"));
    layout->addWidget(price);
    layout->addWidget(date);
    layout->addWidget(after);
    amountBox(price, reader::Field{QStringLiteral("قيمت")});
    readingBox(date, QStringLiteral("تاريخ"), {}, {});
    form.show();
    QApplication::setActiveWindow(&form);
    price->setFocus();

    // A typo corrected with Backspace, then Delete, arrows, Home/End.
    QTest::keyClicks(price, QStringLiteral("50x01"));
    EXPECT_EQ(price->text(), QStringLiteral("5001")); // the x refused with a sign
    QTest::keyClick(price, Qt::Key_Backspace);
    QTest::keyClick(price, Qt::Key_Backspace);
    QTest::keyClicks(price, QStringLiteral("00"));
    EXPECT_EQ(price->text(), QStringLiteral("5000"));
    QTest::keyClick(price, Qt::Key_Home);
    QTest::keyClick(price, Qt::Key_Delete);
    QTest::keyClick(price, Qt::Key_Right);
    typeKeys(price, QStringLiteral("۶"));
    QTest::keyClick(price, Qt::Key_End);
    typeKeys(price, QStringLiteral("٧"));
    EXPECT_EQ(price->text(), QStringLiteral("06007"));
    QTest::keyClick(price, Qt::Key_Left);
    QTest::keyClick(price, Qt::Key_Backspace);
    EXPECT_EQ(price->text(), QStringLiteral("0607"));

    // Ctrl+A then typing replaces the whole value.
    QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
    typeKeys(price, QStringLiteral("۵۰۰۰"));
    EXPECT_EQ(price->text(), QStringLiteral("5000"));

    // Tab leaves the box: nothing is appended to it.
    QTest::keyClick(price, Qt::Key_Tab);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(price->text(), QStringLiteral("5000"));

    typeKeys(date, QStringLiteral("۱۴۰۳/۰۱/۰۵ a"));
    EXPECT_EQ(date->text(), QStringLiteral("1403/01/05 "));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(after->text(), QStringLiteral("77"));
}

TEST(InputFilters, EnterMovesToTheNextFieldAndEnteringSelectsAll)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit(QStringLiteral("abc"));
    auto *second = new QLineEdit(QStringLiteral("xyz"));
    layout->addWidget(first);
    layout->addWidget(second);
    enterMovesNext(&form);
    selectAllOnFocus(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(second->selectedText(), QStringLiteral("xyz"));
}

// Only a focus move the user makes leaves a box; a box or a list opening over
// the window hands the focus back afterwards.
TEST(InputFilters, FocusTakenForAWhileIsNoLeavingOfTheBox)
{
    const struct {
        QEvent::Type type;
        Qt::FocusReason reason;
        bool leaves;
    } cases[] = {
        {QEvent::FocusOut, Qt::TabFocusReason, true},          {QEvent::FocusOut, Qt::MouseFocusReason, true},
        {QEvent::FocusOut, Qt::OtherFocusReason, true},        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false},
        {QEvent::FocusOut, Qt::PopupFocusReason, false},       {QEvent::FocusIn, Qt::TabFocusReason, false},
    };
    for (const auto &c : cases) {
        const QFocusEvent e(c.type, c.reason);
        EXPECT_EQ(tarvelo::ui::leavesTheBox(&e), c.leaves) << int(c.type) << " " << int(c.reason);
    }
}

// An editable list box acts on what the user picks: an entry chosen from
// the list popped up, or by an arrow key. Its editing ending on an entry's
// text (Tab, a click elsewhere, Enter moving on) is no pick, whether the
// text was put there by the screen or typed. A box left with the text the
// screen marked as shown is left as shown; one typed over is not, until
// the screen marks it again.
TEST(InputFilters, OnlyAnEntryPickedFromTheListRunsThePicksWork)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")});
    box->setCurrentIndex(-1);
    auto *other = new QLineEdit;
    layout->addWidget(box);
    layout->addWidget(other);
    enterMovesNext(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    QStringList picked;
    onPicked(box, [&] { picked << box->currentText(); });

    // Shown by the screen, then left by Tab, by a click and by Enter: each
    // time Qt reports the entry activated, and nothing runs.
    int activations = 0;
    QObject::connect(box, qOverload<int>(&QComboBox::activated), [&] { ++activations; });
    const auto leaveBy = [&](int way) {
        box->setCurrentIndex(-1);
        box->setEditText(QStringLiteral("22"));
        markShown(box);
        box->setFocus(Qt::MouseFocusReason);
        if (way == 0)
            QTest::keyClick(box, Qt::Key_Tab);
        else if (way == 1)
            fixture::clickWhereShown(other);
        else
            QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->hasFocus()) << way;
        EXPECT_TRUE(leftAsShown(box)) << way;
    };
    for (int way : {0, 1, 2})
        leaveBy(way);
    EXPECT_EQ(activations, 3); // what the box does of its own
    EXPECT_TRUE(picked.isEmpty()) << picked.join(u' ').toStdString();

    // Typed over and left: still no pick, and no longer as shown.
    box->setFocus(Qt::MouseFocusReason);
    box->lineEdit()->selectAll();
    typeKeys(box->lineEdit(), QStringLiteral("23"));
    EXPECT_FALSE(leftAsShown(box));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(picked.isEmpty());

    // Picked from the list, and by the arrow key over the box.
    ASSERT_TRUE(fixture::pickFromList(box, QStringLiteral("21")));
    EXPECT_EQ(picked, QStringList{QStringLiteral("21")});
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(picked, (QStringList{QStringLiteral("21"), QStringLiteral("22")}));
    // A mark the screen took back: the box is no longer as shown.
    forgetShown(box);
    EXPECT_FALSE(leftAsShown(box));
}

// Two boxes that each refuse what they hold on being left and take the focus
// back: each refusal is shown once, not handed back and forth without end.
TEST(InputFilters, TwoRefusingBoxesRefuseOnceEach)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *third = new QLineEdit;
    for (QLineEdit *e : {first, second, third})
        layout->addWidget(e);
    form.show();
    QApplication::setActiveWindow(&form);
    int refusals = 0;
    for (QLineEdit *e : {first, second})
        onLeavingBox(e, [e, &refusals] {
            ++refusals;
            focusBackAfterRefusal(e);
        });
    first->setFocus();
    second->setFocus(Qt::TabFocusReason); // the user leaves the first box
    QCoreApplication::processEvents();
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(first->hasFocus());
    // A message box over the window is no leaving.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(first, &away);
    EXPECT_EQ(refusals, 1);
    // A box without a check takes the focus: the first box refuses once more.
    third->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(first->hasFocus());
}

TEST(Grid, HeadingsWidthsInTwipsAndStoredValues)
{
    QTableWidget grid;
    const QVector<GridColumn> columns = {{QStringLiteral("Code"), QStringLiteral("كد"), 1440},
                                         {QStringLiteral("Name"), QStringLiteral("نام"), 2880},
                                         {QStringLiteral("Hidden"), QStringLiteral("x"), 0}};
    setupGrid(&grid, columns);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("نام"));
    // Never narrower than the old widths (the last shown column takes the spare room).
    EXPECT_GE(grid.columnWidth(0), tarvelo::twipsToPixels(1440, grid.logicalDpiX()));
    EXPECT_GE(grid.columnWidth(1), tarvelo::twipsToPixels(2880, grid.logicalDpiX()));
    EXPECT_TRUE(grid.isColumnHidden(2));

    QSqlRecord rec;
    rec.append(QSqlField(QStringLiteral("Code"), QMetaType(QMetaType::Int)));
    rec.append(QSqlField(QStringLiteral("Name"), QMetaType(QMetaType::QString)));
    rec.append(QSqlField(QStringLiteral("Hidden"), QMetaType(QMetaType::QString)));
    rec.setValue(0, 7);
    rec.setValue(1, QStringLiteral("چلو"));
    rec.setValue(2, QStringLiteral("h"));
    fillGrid(&grid, columns, {rec, rec});
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("چلو"));
    EXPECT_EQ(gridValue(&grid, 1, QStringLiteral("code")).toInt(), 7);
    EXPECT_FALSE(gridValue(&grid, 5, QStringLiteral("Code")).isValid());
}

TEST(Grid, ColumnsFitTheirValuesAndHeadingsAndSeveralRowsShow)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *grid = new QTableWidget;
    layout->addWidget(grid);
    // Old widths too narrow for a date and for a long heading.
    const QVector<GridColumn> columns = {{QStringLiteral("D"), QStringLiteral("تاريخ"), 200},
                                         {QStringLiteral("N"), QStringLiteral("نام انبار مربوط به اين تنظيم"), 200},
                                         {QStringLiteral("X"), QStringLiteral("x"), 600}};
    setupGrid(grid, columns);
    QFontMetrics fm(grid->font());
    EXPECT_GE(grid->columnWidth(1), fm.horizontalAdvance(columns.at(1).heading));
    QSqlRecord rec;
    for (const char *f : {"D", "N", "X"})
        rec.append(QSqlField(QString::fromLatin1(f), QMetaType(QMetaType::QString)));
    rec.setValue(0, QStringLiteral("1390/01/15"));
    fillGrid(grid, columns, {rec});
    EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(QStringLiteral("1390/01/15")));
    EXPECT_GE(gridWidth(grid), grid->columnWidth(0) + grid->columnWidth(1));

    // Several rows show, and the grid grows with its form.
    EXPECT_GE(grid->minimumHeight(), 5 * grid->verticalHeader()->defaultSectionSize());
    form.resize(600, 300);
    form.show();
    QCoreApplication::processEvents();
    const int before = grid->height();
    form.resize(600, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(grid->height(), before + 200);
}

TEST(FileDialog, SizeAndDateColumnsAreDrawnLeftToRightInTheMirroredList)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    keepNumbersLeftToRight(&dialog);
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft); // the list itself stays right-to-left
    for (int column : {1, 3}) {
        QAbstractItemDelegate *d = view->itemDelegateForColumn(column);
        ASSERT_NE(d, nullptr);
        QStyleOptionViewItem option;
        option.initFrom(view);
        auto *styled = dynamic_cast<QStyledItemDelegate *>(d);
        ASSERT_NE(styled, nullptr);
        // initStyleOption is protected: read the direction through a subclass view of it.
        struct Probe : QStyledItemDelegate {
            static Qt::LayoutDirection direction(QStyledItemDelegate *d, QStyleOptionViewItem *o, const QModelIndex &i)
            {
                (d->*(&Probe::initStyleOption))(o, i);
                return o->direction;
            }
        };
        EXPECT_EQ(Probe::direction(styled, &option, view->model()->index(0, column)), Qt::LeftToRight);
    }
}

namespace {

// Two boxes whose check on leaving refuses a code of 9 and puts the focus
// back in the box at once, as a screen's code boxes do; what each check saw.
class LeavingBoxes : public ::testing::Test {
protected:
    struct Seen {
        QString box;
        QWidget *focus;  // where the focus stood as the check ran
        bool boxHadIt;   // the box still held it
        int entered;     // the focus-ins the widget the focus stood in had been sent
    };
    // Counts the focus-ins each box is sent.
    class Entries : public QObject {
    public:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn)
                ++count[watched];
            return false;
        }
        std::map<const QObject *, int> count;
    } entries;
    class Leave : public QObject {
    public:
        Leave(QLineEdit *box, std::function<void()> work) : QObject(box), m_box(box), m_work(std::move(work)) { watchFocusChanges(); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (leavesTheBox(watched, event))
                afterLeaving(m_box, m_work);
            return false;
        }

    private:
        QLineEdit *m_box;
        std::function<void()> m_work;
    };
    void SetUp() override
    {
        auto *rows = new QVBoxLayout(&window);
        for (QLineEdit *&box : boxes) {
            box = new QLineEdit(&window);
            box->setObjectName(QStringLiteral("box%1").arg(&box - boxes));
            rows->addWidget(box);
        }
        for (QLineEdit *box : boxes)
            box->installEventFilter(&entries);
        for (QLineEdit *box : {boxes[0], boxes[1]})
            box->installEventFilter(new Leave(box, [this, box] {
                seen.push_back({box->objectName(), QApplication::focusWidget(), box->hasFocus(), entries.count[QApplication::focusWidget()]});
                if (box->text() == QLatin1String("9")) {
                    Messages::refuse(QStringLiteral("كد وجود ندارد"));
                    box->setFocus();
                }
            }));
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    QLineEdit *boxes[3] = {};
    std::vector<Seen> seen;
    ScriptedMessages messages; // takes the focus a while, as a shown message does
};

// Tab out of a refused code whose neighbour holds one too: the check runs
// once the focus has reached the neighbour, refuses once and brings the
// focus back; the neighbour, only passed through, is not checked.
TEST_F(LeavingBoxes, ARefusalThatTakesTheFocusBackIsShownOnceAndTheNeighbourIsNotChecked)
{
    boxes[0]->setText(QStringLiteral("9"));
    boxes[1]->setText(QStringLiteral("9"));
    for (int tries = 1; tries <= 2; ++tries) {
        SCOPED_TRACE(tries);
        boxes[0]->setFocus();
        seen.clear();
        const int entered = entries.count[boxes[1]];
        QTest::keyClick(boxes[0], Qt::Key_Tab);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].box, QStringLiteral("box0"));
        EXPECT_EQ(seen[0].focus, boxes[1]);
        EXPECT_EQ(seen[0].entered, entered + 1) << "the check ran inside the focus change, before the focus reached the neighbour";
        EXPECT_FALSE(seen[0].boxHadIt);
        EXPECT_EQ(messages.count(), tries);
        EXPECT_TRUE(boxes[0]->hasFocus());
    }
    // A code it takes: left for good, and the neighbour is checked when it is left.
    boxes[0]->setText(QStringLiteral("7"));
    seen.clear();
    QTest::keyClick(boxes[0], Qt::Key_Tab);
    EXPECT_TRUE(boxes[1]->hasFocus());
    QTest::keyClick(boxes[1], Qt::Key_Tab);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].box, QStringLiteral("box1"));
    EXPECT_EQ(messages.count(), 3);
    EXPECT_TRUE(boxes[1]->hasFocus());
}

// A focus-out sent alone, with no focus change around it, runs the check at
// once; a box gone before the focus change is done runs none.
TEST_F(LeavingBoxes, AFocusOutAloneChecksAtOnceAndABoxGoneByThenIsNotChecked)
{
    boxes[0]->setText(QStringLiteral("9"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(boxes[0], &out);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(messages.count(), 1);

    seen.clear();
    class TakesApart : public QObject {
    public:
        explicit TakesApart(QLineEdit *&gone) : m_gone(gone) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn && m_gone) {
                delete m_gone;
                m_gone = nullptr;
            }
            return false;
        }

    private:
        QLineEdit *&m_gone;
    } takesApart(boxes[0]);
    boxes[1]->installEventFilter(&takesApart);
    boxes[0]->setFocus();
    boxes[1]->setFocus(Qt::TabFocusReason);
    boxes[1]->removeEventFilter(&takesApart);
    EXPECT_EQ(boxes[0], nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(messages.count(), 1);
}

} // namespace
