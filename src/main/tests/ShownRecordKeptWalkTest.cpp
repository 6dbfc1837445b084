// Every screen the program registers, opened as the program opens it over a
// row in every table, its first record picked and Edit pressed: every box the
// user can pass through (each editable list box, each text box open for
// typing) is entered by a click and left by Tab, then entered again and left
// by a click elsewhere, its text as the record showed it, and the screen
// saves. Nothing stored differs from what the same save stores with the boxes
// left alone: no box's own signal (an editable list's "activated" as its
// editing ends, a focus change) ran a lookup or a pick nobody chose.
//
// So that a lookup shows, every money figure of the ground is moved by an
// amount of its table's own before the walk (the ground's other checks see
// it so too): a customer's delivery charge, a package's price, a menu price
// no longer equal what the records hold; and the ground's invoice is an open
// one a cashier may edit. Between a screen's first save and its edit every
// percent and switch the totals read (the users' service and tax, the
// house's rounding, tiers, packaging and tax-base switches), the menu's
// prices and packaging, the contracts' prices and the hall's packages say
// otherwise: what an edit left as it was stays as it was stored. A screen
// with list boxes that take typing which the walk cannot bring to a saved
// record is named with the test that passes through its boxes instead, or
// with why its list boxes run nothing.
#include "common/core/Figures.h"
#include "common/db/Schema.h"
#include "common/session/SettingsCache.h"
#include "common/testing/Typing.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderTexts.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <iostream>
#include <map>
#include <optional>
#include <set>

using namespace tarvelo;

namespace {
// Names of this walk's own: the test program's sources are compiled in batches.
namespace kept {

const tests::Keys kUndo{{QStringLiteral("Undo")}, {QStringLiteral("cmdUndo")}, QStringLiteral("لغو")};

constexpr db::Role kRoles[] = {db::Role::Main, db::Role::Security, db::Role::CallerId};

// The rows of a table without its identities (a line written again takes a
// new one), each row its columns' texts, counted.
using Rows = std::map<QString, int>;
struct TableRows {
    QStringList columns;
    Rows rows;
};

TableRows readRows(const db::Database &d, const db::Table &table)
{
    TableRows out;
    QStringList select;
    for (const db::Column &c : table.columns)
        if (c.type != db::ColumnType::Identity && c.type != db::ColumnType::Binary) {
            out.columns << c.name;
            select << db::quoteIdent(c.name);
        }
    if (select.isEmpty())
        return out;
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT %1 FROM %2").arg(select.join(QStringLiteral(", ")), table.name))) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells << (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
        ++out.rows[cells.join(QChar(0x1F))];
    }
    return out;
}

// What a save changed of the rows stored before it: for each table, the
// columns of its rows that hold another value now, each with the first
// value it had and the one it has. A row only added (a change log's) is no
// change of what was stored.
using Changes = std::map<QString, std::map<QString, QString>>; // table -> column -> "before -> after"

class Tables {
public:
    // Every table's rows as they stand now, read before the save.
    explicit Tables(tests::walk::Desk &desk) : m_desk(desk), m_before(tests::sharedSnapshot(desk.session()))
    {
        for (db::Role role : kRoles)
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
                m_rows[db::roleName(role) + QLatin1Char('.') + table.name] = {readRows(desk.database(role), table), role, table};
    }

    // What the save changed: read again only where a table's fingerprint moved.
    Changes changedBy() const
    {
        Changes out;
        for (const QString &name : tests::changedTables(m_before, tests::sharedSnapshot(m_desk.session()))) {
            const auto it = m_rows.find(name);
            if (it != m_rows.end()) // a table of the walk's roles, not a log's
                compare(name, it->second.rows, readRows(m_desk.database(it->second.role), it->second.table), out);
        }
        return out;
    }

private:
    static void compare(const QString &name, const TableRows &before, const TableRows &after, Changes &out)
    {
        std::vector<QStringList> removed, added;
        for (const auto &[row, n] : before.rows) {
            const auto it = after.rows.find(row);
            for (int k = it == after.rows.end() ? 0 : it->second; k < n; ++k)
                removed.push_back(row.split(QChar(0x1F)));
        }
        for (const auto &[row, n] : after.rows) {
            const auto it = before.rows.find(row);
            for (int k = it == before.rows.end() ? 0 : it->second; k < n; ++k)
                added.push_back(row.split(QChar(0x1F)));
        }
        // Each row gone is matched with the added row nearest it; one gone
        // with none in its place is the row itself.
        std::vector<bool> taken(added.size(), false);
        for (const QStringList &gone : removed) {
            int best = -1, fewest = int(gone.size()) + 1;
            for (std::size_t a = 0; a < added.size(); ++a) {
                if (taken[a] || added[a].size() != gone.size())
                    continue;
                int differ = 0;
                for (qsizetype c = 0; c < gone.size(); ++c)
                    differ += gone[c] != added[a][c] ? 1 : 0;
                if (differ < fewest) {
                    fewest = differ;
                    best = int(a);
                }
            }
            if (best < 0) {
                out[name][QStringLiteral("(row)")] = QStringLiteral("removed");
                continue;
            }
            taken[best] = true;
            for (qsizetype c = 0; c < gone.size(); ++c)
                if (gone[c] != added[best][c] && !out[name].count(before.columns[c]))
                    out[name][before.columns[c]] = gone[c] + QStringLiteral(" -> ") + added[best][c];
        }
    }

    struct Read {
        TableRows rows;
        db::Role role;
        db::Table table;
    };
    tests::walk::Desk &m_desk;
    tests::Snapshot m_before;
    std::map<QString, Read> m_rows;
};

// A box the user passes through: an editable list box or a text box open
// for typing, shown and enabled.
bool passable(QWidget *w, const QWidget *screen)
{
    if (!w->isVisibleTo(screen) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget());
    return false;
}

// Screens with editable list boxes that the walk cannot drive to a saved
// record, each with the test that passes through its boxes on a shown
// record instead. Keyed by form, or by form and mode.
const std::map<QString, const char *> &ownTests()
{
    static const std::map<QString, const char *> table{
        // An invoice is saved only for a work group chosen for its printing.
        {QStringLiteral("FrmSefareshEsayBig"), "ShownInvoiceKeptTest.PassingThroughTheBoxesOfAShownInvoiceChangesNothingStored"},
        {QStringLiteral("FrmSefareshEsayBigBiron"), "ShownInvoiceKeptTest.PassingThroughTheBoxesOfAShownInvoiceChangesNothingStored"},
        {QStringLiteral("FrmSefareshEsay"), "ShownInvoiceKeptTest.PassingThroughTheBoxesOfAShownInvoiceChangesNothingStored"},
        {QStringLiteral("FrmSefareshEsayBigSalon"), "ShownInvoiceKeptTest.PassingThroughTheBoxesOfAShownInvoiceChangesNothingStored"},
        // Its invoices are opened from the invoice manager.
        {QStringLiteral("frmTablet600New"), "TabletScreenTest.TouchingAndLeavingTheCodeOfAnEditedInvoiceKeepsItsStoredName"},
        // Its list is filled by its filter button.
        {QStringLiteral("FrmTalaQarardad"), "ContractFormTest.PassingThroughTheBoxesOfAShownContractChangesNothingStored"},
        // A stay's place and a charge's kind are chosen before its save.
        {QStringLiteral("FrmGuest"), "GuestScreenTest.PassingThroughTheBoxesOfAShownStayOrChargeChangesNothingStored"},
    };
    return table;
}

// Screens whose editable list boxes run nothing when they are left or their
// editing ends (words kept as typed, filters and sorts of a list), which the
// walk does not drive to a saved record; each with why.
const std::map<QString, const char *> &noLookups()
{
    static const std::map<QString, const char *> table{
        {QStringLiteral("FrmCompany"), "its list boxes are words kept as typed; its search box filters the register"},
        {QStringLiteral("FrmTalarCur"), "its list boxes are words kept as typed"},
        {QStringLiteral("frmMoshtari"), "its list boxes are words kept as typed; its sort box orders the search"},
        {QStringLiteral("frmUserAccess"), "its group box, chosen from its list only, writes the group's code"},
        {QStringLiteral("FrmPrinter"), "its layout box, chosen from its list only, shows or hides the margins"},
        {QStringLiteral("frmSanad"), "its list boxes are words of the voucher kept as typed; its lines are typed into a grid"},
        {QStringLiteral("FrmAccSearch"), "a search of the books"},
        {QStringLiteral("FrmGharardadNew"), "its category box fills the dishes to pick from"},
        {QStringLiteral("FrmMizManage"), "its list boxes are words kept as typed"},
        {QStringLiteral("FrmAghsat"), "its filter and sort boxes order the lists"},
        {QStringLiteral("frmDaryaftany"), "its search box filters the cheques"},
        {QStringLiteral("FrmSetting"), "its list boxes are words kept as typed"},
    };
    return table;
}

// The settings and rates a record's figures are worked out by, moved from
// what they were at its save while this lives, and put back after.
class RatesMoved {
public:
    explicit RatesMoved(tests::walk::Desk &desk) : m_desk(desk)
    {
        const db::Database &main = desk.database(db::Role::Main);
        m_users = main.rows(QStringLiteral("SELECT R_Code, SetServies, chkMaliyat, txtDarsadMaliyat FROM Res_tblSefareshSet"));
        for (const QSqlRecord &u : m_users) {
            const double service = u.value(1).toDouble(), tax = u.value(3).toDouble();
            main.exec(QStringLiteral("UPDATE Res_tblSefareshSet SET SetServies = ?, chkMaliyat = ?, txtDarsadMaliyat = ? WHERE R_Code = ?"),
                      {service <= 90 ? service + 5 : service - 5, u.value(2).toInt() != 0 ? 0 : 1, tax <= 95 ? tax + 3 : tax - 3, u.value(0)});
        }
        SettingsCache &cache = desk.session().settings;
        for (const char *flag : kFlags) {
            const QString column = QString::fromLatin1(flag);
            m_flags[column] = cache.value(column, 0);
            // A ticked switch stored as the settings screen stores it.
            cache.set(column, cache.flag(column) ? 0 : -1);
            main.exec(QStringLiteral("UPDATE Res_tblSetSoft SET %1 = ?").arg(column), {cache.flag(column) ? -1 : 0});
        }
        shift(+1);
    }
    ~RatesMoved()
    {
        const db::Database &main = m_desk.database(db::Role::Main);
        shift(-1);
        for (const QSqlRecord &u : m_users)
            main.exec(QStringLiteral("UPDATE Res_tblSefareshSet SET SetServies = ?, chkMaliyat = ?, txtDarsadMaliyat = ? WHERE R_Code = ?"),
                      {u.value(1), u.value(2), u.value(3), u.value(0)});
        for (const auto &[column, value] : m_flags) {
            m_desk.session().settings.set(column, value);
            main.exec(QStringLiteral("UPDATE Res_tblSetSoft SET %1 = ?").arg(column), {value.toInt() != 0 ? -1 : 0});
        }
    }

private:
    // Res_tblSetSoft's switches the totals of an invoice or a contract read.
    static constexpr const char *kFlags[] = {"chk05", "chk09", "chk18", "chk21", "chk23", "chk24", "chk26"};

    // The menu's prices and packaging, the supply contracts' prices and the
    // hall packages' prices up (`sign` +1) or back down.
    void shift(int sign) const
    {
        const db::Database &main = m_desk.database(db::Role::Main);
        const int by = 13 * sign;
        main.exec(QStringLiteral("UPDATE Res_tblGhaza SET MablaghGhaza = MablaghGhaza + %1, MablaghGhaza2 = MablaghGhaza2 + %1, "
                                 "txtGhazaMablagh3 = txtGhazaMablagh3 + %1, MablaghBaste = MablaghBaste + %1")
                      .arg(by));
        main.exec(QStringLiteral("UPDATE Res_tblGharardadSub SET GheymatGhaza = GheymatGhaza + %1").arg(by));
        main.exec(QStringLiteral("UPDATE Tal_Menu SET MablaghHarNafar = MablaghHarNafar + %1, MablaghVorodi = MablaghVorodi + %1").arg(by));
    }

    tests::walk::Desk &m_desk;
    QVector<QSqlRecord> m_users;
    std::map<QString, QVariant> m_flags;
};

// How one try of a screen went.
struct Outcome {
    bool edited = false;  // a record was shown and Edit opened it
    bool saved = false;   // the save went through
    QString refusal;      // what a refused save said
    Changes changes;      // what the save changed of the stored rows
    QStringList passed;   // the boxes passed through
    QStringList combos;   // of them, the editable list boxes
};

class ShownRecordKept : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &desk) override
    {
        // Each table's money figures moved by its own amount, so that a
        // figure copied from one table into another's record shows.
        for (db::Role role : kRoles)
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
                if (table.name.contains(QLatin1String("Set"), Qt::CaseInsensitive))
                    continue; // settings rows: percents and switches
                QStringList sets;
                for (const db::Column &c : table.columns) {
                    if (c.type != db::ColumnType::Double)
                        continue;
                    const auto kind = tests::kindOf(table.name, c.name);
                    if (!kind || *kind == figures::Kind::Percent || *kind == figures::Kind::LineQuantity
                        || *kind == figures::Kind::StockQuantity || *kind == figures::Kind::RecipeQuantity
                        || *kind == figures::Kind::HallQuantity)
                        continue;
                    sets << QStringLiteral("%1 = %1 + %2").arg(db::quoteIdent(c.name)).arg(1 + qHash(table.name) % 89);
                }
                if (!sets.isEmpty())
                    desk.database(role).exec(QStringLiteral("UPDATE %1 SET %2").arg(table.name, sets.join(QStringLiteral(", "))));
            }
        invoicesOpen(desk);
    }
    // The ground's invoice as a cashier edits one: nothing received on it
    // yet, no courier has taken it.
    static void invoicesOpen(tests::walk::Desk &desk)
    {
        desk.database(db::Role::Main).exec(
            QStringLiteral("UPDATE Res_tblSefaresh SET PeykCode = 0, txtNamePayek = '', CurDaryafti = 0, CurEtebari = 0, ChkTasvieh = 0"));
        desk.database(db::Role::Main).exec(QStringLiteral("DELETE FROM Res_tblPozFact"));
        // The order taker numbers by the day, so the classic form lists the day's orders.
        desk.database(db::Role::Main).exec(QStringLiteral("UPDATE Res_tblSefareshSet SET SetDorehNum = ? WHERE R_Code = ?"),
                                           {orders::texts::kPeriodDaily, desk.session().userCode});
    }
    void end(tests::walk::Desk &) override
    {
        std::cout << "shown records passed through and saved: " << m_walked.join(QStringLiteral(", ")).toStdString() << std::endl;
    }

    void visit(tests::walk::Visit &v) override
    {
        // What the tables below name is a screen the walk meets.
        for (const auto *table : {&ownTests(), &noLookups()})
            for (const QString &key : {v.name, v.form})
                if (table->count(key))
                    v.count(("met " + key.toStdString()).c_str());
        // Only a screen that saves and holds a box to pass through.
        QWidget *shared = v.screen();
        if (!shared || !tests::offersSave(shared))
            return;
        const auto boxes = shared->findChildren<QWidget *>();
        if (std::none_of(boxes.begin(), boxes.end(), [](QWidget *w) { return qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w); }))
            return;
        // Saved as it was shown: what a save of this screen changes by itself.
        v.acted();
        const Outcome alone = attempt(v, shared, false, false);
        if (!alone.edited || !alone.saved) {
            notWalked(v, shared, alone.edited ? QStringLiteral("its save was refused: ") + alone.refusal : QStringLiteral("opens on no record to edit"));
            return;
        }
        // Opened again as the walk's shared opening: a screen of one window
        // at a time opens no second one beside it.
        v.closeScreen();
        const RatesMoved moved(v.desk());
        QWidget *own = v.screen();
        if (!own)
            return;
        const Outcome through = attempt(v, own, true);
        // A record with no box to pass through (the screen's list boxes filter
        // another page) has nothing to walk.
        if (!through.edited) {
            notWalked(v, own, QStringLiteral("opens its saved record for no edit: ") + through.refusal);
            return;
        }
        if (through.passed.isEmpty())
            return;
        v.count("screens walked");
        v.count("boxes passed", int(through.passed.size()));
        v.count("list boxes passed", int(through.combos.size()));
        v.count(("walked " + v.form).toStdString().c_str());
        m_walked << v.name;
        if (!through.saved) {
            // A save that warns each time it is run again (a backup written
            // beside the one the save before left) is refused so without any
            // box passed through: saved again as shown, it says so too.
            v.closeScreen();
            QWidget *again = v.screen();
            if (const Outcome control = again ? attempt(v, again, false, false) : Outcome{}; control.edited && !control.saved) {
                if (qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
                    std::cout << v.name.toStdString() << ": saved again as shown, it said: " << control.refusal.toStdString() << std::endl;
                return;
            }
            v.fault(QStringLiteral("%1: saved as shown, but refused once its boxes were passed through (%2): %3")
                        .arg(v.name, through.passed.join(QLatin1Char(' ')), through.refusal));
            return;
        }
        if (through.changes.empty())
            return;
        // A change the screen's save makes each time (a time stamp) is its own:
        // saved again as shown, it changes those columns too.
        v.closeScreen();
        QWidget *again = v.screen();
        const Outcome control = again ? attempt(v, again, false) : Outcome{};
        QStringList faults;
        for (const auto &[table, columns] : through.changes)
            for (const auto &[column, change] : columns) {
                const auto t = control.changes.find(table);
                if (t != control.changes.end() && t->second.count(column))
                    continue;
                faults << QStringLiteral("%1.%2 %3").arg(table, column, change);
            }
        if (!faults.isEmpty())
            v.fault(QStringLiteral("%1: passing through %2 and saving changed what was stored: %3")
                        .arg(v.name, through.passed.join(QLatin1Char(' ')), faults.join(QStringLiteral("; "))));
    }

    void whole(const tests::walk::Totals &t) const override
    {
        if (t.onlySome)
            return;
        EXPECT_GE(t.of("screens walked"), 30);
        EXPECT_GE(t.of("list boxes passed"), 20);
        // The classic form's settings tab, and its order tab in the mode that lists the ground's order.
        EXPECT_GT(t.of("walked frmSefaresh"), 0) << "frmSefaresh was not walked";
        // Each table names screens the walk met: none gone or misspelt.
        for (const auto *table : {&ownTests(), &noLookups()})
            for (const auto &[key, why] : *table)
                EXPECT_GT(t.of(("met " + key.toStdString()).c_str()), 0) << key.toStdString() << " was not met by the walk";
    }

private:
    // Picks the first record of `w`, presses Edit, passes through its boxes
    // when `passThrough`, and saves, answering Yes to what it asks; what the
    // save changed of the stored rows when `measure`.
    Outcome attempt(tests::walk::Visit &v, QWidget *w, bool passThrough, bool measure = true)
    {
        Outcome out;
        ui::ScriptedMessages &messages = v.desk().messages();
        w->show();
        QApplication::setActiveWindow(w);
        const auto controllers = w->findChildren<ui::RecordController *>();
        messages.clear();
        const bool entering = editFirstRecord(w, controllers);
        if (!entering) {
            out.refusal = messages.texts().join(QStringLiteral(" / "));
            return out;
        }
        out.edited = true;
        if (passThrough) {
            QList<QWidget *> boxes;
            for (QWidget *b : w->findChildren<QWidget *>())
                if (passable(b, w))
                    boxes << b;
            // A click lands on a box of the record that takes the focus and
            // changes nothing: the next box passed through, or the first.
            for (bool byClick : {false, true})
                for (qsizetype i = 0; i < boxes.size(); ++i) {
                    QWidget *box = boxes[i];
                    if (!passable(box, w))
                        continue;
                    fixture::clickWhereShown(box);
                    if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
                        continue; // behind another page, or under a sign
                    if (!byClick) {
                        out.passed << box->objectName();
                        if (qobject_cast<QComboBox *>(box))
                            out.combos << box->objectName();
                    }
                    if (byClick)
                        fixture::clickWhereShown(boxes[(i + 1) % boxes.size()]);
                    else
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QApplication::processEvents();
                }
        }
        // What the save changes is read only where it is compared.
        std::optional<Tables> tables;
        if (measure)
            tables.emplace(v.desk());
        messages.clear();
        for (int i = 0; i < 6; ++i)
            messages.answerNext(true);
        bool saved = false;
        for (ui::RecordController *c : controllers)
            if (c->state() == ui::RecordState::Edit) {
                c->triggerSave();
                saved = true;
            }
        if (!saved)
            saved = tests::press(w, tests::kSave);
        QApplication::processEvents();
        if (tables)
            out.changes = tables->changedBy();
        bool refused = !saved;
        for (const auto &m : messages.shown())
            refused = refused || m.kind == ui::Messages::Kind::Error || m.kind == ui::Messages::Kind::Warning;
        out.saved = !refused;
        out.refusal = messages.texts().join(QStringLiteral(" / "));
        w->hide();
        QApplication::processEvents();
        return out;
    }

    // A save key the user can press now: an Edit of another panel's opens none.
    static bool saveOffered(QWidget *w)
    {
        for (QToolBar *bar : w->findChildren<QToolBar *>())
            if (bar->isVisibleTo(w))
                for (QAction *a : bar->actions())
                    if (tests::kSave.keys.contains(a->objectName()) && a->isEnabled() && a->isVisible())
                        return true;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(w) && b->isEnabled() && (tests::kSave.names.contains(b->objectName()) || b->text() == tests::kSave.caption))
                return true;
        return false;
    }

    // Picks the first record the screen lists and presses Edit: the lists of
    // the page it opens on first, then each other page's, as a user turns to
    // the page that lists the records (a double click opens one there).
    static bool editFirstRecord(QWidget *w, const QList<ui::RecordController *> &controllers)
    {
        const auto edit = [&] {
            bool entering = false;
            for (ui::RecordController *c : controllers)
                if (c->state() == ui::RecordState::BrowseRows) {
                    c->triggerEdit();
                    entering = entering || c->state() == ui::RecordState::Edit;
                }
            // A pick that opens the record for editing itself (a double click
            // in an order form's invoice list) leaves no Edit to press.
            if (!entering && controllers.isEmpty())
                entering = saveOffered(w) || (tests::press(w, tests::kEdit) && saveOffered(w));
            QApplication::processEvents();
            return entering;
        };
        // A screen that opens on a new record (an order form) leaves it first.
        if (controllers.isEmpty() && saveOffered(w)) {
            tests::press(w, kUndo);
        }
        tests::chooseFirstRow(w);
        if (edit())
            return true;
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            const int opened = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == opened || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                bool listed = false;
                for (QAbstractItemView *view : tabs->widget(i)->findChildren<QAbstractItemView *>()) {
                    if (qobject_cast<QHeaderView *>(view) || !view->isVisibleTo(w) || !view->model() || view->model()->rowCount() == 0)
                        continue;
                    const QModelIndex first = view->model()->index(0, std::min(1, view->model()->columnCount() - 1));
                    view->setCurrentIndex(first);
                    emit view->clicked(first);
                    emit view->doubleClicked(first);
                    QApplication::processEvents();
                    listed = true;
                }
                if (!listed)
                    continue;
                // Edit on the page the record shows on.
                if (tabs->currentIndex() == i)
                    tabs->setCurrentIndex(opened);
                QApplication::processEvents();
                if (edit())
                    return true;
            }
        }
        return false;
    }

    // A screen with an editable list box the walk could not drive: named with
    // the test that covers it instead, or a fault.
    void notWalked(tests::walk::Visit &v, QWidget *shared, const QString &why)
    {
        // A developer's look at one screen says why.
        if (qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
            std::cout << v.name.toStdString() << " not walked: " << why.toStdString() << std::endl;
        // Its list boxes that take typing: one only chosen from has no editing to end.
        const auto combos = shared->findChildren<QComboBox *>();
        if (std::none_of(combos.begin(), combos.end(), [](const QComboBox *c) { return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly(); }))
            return;
        const auto &own = ownTests();
        if (own.count(v.name) || own.count(v.form)) {
            v.count("named with a test of its own");
            return;
        }
        if (noLookups().count(v.name) || noLookups().count(v.form))
            return;
        v.fault(QStringLiteral("%1: has editable list boxes, but is not walked (%2) nor named with a test of its own").arg(v.name, why));
    }

    QStringList m_walked;
};

} // namespace kept

const tests::walk::Registration<kept::ShownRecordKept> shownRecordKeptWalk{"ShownRecordKept", tests::walk::Ground::Rows, 60};

} // namespace
