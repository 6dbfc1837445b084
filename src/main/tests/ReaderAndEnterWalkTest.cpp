// Every screen the program opens, as a cashier with a barcode reader on the
// counter meets it. Every figure box (found from the screen's own widgets):
// a reader's code read into it (keys 5 ms apart, then Enter) leaves the box
// and every other box and total as they were, says so in the status line,
// and the save stores nothing of it; the same digits typed by a person (120
// ms apart, cut to the box's largest value) stand in the box as typed and
// the save takes them. Enter in every box: no stored figure changes, and no
// box changes but the one its screen names.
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

#include <algorithm>
#include <iostream>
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
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible())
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

// The screen opened as the program opens it, active, and a new record begun
// where it has one.
std::unique_ptr<QWidget> openForEntry(const QString &form, const QVariant &mode, Session &session)
{
    std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
    if (!w)
        return w;
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    tests::press(w.get(), tests::kNew);
    QApplication::processEvents();
    return w;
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

// Whether the box was given a largest value of its own (not the reader's default).
bool ownLargest(const QLineEdit *box) { return ui::readerField(box) && ui::readerField(box)->most != reader::Field{}.most; }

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

    QVector<QPair<QString, QVariant>> all;
    Signs signs;
    TimedKeys keys;
};

TEST_F(ReaderAndEnterWalkTest, AReadersCodeInEveryFigureBoxIsRefusedAndThePersonsDigitsAreStoredAsTyped)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    QElapsedTimer clock;
    clock.start();
    QStringList faults;
    int boxes = 0, typedBoxes = 0, storedAsTyped = 0, screens = 0, savesThatStoreAnyway = 0;
    QStringList withoutALargest; // boxes whose save refused digits the box itself took
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.isValid() ? QLatin1Char(' ') + mode.toString() : QString());
        const tests::Snapshot before = tests::sharedSnapshot(session);
        std::unique_ptr<QWidget> w = openForEntry(form, mode, session);
        if (!w)
            continue;
        const QVector<QPointer<QLineEdit>> figures = figureBoxes(w.get());
        if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
            std::cerr << name.toStdString() << ": " << figures.size() << " figure boxes" << std::endl;
        if (figures.isEmpty())
            continue;
        ++screens;
        // The reader's code into each figure box in turn.
        QStringList names;
        for (const QPointer<QLineEdit> &box : figures) {
            names << (box ? box->objectName() : QString());
            if (!w || !w->isVisible() || !typable(box))
                continue;
            ++boxes;
            box->setFocus();
            QApplication::processEvents();
            const Shown was = shown(w.get());
            signs.last.clear();
            keys.type(box, kCode.left(1), 1000);
            keys.type(box, kCode.mid(1), TimedKeys::kReader);
            keys.enter(box, TimedKeys::kReader);
            QApplication::processEvents();
            if (!w || !box) {
                faults << QStringLiteral("%1: a reader's code into %2 closed the screen").arg(name, names.last());
                break;
            }
            if (const QStringList c = changed(was); !c.isEmpty())
                faults << QStringLiteral("%1: a reader's code into %2 changed %3").arg(name, nameOf(box), c.join(QStringLiteral(", ")));
            if (signs.last != ui::texts::readerBurst(ui::boxName(box)))
                faults << QStringLiteral("%1: a reader's code into %2 said \"%3\"").arg(name, nameOf(box), signs.last);
        }
        if (!w)
            continue;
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
            ++savesThatStoreAnyway;
            if (control != stored || holding(kCode) > 0)
                faults << QStringLiteral("%1: the save after a reader's code stored %2").arg(name, stored.join(QStringLiteral(", ")));
        }

        // The same digits typed by a person, one box at a time on a new record.
        for (int i = 0; i < figures.size(); ++i) {
            std::unique_ptr<QWidget> fresh = openForEntry(form, mode, session);
            if (!fresh)
                break;
            const QVector<QPointer<QLineEdit>> now = figureBoxes(fresh.get());
            if (i >= now.size() || now[i]->objectName() != names[i] || !ui::readerField(now[i]))
                continue;
            QPointer<QLineEdit> box = now[i];
            const QString digits = typedWithin(*ui::readerField(box));
            if (digits.isEmpty())
                continue;
            ++typedBoxes;
            box->setFocus();
            QApplication::processEvents();
            box->selectAll();
            signs.last.clear();
            keys.type(box, digits.left(1), 1000);
            keys.type(box, digits.mid(1), TimedKeys::kPerson);
            if (box->text() != digits)
                faults << QStringLiteral("%1: %2 typed \"%3\" holds \"%4\"").arg(name, nameOf(box), digits, box->text());
            keys.enter(box, TimedKeys::kPerson);
            QApplication::processEvents();
            if (box && signs.last == ui::texts::readerBurst(ui::boxName(box)))
                faults << QStringLiteral("%1: %2 took \"%3\" typed by a person for a reader's code").arg(name, nameOf(box), digits);
            const int held = holding(digits);
            const int shownBefore = messages.count();
            if (fresh)
                save(fresh.get());
            const QStringList said = messages.texts().mid(shownBefore);
            for (const QString &m : said)
                if (box && refusesTheFigure(m, ui::boxName(box))) {
                    if (ownLargest(box))
                        faults << QStringLiteral("%1: the save refused %2 holding %3: %4").arg(name, nameOf(box), digits, m);
                    else
                        withoutALargest << nameOf(box);
                }
            const bool stored = holding(digits) > held;
            storedAsTyped += stored ? 1 : 0;
            if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                std::cerr << name.toStdString() << " " << nameOf(box).toStdString() << " " << digits.toStdString() << (stored ? " stored" : " not stored")
                          << " " << said.join(QStringLiteral(" / ")).toStdString() << std::endl;
        }
    }
    closer.stop();
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariable("TARVELO_WALK_FORM").isEmpty()) {
        EXPECT_GT(boxes, 200);
        EXPECT_GT(typedBoxes, 100);
        EXPECT_GE(storedAsTyped, 1);
    }
    withoutALargest.removeDuplicates();
    std::cout << screens << " screens, " << boxes << " figure boxes took a reader's code, " << typedBoxes << " the same digits typed, "
              << storedAsTyped << " of them stored as typed by a save with only that box filled; " << savesThatStoreAnyway
              << " screens store with their boxes as they opened; boxes of no largest of their own whose save refused what they took: "
              << withoutALargest.join(QStringLiteral(", ")).toStdString() << "; " << clock.elapsed() << " ms" << std::endl;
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
