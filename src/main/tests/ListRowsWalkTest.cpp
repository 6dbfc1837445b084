// Every list of every screen the walk opens over two rows of every table,
// the second told from the first by its texts (the Longest ground,
// ScreenWalk.h): each list has one current row, whichever way it moved. A
// click on a row shows it beside the list; so does every key that moves the
// highlight (the arrows, Page Up and Down, Home and End), and a move the
// screen refuses (a record being edited) leaves the highlight where the
// record is. Delete takes the row highlighted, not the one shown before.
// And a choice box that shows the record holds the record's value: where
// its list lacks it, it stands empty, never on another entry.
// The lists, their rows, the panels and the choice boxes come from the
// screens' widgets; what the walk changed is put back as the ground was.
#include "common/testing/Typing.h"
#include "common/ui/CurrentRow.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

using namespace tarvelo;
using namespace tarvelo::tests::walk;

namespace {

constexpr db::Role kRoles[] = {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms};

const tests::Keys kUndo{{QStringLiteral("Undo")}, {QStringLiteral("cmdUndo")}, QStringLiteral("لغو")};

// The rows the ground holds, table by table, as they were before any screen
// of the shard opened: what a table the walk changed is put back to.
struct GroundCopy {
    struct Table {
        db::Role role;
        QString name;
        QVector<QSqlRecord> rows;
    };
    std::map<QString, Table> tables; // by the snapshot's name, "Main.Res_Printer"
    QStringList texts;               // every text the rows hold

    void read(Desk &desk)
    {
        std::set<QString> seen;
        for (db::Role role : kRoles)
            for (const db::Table &t : db::SchemaRegistry::instance().tables(role)) {
                Table copy{role, t.name, {}};
                QSqlQuery q = desk.database(role).exec(QStringLiteral("SELECT * FROM %1").arg(db::quoteIdent(t.name)));
                while (q.next()) {
                    const QSqlRecord r = q.record();
                    copy.rows << r;
                    for (int i = 0; i < r.count(); ++i)
                        if (r.field(i).metaType().id() == QMetaType::QString && !r.value(i).isNull() && !r.value(i).toString().isEmpty())
                            seen.insert(r.value(i).toString());
                }
                tables[db::roleName(role) + QLatin1Char('.') + t.name] = std::move(copy);
            }
        for (const QString &s : seen)
            texts << s;
        texts << QStringLiteral("1") << QStringLiteral("2");
    }
    // Each table named as the ground held it.
    void restore(Desk &desk, const QStringList &changed) const
    {
        for (const QString &name : changed) {
            const auto it = tables.find(name);
            if (it == tables.end())
                continue;
            const db::Database &d = desk.database(it->second.role);
            d.exec(QStringLiteral("DELETE FROM %1").arg(db::quoteIdent(it->second.name)));
            for (const QSqlRecord &r : it->second.rows) {
                db::ColumnValues values;
                for (int i = 0; i < r.count(); ++i)
                    values.append({r.fieldName(i), r.value(i)});
                d.insert(it->second.name, values);
            }
        }
    }
};

// A long name cut for a message: its start and its end, where names of two rows differ.
QString cut(const QString &text) { return text.size() <= 40 ? text : text.left(16) + QStringLiteral("…") + text.right(16); }

bool inside(const QWidget *w, const QWidget *list)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p == list)
            return true;
    return false;
}

// What the screen shows beside `list`: every box, tick, label and other
// list, as texts; the list itself left out.
QStringList panelOf(QWidget *screen, QAbstractItemView *list)
{
    QStringList out;
    const auto add = [&](QWidget *w, const QString &value) { out << w->objectName() + QLatin1Char('=') + value; };
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (inside(w, list) || !w->isVisibleTo(screen))
            continue;
        if (auto *c = qobject_cast<QComboBox *>(w))
            add(w, c->currentText());
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !qobject_cast<QComboBox *>(e->parentWidget()))
            add(w, e->text());
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            add(w, p->toPlainText());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            add(w, t->toPlainText());
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            add(w, b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *l = qobject_cast<QLabel *>(w))
            add(w, l->text());
        else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && !qobject_cast<QHeaderView *>(w) && v->model()) {
            QString cells;
            for (int r = 0; r < std::min(v->model()->rowCount(), 5); ++r)
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    cells += v->model()->index(r, c).data().toString() + QLatin1Char('|');
            add(w, cells);
        }
    }
    return out;
}

// The texts of each row of `list`, one string a row.
QStringList rowsOf(const QAbstractItemView *list)
{
    QStringList out;
    const QAbstractItemModel *m = list->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QString row;
        for (int c = 0; c < m->columnCount(); ++c)
            row += m->index(r, c).data().toString() + QLatin1Char('|');
        out << row;
    }
    return out;
}

// The lists of `screen` a user moves in: tables and lists it shows with
// at least two rows.
QList<QPointer<QAbstractItemView>> listsOf(QWidget *screen)
{
    QList<QPointer<QAbstractItemView>> out;
    for (QAbstractItemView *v : screen->findChildren<QAbstractItemView *>())
        if ((qobject_cast<QTableView *>(v) || qobject_cast<QListView *>(v)) && v->isVisibleTo(screen) && v->isEnabled() && v->model()
            && v->model()->rowCount() >= 2 && v->selectionMode() != QAbstractItemView::NoSelection)
            out << v;
    return out;
}

class ListRows : public Check {
public:
    void begin(Desk &desk) override { m_ground.read(desk); }

    void visit(Visit &v) override
    {
        QPointer<QWidget> screen = v.screen();
        if (!screen)
            return;
        const tests::Snapshot before = tests::sharedSnapshot(v.session());
        const QList<QPointer<QAbstractItemView>> lists = listsOf(screen);
        for (const QPointer<QAbstractItemView> &list : lists) {
            if (!screen || !list || !list->isVisibleTo(screen) || list->model()->rowCount() < 2)
                continue;
            v.acted();
            walkList(v, screen, list);
        }
        if (!lists.isEmpty())
            v.closeScreen();
        const QStringList changed = tests::changedTables(before, tests::sharedSnapshot(v.session()));
        if (!changed.isEmpty()) {
            m_ground.restore(v.desk(), changed);
            v.count("tables put back", int(changed.size()));
        }
    }

    void whole(const Totals &t) const override
    {
        if (t.onlySome)
            return;
        // The ground gives most screens two rows to move between.
        EXPECT_GT(t.of("lists told apart"), 40);
        EXPECT_GT(t.of("moves"), 200);
        EXPECT_GT(t.of("refused picks"), 10);
        EXPECT_GT(t.of("deletes of the highlighted row"), 5);
        EXPECT_GT(t.of("choice boxes that show a record"), 10);
        std::cout << t.of("lists") << " lists walked, " << t.of("lists told apart") << " of them showing their row beside them, "
                  << t.of("moves") << " moves, " << t.of("refused picks") << " refused picks, " << t.of("deletes of the highlighted row")
                  << " deletes, " << t.of("choice boxes that show a record") << " choice boxes of a record; "
                  << t.of("lists whose click acts") << " lists whose click acts, " << t.of("tables put back") << " tables put back" << std::endl;
    }

private:
    void walkList(Visit &v, QPointer<QWidget> screen, QPointer<QAbstractItemView> list);
    void walkChoices(Visit &v, QPointer<QWidget> screen, QPointer<QAbstractItemView> list, const QString &where, const std::vector<int> &rows);

    GroundCopy m_ground;
};

void ListRows::walkList(Visit &v, QPointer<QWidget> screen, QPointer<QAbstractItemView> list)
{
    const QString where = v.name + QStringLiteral(", ") + list->objectName();
    v.count("lists");
    const int rows = list->model()->rowCount();
    const int last = rows - 1;
    const auto alive = [&] { return screen && list && list->isVisibleTo(screen) && list->model()->rowCount() == rows; };
    const auto click = [&](int row) {
        if (alive())
            fixture::clickRow(list, row);
    };
    // The panel each row shows as a click shows it: the first rows and the last.
    std::map<int, QStringList> shown;
    for (int row : {0, 1, 2, 3, last})
        if (row <= last && !shown.count(row)) {
            click(row);
            if (!alive())
                return;
            shown[row] = panelOf(screen, list);
        }
    click(0);
    if (!alive())
        return;
    if (panelOf(screen, list) != shown[0]) {
        // Its click does something of its own each time (a dish added to
        // an order): no row is shown beside it.
        v.count("lists whose click acts");
        return;
    }
    // The first row a panel tells from the first.
    int other = -1;
    for (const auto &[row, panel] : shown)
        if (other < 0 && panel != shown[0])
            other = row;
    if (other < 0)
        return; // the rows look alike beside the list
    v.count("lists told apart");
    const auto which = [&](const QStringList &panel) {
        for (const auto &[row, p] : shown)
            if (p == panel)
                return QStringLiteral("row %1").arg(row + 1);
        return QStringLiteral("none of its rows");
    };
    // The panel `row` shows, as a click shows it: read once, by a click away and back.
    const auto reference = [&](int row) -> const QStringList & {
        if (!shown.count(row)) {
            click(row == 0 ? 1 : 0);
            click(row);
            shown[row] = alive() ? panelOf(screen, list) : QStringList();
        }
        return shown[row];
    };
    // Where a key put the highlight, the panel shows that row.
    const auto judge = [&](const QString &how) {
        v.count("moves");
        if (!alive())
            return false;
        const int row = list->currentIndex().row();
        if (row < 0) {
            v.fault(QStringLiteral("%1: %2 left the list without a current row").arg(where, how));
            return false;
        }
        const QStringList panel = panelOf(screen, list);
        if (panel != reference(row))
            v.fault(QStringLiteral("%1: %2 highlights row %3 while the panel shows %4").arg(where, how).arg(row + 1).arg(which(panel)));
        return alive();
    };
    const auto key = [&](Qt::Key k) {
        if (alive()) {
            QTest::keyClick(list, k);
            QApplication::processEvents();
        }
    };
    // Each key that moves the highlight, from the first row.
    for (const auto &[how, k] : std::initializer_list<std::pair<const char *, Qt::Key>>{
             {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"End", Qt::Key_End}, {"Home", Qt::Key_Home}, {"Page Down", Qt::Key_PageDown},
             {"Page Up", Qt::Key_PageUp}}) {
        key(k);
        if (!judge(QString::fromLatin1(how)))
            return;
    }
    std::vector<int> known;
    for (const auto &[row, panel] : shown)
        known.push_back(row);
    walkChoices(v, screen, list, where, known);
    if (!alive())
        return;

    // A move while the record is edited: refused, the highlight stays on it;
    // or let go, the other row shown. Never one highlighted, the other shown.
    click(0);
    if (alive() && tests::press(screen, tests::kEdit) && alive()) {
        const QStringList editing = panelOf(screen, list);
        for (int i = 0; i < 3; ++i)
            v.desk().messages().answerNext(false); // a question to leave the record: No
        click(other);
        if (alive()) {
            v.count("refused picks");
            const QStringList panel = panelOf(screen, list);
            const int row = list->currentIndex().row();
            if (!(row == 0 && panel == editing) && !(row == other && panel == shown[other]))
                v.fault(QStringLiteral("%1: a pick while the record is edited highlights row %2 while the panel shows %3")
                            .arg(where)
                            .arg(row + 1)
                            .arg(panel == editing ? QStringLiteral("the record edited") : which(panel)));
        }
        v.desk().messages().clearAnswers();
        if (screen)
            tests::press(screen, kUndo); // the question to drop the entry: Yes
        if (!alive())
            return;
    }

    // Delete takes the row the keys highlighted, not the one shown before.
    click(0);
    for (int i = 0; i < other; ++i)
        key(Qt::Key_Down);
    if (!alive() || list->currentIndex().row() != other || panelOf(screen, list) != shown[other])
        return;
    const QStringList rowsBefore = rowsOf(list);
    const QString shownBefore = rowsBefore.value(0), highlighted = rowsBefore.value(other);
    if (shownBefore == highlighted || !tests::press(screen, tests::kDelete) || !list)
        return;
    QStringList gone = rowsBefore;
    for (const QString &r : rowsOf(list))
        gone.removeOne(r);
    if (gone.isEmpty())
        return; // refused: the row is in use
    v.count("deletes of the highlighted row");
    if (gone.contains(shownBefore) && !gone.contains(highlighted))
        v.fault(QStringLiteral("%1: Delete with row %2 highlighted deleted row 1").arg(where).arg(other + 1));
}

// Each choice box taking no typing that shows the list's record: it holds
// the record's value, or stands empty where its list lacks it.
void ListRows::walkChoices(Visit &v, QPointer<QWidget> screen, QPointer<QAbstractItemView> list, const QString &where,
                           const std::vector<int> &rows)
{
    QList<QPointer<QComboBox>> boxes;
    for (QComboBox *c : screen->findChildren<QComboBox *>())
        if (!c->isEditable() && c->isVisibleTo(screen) && !inside(c, list))
            boxes << c;
    if (boxes.isEmpty())
        return;
    const auto click = [&](int row) {
        if (list && list->model()->rowCount() > row)
            fixture::clickRow(list, row);
    };
    struct Shown {
        int index = -1;
        QString text;
    };
    // What each box shows for each row, before and after its list offers
    // every text the ground holds: a box that follows the record finds the
    // record's value then, whatever its list held.
    const auto showing = [&] {
        std::map<int, QVector<Shown>> out;
        for (int row : rows) {
            click(row);
            for (const QPointer<QComboBox> &c : boxes)
                out[row] << (c ? Shown{c->currentIndex(), c->currentText()} : Shown{});
        }
        return out;
    };
    const std::map<int, QVector<Shown>> before = showing();
    for (const QPointer<QComboBox> &c : boxes) {
        if (!c)
            continue;
        const QSignalBlocker quiet(c);
        const int at = c->currentIndex();
        for (const QString &t : m_ground.texts)
            if (c->findText(t) < 0)
                c->addItem(t);
        c->setCurrentIndex(at);
    }
    const std::map<int, QVector<Shown>> after = showing();
    for (int i = 0; i < boxes.size(); ++i) {
        const QPointer<QComboBox> &c = boxes[i];
        if (!c)
            continue;
        // A box whose shown value follows the record shown.
        std::set<QString> held;
        bool found = true;
        for (const auto &[row, all] : after) {
            held.insert(all[i].text);
            found = found && all[i].index >= 0;
        }
        if (held.size() < 2 || !found)
            continue;
        v.count("choice boxes that show a record");
        const QString name = where + QStringLiteral(", ") + c->objectName();
        for (int row : rows) {
            const Shown &was = before.at(row)[i], &holds = after.at(row)[i];
            if (was.index >= 0 && was.text != holds.text)
                v.fault(QStringLiteral("%1: row %2 shows \"%3\" where its record holds \"%4\"").arg(name).arg(row + 1).arg(cut(was.text), cut(holds.text)));
        }
        // The first row's value gone from the list since it was filled
        // (renamed or removed): shown again, the box stands empty.
        const QString value = after.at(rows.front())[i].text;
        int another = -1;
        for (int row : rows)
            if (another < 0 && after.at(row)[i].text != value)
                another = row;
        {
            const QSignalBlocker quiet(c);
            for (int at = c->findText(value); at >= 0; at = c->findText(value))
                c->removeItem(at);
        }
        click(another);
        click(rows.front());
        if (c && c->currentIndex() >= 0 && c->currentText() != value)
            v.fault(QStringLiteral("%1: row %2 shows \"%3\" where its record holds \"%4\", which the list no longer holds")
                        .arg(name)
                        .arg(rows.front() + 1)
                        .arg(cut(c->currentText()), cut(value)));
    }
}

const Registration<ListRows> listRowsWalk{"ListRows", Ground::Longest, 90};

} // namespace
