// Every screen the program opens, as a cashier with a barcode reader on the
// counter meets it. Every figure box and every figure cell of a grid a user
// types lines into (found from the screen's own widgets), each taking a
// largest value of its own: a reader's code read into it (keys 5 ms apart,
// then Enter) leaves it and every other box, cell and total as they were,
// says so in the status line, and the save stores nothing of it; the same
// digits typed by a person (120 ms apart, cut to its largest value) stand as
// typed, and with the screen's other boxes filled as a user fills them the
// save stores them (the walk prints the screens where no such save does,
// with what the save said). Enter in every box: no stored figure changes,
// and no box changes but the one its screen names.
#include "common/core/Reader.h"
#include "common/testing/TimedKeys.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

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
#include <iostream>
#include <map>
#include <memory>

namespace tarvelo::reader_walk {

using fixture::TimedKeys;

const QString kCode = QStringLiteral("6260100012345");

using tests::Signs;

bool typable(const QLineEdit *e) { return e && e->isVisible() && e->isEnabled() && !e->isReadOnly(); }

QVector<QPointer<QLineEdit>> figureBoxes(QWidget *w)
{
    QVector<QPointer<QLineEdit>> out;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (typable(e) && ui::isFigureBox(e))
            out << e;
    return out;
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
    // A refusal's sign (Qt's tooltip, a window of its own) is no part of what the screen shows.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible() && !l->isWindow())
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
std::unique_ptr<QWidget> openAndPress(const QString &form, const QVariant &mode, Session &session, bool pickFirst, const tests::Keys &key)
{
    std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
    if (!w)
        return w;
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    if (pickFirst)
        tests::chooseFirstRow(w.get());
    tests::press(w.get(), key);
    QApplication::processEvents();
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
    if (ui::readerField(box))
        return QStringLiteral("1");
    if (ui::isCodeBox(box))
        return code;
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
        if (const reader::Field *f = ui::readerField(e); f && !f->required && !everyFigure)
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

QString cellText(QWidget *w, const Cell &cell)
{
    const QVector<QTableView *> all = grids(w);
    return cell.grid < all.size() ? all[cell.grid]->model()->index(0, cell.column).data().toString() : QString();
}

// What the walk over the figures found.
struct Tally {
    QStringList faults;
    int boxes = 0, typedBoxes = 0, storedAsTyped = 0, screens = 0, savesThatStoreAnyway = 0;
    int cells = 0, cellsAsTyped = 0, cellsStored = 0;
    QSet<QString> typedScreens;           // a figure of theirs typed by a person
    QSet<QString> savedScreens;           // a figure of theirs stored as typed
    std::map<QString, QString> unsaved;   // what a save that stored none said
};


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

    // The cells of the main and security tables holding the whole number
    // `figure`, as a number or as a text: one statement a database.
    int holding(const QString &figure) const
    {
        int n = 0;
        for (db::Role role : {db::Role::Main, db::Role::Security}) {
            QStringList counts;
            QVariantList params;
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
                QStringList where;
                for (const db::Column &c : table.columns)
                    if (c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo) {
                        where << db::quoteIdent(c.name) + QStringLiteral(" = ?");
                        params << figure;
                    } else if (c.type == db::ColumnType::Integer || c.type == db::ColumnType::Double) {
                        where << db::quoteIdent(c.name) + QStringLiteral(" = ?");
                        params << figure.toLongLong();
                    }
                if (!where.isEmpty())
                    counts << QStringLiteral("(SELECT COUNT(*) FROM %1 WHERE %2)").arg(table.name, where.join(QStringLiteral(" OR ")));
            }
            n += database(role).scalar(QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")), params).toInt();
        }
        return n;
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
    };
    struct Fill {
        bool pickRows;
        QString code;
        bool everyFigure;
    };
    TypedBox typeAsAPerson(const QString &form, const QVariant &mode, const QString &name, int i, const QString &boxObject, const Fill &fill,
                           Tally &t);
    // The reader's code into `box` (its grid's cell, or its screen's box):
    // `w` shows nothing else and the box says why.
    void readInto(QWidget *w, QLineEdit *box, const QString &name, const QString &what, Tally &t);

    // A code no row holds yet: a new record's own number.
    QString freshCode() { return QString::number(700 + ++m_fresh); }
    int m_fresh = 0;

    QVector<QPair<QString, QVariant>> all;
    Signs signs;
    TimedKeys keys;
};

void ReaderAndEnterWalkTest::readInto(QWidget *w, QLineEdit *box, const QString &name, const QString &what, Tally &t)
{
    QPointer<QWidget> screen = w;
    QPointer<QLineEdit> in = box;
    const Shown was = shown(w);
    signs.last.clear();
    const QString sign = ui::texts::readerBurst(ui::boxName(box));
    keys.type(box, kCode.left(1), 1000);
    keys.type(box, kCode.mid(1), TimedKeys::kReader);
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
}

void ReaderAndEnterWalkTest::walkBoxes(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    const tests::Snapshot before = tests::sharedSnapshot(session);
    std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
    if (!w)
        return;
    const QVector<QPointer<QLineEdit>> figures = figureBoxes(w.get());
    if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
        std::cerr << name.toStdString() << ": " << figures.size() << " figure boxes" << std::endl;
    if (figures.isEmpty())
        return;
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
        else if (!ui::isReadingBox(box))
            t.faults << QStringLiteral("%1: %2 is a grid's cell of a column declared neither a figure nor codes or words").arg(name, nameOf(box));
        box->setFocus();
        QApplication::processEvents();
        readInto(w.get(), box, name, nameOf(box), t);
        if (!w)
            break;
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
    if (const QStringList stored = tests::changedTables(before, after); !stored.isEmpty()) {
        // A screen that stores with its boxes as they were: the same save
        // without the reader's code stores the same tables, and no cell holds the code.
        std::unique_ptr<QWidget> again = openForEntry(form, mode, session);
        if (again)
            save(again.get());
        again.reset();
        const QStringList control = tests::changedTables(after, tests::sharedSnapshot(session));
        ++t.savesThatStoreAnyway;
        if (control != stored || holding(kCode) > 0)
            t.faults << QStringLiteral("%1: the save after a reader's code stored %2").arg(name, stored.join(QStringLiteral(", ")));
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
    bool saves = false;
    if (std::unique_ptr<QWidget> again = openForEntry(form, mode, session))
        saves = tests::offersSave(again.get());
    for (int i = 0; i < figures.size(); ++i) {
        bool typed = false, stored = false;
        QString said;
        const int ways = noWay ? 1 : 4;
        for (int n = 0; n < ways && !stored; ++n) {
            const int way = (good + n) % 4;
            const Fill fill{way == 2, way == 1 ? freshCode() : QStringLiteral("1"), way != 3};
            const TypedBox b = typeAsAPerson(form, mode, name, i, names[i], fill, t);
            if (!b.typed)
                break;
            typed = true;
            stored = b.stored;
            if (n == 0)
                said = b.said;
            if (stored)
                good = way;
        }
        noWay = noWay || (typed && !stored);
        if (!typed)
            continue;
        ++t.typedBoxes;
        t.typedScreens.insert(name);
        if (stored) {
            ++t.storedAsTyped;
            t.savedScreens.insert(name);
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
    const QString digits = typedWithin(*ui::readerField(box));
    if (digits.isEmpty())
        return out;
    out.typed = true;
    fillAsAUser(fresh.get(), box, session.workingDate, code, fill.everyFigure);
    if (!fresh || !box)
        return out;
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    signs.last.clear();
    keys.type(box, digits.left(1), 1000);
    keys.type(box, digits.mid(1), TimedKeys::kPerson);
    if (box->text() != digits)
        t.faults << QStringLiteral("%1: %2 typed \"%3\" holds \"%4\"").arg(name, nameOf(box), digits, box->text());
    keys.enter(box, TimedKeys::kPerson);
    QApplication::processEvents();
    if (box && signs.last == ui::texts::readerBurst(ui::boxName(box)))
        t.faults << QStringLiteral("%1: %2 took \"%3\" typed by a person for a reader's code").arg(name, nameOf(box), digits);
    const QString boxName = box ? nameOf(box) : boxObject;
    const QString shownName = box ? ui::boxName(box) : QString();
    const int held = holding(digits);
    if (fresh)
        save(fresh.get());
    for (const QString &m : said.texts())
        if (refusesTheFigure(m, shownName))
            t.faults << QStringLiteral("%1: the save refused %2 holding %3: %4").arg(name, boxName, digits, m);
    out.stored = holding(digits) > held;
    out.said = said.texts().join(QStringLiteral(" / "));
    if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
        std::cerr << name.toStdString() << " " << boxName.toStdString() << " " << digits.toStdString() << (pickRows ? " rows " : " ")
                  << code.toStdString() << (fill.everyFigure ? " all" : " required") << (out.stored ? " stored " : " not stored ") << out.said.toStdString() << std::endl;
    return out;
}

void ReaderAndEnterWalkTest::walkCells(const QString &form, const QVariant &mode, const QString &name, Tally &t)
{
    for (bool edit : {false, true}) {
        const auto open = [&] { return edit ? openForEdit(form, mode, session) : openForEntry(form, mode, session); };
        QVector<Cell> cells;
        if (std::unique_ptr<QWidget> w = open())
            cells = typedCells(w.get());
        for (const Cell &cell : cells) {
            const QString what = QStringLiteral("%1 column %2 \"%3\"%4").arg(cell.name).arg(cell.column).arg(cell.heading,
                                                                              edit ? QStringLiteral(" (first record)") : QString());
            std::unique_ptr<QWidget> w = open();
            QLineEdit *editor = w ? openCell(w.get(), cell) : nullptr;
            if (!editor || !ui::isFigureBox(editor))
                continue; // a cell of codes or words, or one no line box edits
            ++t.cells;
            const reader::Field *f = ui::readerField(editor);
            if (!f || f->most == reader::Field{}.most) {
                t.faults << QStringLiteral("%1: %2 is a figure cell of no largest of its own").arg(name, what);
                continue;
            }
            const reader::Field field = *f;
            readInto(w.get(), editor, name, what, t);
            if (w)
                save(w.get());
            w.reset();
            if (holding(kCode) > 0)
                t.faults << QStringLiteral("%1: the save after a reader's code into %2 stored it").arg(name, what);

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
                keys.type(typed, digits.left(1), 1000);
                keys.type(typed, digits.mid(1), TimedKeys::kPerson);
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
        walkBoxes(form, mode, name, t);
        walkCells(form, mode, name, t);
    }
    closer.stop();
    t.faults.removeDuplicates();
    EXPECT_TRUE(t.faults.isEmpty()) << t.faults.join(QLatin1Char('\n')).toStdString();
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
    }
    std::cout << t.screens << " screens, " << t.boxes << " figure boxes took a reader's code, " << t.typedBoxes << " the same digits typed on "
              << t.typedScreens.size() << " screens, " << t.storedAsTyped << " of them stored as typed on " << t.savedScreens.size()
              << " screens by a save with the screen's other boxes filled; "
              << t.savesThatStoreAnyway << " screens store with their boxes as they opened; " << t.cells << " figure cells of grids took a reader's code, "
              << t.cellsAsTyped << " stood as typed by a person, " << t.cellsStored << " stored; " << clock.elapsed() << " ms\n"
              << "screens whose figures no such save stores, with what the save said:\n"
              << unsaved.join(QLatin1Char('\n')).toStdString() << std::endl;
}

TEST_F(ReaderAndEnterWalkTest, EnterInEveryBoxOfEveryScreenChangesNoStoredFigureAndNoOtherBox)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    QElapsedTimer clock;
    clock.start();
    QStringList faults;
    int screens = 0, entered = 0;
    tests::Snapshot stored = tests::sharedSnapshot(session);
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
        if (!w)
            continue;
        ++screens;
        QVector<QPointer<QLineEdit>> boxes;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (typable(e))
                boxes << e;
        for (const QPointer<QLineEdit> &box : boxes) {
            if (!w || !w->isVisible() || !typable(box))
                continue;
            box->setFocus();
            QApplication::processEvents();
            const Shown was = shown(w.get());
            const QString boxName = nameOf(box);
            keys.enter(box, 1000);
            QApplication::processEvents();
            ++entered;
            if (!w)
                break;
            if (const QStringList c = pastTheRule(form, boxName, changed(was)); !c.isEmpty())
                faults << QStringLiteral("%1: Enter in %2 changed %3").arg(name, boxName, c.join(QStringLiteral(", ")));
        }
        w.reset();
        const tests::Snapshot now = tests::sharedSnapshot(session);
        if (const QStringList c = tests::changedTables(stored, now); !c.isEmpty())
            faults << QStringLiteral("%1: Enter stored %2").arg(name, c.join(QStringLiteral(", ")));
        stored = now;
    }
    closer.stop();
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariable("TARVELO_WALK_FORM").isEmpty())
        EXPECT_GT(entered, 500);
    std::cout << screens << " screens, Enter in " << entered << " boxes; " << clock.elapsed() << " ms" << std::endl;
}

} // namespace tarvelo::reader_walk
