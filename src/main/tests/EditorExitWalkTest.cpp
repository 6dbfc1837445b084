// Every screen the program registers and every mode the command table opens
// it in, each opened once as the program opens it (again only once it is
// gone, and for the record screens once more to edit a stored record), over
// two records of every table.
//
// Its child editors first (the panels of lines, menu lines, services,
// receipts, companions or instalments it holds, found by their
// registration): a row begun and typed into, then another record opened
// every way the screen offers (each list's click and double click on every
// tab, next and previous, a new record). Either the screen asks, and Cancel
// keeps the row and the record it was typed for, or the row is left whole;
// the editor's save then stores nothing on the other record.
//
// Then its ways out: a record entered (New) or the first one edited, or on
// a screen of no records its first box, and something typed; left by
// Escape, by the close box, by the return button, by the screen's New and
// by turning to each other page of its tabs. A screen that takes typed work
// (it offers a save) and goes, or drops what was typed, without a question
// has dropped it; one that asks keeps what was typed on Cancel; Escape
// answered Yes closes every screen. Once the window is gone no edit lock it
// took is left behind for the other workstations.
//
// Last its panels: the frames of boxes a screen hides until a button shows
// them, found by pressing its buttons as it opens and once a record is
// begun. In each, a record begun and typed into; then every button outside
// it pressed: one that hides the panel asks, and Cancel keeps the panel
// with what was typed, or the panel shows it again when its button shows it.
// The walk prints what it did where.
#include "accounting/core/VoucherLocks.h"
#include "common/ui/CurrentRow.h"
#include "app/shell/ScreenPresenter.h"
#include "common/testing/Typing.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <iostream>
#include <map>
#include <memory>
#include <set>

using namespace tarvelo;

namespace {

// A row of a list picked as the user picks it: a list whose record the
// screen shows clicked there, any other made current and its click told.
void pickRow(QAbstractItemView *view, const QModelIndex &at)
{
    if (ui::currentRowOf(view)) {
        fixture::clickRow(view, at.row(), at.column());
        return;
    }
    view->setCurrentIndex(at);
    emit view->clicked(at);
}

enum class Way { Escape, CloseBox, ReturnButton, New, NewKey, OtherTab };

QString wayName(Way way)
{
    switch (way) {
    case Way::Escape: return QStringLiteral("Escape");
    case Way::CloseBox: return QStringLiteral("the close box");
    case Way::ReturnButton: return QStringLiteral("the return button");
    case Way::New: return QStringLiteral("New");
    case Way::NewKey: return QStringLiteral("F2");
    case Way::OtherTab: return QStringLiteral("another tab");
    }
    return {};
}

// Screens that open with a record already being entered: every text box
// they show open is a box of that record.
const std::set<QString> &openedEntering()
{
    static const std::set<QString> forms{QStringLiteral("frmSanad")}; // a new voucher
    return forms;
}

// Screens whose first box only chooses what a list shows or a command
// runs on (a range, a search, a path): closing drops nothing a save would
// keep, so it goes without a question. Each with why.
const std::map<QString, const char *> &boxesOnlyChoose()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("FrmAccCode"), "its first box searches the chart"},
        {QStringLiteral("FrmAccSearch"), "a search of the books"},
        {QStringLiteral("FrmViewCode"), "the account picker's search"},
        {QStringLiteral("FrmSelectSanad"), "the voucher picker's search"},
        {QStringLiteral("FrmSelectGhatee"), "the range of vouchers to make final"},
        {QStringLiteral("FrmSelectRep"), "the range of a report"},
        {QStringLiteral("FrmSelectSod"), "the range of the profit-and-loss statement (its definition, on the other tab, asks)"},
        {QStringLiteral("FrmStartAndEnd"), "the date of the year-end vouchers to make"},
        {QStringLiteral("FrmSms"), "its first box chooses the buyers' date a group message goes to (its settings ask)"},
        {QStringLiteral("FrmZip"), "the folder a backup goes to"},
        {QStringLiteral("frmManageYear"), "the year to open or close"},
        {QStringLiteral("frmYear"), "the year to work in"},
        {QStringLiteral("frmPeyk"), "the range, date or courier's card the couriers' lists show"},
        {QStringLiteral("frmTalaAcc"), "the voucher number the hall's posting starts at"},
        {QStringLiteral("FrmGuest"), "its report tabs' ranges (its stays and charges ask)"},
    };
    return forms;
}

// Boxes that take Escape for themselves and drop with it what was typed
// into them since it was last committed (the screen asks before the rest
// goes). Each with why.
const std::map<QString, const char *> &escapeTakesBackTheBox()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("FrmAccCode"), "the chart's cell editor: Escape takes back what was typed since the last Enter"},
    };
    return forms;
}

// A box a user types into: a line edit (a combo box's too) or a text area.
QString textOf(const QWidget *box)
{
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(box))
        return p->toPlainText();
    return {};
}

bool isOpen(const QWidget *box, const QWidget *screen)
{
    if (!box->isVisibleTo(screen) || !box->isEnabled())
        return false;
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return !e->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(box))
        return !p->isReadOnly();
    return false;
}

bool isBox(const QWidget *w) { return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w); }

// What was typed is still there to go on with: the box holds it and still
// takes typing, shown or not.
bool keeps(const QWidget *box, const QString &typed)
{
    if (!box || !box->isEnabled() || textOf(box) != typed)
        return false;
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return !e->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(box))
        return !p->isReadOnly();
    return false;
}

// The boxes of the screen in the order Tab visits them.
QList<QPointer<QWidget>> boxesInTabOrder(QWidget *screen)
{
    QList<QPointer<QWidget>> out;
    std::set<QWidget *> seen;
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen && !seen.count(w); w = w->nextInFocusChain()) {
        seen.insert(w);
        if (isBox(w) && screen->isAncestorOf(w))
            out << w;
    }
    // Boxes outside the focus chain (a page not yet shown) come last.
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (isBox(w) && !seen.count(w))
            out << w;
    return out;
}

QList<QPointer<QWidget>> openBoxes(QWidget *screen)
{
    QList<QPointer<QWidget>> out;
    for (const QPointer<QWidget> &b : boxesInTabOrder(screen))
        if (isOpen(b, screen))
            out << b;
    return out;
}

// The box's text, or the text area's, as a user changes it: the old text
// selected and `text` typed over it.
bool typeInto(QWidget *box, const QString &text)
{
    const QString before = textOf(box);
    box->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(box))
        p->selectAll();
    fixture::typeKeys(box, text);
    QApplication::processEvents();
    return textOf(box) != before;
}

// The screen's return button: an action keyed Exit, or a button named or
// captioned so ("بازگشت", "خروج").
bool pressReturn(QWidget *screen)
{
    for (QToolBar *bar : screen->findChildren<QToolBar *>()) {
        if (!bar->isVisibleTo(screen))
            continue;
        for (QAction *a : bar->actions())
            if (a->objectName() == QLatin1String("Exit") && a->isEnabled() && a->isVisible()) {
                a->trigger();
                return true;
            }
    }
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(screen) && b->isEnabled()
            && (b->objectName() == QLatin1String("cmdExit") || b->text() == QStringLiteral("بازگشت") || b->text() == QStringLiteral("خروج"))) {
            b->click();
            return true;
        }
    return false;
}

// A key the screen offers now, keyed, named or captioned so, inside `within`
// (the whole screen when null) and outside every one of `outside`.
QObject *keyOf(QWidget *screen, const tests::Keys &k, const QWidget *within, const QList<QWidget *> &outside)
{
    const auto placed = [&](const QWidget *w) {
        if (within && !within->isAncestorOf(w))
            return false;
        for (const QWidget *o : outside)
            if (o && (o == w || o->isAncestorOf(w)))
                return false;
        return true;
    };
    for (QToolBar *bar : screen->findChildren<QToolBar *>())
        if (bar->isVisibleTo(screen) && placed(bar))
            for (QAction *a : bar->actions())
                if (k.keys.contains(a->objectName()) && a->isEnabled() && a->isVisible())
                    return a;
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (placed(b) && b->isEnabled() && (k.names.contains(b->objectName()) || b->text() == k.caption))
            return b;
    return nullptr;
}

void pressKey(QObject *key)
{
    if (auto *a = qobject_cast<QAction *>(key))
        a->trigger();
    else if (auto *b = qobject_cast<QAbstractButton *>(key))
        b->click();
    QApplication::processEvents();
}

const tests::Keys kMove{{QStringLiteral("Next"), QStringLiteral("Prev"), QStringLiteral("First"), QStringLiteral("Last")},
                        {QStringLiteral("cmdNext"), QStringLiteral("cmdPrev"), QStringLiteral("cmdPerv"), QStringLiteral("cmdFirst"),
                         QStringLiteral("cmdLast")},
                        QStringLiteral("بعدي")};
const tests::Keys kChildNew{tests::kNew.keys, tests::kNew.names, QStringLiteral("ايجاد")};

bool within(const QWidget *w, const QList<QWidget *> &panels)
{
    for (const QWidget *p : panels)
        if (p && (p == w || p->isAncestorOf(w)))
            return true;
    return false;
}

// What the screen shows of its record: every box and list outside the child
// editors' panels.
QString shownRecord(QWidget *screen, const QList<QWidget *> &panels)
{
    QStringList out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (within(w, panels))
            continue;
        if (auto *c = qobject_cast<QComboBox *>(w))
            out << w->objectName() + QLatin1Char('=') + c->currentText();
        else if (isBox(w))
            out << w->objectName() + QLatin1Char('=') + textOf(w);
    }
    // In a fixed order: a page shown moves its widgets among their siblings.
    out.sort();
    return out.join(QChar(0x1F));
}

// One way of opening another record: what it does, and doing it.
struct Opening {
    QString name;
    std::function<void()> open;
};

// The frames of boxes a screen hides until asked for: hidden while the
// frame around them shows, not a page of tabs (a tab turns to it), not a
// box's own parts.
QList<QPointer<QWidget>> hiddenPanels(QWidget *screen)
{
    QList<QPointer<QWidget>> out;
    for (QWidget *c : screen->findChildren<QWidget *>()) {
        QWidget *parent = c->parentWidget();
        if (c->isWindow() || c->isVisibleTo(screen) || isBox(c) || qobject_cast<QComboBox *>(c) || !parent
            || (parent != screen && !parent->isVisibleTo(screen)) || qobject_cast<QStackedWidget *>(parent))
            continue;
        const QList<QWidget *> inside = c->findChildren<QWidget *>();
        if (std::any_of(inside.begin(), inside.end(), [](const QWidget *w) { return isBox(w); }))
            out << c;
    }
    return out;
}

QString keyOfWidget(const QWidget *w);

// The screen's hidden panels but those of its child editors (walked with
// the records they belong to), by the keys they are found again by.
QStringList ownPanels(QWidget *screen)
{
    QStringList out;
    const QList<ui::ChildEditor *> editors = ui::childEditorsOf(screen);
    for (const QPointer<QWidget> &p : hiddenPanels(screen))
        if (std::none_of(editors.begin(), editors.end(), [&](const ui::ChildEditor *e) {
                return e->panel() == p || e->panel()->isAncestorOf(p) || p->isAncestorOf(e->panel());
            }))
            out << keyOfWidget(p);
    return out;
}

// How a panel or a button is found again in another opening of its screen.
QString keyOfWidget(const QWidget *w)
{
    QString name = w->objectName();
    QString text;
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        // One of a row of like buttons (cmdKala01 ... cmdKala32) stands for them all.
        while (!name.isEmpty() && name.back().isDigit())
            name.chop(1);
        if (name.isEmpty())
            text = b->text();
    }
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + name + QLatin1Char('/') + text;
}

// A key of the record or of the window, walked as a way of its own or not
// one at all (its save, delete, print, help, undo or return).
bool recordOrWindowKey(const QAbstractButton *b)
{
    for (const tests::Keys *k : {&tests::kNew, &tests::kEdit, &tests::kSave, &tests::kDelete, &kMove})
        if (k->names.contains(b->objectName()) || b->text() == k->caption)
            return true;
    const QString name = b->objectName();
    for (const char *part : {"Exit", "Print", "Help", "Undo", "Del", "Sabt", "Save", "Close"})
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return b->text() == QStringLiteral("بازگشت") || b->text() == QStringLiteral("خروج");
}

// A panel's own button that closes it, named or captioned so.
bool closesItsPanel(const QAbstractButton *b)
{
    return b->objectName().contains(QLatin1String("Close"), Qt::CaseInsensitive)
           || QStringList{QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("×"), QStringLiteral("بستن")}.contains(b->text());
}

// The buttons of the screen a user presses to show or hide its panels: the
// screen's own push buttons outside `panel` and the panel's own that close
// it, one of each row of like buttons; none of a toolbar, a tab bar, a
// button box or a box's own parts.
QList<QPointer<QAbstractButton>> panelButtons(QWidget *screen, const QWidget *panel)
{
    QList<QPointer<QAbstractButton>> out;
    std::set<QString> seen;
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(screen) || !b->isEnabled() || b->isCheckable())
            continue;
        if (panel && panel->isAncestorOf(b) ? !closesItsPanel(b) : recordOrWindowKey(b))
            continue;
        bool part = false;
        for (QWidget *p = b->parentWidget(); p && p != screen && !part; p = p->parentWidget())
            part = qobject_cast<QToolBar *>(p) || qobject_cast<QTabBar *>(p) || qobject_cast<QDialogButtonBox *>(p) || isBox(p)
                   || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QAbstractItemView *>(p);
        if (!part && seen.insert(keyOfWidget(b)).second)
            out << b;
    }
    return out;
}

QWidget *findAgain(QWidget *screen, const QString &key)
{
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (keyOfWidget(w) == key)
            return w;
    return nullptr;
}

class EditorExitWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
            tests::fillForWalks(database(role), role, QStringLiteral("1"));
            tests::putInYear(database(role), role, 1403);
            // Another record of every table, to open while a row is typed for
            // the first: of the year too, where a table holds more than one a year.
            tests::fillEveryTable(database(role), role, 200, 2);
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
                for (const db::Column &c : table.columns)
                    if (c.type == db::ColumnType::Integer
                        && QStringList{QStringLiteral("SaleMali"), QStringLiteral("SaleMaliAcc"), QStringLiteral("YearAccount"), QStringLiteral("YearWork")}
                               .contains(c.name, Qt::CaseInsensitive)) {
                        try {
                            database(role).exec(QStringLiteral("UPDATE %1 SET %2 = 1403 WHERE %2 = 2").arg(table.name, db::quoteIdent(c.name)));
                        } catch (const std::exception &) {
                            // One row a year: the year keeps the first.
                        }
                    }
        }
        // The vouchers of the year are temporary, so an editor opened on one
        // takes its lock; none is held when the walk starts.
        mainDb().exec(QStringLiteral("UPDATE AccMaster SET NoeSabt = ?"), {QStringLiteral("موقت")});
        mainDb().exec(QStringLiteral("DELETE FROM AccOpenSanad"));
        // The hall's contracts pending, as the contract list shows them when it opens.
        mainDb().exec(QStringLiteral("UPDATE Tal_Qarardad SET VazeyatQaradad = 1"));
    }

    // The edit locks left in the books, as another workstation reads them
    // (one connection of its own, kept for the walk).
    int locksHeld() const
    {
        if (!m_elsewhere.isValid())
            m_elsewhere = openAnother(db::Role::Main);
        return int(accounting::core::VoucherLocks(m_elsewhere, 1403).all().size());
    }
    mutable db::Database m_elsewhere;

    int questionsAsked() const { return messages.questions(); }
    void answer(bool yes)
    {
        messages.clear();
        messages.clearAnswers();
        for (int i = 0; i < 4; ++i)
            messages.answerNext(yes);
    }

    QStringList faults, walked, childWalked;
    std::set<QString> editors, childScreens;
    // Screens whose New, or a button hiding a panel, was walked with something typed.
    std::set<QString> newWalked, panelsWalked;

    // Child editors of an opened screen.
    void walkChildEditors(QWidget *screen, const QString &name);
    // The ways out of one opening: true when it left the window open.
    void walkWaysOut(std::unique_ptr<QWidget> &w, const QString &form, const QVariant &mode, const QString &name, bool fresh);
    // The panels of a screen, each left by every button that hides it.
    void walkPanels(const QString &form, const QVariant &mode, const QString &name, int &openings);
};

// Every way the screen offers to open another record, its child editors' panels apart.
QVector<Opening> waysToOpenAnother(QWidget *screen, const QList<QWidget *> &panels)
{
    QVector<Opening> out;
    QPointer<QWidget> s(screen);
    // Each tab of each tab widget, as the user turns to it, and its lists.
    QVector<QPair<QPointer<QTabWidget>, int>> pages{{nullptr, -1}};
    for (QTabWidget *tabs : screen->findChildren<QTabWidget *>())
        if (!within(tabs, panels))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i))
                    pages.push_back({tabs, i});
    std::map<QTabWidget *, int> current;
    for (const auto &[tabs, index] : pages)
        if (tabs)
            current[tabs] = tabs->currentIndex();
    std::set<QAbstractItemView *> listed;
    for (const auto &[tabs, index] : pages) {
        if (tabs) {
            tabs->setCurrentIndex(index);
            QApplication::processEvents();
        }
        for (QAbstractItemView *view : screen->findChildren<QAbstractItemView *>()) {
            // A grid's headers pick no row of their own.
            if (qobject_cast<QHeaderView *>(view))
                continue;
            if (listed.count(view) || within(view, panels) || !view->isVisibleTo(screen) || !view->model() || view->model()->rowCount() == 0)
                continue;
            listed.insert(view);
            QPointer<QAbstractItemView> v(view);
            QPointer<QTabWidget> t(tabs);
            const QString where = (tabs ? tabs->tabText(index) + QStringLiteral(": ") : QString()) + view->objectName();
            for (int row = 0; row < std::min(2, view->model()->rowCount()); ++row)
                for (bool twice : {false, true})
                    out.push_back({QStringLiteral("%1 row %2 %3").arg(where).arg(row + 1).arg(twice ? QStringLiteral("double clicked") : QStringLiteral("clicked")),
                                   [v, t, index = index, row, twice] {
                                       if (t)
                                           t->setCurrentIndex(index);
                                       if (!v || !v->model() || row >= v->model()->rowCount())
                                           return;
                                       const QModelIndex at = v->model()->index(row, std::min(1, v->model()->columnCount() - 1));
                                       pickRow(v, at);
                                       if (twice)
                                           emit v->doubleClicked(at);
                                   }});
        }
    }
    for (const auto &[tabs, index] : current)
        tabs->setCurrentIndex(index);
    QApplication::processEvents();
    // Next, previous, first and last, and a new record.
    for (const tests::Keys *k : {&kMove, &tests::kNew}) {
        for (QToolBar *bar : screen->findChildren<QToolBar *>())
            if (!within(bar, panels))
                for (QAction *a : bar->actions())
                    if (k->keys.contains(a->objectName())) {
                        QPointer<QAction> p(a);
                        out.push_back({QStringLiteral("the key ") + a->objectName(), [p] {
                                           if (p && p->isEnabled())
                                               p->trigger();
                                       }});
                    }
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (!within(b, panels) && (k->names.contains(b->objectName()) || b->text() == k->caption)) {
                QPointer<QAbstractButton> p(b);
                out.push_back({QStringLiteral("the button ") + b->objectName(), [p] {
                                   if (p && p->isEnabled())
                                       p->click();
                               }});
            }
    }
    return out;
}

void EditorExitWalkTest::walkChildEditors(QWidget *screen, const QString &name)
{
    QPointer<QWidget> s(screen);
    const QList<ui::ChildEditor *> found = ui::childEditorsOf(screen);
    QList<QWidget *> panels;
    for (ui::ChildEditor *e : found)
        panels << e->panel();
    childScreens.insert(screen->objectName());
    for (int n = 0; n < found.size(); ++n) {
        QPointer<ui::ChildEditor> editor(found[n]);
        QPointer<QWidget> panel(editor->panel());
        const QString which = QStringLiteral("%1, %2").arg(name, panel->objectName().isEmpty() ? QString::fromLatin1(panel->metaObject()->className()) : panel->objectName());
        // A row begun and typed into, as the user does: the editor's New, a
        // pick from each list of its panel, and its boxes typed into.
        const auto beginRow = [&]() -> bool {
            if (!s || !editor)
                return false;
            // A panel shown only when asked for, asked for.
            if (!panel->isVisibleTo(s))
                if (auto *opener = qobject_cast<QAbstractButton *>(editor->opener()); opener && opener->isEnabled()) {
                    opener->click();
                    QApplication::processEvents();
                }
            // The page the panel stands on, turned to.
            for (QWidget *p = panel; p && p != s; p = p->parentWidget())
                if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                    if (tabs->indexOf(p) >= 0)
                        tabs->setCurrentWidget(p);
            QApplication::processEvents();
            QObject *add = keyOf(s, kChildNew, panel, {});
            if (add)
                pressKey(add);
            else
                // An editor of ticks: the first one a user can change, changed.
                for (QTreeWidget *tree : panel->findChildren<QTreeWidget *>())
                    for (QTreeWidgetItemIterator it(tree); *it; ++it)
                        if (tree->isVisibleTo(s) && ((*it)->flags() & Qt::ItemIsUserCheckable)) {
                            (*it)->setCheckState(0, (*it)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                            QApplication::processEvents();
                            return editor && editor->typed();
                        }
            for (QAbstractItemView *view : panel->findChildren<QAbstractItemView *>())
                if (view->isVisibleTo(s) && view->model() && view->model()->rowCount() > 0) {
                    const QModelIndex first = view->model()->index(0, std::min(1, view->model()->columnCount() - 1));
                    pickRow(view, first);
                    emit view->doubleClicked(first);
                    QApplication::processEvents();
                }
            for (QWidget *box : panel->findChildren<QWidget *>())
                if (isBox(box) && isOpen(box, s))
                    typeInto(box, QStringLiteral("10"));
            return editor && editor->typed();
        };
        const QVector<Opening> ways = waysToOpenAnother(screen, panels);
        int tried = 0;
        for (const Opening &way : ways) {
            if (!s || !s->isVisible() || !editor)
                break;
            if (!beginRow()) {
                childWalked << QStringLiteral("%1: no row could be begun and typed before %2").arg(which, way.name);
                if (editor && editor->entering())
                    editor->drop();
                continue;
            }
            const QString before = shownRecord(s, panels);
            // Cancel keeps the row and the record it was typed for.
            answer(false);
            way.open();
            QApplication::processEvents();
            if (!s || !editor)
                break;
            const bool asked = questionsAsked() > 0;
            bool loaded = shownRecord(s, panels) != before;
            if (asked) {
                if (loaded)
                    faults << QStringLiteral("%1, %2: asked, and Cancel let another record in").arg(which, way.name);
                if (!editor->entering())
                    faults << QStringLiteral("%1, %2: asked, and Cancel dropped the row").arg(which, way.name);
                answer(true);
                way.open();
                QApplication::processEvents();
                if (!s || !editor)
                    break;
                loaded = shownRecord(s, panels) != before;
            }
            if (!loaded && !asked) {
                // Nothing else was shown: the row is still the shown record's.
                editor->drop();
                continue;
            }
            ++tried;
            if (editor->entering())
                faults << QStringLiteral("%1, %2: another record shown while the row typed for the first is still held").arg(which, way.name);
            // The editor's save stores nothing on the other record.
            const tests::Snapshot held = tests::sharedSnapshot(session);
            answer(true);
            if (QObject *save = keyOf(s, tests::kSave, panel, {}))
                pressKey(save);
            const QStringList changed = tests::changedTables(held, tests::sharedSnapshot(session));
            if (!changed.isEmpty())
                faults << QStringLiteral("%1, %2: the save stored into %3").arg(which, way.name, changed.join(QStringLiteral(", ")));
            childWalked << QStringLiteral("%1, %2: %3").arg(which, way.name, asked ? QStringLiteral("asked") : QStringLiteral("dropped"));
            if (editor && editor->entering())
                editor->drop();
        }
        if (tried == 0)
            faults << QStringLiteral("%1: no way of opening another record was walked").arg(which);
    }
    answer(true);
}

void EditorExitWalkTest::walkWaysOut(std::unique_ptr<QWidget> &w, const QString &form, const QVariant &mode, const QString &name, bool fresh)
{
    const QString how = fresh ? QStringLiteral("new record") : QStringLiteral("first record edited");
    // Enters a record (or edits the first) on the screen as opened, and
    // types into a box: the box, or null when nothing could be typed.
    const auto enter = [&](bool &entering, bool &work) -> QPointer<QWidget> {
        const QList<QPointer<QWidget>> before = boxesInTabOrder(w.get());
        std::set<QWidget *> openBefore;
        for (const QPointer<QWidget> &b : before)
            if (b && isOpen(b, w.get()))
                openBefore.insert(b);
        entering = false;
        for (ui::RecordController *c : w->findChildren<ui::RecordController *>()) {
            if (fresh && (c->state() == ui::RecordState::BrowseRows || c->state() == ui::RecordState::BrowseEmpty))
                c->triggerNew();
            if (!fresh && c->state() == ui::RecordState::BrowseRows) {
                tests::chooseFirstRow(w.get());
                c->triggerEdit();
            }
            entering = entering || c->isEntering();
        }
        if (!entering) {
            if (!fresh)
                tests::chooseFirstRow(w.get());
            entering = tests::press(w.get(), fresh ? tests::kNew : tests::kEdit);
        }
        QApplication::processEvents();
        QList<QPointer<QWidget>> boxes;
        if (entering) {
            // A box of the record the entry opened.
            for (const QPointer<QWidget> &b : before)
                if (b && !openBefore.count(b) && isOpen(b, w.get()))
                    boxes << b;
            // A new record on a screen whose boxes are always open (no
            // record controller locks them): its first box.
            if (boxes.isEmpty() && fresh && w->findChildren<ui::RecordController *>().isEmpty())
                boxes = openBoxes(w.get());
        } else if (fresh) {
            // A screen that opened entering, or one of no records: its first box.
            boxes = openBoxes(w.get());
        }
        work = entering || (fresh && openedEntering().count(form));
        for (const QPointer<QWidget> &box : boxes)
            // A code box takes a code the data holds: one no row holds is
            // refused and emptied by the lookup as the box is left.
            if (box && isOpen(box, w.get())
                && typeInto(box, box->objectName().contains(QLatin1String("Code"), Qt::CaseInsensitive) ? QStringLiteral("1") : QStringLiteral("4321"))) {
                // A screen of no records takes typed work when it offers a save.
                work = work || tests::offersSave(w.get());
                return box;
            }
        return nullptr;
    };

    bool entering = false, work = false;
    QPointer<QWidget> box = enter(entering, work);
    if (!box)
        return;
    if (entering)
        editors.insert(form);
    // The k-th other page of the screen's tabs, outside its child editors'
    // panels: a tab widget it shows and an enabled page not turned to.
    const auto otherPage = [&](int k) -> std::pair<QTabWidget *, int> {
        QList<QWidget *> panels;
        for (ui::ChildEditor *e : ui::childEditorsOf(w.get()))
            panels << e->panel();
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
            if (tabs->isVisibleTo(w.get()) && !within(tabs, panels))
                for (int i = 0; i < tabs->count(); ++i)
                    if (i != tabs->currentIndex() && tabs->isTabEnabled(i) && k-- == 0)
                        return {tabs, i};
        return {nullptr, -1};
    };
    QVector<std::pair<Way, int>> ways{{Way::Escape, 0}, {Way::CloseBox, 0}, {Way::ReturnButton, 0}, {Way::New, 0}, {Way::NewKey, 0}};
    for (int k = 0; otherPage(k).first; ++k)
        ways.push_back({Way::OtherTab, k});
    for (const auto &[way, page] : ways) {
        if (!w || !w->isVisible()) {
            w = tests::openShown(form, mode, session);
            if (!w)
                return;
            box = enter(entering, work);
            if (!box)
                return;
        }
        // A box the screen emptied (a code its lookup refused) is typed into again.
        const bool codeBox = box->objectName().contains(QLatin1String("Code"), Qt::CaseInsensitive);
        if (textOf(box).isEmpty())
            typeInto(box, codeBox ? QStringLiteral("1") : QStringLiteral("4321"));
        const QString typed = textOf(box);
        const QString boxName = box->objectName();
        // New and another page are ways out of what the box holds typed; a
        // box an earlier way left locked (its record let go) holds nothing typed.
        if ((way == Way::New || way == Way::NewKey || way == Way::OtherTab) && !keeps(box, typed))
            continue;
        answer(false);
        bool offered = true;
        QString wayText = wayName(way);
        // The page turned from, turned back to once the way is walked.
        QPointer<QTabWidget> turned;
        int turnedFrom = -1;
        switch (way) {
        case Way::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Way::CloseBox: w->close(); break;
        case Way::ReturnButton: offered = pressReturn(w.get()); break;
        case Way::New: {
            // The screen's own New, not a child editor's (a row of the record).
            QList<QWidget *> panels;
            for (ui::ChildEditor *e : ui::childEditorsOf(w.get()))
                panels << e->panel();
            QObject *key = keyOf(w.get(), tests::kNew, nullptr, panels);
            if (auto *b = qobject_cast<QAbstractButton *>(key); b && !b->isVisibleTo(w.get()))
                key = nullptr;
            offered = key != nullptr;
            if (key)
                pressKey(key);
            break;
        }
        // The order screens' key for New, pressed whether their New button is enabled or not.
        case Way::NewKey: QTest::keyClick(box, Qt::Key_F2); break;
        case Way::OtherTab: {
            const auto [tabs, index] = otherPage(page);
            offered = tabs != nullptr;
            if (tabs) {
                wayText = QStringLiteral("the tab \"%1\" of %2").arg(tabs->tabText(index), tabs->objectName());
                turned = tabs;
                turnedFrom = tabs->currentIndex();
                tabs->setCurrentIndex(index);
            }
            break;
        }
        }
        QApplication::processEvents();
        if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
            std::cerr << "after " << wayText.toStdString() << ": \"" << (box ? textOf(box).toStdString() : std::string("gone")) << "\""
                      << (box && !keeps(box, textOf(box)) ? " (no longer takes typing)" : "") << " asked "
                      << messages.texts().join(QStringLiteral(" / ")).toStdString() << std::endl;
        const int questions = questionsAsked();
        const bool asked = questions > 0;
        // New and another page leave the window open: a way out only of what was typed.
        const bool staysOpen = way == Way::New || way == Way::NewKey || way == Way::OtherTab;
        QString outcome, fault;
        if (questions > 1)
            fault = QStringLiteral("asked %1 times: %2").arg(questions).arg(messages.texts().join(QStringLiteral(" / ")));
        if (!offered) {
            if (way == Way::ReturnButton)
                outcome = QStringLiteral("no return button");
            else
                continue;
        } else if (w->isVisible()) {
            outcome = asked ? QStringLiteral("asked, stayed") : QStringLiteral("stayed");
            // (A code the screen looked up and refused it empties itself.)
            if (asked && box && textOf(box) != typed && !(codeBox && textOf(box).isEmpty())
                && !(way == Way::Escape && escapeTakesBackTheBox().count(form)))
                fault = QStringLiteral("Cancel kept the window but not \"%1\" typed into %2").arg(typed, boxName);
            if (!asked && !staysOpen && way != Way::ReturnButton)
                fault = QStringLiteral("neither asked nor closed");
            if (!asked && staysOpen) {
                if (keeps(box, typed))
                    outcome = QStringLiteral("kept what was typed");
                else if (work && !(boxesOnlyChoose().count(form) && !entering)) {
                    outcome = QStringLiteral("dropped");
                    fault = QStringLiteral("\"%1\" typed into %2 dropped without a question").arg(typed, boxName);
                } else
                    outcome = QStringLiteral("dropped: its box only chooses");
            }
            if (asked && staysOpen) {
                // Yes lets what was typed go; the walk goes on with it typed again.
                answer(true);
                if (way == Way::New)
                    pressKey(keyOf(w.get(), tests::kNew, nullptr, {}));
                else if (way == Way::NewKey && box)
                    QTest::keyClick(box, Qt::Key_F2);
                else if (const auto [tabs, index] = otherPage(page); tabs)
                    tabs->setCurrentIndex(index);
                QApplication::processEvents();
                if (!box || !isOpen(box, w.get()))
                    w.reset();
            }
        } else if (asked)
            outcome = QStringLiteral("asked, closed");
        else if (work && !(boxesOnlyChoose().count(form) && !entering)) {
            outcome = QStringLiteral("closed");
            fault = QStringLiteral("gone without a question, \"%1\" typed into %2 dropped").arg(typed, boxName);
        } else
            outcome = QStringLiteral("closed: its box only chooses");
        if (turned && w && w->isVisible()) {
            answer(true);
            turned->setCurrentIndex(turnedFrom);
            QApplication::processEvents();
        }
        if (way == Way::New)
            newWalked.insert(form);
        walked << QStringLiteral("%1 (%2, %3, %4): %5").arg(name, how, wayText, boxName, outcome);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 (%2, %3): %4").arg(name, how, wayText, fault);
        // A screen with nothing to save has shown what its ways out do.
        if (!work && w && !w->isVisible())
            return;
    }
}

void EditorExitWalkTest::walkPanels(const QString &form, const QVariant &mode, const QString &name, int &openings)
{
    const auto open = [&] {
        ++openings;
        return tests::openShown(form, mode, session);
    };
    std::unique_ptr<QWidget> w = open();
    if (!w)
        return;
    const QStringList panels = ownPanels(w.get());
    if (panels.isEmpty())
        return;
    // A record of the screen begun, as its New begins one: a panel may be
    // shown only while a record is entered.
    const auto enterRecord = [&](QWidget *screen) {
        bool entering = false;
        for (ui::RecordController *c : screen->findChildren<ui::RecordController *>()) {
            if (c->state() == ui::RecordState::BrowseRows || c->state() == ui::RecordState::BrowseEmpty)
                c->triggerNew();
            entering = entering || c->isEntering();
        }
        if (!entering)
            if (QObject *key = keyOf(screen, tests::kNew, nullptr, {}))
                pressKey(key);
        QApplication::processEvents();
    };
    // Each panel's opener: the first button that shows it, pressed on the
    // screen as it opens, else once a record is begun in it.
    struct Opener {
        QString key;
        bool entered;
    };
    std::map<QString, Opener> openerOf;
    // A button pressed on the screen as it opens is not pressed again once a
    // record is begun: entering is what offers the others.
    std::set<QString> pressed;
    for (const bool entered : {false, true}) {
        if (entered) {
            if (openerOf.size() == size_t(panels.size()))
                break;
            // On the same opening, the first pass's presses behind it.
            if (!w || !w->isVisible())
                w = open();
            if (!w)
                break;
            enterRecord(w.get());
        }
        for (const QPointer<QAbstractButton> &b : panelButtons(w.get(), nullptr)) {
            if (!w->isVisible())
                break;
            if (!b || !b->isVisibleTo(w.get()) || !b->isEnabled() || (entered && pressed.count(keyOfWidget(b))))
                continue;
            QList<QPointer<QWidget>> hidden;
            for (const QString &key : std::as_const(panels))
                if (QWidget *p = findAgain(w.get(), key); p && !p->isVisibleTo(w.get()) && !openerOf.count(key))
                    hidden << p;
            if (hidden.isEmpty())
                break;
            answer(false);
            const QString key = keyOfWidget(b);
            pressed.insert(key);
            b->click();
            QApplication::processEvents();
            for (const QPointer<QWidget> &p : std::as_const(hidden))
                if (p && p->isVisibleTo(w.get()))
                    openerOf.emplace(keyOfWidget(p), Opener{key, entered});
        }
    }
    w.reset();
    for (const QString &key : std::as_const(panels))
        if (!openerOf.count(key))
            walked << QStringLiteral("%1, the panel %2: no button of the screen shows it").arg(name, key);
    for (const auto &opening : openerOf) {
        const QString panelKey = opening.first, openerKey = opening.second.key;
        const bool needsEntry = opening.second.entered;
        w = open();
        QPointer<QWidget> panel;
        QPointer<QWidget> box;
        QString typed;
        // The panel shown by its opener, a record begun in it and typed into.
        const auto begin = [&]() -> bool {
            if (!w || !w->isVisible())
                w = open();
            if (!w)
                return false;
            panel = findAgain(w.get(), panelKey);
            if (!panel)
                return false;
            if (!panel->isVisibleTo(w.get())) {
                auto *opener = qobject_cast<QAbstractButton *>(findAgain(w.get(), openerKey));
                if (needsEntry && (!opener || !opener->isEnabled() || !opener->isVisibleTo(w.get()))) {
                    enterRecord(w.get());
                    opener = qobject_cast<QAbstractButton *>(findAgain(w.get(), openerKey));
                }
                if (opener && opener->isEnabled()) {
                    answer(true);
                    opener->click();
                    QApplication::processEvents();
                }
            }
            if (!panel || !panel->isVisibleTo(w.get()))
                return false;
            if (QObject *add = keyOf(w.get(), tests::kNew, panel, {}))
                pressKey(add);
            for (const QPointer<QWidget> &b : openBoxes(panel))
                if (b && isOpen(b, w.get())
                    && typeInto(b, b->objectName().contains(QLatin1String("Code"), Qt::CaseInsensitive) ? QStringLiteral("1") : QStringLiteral("4321"))) {
                    box = b;
                    typed = textOf(b);
                    return true;
                }
            return false;
        };
        if (!begin()) {
            walked << QStringLiteral("%1, the panel %2: nothing could be typed into it").arg(name, panelKey);
            continue;
        }
        // Every button but the panel's own, those that close it, and Escape in its box.
        const QString kEscape = QStringLiteral("Escape");
        QStringList ways;
        for (const QPointer<QAbstractButton> &b : panelButtons(w.get(), panel))
            ways << keyOfWidget(b);
        ways << kEscape;
        const int walkedBefore = int(walked.size());
        for (const QString &wayKey : std::as_const(ways)) {
            if (!begin())
                break;
            auto *button = qobject_cast<QAbstractButton *>(findAgain(w.get(), wayKey));
            if (wayKey != kEscape && (!button || !button->isVisibleTo(w.get()) || !button->isEnabled()))
                continue;
            const QString where = QStringLiteral("%1, the panel %2 left by %3")
                                      .arg(name, panel->objectName(),
                                           !button                         ? kEscape
                                           : button->objectName().isEmpty() ? button->text()
                                                                            : button->objectName());
            const auto leave = [&] {
                if (button)
                    button->click();
                else if (box)
                    QTest::keyClick(box, Qt::Key_Escape);
                QApplication::processEvents();
            };
            answer(false);
            leave();
            const bool asked = questionsAsked() > 0;
            if (!w->isVisible()) {
                if (!asked)
                    faults << QStringLiteral("%1: the window went without a question, \"%2\" typed into %3 dropped").arg(where, typed, box ? box->objectName() : QString());
                continue;
            }
            const bool hidden = !panel || !panel->isVisibleTo(w.get());
            if (qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                std::cerr << where.toStdString() << ": " << (asked ? "asked" : "not asked") << (hidden ? ", hidden" : ", shown") << std::endl;
            if (asked || hidden)
                panelsWalked.insert(form);
            if (asked) {
                if (hidden || !keeps(box, typed))
                    faults << QStringLiteral("%1: asked, and Cancel did not keep the panel with \"%2\" typed").arg(where, typed);
                walked << where + QStringLiteral(": asked");
                // Yes lets it go.
                answer(true);
                leave();
            } else if (hidden) {
                // Kept is what the panel shows again when its opener shows it.
                if (keeps(box, typed))
                    if (auto *opener = qobject_cast<QAbstractButton *>(findAgain(w.get(), openerKey)); opener && opener->isEnabled()) {
                        answer(false);
                        opener->click();
                        QApplication::processEvents();
                    }
                const bool kept = w->isVisible() && panel && panel->isVisibleTo(w.get()) && keeps(box, typed);
                if (!kept)
                    faults << QStringLiteral("%1: \"%2\" typed into %3 dropped without a question").arg(where, typed, box ? box->objectName() : QString());
                walked << where + (kept ? QStringLiteral(": kept what was typed") : QStringLiteral(": dropped"));
            }
        }
        if (walked.size() == walkedBefore)
            walked << QStringLiteral("%1, the panel %2 (shown by %3): no button outside it hides it").arg(name, panelKey, openerKey);
        w.reset();
    }
    answer(true);
}

TEST_F(EditorExitWalkTest, EveryWayOutOfAnEditorAsksFirstAndLeavesNoLock)
{
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    auto all = tests::everyOpening();
    // Editors the command table opens only from a list, over the record picked there.
    all.append({QStringLiteral("frmSanad"), QVariantMap{{QStringLiteral("IsEditMode"), 1}, {QStringLiteral("CurrentSanadNumber"), 1}}});
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QElapsedTimer clock;
    clock.start();
    int openings = 0, screens = 0;
    for (const auto &[form, mode] : all) {
        const QString name = form + (mode.typeId() == QMetaType::QVariantMap ? QStringLiteral(" over a listed record")
                                     : mode.isValid()                        ? QLatin1Char(' ') + mode.toString()
                                                                             : QString());
        std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
        if (!w)
            continue;
        ++screens;
        ++openings;
        const bool panels = !ownPanels(w.get()).isEmpty();
        // A screen with a stored record to edit is walked a second time, editing it.
        bool editable = false;
        for (ui::RecordController *c : w->findChildren<ui::RecordController *>())
            editable = editable || c->state() == ui::RecordState::BrowseRows;
        if (!editable) {
            tests::chooseFirstRow(w.get());
            editable = keyOf(w.get(), tests::kEdit, nullptr, {}) != nullptr;
        }
        if (!ui::childEditorsOf(w.get()).isEmpty()) {
            walkChildEditors(w.get(), name);
            // Its ways out are walked from the screen as it opens.
            w.reset();
            QApplication::processEvents();
        }
        for (bool fresh : {true, false}) {
            if (!fresh && !editable)
                break;
            if (!fresh || !w || !w->isVisible()) {
                w = tests::openShown(form, mode, session);
                ++openings;
            }
            if (!w)
                break;
            walkWaysOut(w, form, mode, name, fresh);
            // Escape answered Yes closes every screen, whatever it holds.
            if (w && w->isVisible()) {
                answer(true);
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus && w->isAncestorOf(focus) ? focus : w.get(), Qt::Key_Escape);
                QApplication::processEvents();
                // Asked whether to save first (Yes, No, Cancel): No lets the window go.
                if (w->isVisible() && std::any_of(messages.shown().begin(), messages.shown().end(), [](const auto &m) { return m.withCancel; })) {
                    answer(false);
                    QTest::keyClick(w.get(), Qt::Key_Escape);
                    QApplication::processEvents();
                }
                if (w->isVisible() && qEnvironmentVariableIsSet("TARVELO_WALK_TRACE"))
                    std::cerr << "escape stays: focus " << (focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : std::string("none"))
                              << " asked: " << messages.texts().join(QStringLiteral(" / ")).toStdString() << std::endl;
                if (w->isVisible())
                    faults << QStringLiteral("%1 (%2): Escape answered Yes leaves it open").arg(name, fresh ? QStringLiteral("new record") : QStringLiteral("first record edited"));
            }
            // However the window goes, the locks it took go with it.
            w.reset();
            QApplication::processEvents();
            if (locksHeld() > 0) {
                faults << QStringLiteral("%1: an edit lock is still held after the window is gone").arg(name);
                mainDb().exec(QStringLiteral("DELETE FROM AccOpenSanad"));
            }
        }
        if (panels)
            walkPanels(form, mode, name, openings);
    }
    closer.stop();
    std::cout << screens << " screens in " << openings << " openings, " << clock.elapsed() << " ms" << std::endl;
    std::cout << "child editors:\n  " << childWalked.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    std::cout << "ways out with something typed:\n  " << walked.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << "ways out that drop what was typed, keep a lock or let a row typed for one record onto another:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("TARVELO_WALK_FORM"))
        return;
    // The walk reaches the editors whose way out is known to matter.
    for (const char *form : {"frmSanad", "frmDaryaftany"})
        EXPECT_TRUE(editors.count(QString::fromLatin1(form))) << form << " was not walked";
    EXPECT_TRUE(childScreens.count(QStringLiteral("FrmTalaQarardad"))) << "the hall contract form's menu lines were not walked";
    EXPECT_TRUE(newWalked.count(QStringLiteral("frmTablet600"))) << "the canteen's New was not walked";
    EXPECT_TRUE(panelsWalked.count(QStringLiteral("FrmMizManage"))) << "the table screen's panels were not walked";
}

} // namespace
