// The keyboard every window shares: a barcode reader's burst into a figure
// box changes nothing, typing is taken as typed, and Enter presses only the
// button that was named for it.
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/core/Figures.h"
#include "common/core/DataFolder.h"
#include "common/core/Money.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::ui;
using fixture::TimedKeys;

namespace {

const QString kCode = QStringLiteral("6260100012345");

class ProgramInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataFolder::setPath(folder.path());
        input = std::make_unique<ProgramInput>();
    }
    void TearDown() override { input.reset(); }

    // Puts the cursor of `box` at `at` (-1: its whole text selected).
    static void placeCursor(QLineEdit *box, int at)
    {
        if (at < 0)
            box->selectAll();
        else
            box->setCursorPosition(at);
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramInput> input;
    TimedKeys keys;
};

// A window with a price box whose total follows it as it is typed, a code
// box, a name box and a status line.
class ReaderBurst : public ProgramInputTest {
protected:
    void SetUp() override
    {
        ProgramInputTest::SetUp();
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
        grid->addWidget(new QLabel(QStringLiteral("مبلغ:")), 0, 0);
        price = new AmountEdit(reader::Field{});
        grid->addWidget(price, 0, 1);
        code = new CodeEdit(QStringLiteral("كد كالا"));
        grid->addWidget(code, 1, 1);
        name = new QLineEdit;
        wordsBox(name);
        grid->addWidget(name, 2, 1);
        total = new QLabel;
        grid->addWidget(total, 3, 1);
        QObject::connect(price, &QLineEdit::textEdited, total, [this](const QString &t) {
            const reader::Reading r = reader::amount(t, reader::Field{QString(), false});
            total->setText(r.ok() ? formatAmount(r.value * 2) : QString());
        });
        for (QLineEdit *box : boxes())
            QObject::connect(box, &QLineEdit::returnPressed, box, [this] { ++entered; });
        window.setCentralWidget(form);
        window.statusBar();
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QList<QLineEdit *> boxes() const { return {price, code, name}; }

    QMainWindow window;
    AmountEdit *price = nullptr;
    CodeEdit *code = nullptr;
    QLineEdit *name = nullptr;
    QLabel *total = nullptr;
    int entered = 0;
};

// Every box and pace: what the box holds after the run and its end key,
// whether the end key reached the screen, and what the status line says.
TEST_F(ReaderBurst, IntoAFigureBoxChangesNothingWhileTypingCodesAndTextsAreTakenAsToday)
{
    const QString burst = texts::readerBurst(QStringLiteral("مبلغ"));
    enum Box { Price, Code, Name };
    enum End { Enter, Tab };
    struct Case {
        const char *what;
        Box box;
        QString before;
        int cursor;      // where the cursor stands before the run (-1: its text selected)
        QString typed;
        int gap, endGap; // ms between keys, and before the end key
        End end;
        QString after;   // what the box holds then
        bool reached;    // the end key reached the screen
        QString status;  // what the status line says
    };
    const Case cases[] = {
        {"a reader into an empty price box", Price, {}, 0, kCode, 5, 5, Enter, {}, false, burst},
        {"a reader over a selected price", Price, QStringLiteral("1,500,000"), -1, kCode, 5, 5, Enter, QStringLiteral("1,500,000"),
         false, burst},
        {"a reader in the middle of a price", Price, QStringLiteral("1500"), 2, kCode, 3, 3, Enter, QStringLiteral("1500"), false,
         burst},
        {"a reader ending with Tab", Price, QStringLiteral("25"), 2, kCode, 5, 5, Tab, QStringLiteral("25"), false, burst},
        {"a reader of Persian digits", Price, {}, 0, QStringLiteral("۶۲۶۰۱۰۰۰۱۲۳۴۵"), 5, 5, Enter, {}, false, burst},
        {"a reader at the longest gap", Price, {}, 0, kCode, 39, 39, Enter, {}, false, burst},
        {"a person typing a price", Price, {}, 0, QStringLiteral("626010001"), 120, 120, Enter, QStringLiteral("626010001"), true, {}},
        {"a person at 80 ms a key", Price, {}, 0, QStringLiteral("4500"), 80, 80, Enter, QStringLiteral("4500"), true, {}},
        {"a run whose Enter came late", Price, {}, 0, QStringLiteral("4500"), 5, 300, Enter, QStringLiteral("4500"), true, {}},
        {"a fast pair of keys is no run", Price, {}, 0, QStringLiteral("45"), 10, 10, Enter, QStringLiteral("45"), true, {}},
        {"a person's Tab", Price, {}, 0, QStringLiteral("45"), 150, 150, Tab, QStringLiteral("45"), true, {}},
        {"a reader into a code box", Code, {}, 0, kCode, 5, 5, Enter, kCode, true, {}},
        {"a reader into a name box", Name, {}, 0, kCode, 5, 5, Enter, kCode, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit *b = boxes().at(c.box);
        for (QLineEdit *e : boxes())
            e->clear();
        window.statusBar()->clearMessage();
        b->setText(c.before);
        emit b->textEdited(c.before);
        const QString totalBefore = total->text();
        b->setFocus();
        placeCursor(b, c.cursor);
        entered = 0;
        // The run's first key comes after a pause, the others at its pace.
        keys.run(b, c.typed, c.gap);
        if (c.end == Enter)
            keys.enter(b, c.endGap);
        else
            keys.tab(b, c.endGap);
        const bool reached = c.end == Enter ? entered == 1 : QApplication::focusWidget() != b;
        EXPECT_EQ(b->text(), c.after);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(window.statusBar()->currentMessage(), c.status);
        if (!c.reached) {
            EXPECT_EQ(QApplication::focusWidget(), b);
            EXPECT_EQ(total->text(), totalBefore); // the total followed the box back
            if (c.cursor >= 0)
                EXPECT_EQ(b->cursorPosition(), c.cursor);
            else
                EXPECT_EQ(b->selectedText(), c.before);
        }
    }
}

// Keys a program makes carry no time: hundreds of screen tests type digits
// then Enter at full speed, and every one is typing.
TEST_F(ReaderBurst, KeysWithoutATimeAreTakenAsTyped)
{
    price->setFocus();
    fixture::typeKeys(price, kCode);
    QTest::keyClick(price, Qt::Key_Return);
    EXPECT_EQ(price->text(), kCode);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

// A shortcut on Enter is not run by a reader's Enter either; a person's runs it.
TEST_F(ReaderBurst, TheReadersEnterRunsNoShortcut)
{
    int shortcuts = 0;
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Return), &window);
    QObject::connect(enter, &QShortcut::activated, &window, [&] { ++shortcuts; });
    price->setFocus();
    keys.type(price, kCode, TimedKeys::kReader);
    keys.enter(price, TimedKeys::kReader);
    EXPECT_EQ(price->text(), QString());
    EXPECT_EQ(shortcuts + entered, 0);
    keys.type(price, QStringLiteral("12"), TimedKeys::kPerson);
    keys.enter(price, TimedKeys::kPerson);
    EXPECT_EQ(price->text(), QStringLiteral("12"));
    EXPECT_EQ(shortcuts + entered, 1);
}

// The threshold and the shortest run are settings of Tarvelo.ini; a setting
// that does not read, or would take a person's pace for a reader's, is not taken.
TEST_F(ProgramInputTest, TheGapAndTheShortestRunAreSettings)
{
    EXPECT_EQ(readerKeyGap(), 40);
    EXPECT_EQ(readerShortestRun(), 4);
    for (const char *unread : {"abc", "0", "80", "-5", "2.5"}) {
        AppSettings::setValue(QStringLiteral("Input/ReaderKeyGap"), QString::fromLatin1(unread));
        EXPECT_EQ(readerKeyGap(), 40) << unread;
    }
    AppSettings::setValue(QStringLiteral("Input/ReaderKeyGap"), QStringLiteral("15"));
    AppSettings::setValue(QStringLiteral("Input/ReaderShortestRun"), QStringLiteral("8"));
    input = std::make_unique<ProgramInput>();
    input.reset();
    input = std::make_unique<ProgramInput>();
    QWidget window;
    auto *box = new AmountEdit(reader::Field{QStringLiteral("تعداد")}, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    struct Case {
        QString typed;
        int gap;
        QString after;
    } const cases[] = {
        {QStringLiteral("12345678"), 5, {}},                        // a reader's
        {QStringLiteral("12345678"), 20, QStringLiteral("12345678")}, // slower than the gap set
        {QStringLiteral("1234567"), 5, QStringLiteral("1234567")},    // shorter than the run set
    };
    for (const Case &c : cases) {
        box->clear();
        keys.run(box, c.typed, c.gap);
        keys.enter(box, c.gap);
        EXPECT_EQ(box->text(), c.after) << c.typed.toStdString() << " " << c.gap;
    }
}

// A grid whose quantity commits with each key and whose line amount follows
// it: a reader's burst into the cell leaves the cell, the model and the
// amount as they were.
TEST_F(ProgramInputTest, ABurstIntoAGridsFigureCellLeavesTheLineAsItWas)
{
    QTableWidget grid(1, 2);
    grid.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    commitAsTyped(&grid, {0});
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("3")));
    grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("3000")));
    QObject::connect(&grid, &QTableWidget::itemChanged, &grid, [&](QTableWidgetItem *item) {
        if (item->column() == 0)
            grid.item(0, 1)->setText(QString::number(item->text().toLongLong() * 1000));
    });
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    grid.setCurrentCell(0, 0);
    keys.run(&grid, kCode, TimedKeys::kReader);
    keys.enter(&grid, TimedKeys::kReader);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("3"));
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("3000"));

    // Typed by a person the quantity is taken.
    editor->selectAll();
    keys.type(&grid, QStringLiteral("12"), TimedKeys::kPerson);
    keys.enter(&grid, TimedKeys::kPerson);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("12"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("12000"));
}

// A grid's cell holds what its column was declared to hold: a reader's code
// read into a figure cell is refused and leaves the line as it was; into a
// code column it is taken. A figure column's editor reads as its field,
// named by the column's heading. A column nobody declared is refused as a
// figure, and the filter tells the watch (a test fails for it).
TEST_F(ProgramInputTest, AGridsCellTakesAReadersCodeOnlyInAColumnOfCodesOrWords)
{
    QTableWidget grid(1, 3);
    grid.setHorizontalHeaderLabels({QStringLiteral("كد كالا"), QStringLiteral("تعداد"), QStringLiteral("مبلغ")});
    reader::Field price;
    price.most = 999'999;
    figureColumn(&grid, 2, price);
    codeColumns(&grid, {0});
    grid.show();
    QApplication::setActiveWindow(&grid);
    QStringList undeclared;
    const UndeclaredWatch before = watchUndeclared([&](const QWidget *, const QString &why) { undeclared << why; });
    const struct {
        int column;
        QString stored; // what the cell holds after the code and its Enter
    } cases[] = {{0, kCode}, {1, QString()}, {2, QString()}};
    for (const auto &c : cases) {
        undeclared.clear();
        grid.setFocus();
        grid.setCurrentCell(0, c.column);
        grid.edit(grid.model()->index(0, c.column));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(editor) << c.column;
        EXPECT_EQ(isFigureBox(editor), c.column != 0) << c.column;
        keys.run(editor, kCode, TimedKeys::kReader);
        keys.enter(editor, TimedKeys::kReader);
        QApplication::processEvents(); // the cell's Enter commits it from the event loop
        EXPECT_EQ(undeclared.size(), c.column == 1 ? 1 : 0) << c.column;
        const QTableWidgetItem *item = grid.item(0, c.column);
        EXPECT_EQ(item ? item->text() : QString(), c.stored) << c.column;
        if (c.column != 0) {
            // The cell's editor is still open, holding what it held.
            EXPECT_EQ(QApplication::focusWidget(), editor) << c.column;
            EXPECT_EQ(editor->text(), QString()) << c.column;
        }
        if (c.column == 2) {
            ASSERT_TRUE(readerField(editor));
            EXPECT_EQ(readerField(editor)->most, 999'999);
            EXPECT_EQ(boxName(editor), QStringLiteral("مبلغ"));
        }
        if (c.column != 0)
            QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
    watchUndeclared(before);
    ASSERT_EQ(undeclared.size(), 0);
}

// Every kind a box or a grid's column is made with, and what a reader's run
// into it does: a figure, a date and an hour keep what they held and swallow
// the Enter; a code, words and a secret take it as typed. Each says so by
// its declaration alone, which the walks read.
TEST_F(ProgramInputTest, EachKindTakesOrRefusesAReadersRunAsItWasDeclared)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QTableWidget(1, 5);
    grid->setHorizontalHeaderLabels({QStringLiteral("مبلغ"), QStringLiteral("كد"), QStringLiteral("شرح"), QStringLiteral("تاريخ"),
                                     QStringLiteral("ساعت")});
    figureColumn(grid, 0, reader::Field{});
    codeColumns(grid, {1});
    textColumns(grid, {2});
    madeColumn(grid, 3, BoxKind::Date, [](QLineEdit *box, const QString &heading) {
        readingBox(box, heading, QStringLiteral("/"), [](const QString &, const QString &) { return QString(); });
    });
    madeColumn(grid, 4, BoxKind::Time, [](QLineEdit *box, const QString &heading) { timeBox(box, heading); });
    const auto box = [&](const std::function<void(QLineEdit *)> &declare) {
        auto *b = new QLineEdit;
        declare(b);
        layout->addWidget(b);
        return b;
    };
    auto *combo = new QComboBox;
    wordsBox(combo);
    layout->addWidget(combo);
    layout->addWidget(grid);
    struct Case {
        const char *what;
        QLineEdit *box; // none: the editor opened on `column`'s cell
        int column;
        BoxKind kind;
        bool takes;
    };
    const Case cases[] = {
        {"an amount", box([](QLineEdit *b) { amountBox(b, reader::Field{}); }), -1, BoxKind::Figure, false},
        {"a quantity", box([](QLineEdit *b) { quantityBox(b, figures::field(figures::Kind::StockQuantity, {})); }), -1, BoxKind::Figure,
         false},
        {"an hour", box([](QLineEdit *b) { timeBox(b); }), -1, BoxKind::Time, false},
        {"a date", box([](QLineEdit *b) { readingBox(b, {}, QStringLiteral("/"), {}); }), -1, BoxKind::Date, false},
        {"a code", box([](QLineEdit *b) { codeBox(b); }), -1, BoxKind::Code, true},
        {"words", box([](QLineEdit *b) { wordsBox(b); }), -1, BoxKind::Words, true},
        {"a secret", box([](QLineEdit *b) { secretBox(b); }), -1, BoxKind::Secret, true},
        {"a combo box's words", combo->lineEdit(), -1, BoxKind::Words, true},
        {"a figure cell", nullptr, 0, BoxKind::Figure, false},
        {"a code cell", nullptr, 1, BoxKind::Code, true},
        {"a words cell", nullptr, 2, BoxKind::Words, true},
        {"a date cell", nullptr, 3, BoxKind::Date, false},
        {"an hour cell", nullptr, 4, BoxKind::Time, false},
    };
    window.show();
    QApplication::setActiveWindow(&window);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit *b = c.box;
        if (!b) {
            grid->setFocus();
            grid->setCurrentCell(0, c.column);
            grid->edit(grid->model()->index(0, c.column));
            b = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        }
        ASSERT_TRUE(b);
        b->setFocus();
        b->clear();
        int entered = 0;
        QObject::connect(b, &QLineEdit::returnPressed, b, [&] { ++entered; });
        EXPECT_EQ(heldKind(b), c.kind);
        EXPECT_EQ(isFigureBox(b), !c.takes);
        keys.run(b, kCode, TimedKeys::kReader);
        keys.enter(b, TimedKeys::kReader);
        EXPECT_EQ(b->text(), c.takes ? kCode : QString());
        if (c.box)
            EXPECT_EQ(entered, c.takes ? 1 : 0);
        QObject::disconnect(b, &QLineEdit::returnPressed, b, nullptr);
        if (!c.box && !c.takes)
            QTest::keyClick(b, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

// A code box takes at most the largest code its column holds, as it is
// typed and at the save; a figure box reads the places its field takes,
// whichever maker made it; reading a box as a kind nobody declared for it
// tells the watch.
TEST_F(ProgramInputTest, ABoxReadsWhatItsDeclarationSaysAtTheSaveToo)
{
    QLineEdit code, amount, quantity, words;
    codeBox(&code, QStringLiteral("شماره فاكتور"), false, 2147483647); // a Long column's
    code.setText(QStringLiteral("2147483647"));
    EXPECT_EQ(readCodeBox(&code), 2147483647);
    code.setText(QStringLiteral("6260100012345"));
    EXPECT_EQ(boxRefusal(&code), reader::texts::above(QStringLiteral("شماره فاكتور"), 2147483647));
    EXPECT_THROW(readCodeBox(&code), UserRefusal);

    // An amount box given a field of places reads them, as its service does.
    const reader::Field guests = figures::field(figures::Kind::HallQuantity, QStringLiteral("تعداد"));
    amountBox(&amount, guests);
    quantityBox(&quantity, guests);
    for (QLineEdit *b : {&amount, &quantity}) {
        b->setText(QStringLiteral("12.125"));
        EXPECT_EQ(readBox(b), 12.125);
        b->setText(QStringLiteral("12.1255"));
        EXPECT_EQ(boxRefusal(b), reader::texts::tooManyDecimals(QStringLiteral("تعداد"), 3));
        EXPECT_THROW(readBox(b), UserRefusal);
    }

    QStringList undeclared;
    const UndeclaredWatch before = watchUndeclared([&](const QWidget *, const QString &why) { undeclared << why; });
    words.setText(QStringLiteral("12"));
    readBox(&words);
    readCodeBox(&words);
    wordsBox(&words);
    readBox(&words);
    watchUndeclared(before);
    EXPECT_EQ(undeclared.size(), 3);
}

// A dialog built as screens build theirs: a box, a code proposer "..." and a
// save button made with `new QPushButton`. Enter in the box presses neither
// (Qt would press the first); the button named Enter's action is pressed by
// it, a button with the focus is pressed by Enter, and a question keeps the
// default button it was given.
TEST_F(ProgramInputTest, EnterPressesOnlyTheButtonNamedForItOrTheOneWithTheFocus)
{
    struct Screen {
        QDialog dialog;
        AmountEdit *price = new AmountEdit(reader::Field{QStringLiteral("مبلغ")});
        CodeEdit *code = new CodeEdit(QStringLiteral("كد"));
        QPushButton *propose = new QPushButton(QStringLiteral("..."));
        QPushButton *save = new QPushButton(QStringLiteral("ثبت"));
        int saved = 0;
        Screen()
        {
            auto *v = new QVBoxLayout(&dialog);
            for (QWidget *w : std::initializer_list<QWidget *>{code, propose, price, save})
                v->addWidget(w);
            QObject::connect(propose, &QPushButton::clicked, code, [this] { code->setText(QStringLiteral("3")); });
            QObject::connect(save, &QPushButton::clicked, code, [this] { ++saved; });
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            price->setFocus();
            price->setText(QStringLiteral("300000"));
        }
    };
    {
        Screen s;
        QTest::keyClick(s.price, Qt::Key_Return);
        EXPECT_EQ(s.code->text(), QString());
        EXPECT_EQ(s.saved, 0);
        for (QPushButton *b : {s.propose, s.save})
            EXPECT_FALSE(b->autoDefault() || b->isDefault());
        // The focus on the save button: Enter presses it.
        s.save->setFocus();
        QTest::keyClick(s.save, Qt::Key_Return);
        EXPECT_EQ(s.saved, 1);
        EXPECT_EQ(s.code->text(), QString());
    }
    {
        Screen s;
        s.dialog.hide();
        enterPresses(s.save);
        s.dialog.show();
        QApplication::setActiveWindow(&s.dialog);
        s.price->setFocus();
        QTest::keyClick(s.price, Qt::Key_Return);
        EXPECT_EQ(s.saved, 1);
        EXPECT_EQ(s.code->text(), QString());
    }
    {
        // Without the program's keyboard Qt presses the first button: the fault itself.
        input.reset();
        Screen s;
        QTest::keyClick(s.price, Qt::Key_Return);
        EXPECT_EQ(s.code->text(), QStringLiteral("3"));
        input = std::make_unique<ProgramInput>();
    }
    QMessageBox question(QMessageBox::Question, QStringLiteral("برنامه"), QStringLiteral("حذف شود؟"), QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::No);
    question.show();
    EXPECT_TRUE(qobject_cast<QPushButton *>(question.button(QMessageBox::No))->isDefault());
}

} // namespace
