// Every screen the program opens, as a cashier with a barcode reader on the
// counter meets it. Its boxes are found from its own widgets (every line
// edit and editable combo box, every cell of a grid a user types lines into)
// and each is judged by the kind it was declared to hold; one declared with
// none fails the walk. A figure, date or hour box or cell: a reader's code
// read into it (keys 5 ms apart, then Enter) leaves it and every other box,
// cell and total as they were, says so in the status line, and the save
// stores nothing of it; after that refusal a click on each other box of the
// screen puts the focus there. A figure box, with the screen's other boxes
// filled as a user fills them: one above its largest value and one place
// more than it takes are refused at the save naming the box, never stored
// as another figure; its largest value typed at a person's pace is stored
// exactly, and so is its finest place (the walk prints the screens where no
// such save stores, with what the save said). A code box takes the reader's
// code as it takes the same digits typed by a person (finding the record
// they name); a words box holds the reader's code as typed, and the walk
// counts those its save stores. Enter in every box: no stored figure
// changes, and no box changes but the one its screen names.
#include "common/core/Reader.h"
#include "common/db/Transaction.h"
#include "common/testing/SignSeen.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/GridCells.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "main/tests/BoxKinds.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

namespace tarvelo::reader_walk {

using fixture::TimedKeys;

const QString kCode = QStringLiteral("6260100012345");

using tests::Signs;

bool typable(const QLineEdit *e) { return e && e->isVisible() && e->isEnabled() && !e->isReadOnly(); }

// A box a reader's run is refused in, by what it was declared to hold.
bool refusesRuns(std::optional<ui::BoxKind> kind)
{
    return kind == ui::BoxKind::Figure || kind == ui::BoxKind::Date || kind == ui::BoxKind::Time;
}

// The typable boxes of the screen declared `kind`, found from its widgets:
// each line edit and editable combo box (the box typed into), in order.
QVector<QPointer<QLineEdit>> boxesOf(QWidget *w, const std::function<bool(std::optional<ui::BoxKind>)> &kind)
{
    QVector<QPointer<QLineEdit>> out;
    for (const tests::EditableBox &b : tests::editableBoxes(w))
        if (QLineEdit *e = ui::lineEditOf(b.widget.data()); typable(e) && kind(b.kind))
            out << e;
    return out;
}
QVector<QPointer<QLineEdit>> figureBoxes(QWidget *w) { return boxesOf(w, refusesRuns); }
QVector<QPointer<QLineEdit>> boxesOf(QWidget *w, ui::BoxKind kind)
{
    return boxesOf(w, [kind](std::optional<ui::BoxKind> k) { return k == kind; });
}

// A screen the walk is done with, closed as a user closes it (hidden, its
// box left, then gone).
void dispose(std::unique_ptr<QWidget> &w)
{
    if (w)
        w->hide();
    QApplication::processEvents();
    w.reset();
}

// The widget a click on `box` is aimed at: the box, or its combo box.
QWidget *clickTarget(QLineEdit *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        return combo;
    return box;
}
// Whether a click on the middle of `target` meets it (nothing else over it).
bool clickMeets(QWidget *target)
{
    QWidget *under = QApplication::widgetAt(target->mapToGlobal(target->rect().center()));
    return under && (under == target || target->isAncestorOf(under));
}
// The boxes of the screen a click on each meets, as it stands.
QVector<QPointer<QWidget>> clickableBoxes(QWidget *w)
{
    QVector<QPointer<QWidget>> out;
    for (const tests::EditableBox &b : tests::editableBoxes(w))
        if (QLineEdit *e = ui::lineEditOf(b.widget.data()); e && typable(e) && clickMeets(clickTarget(e)))
            out << clickTarget(e);
    return out;
}
bool focusIn(QWidget *target)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == target || target->isAncestorOf(f));
}

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto *combo = qobject_cast<const QComboBox *>(w->parentWidget()); combo && !combo->objectName().isEmpty())
        return combo->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + ui::boxName(w);
}

// What a grid shows, its first rows cell by cell.
QString cells(const QAbstractItemView *v)
{
    QStringList out;
    if (const QAbstractItemModel *m = v->model())
        for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->index(r, c).data().toString();
    return out.join(QChar(0x1F));
}

// What the window's boxes, lists and labels show: a box, and every figure
// computed from it.
struct Shown {
    QVector<QPair<QPointer<QWidget>, QString>> texts;
};
Shown shown(QWidget *w)
{
    Shown s;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        s.texts.append({e, e->text()});
    // A refusal's sign, beside its box, is no part of what the screen shows.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible() && !l->isWindow() && l->objectName() != QLatin1String("tarveloRefusalSign"))
            s.texts.append({l, l->text()});
    for (QCheckBox *c : w->findChildren<QCheckBox *>())
        s.texts.append({c, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    // The grids shown (a combo box's list is what it offers, not what it holds).
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
        if (v->isVisible())
            s.texts.append({v, cells(v)});
    return s;
}
// Two texts of one figure ("0" and the empty text a total shows for it,
// "1500" and "1,500"): no change of what the box holds.
bool sameFigure(const QString &a, const QString &b)
{
    reader::Field any{QStringLiteral("x"), false, true, 6, -1e18, 1e18};
    const reader::Reading x = reader::quantity(a, any), y = reader::quantity(b, any);
    return x.ok() && y.ok() && x.value == y.value;
}

// The widgets whose text differs now from `before`, a figure only by its value.
QStringList changed(const Shown &before)
{
    QStringList out;
    for (const auto &[w, text] : before.texts) {
        if (!w)
            continue;
        QString now;
        if (auto *e = qobject_cast<QLineEdit *>(w.data()))
            now = e->text();
        else if (auto *l = qobject_cast<QLabel *>(w.data()))
            now = l->text();
        else if (auto *c = qobject_cast<QCheckBox *>(w.data()))
            now = c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto *v = qobject_cast<QAbstractItemView *>(w.data()))
            now = cells(v);
        if (now != text && !sameFigure(text, now))
            out << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(nameOf(w), text.left(30), now.left(30));
    }
    return out;
}

void untimedKey(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The screen opened as the program opens it, active, the first row of each
// of its lists picked with `pickFirst` (the record, or the customer or dish
// a new one is for), and `key` pressed where it has one.
void enter(QWidget *w, bool pickFirst, const tests::Keys &key)
{
    w->activateWindow();
    QApplication::setActiveWindow(w);
    if (pickFirst)
        tests::chooseFirstRow(w);
    tests::press(w, key);
    QApplication::processEvents();
}
std::unique_ptr<QWidget> openAndPress(const QString &form, const QVariant &mode, Session &session, bool pickFirst, const tests::Keys &key)
{
    std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
    if (w)
        enter(w.get(), pickFirst, key);
    return w;
}
// A new record begun, and the first record opened for editing.
std::unique_ptr<QWidget> openForEntry(const QString &form, const QVariant &mode, Session &session)
{
    return openAndPress(form, mode, session, false, tests::kNew);
}
std::unique_ptr<QWidget> openForEdit(const QString &form, const QVariant &mode, Session &session)
{
    return openAndPress(form, mode, session, true, tests::kEdit);
}

void save(QWidget *w)
{
    QPointer<QWidget> p = w;
    untimedKey(w, Qt::Key_F4);
    QApplication::processEvents();
    if (p)
        tests::press(p, tests::kSave);
    QApplication::processEvents();
}

// The digits of the code a person would type into a box that takes at most
// `field.most`: the longest head of the code within it.
QString typedWithin(const reader::Field &field)
{
    for (qsizetype n = kCode.size(); n > 0; --n)
        if (const double v = kCode.left(n).toDouble(); v <= field.most && v >= field.least)
            return kCode.left(n);
    return field.least <= 1 && field.most >= 1 ? QStringLiteral("1") : QString();
}

// A refusal of what a figure box holds, by the reader's own words naming it.
bool refusesTheFigure(const QString &message, const QString &name)
{
    const QString above = reader::texts::above(name, 0);
    return message.startsWith(above.left(above.lastIndexOf(QLatin1Char('0')))) || message == reader::texts::tooLarge(name)
           || message == reader::texts::fraction(name) || message == reader::texts::negative(name) || message == reader::texts::notANumber(name);
}

// What a user types into a box the save needs beside the figure walked: a
// value every box of its kind takes (a code the walk's rows hold, a date
// of the working year, an hour, a name); empty when none reads.
QString valueFor(QLineEdit *box, const QString &date, const QString &code)
{
    // A record's own number, as a code: one no other record of its kind holds.
    if (ui::givesNumber(box))
        return code;
    if (ui::readerField(box))
        return QStringLiteral("1");
    switch (ui::declaredKind(box).value_or(ui::BoxKind::Choice)) {
    case ui::BoxKind::Code: return code;
    case ui::BoxKind::Date: return date;
    case ui::BoxKind::Time: return QStringLiteral("12:30");
    default: break;
    }
    // A text box as its caption says: a date, an hour, else a name or a card's barcode as a code.
    if (!ui::isReadingBox(box)) {
        const QString caption = ui::boxName(box);
        return caption.contains(QStringLiteral("تاريخ")) ? date : caption.contains(QStringLiteral("ساعت")) ? QStringLiteral("12:30") : code;
    }
    const QSignalBlocker quiet(box);
    const QString was = box->text();
    QString taken;
    for (const QString &t : {date, QStringLiteral("12:30"), QStringLiteral("1")}) {
        box->setText(t);
        if (ui::boxRefusal(box).isEmpty()) {
            taken = t;
            break;
        }
    }
    box->setText(was);
    return taken;
}

// The screen's other boxes filled as a user fills them before a save: the
// first of each set of options and of each list left unchosen, then each
// empty box (a figure box that may be empty only with `everyFigure`), key
// by key and Enter, a code box with `code`.
void fillAsAUser(QWidget *w, const QLineEdit *walked, const QString &date, const QString &code, bool everyFigure)
{
    for (const QPointer<QRadioButton> &r : w->findChildren<QRadioButton *>()) {
        if (!r || !r->isVisible() || !r->isEnabled() || !r->autoExclusive())
            continue;
        const QList<QRadioButton *> set = r->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (std::none_of(set.begin(), set.end(), [](const QRadioButton *o) { return o->isChecked(); }))
            r->click();
    }
    for (const QPointer<QComboBox> &c : w->findChildren<QComboBox *>()) {
        if (!c || !c->isVisible() || !c->isEnabled() || !c->currentText().isEmpty() || (c->lineEdit() && c->lineEdit() == walked))
            continue;
        c->setFocus();
        // Down to the first choice that says something (a list may begin with an empty one).
        for (int k = 0; c && k < c->count() && c->currentText().isEmpty(); ++k)
            QTest::keyClick(c, Qt::Key_Down);
    }
    for (const QPointer<QLineEdit> &e : w->findChildren<QLineEdit *>()) {
        if (!e || e == walked || !typable(e) || !e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            continue;
        if (const reader::Field *f = ui::readerField(e); f && !f->required && !everyFigure && !ui::givesNumber(e))
            continue;
        const QString value = valueFor(e, date, code);
        if (value.isEmpty())
            continue;
        e->setFocus();
        QTest::keyClicks(e, value);
        // Enter moves on (and takes what the box names: an item's line, a customer's lookup).
        if (e)
            QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
}

// Screens whose save writes outside the databases, which the walk does not
// press: the backup packs an archive into the user's documents.
bool savesOutsideTheDatabases(const QString &form) { return form == QLatin1String("FrmZip"); }

// A cell of a grid's first line that a user types into: the grid (its place
// among the screen's grids, and its name) and the column.
struct Cell {
    int grid;
    QString name;
    int column;
    QString heading;
};
QVector<QTableView *> grids(QWidget *w) { return w->findChildren<QTableView *>(); }
QVector<Cell> typedCells(QWidget *w)
{
    QVector<Cell> out;
    const QVector<QTableView *> all = grids(w);
    for (int g = 0; g < all.size(); ++g) {
        QTableView *grid = all[g];
        const QAbstractItemModel *m = grid->model();
        if (!grid->isVisible() || !grid->isEnabled() || !m || m->rowCount() == 0 || grid->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            const Qt::ItemFlags flags = m->flags(m->index(0, c));
            if (!grid->isColumnHidden(c) && (flags & Qt::ItemIsEditable) && (flags & Qt::ItemIsEnabled))
                out << Cell{g, grid->objectName(), c, m->headerData(c, Qt::Horizontal).toString()};
        }
    }
    return out;
}
// The editor a user opens on `cell` of the screen, or none.
QLineEdit *openCell(QWidget *w, const Cell &cell)
{
    const QVector<QTableView *> all = grids(w);
    if (cell.grid >= all.size() || all[cell.grid]->objectName() != cell.name || !all[cell.grid]->model()
        || all[cell.grid]->model()->rowCount() == 0)
        return nullptr;
    QTableView *grid = all[cell.grid];
    const QModelIndex index = grid->model()->index(0, cell.column);
    grid->setFocus();
    grid->setCurrentIndex(index);
    if (!grid->indexWidget(index))
        grid->edit(index);
    QApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && grid->isAncestorOf(editor) ? editor : nullptr;
}
// The other empty cells of `cell`'s line, typed into as a user types a
// line: a code the walk's rows hold, a figure of 1, and Enter.
void fillLine(QWidget *w, const Cell &cell, const QVector<Cell> &cells)
{
    for (const Cell &other : cells) {
        if (other.grid != cell.grid || other.column == cell.column)
            continue;
        QLineEdit *editor = openCell(w, other);
        if (!editor || !editor->text().isEmpty())
            continue;
        QTest::keyClicks(editor, QStringLiteral("1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
}

// The cells of a screen as it opened, and what each one's editor holds
// (none where no line box opened on it), learnt on that one opening: a
// cell's kind is its column's (else its editor's, which the column's
// delegate makes), so the editors opened one after another there tell what
// a fresh opening's would. A cell whose editor did not open there is asked
// again on a screen of its own.
struct CellsFound {
    QVector<Cell> cells;
    QVector<std::optional<std::optional<ui::BoxKind>>> kinds;
};
CellsFound findCells(QWidget *w)
{
    CellsFound out;
    out.cells = typedCells(w);
    for (const Cell &cell : out.cells) {
        QLineEdit *editor = openCell(w, cell);
        out.kinds << (editor ? std::optional(ui::heldKind(editor)) : std::nullopt);
    }
    return out;
}

QString cellText(QWidget *w, const Cell &cell)
{
    const QVector<QTableView *> all = grids(w);
    return cell.grid < all.size() ? all[cell.grid]->model()->index(0, cell.column).data().toString() : QString();
}

// What the walk over the figures found.
struct Tally {
    QStringList faults;
    tests::KindsSeen kinds;
    int boxes = 0, typedBoxes = 0, storedAsTyped = 0, screens = 0, savesThatStoreAnyway = 0;
    int cells = 0, cellsAsTyped = 0, cellsStored = 0;
    int clicks = 0, refusedAbove = 0, refusedFiner = 0, finestStored = 0;
    int codeBoxes = 0, codesFound = 0, wordBoxes = 0, wordsStored = 0;
    int signs = 0; // refusals read on their box's window
    int letters = 0; // letters typed into code boxes
    qint64 ms[4] = {}; // the figure boxes, the cells, the codes, the words
    qint64 clickMs = 0, refuseMs = 0, finestMs = 0;
    QSet<QString> withCodes, withWords;   // screens holding code or words boxes on a new record
    QSet<QString> typedScreens;           // a figure of theirs typed by a person
    QSet<QString> savedScreens;           // a figure of theirs stored as typed
    std::map<QString, QString> unsaved;   // what a save that stored none said
};


// The figure boxes whose screen refuses what they may not hold in words of
// its own that name the box otherwise than its caption, and why.
struct OwnWords {
    const char *form, *box, *why;
};
const std::vector<OwnWords> &ownWords()
{
    static const std::vector<OwnWords> boxes{
        {"FrmPrinter", "txtNumberCopy", "its save asks for the copies sent to the printer in its own words"},
    };
    return boxes;
}
bool inOwnWords(const QString &form, const QString &box)
{
    return std::any_of(ownWords().begin(), ownWords().end(),
                       [&](const OwnWords &w) { return form == QLatin1String(w.form) && box == QLatin1String(w.box); });
}

// The boxes Enter in a box may change by its screen's rule, and why.
struct EnterRule {
    const char *form, *box;
    QStringList changes;
    const char *why;
};
const std::vector<EnterRule> &enterRules()
{
    static const std::vector<EnterRule> rules{
        {"FrmSefareshEsayBigBiron", "cmbSabtCode", {QStringLiteral("cmbSabtCode"), QStringLiteral("cmbSabtName")},
         "Enter runs the customer lookup, which shows an empty code as 0, the order without a customer"},
    };
    return rules;
}
// What is left of `changes` (as `changed` words them) past the rule for Enter in `box`.
QStringList pastTheRule(const QString &form, const QString &box, const QStringList &changes)
{
    QStringList out;
    for (const QString &c : changes) {
        const QString widget = c.section(QLatin1Char(' '), 0, 0);
        const bool ruled = std::any_of(enterRules().begin(), enterRules().end(), [&](const EnterRule &r) {
            return form == QLatin1String(r.form) && box == QLatin1String(r.box) && r.changes.contains(widget);
        });
        if (!ruled)
            out << c;
    }
    return out;
}

class ReaderAndEnterWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (int i = 0; i < 1000; ++i)
            messages.answerNext(false);
        all = tests::everyOpening();
        if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
            all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
        qApp->installEventFilter(&signs);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&signs);
        ProgramScreensTest::TearDown();
    }

    // The cells of the main and security tables holding `figure` (a whole
    // number or one with places, as typed), as a number or as a text.
    int holding(const QString &figure) const
    {
        return tests::cellsHolding(database(db::Role::Main), db::Role::Main, figure)
               + tests::cellsHolding(database(db::Role::Security), db::Role::Security, figure);
    }

    // A reader's code into each figure box of the screen, then its save:
    // nothing changes and nothing of it is stored. Then, one box at a time
    // on a new record with the screen's other boxes filled, the same digits
    // typed by a person: they stand in the box and the save stores them.
    void walkBoxes(const QString &form, const QVariant &mode, const QString &name, Tally &t);
    // The same in every figure cell of every grid a user types lines into,
    // on a new record and on the first record edited.
    void walkCells(const QString &form, const QVariant &mode, const QString &name, Tally &t);
    // A person's digits typed into the screen's figure box `i` (named
    // `boxObject`) with its other boxes filled as `fill` says, and the save.
    struct TypedBox {
        bool typed = false, stored = false;
        QString said;
        reader::Field field; // what the box took, as its screen opened
    };
    struct Fill {
        bool pickRows;
        QString code;
        bool everyFigure;
    };
    TypedBox typeAsAPerson(const QString &form, const QVariant &mode, const QString &name, int i, const QString &boxObject, const Fill &fill,
                           Tally &t);
    // The finest place figure box `i` takes, typed into it on a new record
    // filled as `fill` says (the way that stored its largest): stored exactly.
    void typeTheFinest(const QString &form, const QVariant &mode, const QString &name, int i, const QString &boxObject, const Fill &fill,
                       Tally &t);
    // After a refusal in `refused` (a reader's run, shown with its sign), a
    // click on each other box of the screen a click meets puts the focus in it.
    // `clickable`: the boxes a click met as the screen opened, before any refusal.
    void clickAfterRefusal(QWidget *w, QLineEdit *refused, const QVector<QPointer<QWidget>> &clickable, const QString &name, Tally &t);
    // Each code box of the screen on a new record: a reader's code ends in
    // the screen as the same digits typed by a person do.
    void walkCodes(const QString &form, const QVariant &mode, const QString &name, Tally &t);
    // Each words box of the screen holds a reader's code as typed; the save
    // of the screen filled as a user fills it stores those it keeps.
    void walkWords(const QString &form, const QVariant &mode, const QString &name, Tally &t);
    // The reader's code into `box` (its grid's cell, or its screen's box):
    // `w` shows nothing else and the box says why.
    void readInto(QWidget *w, QLineEdit *box, const QString &name, const QString &what, Tally &t);

    // The writes the main and security databases committed so far.
    static quint64 written() { return db::Transaction::commits(db::Role::Main) + db::Transaction::commits(db::Role::Security); }

    // A code no row holds yet: a new record's own number.
    QString freshCode() { return QString::number(700 + ++m_fresh); }
    int m_fresh = 0;
    // A new record's cells, found on the figure walk's opening of the
    // screen when it typed nothing there.
    std::optional<CellsFound> m_entryCells;

    QVector<QPair<QString, QVariant>> all;
    Signs signs{false};
    TimedKeys keys;
};

void ReaderAndEnterWalkTest::readInto(QWidget *w, QLineEdit *box, const QString &name, const QString &what, Tally &t)
{
    QPointer<QWidget> screen = w;
    QPointer<QLineEdit> in = box;
    const Shown was = shown(w);
    signs.last.clear();
    const QString sign = ui::texts::readerBurst(ui::boxName(box));
    keys.run(box, kCode, TimedKeys::kReader);
    keys.enter(box, TimedKeys::kReader);
    QApplication::processEvents();
    if (!screen || !in) {
        t.faults << QStringLiteral("%1: a reader's code into %2 closed it").arg(name, what);
        return;
    }
    if (const QStringList c = changed(was); !c.isEmpty())
        t.faults << QStringLiteral("%1: a reader's code into %2 changed %3").arg(name, what, c.join(QStringLiteral(", ")));
    if (signs.last != sign)
        t.faults << QStringLiteral("%1: a reader's code into %2 said \"%3\"").arg(name, what, signs.last);
    else if (const QString unread = fixture::signUnread(box, sign); !unread.isEmpty())
        t.faults << QStringLiteral("%1: a reader's code into %2 is refused unread: %3").arg(name, what, unread);
    ++t.signs;
}

namespace {
// What a figure box of `field` must refuse at the save: one above its
// largest value, and one place more than it takes (after a figure of its
// range, 7 where it may be); each with the figure it would be if stored
// rounded or cut to the box's bounds.
struct Refused {
    QString typed, asAnother, what;
};
QVector<Refused> mustRefuse(const reader::Field &field)
{
    QVector<Refused> out;
    if (field.most < 1e14)
        out.push_back({formatPlain(field.most + 1), formatPlain(field.most), QStringLiteral("one above its largest")});
    const double base = field.most >= 8 && field.least <= 7 ? 7 : std::floor(field.most) - 1;
    if (base >= field.least && base >= 1)
        out.push_back({formatPlain(base) + QLatin1Char('.') + QString(std::max(0, field.decimals), QLatin1Char('0')) + QLatin1Char('1'),
                       formatPlain(base), QStringLiteral("one place more than it takes")});
    return out;
}
// The finest place a figure box of `field` takes, as a person types it
// ("0.01"); none for a box of whole figures or one whose range leaves it out.
QString finestOf(const reader::Field &field)
{
    if (field.decimals <= 0)
        return {};
    const double finest = std::pow(10.0, -field.decimals);
    if (finest < field.least || finest > field.most)
        return {};
    return QStringLiteral("0.") + QString(field.decimals - 1, QLatin1Char('0')) + QLatin1Char('1');
}
// The largest value a figure box of `field` takes, as a person types it.
QString largestTyped(const reader::Field &field) { return field.most < 1e15 ? formatPlain(field.most) : QString(); }
} // namespace

void ReaderAndEnterWalkTest::walkBoxes(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    m_entryCells.reset();
    const tests::Snapshot before = tests::sharedSnapshot(session);
    std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
    if (!w)
        return;
    t.kinds.read(name, w.get());
    if (!boxesOf(w.get(), ui::BoxKind::Code).isEmpty())
        t.withCodes.insert(name);
    if (!boxesOf(w.get(), ui::BoxKind::Words).isEmpty())
        t.withWords.insert(name);
    const QVector<QPointer<QWidget>> clickable = clickableBoxes(w.get());
    const QVector<QPointer<QLineEdit>> figures = figureBoxes(w.get());
    if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
        std::cerr << name.toStdString() << ": " << figures.size() << " figure boxes" << std::endl;
    if (figures.isEmpty()) {
        // Nothing typed here: the cells of a new record are found on it.
        m_entryCells = findCells(w.get());
        return;
    }
    // Whether the screen offers a save, as it opened: its buttons and
    // actions, made with it.
    bool saves = tests::offersSave(w.get());
    // The boxes that read a figure as the screen opened: a date's or an
    // hour's box has no largest a person types, on any opening of the
    // screen, so none is opened again only to find that out. A box made to
    // hold figures is tried on a fresh opening even when it read none here:
    // a list may give it its range only once the screen has settled.
    QVector<bool> readsAFigure;
    for (const QPointer<QLineEdit> &box : figures)
        readsAFigure << (box && (ui::readerField(box) || ui::declaredKind(box) == ui::BoxKind::Figure));
    ++t.screens;
    QStringList names;
    for (const QPointer<QLineEdit> &box : figures) {
        names << (box ? box->objectName() : QString());
        if (!w || !w->isVisible() || !typable(box))
            continue;
        ++t.boxes;
        // Each figure box takes at most a largest value of its own, the
        // column's range or its kind's: never the reader's default. A grid
        // cell's editor that no column declared reads nothing at all.
        if (const reader::Field *f = ui::readerField(box); f && f->most == reader::Field{}.most)
            t.faults << QStringLiteral("%1: %2 takes up to the reader's default, no largest of its own").arg(name, nameOf(box));
        box->setFocus();
        QApplication::processEvents();
        readInto(w.get(), box, name, nameOf(box), t);
        if (w && box) {
            QElapsedTimer clicking;
            clicking.start();
            clickAfterRefusal(w.get(), box, clickable, name, t);
            t.clickMs += clicking.elapsed();
        }
        if (!w)
            break;
    }
    if (!w)
        return;
    // A letter typed into a code box is refused with a sign read on its
    // window, and the box keeps what it held. The key goes where the
    // keyboard sends it: an editable list box has the focus for its line.
    for (const QPointer<QLineEdit> &box : boxesOf(w.get(), ui::BoxKind::Code)) {
        if (!w || !w->isVisible() || !typable(box))
            continue;
        box->setFocus();
        QWidget *typedInto = QApplication::focusWidget() && (QApplication::focusWidget() == box || QApplication::focusWidget()->isAncestorOf(box))
                                 ? QApplication::focusWidget()
                                 : box.data();
        const QString held = box->text();
        signs.last.clear();
        QTest::keyClick(typedInto, Qt::Key_X);
        if (!w || !box)
            break;
        ++t.letters;
        if (box->text() != held) {
            t.faults << QStringLiteral("%1: a letter typed into the code box %2 left \"%3\" in it, not \"%4\"").arg(name, nameOf(box), box->text(), held);
            box->setText(held);
            continue;
        }
        if (signs.last.isEmpty()) {
            t.faults << QStringLiteral("%1: a letter typed into the code box %2 is dropped without a sign").arg(name, nameOf(box));
            continue;
        }
        if (const QString unread = fixture::signUnread(box, signs.last); !unread.isEmpty())
            t.faults << QStringLiteral("%1: a letter typed into the code box %2 is refused unread: %3").arg(name, nameOf(box), unread);
        ++t.signs;
    }
    if (!w)
        return;
    if (savesOutsideTheDatabases(form)) {
        t.unsaved[name] = QStringLiteral("(not saved by the walk: its save writes a backup archive into the user's documents)");
        return;
    }
    save(w.get());
    w.reset();
    const tests::Snapshot after = tests::sharedSnapshot(session);
    const QStringList storedAnyway = tests::changedTables(before, after);
    if (!storedAnyway.isEmpty()) {
        // A screen that stores with its boxes as they were: the same save
        // without the reader's code stores the same tables, and no cell holds the code.
        std::unique_ptr<QWidget> again = openForEntry(form, mode, session);
        if (again)
            save(again.get());
        again.reset();
        const QStringList control = tests::changedTables(after, tests::sharedSnapshot(session));
        ++t.savesThatStoreAnyway;
        if (control != storedAnyway || holding(kCode) > 0)
            t.faults << QStringLiteral("%1: the save after a reader's code stored %2").arg(name, storedAnyway.join(QStringLiteral(", ")));
    }

    // The same digits typed by a person, one box at a time on a new record
    // whose other boxes are filled as a user fills them, until a save stores
    // them.
    // The ways a screen's other boxes are filled: every figure box too, with
    // the codes the walk's rows hold; with a code none holds (a new record's
    // own); after picking the first row of each list (the customer or dish
    // the record is for); only the figure boxes that may not be empty.
    // The way that stored a box of the screen is tried first for the next;
    // once no way stores one, the others are tried the first way only.
    int good = 0;
    bool noWay = false;
    reader::Field storedField;
    // A save that stored opens the screen over other rows than it first
    // opened over: asked again there.
    if (!storedAnyway.isEmpty()) {
        const std::unique_ptr<QWidget> again = openForEntry(form, mode, session);
        saves = again && tests::offersSave(again.get());
    }
    for (int i = 0; i < figures.size(); ++i) {
        bool typed = false, stored = false;
        QString said;
        const int ways = noWay ? 1 : 4;
        for (int n = 0; n < ways && !stored; ++n) {
            if (!readsAFigure[i])
                break;
            const int way = (good + n) % 4;
            const Fill fill{way == 2, way == 1 ? freshCode() : QStringLiteral("1"), way != 3};
            const TypedBox b = typeAsAPerson(form, mode, name, i, names[i], fill, t);
            if (!b.typed)
                break;
            typed = true;
            stored = b.stored;
            if (n == 0)
                said = b.said;
            if (stored) {
                good = way;
                storedField = b.field;
            }
        }
        noWay = noWay || (typed && !stored);
        if (!typed)
            continue;
        ++t.typedBoxes;
        t.typedScreens.insert(name);
        if (stored) {
            ++t.storedAsTyped;
            t.savedScreens.insert(name);
            const int way = good;
            QElapsedTimer finest;
            finest.start();
            const Fill fill{way == 2, way == 1 ? freshCode() : QStringLiteral("1"), way != 3};
            // A box that took whole figures only on the opening that stored
            // its largest has no finer place to open the screen again for.
            if (!finestOf(storedField).isEmpty())
                typeTheFinest(form, mode, name, i, names[i], fill, t);
            t.finestMs += finest.elapsed();
        } else if (!t.unsaved.count(name)) {
            t.unsaved[name] = !saves ? QStringLiteral("(no save: its figures are a filter's or a setting's of a list)")
                              : said.isEmpty() ? QStringLiteral("(the save said nothing)")
                                               : said;
        }
    }
}

ReaderAndEnterWalkTest::TypedBox ReaderAndEnterWalkTest::typeAsAPerson(const QString &form, const QVariant &mode, const QString &name, int i,
                                                                       const QString &boxObject, const Fill &fill, Tally &t)
{
    const bool pickRows = fill.pickRows;
    const QString &code = fill.code;
    TypedBox out;
    // Every question the save asks is answered yes.
    ui::ScriptedMessages said;
    std::unique_ptr<QWidget> fresh = openAndPress(form, mode, session, pickRows, tests::kNew);
    if (!fresh)
        return out;
    const QVector<QPointer<QLineEdit>> now = figureBoxes(fresh.get());
    if (i >= now.size() || now[i]->objectName() != boxObject || !ui::readerField(now[i]))
        return out;
    QPointer<QLineEdit> box = now[i];
    const reader::Field field = *ui::readerField(box);
    const QString digits = largestTyped(field);
    if (digits.isEmpty())
        return out;
    out.typed = true;
    out.field = field;
    fillAsAUser(fresh.get(), box, session.workingDate, code, fill.everyFigure);
    if (!fresh || !box)
        return out;
    const QString boxName = nameOf(box);
    const QString shownName = ui::boxName(box);
    // Typed at a person's pace, it stands as typed; then Enter.
    const auto typeIn = [&](const QString &text) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        signs.last.clear();
        keys.run(box, text, TimedKeys::kPerson);
        if (box && box->text() != text)
            t.faults << QStringLiteral("%1: %2 typed \"%3\" holds \"%4\"").arg(name, boxName, text, box->text());
        if (box)
            keys.enter(box, TimedKeys::kPerson);
        QApplication::processEvents();
    };
    // What the box must refuse, each saved: judged only once the largest
    // then stores (else another box's refusal may have spoken first).
    QStringList pending;
    int refusedAbove = 0, refusedFiner = 0;
    QElapsedTimer refusing;
    refusing.start();
    for (const Refused &r : mustRefuse(field)) {
        if (!fresh || !box)
            return out;
        const quint64 commits = written();
        const qsizetype before = said.texts().size();
        typeIn(r.typed);
        if (!fresh || !box)
            return out;
        save(fresh.get());
        const QStringList spoken = said.texts().mid(before);
        const bool named = signs.last.contains(shownName)
                           || std::any_of(spoken.begin(), spoken.end(), [&](const QString &m) { return m.contains(shownName); })
                           || (!spoken.isEmpty() && inOwnWords(form, box->objectName()));
        if (!named)
            pending << QStringLiteral("%1: %2 holding %3 (%4) was not refused naming the box \"%5\"; the save said \"%6\"")
                           .arg(name, boxName, r.typed, r.what, shownName, spoken.join(QStringLiteral(" / ")));
        else
            ++(r.what.startsWith(QLatin1String("one above")) ? refusedAbove : refusedFiner);
        if (written() != commits)
            pending << QStringLiteral("%1: the save of %2 holding %3 (%4) stored a write").arg(name, boxName, r.typed, r.what);
        if (!fresh)
            return out;
    }
    if (!box)
        return out;
    t.refuseMs += refusing.elapsed();
    typeIn(digits);
    if (!fresh || !box)
        return out;
    if (signs.last == ui::texts::readerBurst(shownName))
        t.faults << QStringLiteral("%1: %2 took \"%3\" typed by a person for a reader's code").arg(name, boxName, digits);
    const int held = holding(digits);
    const qsizetype before = said.texts().size();
    save(fresh.get());
    const QStringList spoken = said.texts().mid(before);
    for (const QString &m : spoken)
        if (refusesTheFigure(m, shownName))
            t.faults << QStringLiteral("%1: the save refused %2 holding %3: %4").arg(name, boxName, digits, m);
    out.stored = holding(digits) > held;
    out.said = spoken.join(QStringLiteral(" / "));
    if (out.stored) {
        t.faults << pending;
        t.refusedAbove += refusedAbove;
        t.refusedFiner += refusedFiner;
    }
    if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
        std::cerr << name.toStdString() << " " << boxName.toStdString() << " " << digits.toStdString() << (pickRows ? " rows " : " ")
                  << code.toStdString() << (fill.everyFigure ? " all" : " required") << (out.stored ? " stored " : " not stored ")
                  << out.said.toStdString() << " | " << pending.join(QStringLiteral(" | ")).toStdString() << std::endl;
    return out;
}

void ReaderAndEnterWalkTest::typeTheFinest(const QString &form, const QVariant &mode, const QString &name, int i, const QString &boxObject,
                                           const Fill &fill, Tally &t)
{
    ui::ScriptedMessages said;
    std::unique_ptr<QWidget> fresh = openAndPress(form, mode, session, fill.pickRows, tests::kNew);
    if (!fresh)
        return;
    const QVector<QPointer<QLineEdit>> now = figureBoxes(fresh.get());
    if (i >= now.size() || now[i]->objectName() != boxObject || !ui::readerField(now[i]))
        return;
    QPointer<QLineEdit> box = now[i];
    const reader::Field field = *ui::readerField(box);
    const QString text = finestOf(field);
    if (text.isEmpty())
        return;
    fillAsAUser(fresh.get(), box, session.workingDate, fill.code, fill.everyFigure);
    if (!fresh || !box)
        return;
    const QString boxName = nameOf(box);
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    keys.run(box, text, TimedKeys::kPerson);
    keys.enter(box, TimedKeys::kPerson);
    QApplication::processEvents();
    if (!fresh)
        return;
    const quint64 commits = written();
    const int held = holding(text);
    save(fresh.get());
    dispose(fresh);
    if (holding(text) > held) {
        ++t.finestStored;
        return;
    }
    // Stored, but as another figure (rounded to fewer places, or to 0).
    if (written() != commits)
        t.faults << QStringLiteral("%1: %2 holding %3, its finest place, was stored as another figure").arg(name, boxName, text);
    else
        for (const QString &m : said.texts())
            if (refusesTheFigure(m, ui::boxName(now.value(i))) || m.contains(reader::texts::tooManyDecimals(QString(), field.decimals).trimmed()))
                t.faults << QStringLiteral("%1: the save refused %2 holding %3, its finest place: %4").arg(name, boxName, text, m);
}

void ReaderAndEnterWalkTest::clickAfterRefusal(QWidget *w, QLineEdit *refused, const QVector<QPointer<QWidget>> &clickable,
                                               const QString &name, Tally &t)
{
    QPointer<QWidget> screen = w;
    QPointer<QLineEdit> in = refused;
    const QString refusedName = nameOf(refused);
    for (const QPointer<QWidget> &other : clickable) {
        if (!other || other == clickTarget(refused))
            continue;
        if (!screen || !in || !in->isVisible() || !other->isVisible())
            return;
        in->setFocus();
        QApplication::processEvents();
        if (!in->hasFocus())
            return;
        // The shortest run a reader sends: refused with its sign.
        keys.type(in, kCode.left(1), 1000);
        keys.type(in, kCode.mid(1, ui::readerShortestRun() - 1), TimedKeys::kReader);
        keys.enter(in, TimedKeys::kReader);
        if (!screen || !other)
            return;
        QWidget *met = fixture::clickWhereShown(other);
        ++t.clicks;
        // A modal screen the walk's closer closed meanwhile holds no focus.
        if (!screen || !other || !screen->isVisible())
            return;
        if (!focusIn(other))
            t.faults << QStringLiteral("%1: after a refusal in %2, a click on %3 met %4 and left the focus in %5")
                            .arg(name, refusedName, nameOf(other), met ? nameOf(met) : QStringLiteral("nothing"),
                                 QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : QStringLiteral("no box"));
    }
}

void ReaderAndEnterWalkTest::walkCodes(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    // The code the walk's rows hold, as a reader sends it (a run needs four
    // keys): into each code box in turn on one new record, and the same
    // digits typed by a person on another; after each box both screens show
    // the same.
    if (!t.withCodes.contains(name))
        return;
    const QString typed = QStringLiteral("0001");
    QVector<QStringList> after[2];
    QStringList names;
    QVector<bool> found;
    for (int pace : {TimedKeys::kReader, TimedKeys::kPerson}) {
        const bool reader = pace == TimedKeys::kReader;
        std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
        if (!w)
            return;
        const QVector<QPointer<QLineEdit>> codes = boxesOf(w.get(), ui::BoxKind::Code);
        for (int i = 0; i < codes.size(); ++i) {
            const QPointer<QLineEdit> &box = codes[i];
            if (!w || !w->isVisible())
                break;
            if (!box || !typable(box))
                continue;
            if (reader) {
                names << nameOf(box);
                found << false;
            } else if (i >= names.size() || names[i] != nameOf(box)) {
                break;
            }
            const Shown was = shown(w.get());
            box->setFocus();
            QApplication::processEvents();
            box->selectAll();
            signs.last.clear();
            keys.run(box, typed, pace);
            keys.enter(box, pace);
            QApplication::processEvents();
            if (!w)
                break;
            if (reader && box && signs.last == ui::texts::readerBurst(ui::boxName(box)))
                t.faults << QStringLiteral("%1: %2, a code box, refused a reader's code").arg(name, names[i]);
            QStringList texts;
            for (const auto &[widget, text] : shown(w.get()).texts)
                texts << (widget ? nameOf(widget) + QLatin1Char('=') + text : QString());
            after[reader ? 0 : 1] << texts;
            if (!reader && box) {
                // What the digits found shows in other widgets than the box.
                const QString self = nameOf(box), combo = nameOf(clickTarget(box));
                for (const QString &c : changed(was))
                    if (!c.startsWith(self + QLatin1Char(' ')) && !c.startsWith(combo + QLatin1Char(' ')))
                        found[i] = true;
            }
        }
        dispose(w);
    }
    for (qsizetype i = 0; i < std::min(after[0].size(), after[1].size()); ++i) {
        ++t.codeBoxes;
        t.codesFound += found.value(i) ? 1 : 0;
        if (after[0][i] == after[1][i])
            continue;
        QStringList differ;
        for (qsizetype k = 0; k < std::min(after[0][i].size(), after[1][i].size()); ++k)
            if (after[0][i][k] != after[1][i][k])
                differ << after[0][i][k].left(60) + QStringLiteral(" (typed: ") + after[1][i][k].section(QLatin1Char('='), 1).left(40) + QLatin1Char(')');
        t.faults << QStringLiteral("%1: a reader's code into %2 left the screen other than the same digits typed: %3")
                        .arg(name, names.value(int(i)), differ.join(QStringLiteral(", ")));
        break; // the boxes after it start from screens that differ
    }
}

void ReaderAndEnterWalkTest::walkWords(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    if (!t.withWords.contains(name))
        return;
    ui::ScriptedMessages said;
    std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
    if (!w)
        return;
    const QVector<QPointer<QLineEdit>> words = boxesOf(w.get(), ui::BoxKind::Words);
    if (words.isEmpty())
        return;
    QStringList bursts;
    for (int i = 0; i < words.size(); ++i) {
        const QPointer<QLineEdit> &box = words[i];
        if (!w || !box || !typable(box) || !box->isVisible())
            continue;
        const int most = box->maxLength();
        if (most < 4)
            continue;
        // A code of another reader's label than the walk's own: stored, it
        // is no trace of a refused one.
        const QString burst = QString::number(7260100012345LL + 1000 * i).left(most);
        box->setFocus();
        QApplication::processEvents();
        if (!box->hasFocus())
            continue;
        box->selectAll();
        signs.last.clear();
        keys.run(box, burst, TimedKeys::kReader);
        keys.tab(box, TimedKeys::kReader);
        QApplication::processEvents();
        if (!w || !box)
            break;
        ++t.wordBoxes;
        if (signs.last == ui::texts::readerBurst(ui::boxName(box)))
            t.faults << QStringLiteral("%1: %2, a words box, refused a reader's code").arg(name, nameOf(box));
        else if (box->text() != burst)
            t.faults << QStringLiteral("%1: %2, a words box, holds \"%3\" after a reader's \"%4\"").arg(name, nameOf(box), box->text(), burst);
        bursts << burst;
    }
    if (!w || bursts.isEmpty() || savesOutsideTheDatabases(form)) {
        dispose(w);
        return;
    }
    fillAsAUser(w.get(), nullptr, session.workingDate, QStringLiteral("1"), false);
    if (w)
        save(w.get());
    dispose(w);
    for (const QString &b : bursts)
        t.wordsStored += holding(b) > 0 ? 1 : 0;
}

void ReaderAndEnterWalkTest::walkCells(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    for (bool edit : {false, true}) {
        const auto open = [&] { return edit ? openForEdit(form, mode, session) : openForEntry(form, mode, session); };
        // A new record's cells were found on the figure walk's opening
        // where it typed nothing there.
        CellsFound found;
        if (!edit && m_entryCells) {
            found = *m_entryCells;
        } else if (std::unique_ptr<QWidget> w = open()) {
            t.kinds.read(name, w.get());
            found = findCells(w.get());
        }
        m_entryCells.reset();
        const QVector<Cell> &cells = found.cells;
        const auto &learnt = found.kinds;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const Cell &cell = cells[c];
            const QString what = QStringLiteral("%1 column %2 \"%3\"%4").arg(cell.name).arg(cell.column).arg(cell.heading,
                                                                              edit ? QStringLiteral(" (first record)") : QString());
            std::unique_ptr<QWidget> w;
            QLineEdit *editor = nullptr;
            std::optional<ui::BoxKind> kind;
            if (learnt.value(c) && !refusesRuns(*learnt[c])) {
                kind = *learnt[c];
            } else {
                w = open();
                editor = w ? openCell(w.get(), cell) : nullptr;
                if (!editor)
                    continue; // a cell no line box edits
                kind = ui::heldKind(editor);
            }
            if (!kind)
                t.kinds.undeclared[name].insert(what + QStringLiteral(" (its editor)"));
            if (!refusesRuns(kind))
                continue; // a cell of codes or words
            ++t.cells;
            const reader::Field *f = ui::readerField(editor);
            if (kind == ui::BoxKind::Figure && (!f || f->most == reader::Field{}.most)) {
                t.faults << QStringLiteral("%1: %2 is a figure cell of no largest of its own").arg(name, what);
                continue;
            }
            const reader::Field field = f ? *f : reader::Field{};
            readInto(w.get(), editor, name, what, t);
            if (w)
                save(w.get());
            w.reset();
            if (holding(kCode) > 0)
                t.faults << QStringLiteral("%1: the save after a reader's code into %2 stored it").arg(name, what);
            // A date or an hour cell: a person's figures are no date.
            if (kind != ui::BoxKind::Figure)
                continue;

            // The same digits typed by a person stand in the cell, and the
            // save takes them: the screen's boxes and the line's other cells
            // filled first as a user fills them, with the codes the walk's
            // rows hold, else with a code none holds (the document's own number).
            const QString digits = typedWithin(field);
            if (digits.isEmpty())
                continue;
            bool stands = false, stored = false;
            for (const QString &code : {QStringLiteral("1"), freshCode()}) {
                ui::ScriptedMessages said;
                w = open();
                if (!w)
                    break;
                fillAsAUser(w.get(), nullptr, session.workingDate, code, false);
                fillLine(w.get(), cell, cells);
                QPointer<QLineEdit> typed = openCell(w.get(), cell);
                if (!typed)
                    break;
                typed->selectAll();
                signs.last.clear();
                keys.run(typed, digits, TimedKeys::kPerson);
                keys.enter(typed, TimedKeys::kPerson);
                QApplication::processEvents();
                if (signs.last == ui::texts::readerBurst(field.name))
                    t.faults << QStringLiteral("%1: %2 took \"%3\" typed by a person for a reader's code").arg(name, what, digits);
                stands = (typed && typed->text() == digits) || sameFigure(cellText(w.get(), cell), digits);
                if (!stands)
                    t.faults << QStringLiteral("%1: %2 typed \"%3\" holds \"%4\"").arg(name, what, digits, typed ? typed->text() : cellText(w.get(), cell));
                const int held = holding(digits);
                save(w.get());
                w.reset();
                stored = holding(digits) > held;
                if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                    std::cerr << name.toStdString() << " " << what.toStdString() << " " << digits.toStdString() << " " << code.toStdString()
                              << (stored ? " stored " : " not stored ") << said.texts().join(QStringLiteral(" / ")).toStdString() << std::endl;
                if (stored || !stands)
                    break;
            }
            t.cellsAsTyped += stands ? 1 : 0;
            t.cellsStored += stored ? 1 : 0;
        }
    }
}

TEST_F(ReaderAndEnterWalkTest, AReadersCodeInEveryFigureBoxIsRefusedAndThePersonsDigitsAreStoredAsTyped)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    QElapsedTimer clock;
    clock.start();
    // The rows a user's codes are found in: every table holds one, its codes 1.
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
        tests::fillForWalks(database(role), role, QStringLiteral("1"), 1);
        tests::putInYear(database(role), role, 1403);
    }
    Tally t;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        QElapsedTimer part;
        part.start();
        walkBoxes(form, mode, name, t);
        t.ms[0] += part.restart();
        walkCells(form, mode, name, t);
        t.ms[1] += part.restart();
        walkCodes(form, mode, name, t);
        t.ms[2] += part.restart();
        walkWords(form, mode, name, t);
        t.ms[3] += part.restart();
    }
    closer.stop();
    t.faults.removeDuplicates();
    EXPECT_TRUE(t.faults.isEmpty()) << t.faults.size() << " faults:\n" << t.faults.join(QLatin1Char('\n')).toStdString();
    // A box made without a kind is judged by none: the walk names it.
    const QStringList withoutKind = t.kinds.faults();
    EXPECT_TRUE(withoutKind.isEmpty()) << withoutKind.size() << " editable widgets made without a kind:\n"
                                       << withoutKind.join(QLatin1Char('\n')).toStdString();
    QStringList unsaved;
    for (const auto &[screen, why] : t.unsaved)
        if (!t.savedScreens.contains(screen))
            unsaved << QStringLiteral("  %1: %2").arg(screen, why);
    if (qEnvironmentVariable("TARVELO_WALK_FORM").isEmpty()) {
        // What the walk reaches today: a way of filling that stops storing is seen.
        EXPECT_GT(t.boxes, 200);
        EXPECT_GT(t.typedBoxes, 100);
        EXPECT_GE(t.storedAsTyped, 40);
        EXPECT_GE(t.savedScreens.size(), 20);
        EXPECT_GE(t.cells, 12);
        EXPECT_GE(t.cellsStored, 2);
        EXPECT_GT(t.signs, t.boxes);
        EXPECT_GT(t.letters, 60);
    }
    std::cout << t.screens << " screens, " << t.boxes << " figure boxes took a reader's code, " << t.typedBoxes << " the same digits typed on "
              << t.typedScreens.size() << " screens, " << t.storedAsTyped << " of them stored as typed on " << t.savedScreens.size()
              << " screens by a save with the screen's other boxes filled; "
              << t.savesThatStoreAnyway << " screens store with their boxes as they opened; " << t.cells << " figure cells of grids took a reader's code, "
              << t.cellsAsTyped << " stood as typed by a person, " << t.cellsStored << " stored; " << t.refusedAbove
              << " figure boxes refused one above their largest and " << t.refusedFiner << " one place more, naming the box; "
              << t.finestStored << " stored their finest place; " << t.clicks << " clicks after a refusal; " << t.letters << " letters typed into code boxes; " << t.signs << " refusals read on their box's window; " << t.codeBoxes
              << " code boxes took a reader's code as typed (" << t.codesFound << " of them found what it named); " << t.wordBoxes
              << " words boxes held it, " << t.wordsStored << " stored; " << clock.elapsed() << " ms (boxes " << t.ms[0] << " of which clicks " << t.clickMs << ", refusals " << t.refuseMs << ", finest " << t.finestMs << ", cells "
              << t.ms[1] << ", codes " << t.ms[2] << ", words " << t.ms[3] << ")\n"
              << "screens whose figures no such save stores, with what the save said:\n"
              << unsaved.join(QLatin1Char('\n')).toStdString() << std::endl;
}

// A reader's code read into "ساير مبالغ" on both order forms: refused, and
// its sign covers no box. A click on "حمل" under it puts the focus there at
// once, and 35,000 typed next is the delivery fee, not other amounts.
TEST_F(ReaderAndEnterWalkTest, AfterAScanIntoOtherAmountsAClickOnDeliveryTakesTheFeeTypedNext)
{
    app::shell::RecordingPresenter presenter;
    for (const char *form : {"FrmSefareshEsayBig", "FrmSefareshEsayBigBiron"}) {
        SCOPED_TRACE(form);
        std::unique_ptr<QWidget> w = openForEntry(QString::fromLatin1(form), {}, session);
        ASSERT_TRUE(w);
        auto *other = w->findChild<QLineEdit *>(QStringLiteral("CurSayer"));
        auto *delivery = w->findChild<QLineEdit *>(QStringLiteral("txtSabtHamle"));
        ASSERT_TRUE(other && delivery);
        ASSERT_TRUE(clickMeets(delivery));
        other->setFocus();
        other->selectAll();
        const QString held = other->text(), fee = delivery->text();
        signs.last.clear();
        keys.run(other, kCode, TimedKeys::kReader);
        keys.enter(other, TimedKeys::kReader);
        QApplication::processEvents();
        EXPECT_EQ(other->text(), held);
        EXPECT_EQ(signs.last, ui::texts::readerBurst(ui::boxName(other)));
        if (QWidget *sign = ui::refusalSign(other))
            EXPECT_FALSE(QRect(sign->mapToGlobal(QPoint(0, 0)), sign->size()).intersects(QRect(delivery->mapToGlobal(QPoint(0, 0)), delivery->size())));
        EXPECT_EQ(fixture::clickWhereShown(delivery), delivery);
        EXPECT_EQ(QApplication::focusWidget(), delivery);
        delivery->selectAll();
        keys.type(delivery, QStringLiteral("35000"), TimedKeys::kPerson);
        EXPECT_TRUE(sameFigure(delivery->text(), QStringLiteral("35000"))) << delivery->text().toStdString();
        EXPECT_EQ(other->text(), held);
        EXPECT_NE(fee, delivery->text());
        dispose(w);
    }
}

// Enter in every box of every screen, a new record begun in it (a check of
// the screen walk over the fixture's own rows, ScreenWalk.h): no stored
// figure changes, and no box but the one its screen names.
class EnterWalk : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &desk) override
    {
        for (int i = 0; i < 1000; ++i)
            desk.messages().answerNext(false);
    }
    void visit(tests::walk::Visit &v) override
    {
        const tests::Snapshot stored = tests::sharedSnapshot(v.session());
        QPointer<QWidget> w = v.screen();
        if (!w)
            return;
        enter(w, false, tests::kNew);
        v.acted();
        if (!w)
            return;
        v.count("screens");
        QVector<QPointer<QLineEdit>> boxes;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (typable(e))
                boxes << e;
        for (const QPointer<QLineEdit> &box : boxes) {
            if (!w || !w->isVisible() || !typable(box))
                continue;
            box->setFocus();
            QApplication::processEvents();
            const Shown was = shown(w);
            const QString boxName = nameOf(box);
            keys.enter(box, 1000);
            QApplication::processEvents();
            v.count("entered");
            if (!w)
                break;
            if (const QStringList c = pastTheRule(v.form, boxName, changed(was)); !c.isEmpty())
                v.fault(QStringLiteral("%1: Enter in %2 changed %3").arg(v.name, boxName, c.join(QStringLiteral(", "))));
        }
        v.closeScreen();
        if (const QStringList c = tests::changedTables(stored, tests::sharedSnapshot(v.session())); !c.isEmpty())
            v.fault(QStringLiteral("%1: Enter stored %2").arg(v.name, c.join(QStringLiteral(", "))));
    }
    void whole(const tests::walk::Totals &t) const override
    {
        if (!t.onlySome)
            EXPECT_GT(t.of("entered"), 500);
        std::cout << t.of("screens") << " screens, Enter in " << t.of("entered") << " boxes" << std::endl;
    }

private:
    TimedKeys keys;
};

const tests::walk::Registration<EnterWalk> enterWalk{"EnterInEveryBox", tests::walk::Ground::Bare, 10};

// Every code box of every screen holding a code no row holds, all at once
// (as a record loaded with codes deleted since holds them), a new record
// begun in it; the user goes through them, typing the code again and
// leaving each by Tab (a check of the screen walk over the fixture's own
// rows). Each leaving's check runs once the focus has moved: its refusal is
// shown once and is not called up again by the box the focus was going to,
// which was only passed through; the refused box holds the focus, and the
// user empties it to go on.
class CodeLeftByTab : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &desk) override
    {
        for (int i = 0; i < 1000; ++i)
            desk.messages().answerNext(false);
    }
    void visit(tests::walk::Visit &v) override
    {
        QPointer<QWidget> w = v.screen();
        if (!w)
            return;
        enter(w, false, tests::kNew);
        v.acted();
        if (!w)
            return;
        ui::ScriptedMessages &messages = v.desk().messages();
        QVector<QPointer<QLineEdit>> boxes;
        for (const QPointer<QLineEdit> &box : boxesOf(w, ui::BoxKind::Code))
            if (box && !box->hasFocus()) {
                box->setText(QStringLiteral("1"));
                boxes << box;
            }
        // The keys go where the keyboard sends them: an editable list box
        // has the focus for its line.
        const auto focusedIn = [](QLineEdit *box) {
            QWidget *f = QApplication::focusWidget();
            return f && (f == box || f->isAncestorOf(box)) ? f : nullptr;
        };
        QPointer<QLineEdit> refused; // the box the last Tab was refused in
        for (const QPointer<QLineEdit> &box : boxes) {
            if (!w || !w->isVisible() || !typable(box))
                continue;
            int before = messages.count();
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            if (!w || !box)
                break;
            if (!focusedIn(box) && refused && focusedIn(refused)) {
                // Held in the box refused before: emptied, as the user goes on.
                refused->clear();
                before = messages.count();
                box->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                if (!w || !box)
                    break;
            }
            refused = nullptr;
            QPointer<QWidget> typedInto = focusedIn(box);
            if (!typedInto)
                continue;
            if (messages.count() - before > 1)
                v.fault(QStringLiteral("%1: going into %2 said %3 things: %4")
                            .arg(v.name, nameOf(box))
                            .arg(messages.count() - before)
                            .arg(messages.texts().mid(before).join(QStringLiteral(" / "))));
            box->selectAll();
            const QString boxName = nameOf(box);
            keys.type(typedInto, QStringLiteral("1"), TimedKeys::kPerson);
            before = messages.count();
            QTest::keyClick(typedInto, Qt::Key_Tab);
            QApplication::processEvents();
            v.count("left");
            if (!w)
                break;
            const int shown = messages.count() - before;
            if (shown > 1)
                v.fault(QStringLiteral("%1: %2 left by Tab said %3 things: %4")
                            .arg(v.name, boxName)
                            .arg(shown)
                            .arg(messages.texts().mid(before).join(QStringLiteral(" / "))));
            if (shown == 0 || !box || !typedInto)
                continue;
            v.count("refused");
            refused = box;
            if (!typedInto->hasFocus())
                v.fault(QStringLiteral("%1: %2, refused as it was left, holds no focus (%3 has it)")
                            .arg(v.name, boxName, QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : QStringLiteral("nothing")));
        }
    }
    void whole(const tests::walk::Totals &t) const override
    {
        if (!t.onlySome) {
            EXPECT_GT(t.of("left"), 50);
            EXPECT_GT(t.of("refused"), 10);
        }
        std::cout << t.of("left") << " code boxes left by Tab, " << t.of("refused") << " of them refused" << std::endl;
    }

private:
    TimedKeys keys;
};

const tests::walk::Registration<CodeLeftByTab> codeLeftByTabWalk{"CodeLeftByTab", tests::walk::Ground::Bare, 11};

} // namespace tarvelo::reader_walk
