/*
 * Shows the production orders of one day and lets the user add, change or delete them. Loading a
 * day fills the list, shows one order and ends in Browse mode; New and Edit open the boxes and the
 * line grid for entry, and Update, Undo and Del all come back through loadDay. m_current names the
 * order on show, and m_stamp, taken when it was shown, goes with an update or a delete so that a
 * changed order can be refused. Lines come from typed dish codes, looked up as they are entered,
 * or from the pick list through addItem.
 */
#include "stock/production/frmTolid.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include <QSignalBlocker>
#include <QTimer>
#include "customers/core/reader/CustomerByCode.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/record/RecordController.h"
#include "common/text/Literal.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/Production.h"
#include "stock/core/StockTexts.h"
#include "stock/ui/FormParts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTime>
#include <QToolBar>

namespace tarvelo::stock {

namespace {
using ui::named;

// Set by the form, not typed: no typed cell's lookup runs for it.
void put(QTableWidget *g, int row, int col, const QString &text)
{
    // Blocks the widget's own signals and not those of its model, so the view still repaints while
    // cellChanged stays silent. The former state returns when `quiet` goes out of scope.
    const QSignalBlocker quiet(g);
    g->setItem(row, col, new QTableWidgetItem(text));
}
} // namespace

frmTolid::frmTolid(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmTolid"));
    setWindowTitle(lit(u"ثبت سفارشات و توليدات روزانه"));
    setLayoutDirection(Qt::RightToLeft);
    txtDateDay = named(new QLineEdit, "txtDateDay");
    cmdViewDate = named(new QPushButton(QStringLiteral("...")), "cmdViewDate");
    cmdRefresh = named(new QPushButton(lit(u"بروزرساني")), "cmdRefresh");
    GridTolid = named(new QTableWidget, "GridTolid");
    ui::keepRowsInView(GridTolid);
    DateTolid = named(new QLineEdit, "DateTolid");
    cmdDateTolid = named(new QPushButton(QStringLiteral("...")), "cmdDateTolid");
    DescTolid = named(new QLineEdit, "DescTolid");
    ShiftTolid = named(new QComboBox, "ShiftTolid");
    ShiftTolid->addItems({lit(u"صبحانه"), lit(u"نهار"), lit(u"عصرانه"), lit(u"شام"), lit(u"سحري")});
    ui::chooseFromListOnly(ShiftTolid);
    NameMoshtar = named(new QLineEdit, "NameMoshtar");
    CodeMoshtari = named(new QLineEdit(QStringLiteral("0")), "CodeMoshtari");
    HourTahvil = named(new QLineEdit, "HourTahvil");
    cmdHourTahvil = named(new QPushButton(QStringLiteral("...")), "cmdHourTahvil");
    tlbCur = named(new QToolBar, "tlbCur");
    // These keys are shared: buttonClick compares them, and setMode and press find the actions by
    // them. A key changed here has to change there too.
    addKeyedActions(tlbCur,
                    {{"Del", lit(u"حذف")}, {"Undo", lit(u"لغو")}, {"Update", lit(u"ثبت")}, {"Edit", lit(u"ويرايش")}, {"New", lit(u"جديد")}},
                    this, [this](const QString &k) { buttonClick(k); });
    GridSub = named(new QTableWidget, "GridSub");
    cmdAddGhaza = named(new QPushButton(lit(u"نمايش ليست غذا")), "cmdAddGhaza");
    FraList = named(new QFrame, "FraList");
    cmbGhazaDasteh = named(new QComboBox, "cmbGhazaDasteh");
    txtSearch = named(new QLineEdit, "txtSearch");
    GridView = named(new QTableWidget, "GridView");
    txtNumber = named(new QLineEdit, "txtNumber");
    ui::amountBox(txtNumber, productionCountField());
    txtDesc = named(new QLineEdit, "txtDesc");
    cmdAddItem = named(new QPushButton(QStringLiteral("+")), "cmdAddItem");
    cmdClose = named(new QPushButton(QStringLiteral("x")), "cmdClose");

    auto *g = new QGridLayout(this);
    addLabelled(g, 0, 0, lit(u"نمايش توليدات روز:"), txtDateDay);
    g->addWidget(cmdViewDate, 0, 2);
    g->addWidget(cmdRefresh, 0, 3);
    g->addWidget(GridTolid, 1, 0, 1, 6);
    g->addWidget(tlbCur, 2, 0, 1, 6);
    addLabelled(g, 3, 0, lit(u"تاريخ توليد"), DateTolid);
    g->addWidget(cmdDateTolid, 3, 2);
    addLabelled(g, 3, 3, lit(u"شيفت توليد"), ShiftTolid);
    addLabelled(g, 4, 0, lit(u"شرح توليد"), DescTolid, 4);
    addLabelled(g, 5, 0, lit(u"محل/شخص سفارش دهنده"), NameMoshtar);
    g->addWidget(CodeMoshtari, 5, 2);
    addLabelled(g, 5, 3, lit(u"ساعت تحويل"), HourTahvil);
    g->addWidget(cmdHourTahvil, 5, 5);
    g->addWidget(cmdAddGhaza, 6, 0);
    // The pick list stands beside the lines it adds to, so the form keeps to
    // the height of a small screen when it is open.
    auto *lines = new QHBoxLayout;
    lines->addWidget(GridSub, 3);
    lines->addWidget(FraList, 2);
    g->addLayout(lines, 7, 0, 1, 6);
    auto *f = new QGridLayout(FraList);
    addLabelled(f, 0, 0, lit(u"دسته بندي"), cmbGhazaDasteh);
    addLabelled(f, 0, 2, lit(u"جستجو "), txtSearch);
    f->addWidget(GridView, 1, 0, 1, 4);
    addLabelled(f, 2, 0, lit(u"تعداد توليد"), txtNumber);
    addLabelled(f, 2, 2, lit(u"شرح توليد"), txtDesc);
    f->addWidget(cmdAddItem, 3, 0);
    f->addWidget(cmdClose, 3, 1);
    // Stays closed until cmdAddGhaza opens it, and its dishes are read only then.
    FraList->hide();

    // GridSub is left out because its edit triggers change with the mode; setMode sets them.
    for (QTableWidget *t : {GridTolid, GridView}) {
        t->verticalHeader()->hide();
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    GridSub->verticalHeader()->hide();
    // The order's boxes: its dates, its words, the customer's code and the hour it is delivered.
    calendar::dateBox(txtDateDay);
    calendar::dateBox(DateTolid);
    ui::timeBox(HourTahvil, {}, false);
    ui::columnCodeBox(CodeMoshtari, db::Role::Main, QStringLiteral("Res_tblTolid"), QStringLiteral("CodeMoshtari"));
    ui::keepTextInView(CodeMoshtari, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    for (const auto &[box, column] : {std::pair{DescTolid, "DescTolid"}, std::pair{NameMoshtar, "NameMoshtar"}})
        ui::wordsBox(box, db::textLength(QStringLiteral("Res_tblTolid"), QString::fromLatin1(column)));
    ui::wordsBox(txtSearch);
    ui::wordsBox(txtDesc, db::textLength(QStringLiteral("Res_tblTolidSub"), QStringLiteral("DescTolid")));
    // A line's count reads as the save reads it; its dish and words as typed.
    {
        reader::Field count = productionCountField();
        count.name.clear();
        ui::figureColumn(GridSub, 2, count);
        ui::textColumns(GridSub, {0, 1, 3});
    }
    // A dish code typed into a line finds its dish, or is refused and typed again.
    connect(GridSub, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // Only the code column leads to a lookup. A typed count or description needs none.
        if (column != 0)
            return;
        ui::guarded(QStringLiteral(" GridSub_Change "), [&] {
            const QString code = cellText(GridSub, row, 0);
            // An emptied code empties the name as well, without a warning, so a line can be
            // blanked. Trimming serves this test only; the lookup gets the code as it was typed.
            if (code.trimmed().isEmpty()) {
                put(GridSub, row, 1, QString());
                return;
            }
            if (const std::optional<QString> name = ProductionOrders(m_session).dishName(code)) {
                put(GridSub, row, 1, *name);
                return;
            }
            // The name goes, but the wrong code stays in its cell for the user to correct.
            put(GridSub, row, 1, QString());
            ui::Messages::warning(texts::badDishCode(code));
            // Back on the code once the key that left it has moved on.
            QTimer::singleShot(0, GridSub, [grid = GridSub, row] { grid->setCurrentCell(row, 0); });
        });
    });
    // Column 0 carries the order's number, hidden from the user. The row handler and showOrder
    // read it back to tell which order a row stands for.
    GridTolid->setColumnCount(5);
    GridTolid->setHorizontalHeaderLabels({QString(), lit(u"تاريخ"), lit(u"شرح"), lit(u"شيفت"), lit(u"محل/شخص")});
    GridTolid->setColumnHidden(0, true);
    // Column 0 is the code and column 1 the name; addItem copies them into the same two columns of
    // the line grid.
    GridView->setColumnCount(2);
    GridView->setHorizontalHeaderLabels({lit(u"كد"), lit(u"نام")});

    // Puts the working date in the box and reads nothing itself; cmdRefresh loads the day.
    connect(cmdViewDate, &QPushButton::clicked, this, [this] { txtDateDay->setText(m_session.workingDate); });
    connect(cmdDateTolid, &QPushButton::clicked, this, [this] { DateTolid->setText(m_session.workingDate); });
    // The present time on the 24-hour clock, such as 14:05.
    connect(cmdHourTahvil, &QPushButton::clicked, this,
            [this] { HourTahvil->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); });
    // The day's first order becomes current, whichever was shown before.
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral("  "), [this] { loadDay(false); }); });
    // The order shown follows the day's list's current row; one being entered keeps it.
    ui::followCurrentRow(GridTolid, [this](int row) {
        ui::guarded(QStringLiteral("  "), [&] {
            m_current = cellText(GridTolid, row, 0).toLongLong();
            showOrder(true);
        });
    }, [this] { return m_mode == Mode::Browse; });
    connect(cmdAddGhaza, &QPushButton::clicked, this, [this] {
        // Asks isHidden and not isVisible, since a child also counts as not visible while its
        // window is not shown.
        const bool open = FraList->isHidden();
        FraList->setVisible(open);
        if (open)
            fillPickList();
    });
    connect(cmdClose, &QPushButton::clicked, FraList, &QFrame::hide);
    // The dishes are read again at each change of the text, so the list narrows as the user types.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { fillPickList(); });
    // The signal is activated, which only a user's choice sends, so filling the box and resetting
    // its index during loading do not start a search.
    connect(cmbGhazaDasteh, &QComboBox::activated, this, [this] { fillPickList(); });
    // The dish the pick list makes current is the one Add takes: its boxes start afresh for it.
    ui::followCurrentRow(GridView, [this](int) {
        // A newly chosen dish starts with a count of 1, so neither count nor words of the previous
        // dish slip into its line.
        txtNumber->setText(QStringLiteral("1"));
        txtDesc->clear();
    })->setClickShowsAgain(true);
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { addItem(); });

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        // Comes before loadDay, which takes the day to read from this box.
        txtDateDay->setText(m_session.workingDate);
        cmbGhazaDasteh->addItems(productionCategories(m_session.main()));
        // Adding items makes the first category current. Taking that back leaves an empty category
        // text for the first search.
        cmbGhazaDasteh->setCurrentIndex(-1);
        resetLines();
        // Ends in setMode, which gives the buttons and boxes their first enabled state.
        loadDay(false);
    });
}

// Runs a toolbar action from code as a click would. A disabled or unknown key does nothing, so the
// rules of setMode hold here too: Update has no effect while browsing.
void frmTolid::press(const QString &key)
{
    if (QAction *a = tlbCur->findChild<QAction *>(key); a && a->isEnabled())
        a->trigger();
}

void frmTolid::setMode(Mode mode)
{
    m_mode = mode;
    const bool entering = mode != Mode::Browse;
    // Counts the rows now in the grid, so the day's list has to be filled before the mode is set.
    const bool hasOrders = GridTolid->rowCount() > 0;
    // The result of findChild is used without a null test, so each key named below must exist on
    // the toolbar.
    auto enable = [&](const char *key, bool on) { tlbCur->findChild<QAction *>(QString::fromLatin1(key))->setEnabled(on); };
    enable("New", !entering);
    enable("Edit", !entering && hasOrders);
    enable("Del", !entering && hasOrders);
    enable("Update", entering);
    enable("Undo", entering);
    for (QWidget *w : std::initializer_list<QWidget *>{DateTolid, DescTolid, ShiftTolid, NameMoshtar, CodeMoshtari, HourTahvil, cmdDateTolid,
                                                       cmdHourTahvil, cmdAddGhaza})
        w->setEnabled(entering);
    // A refresh would reload the day over the order being typed and end the entry, so it is off
    // until the entry is saved or undone.
    cmdRefresh->setEnabled(!entering);
    GridSub->setEditTriggers(entering ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void frmTolid::clearBoxes()
{
    for (QLineEdit *e : {DateTolid, DescTolid, NameMoshtar, HourTahvil})
        e->clear();
    ShiftTolid->setCurrentIndex(-1);
    // The customer code rests on 0 and not on an empty box, the same text the constructor gives
    // it.
    CodeMoshtari->setText(QStringLiteral("0"));
}

// Clearing removes the items and headings but keeps the rows, so the headings are set again and
// the rows cut back to one. That blank row matters: addItem looks at the last row and needs one to
// be there.
void frmTolid::resetLines()
{
    GridSub->clear();
    GridSub->setColumnCount(4);
    GridSub->setHorizontalHeaderLabels({lit(u"کد غذا"), lit(u"نام غذا"), lit(u"تعداد"), lit(u"شرح")});
    GridSub->setRowCount(1);
}

// Reads the day in the box and shows one of its orders: the one in m_current if keepCurrent is
// true, as after a save, otherwise the first. It always ends in Browse mode, so a caller must be
// done with the typed values.
void frmTolid::loadDay(bool keepCurrent)
{
    // Kept as the list shows them. When a row is picked, showOrder compares these records with a
    // new read.
    m_dayRows = ProductionOrders(m_session).ofDay(txtDateDay->text());
    const auto &rows = m_dayRows;
    GridTolid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        put(GridTolid, r, 0, rows[r].value(0).toString());
        for (int c = 1; c <= 4; ++c)
            put(GridTolid, r, c, rows[r].value(c).toString());
    }
    if (rows.isEmpty()) {
        // 0 stands for no order.
        m_current = 0;
        resetLines();
        clearBoxes();
    } else {
        if (!keepCurrent)
            m_current = rows.first().value(0).toLongLong();
        showOrder();
    }
    // Last, because setMode offers Edit and Del only when the grid filled above has rows.
    setMode(Mode::Browse);
}

// Finds everything by m_current: it marks the order's row in the list, takes its stamp, then fills
// the boxes and the lines.
void frmTolid::showOrder(bool picked)
{
    // The order shown is the day list's current row.
    int listed = -1;
    // Stops at the first match. If the order is not on the day's list, `listed` stays -1.
    for (int r = 0; r < GridTolid->rowCount() && listed < 0; ++r)
        if (cellText(GridTolid, r, 0).toLongLong() == m_current)
            listed = r;
    ui::highlightRow(GridTolid, listed);
    // Stamped before it is read: the save checks the order against it.
    m_stamp = ProductionOrders(m_session).stampOf(m_current);
    // The day is read again instead of using m_dayRows, so the boxes show what is stored now,
    // while the older records remain for the comparison below.
    for (const QSqlRecord &r : ProductionOrders(m_session).ofDay(txtDateDay->text())) {
        if (r.value(0).toLongLong() != m_current)
            continue;
        // Picked in the list: the version the list showed, so a change since the list was filled refuses the write.
        if (picked)
            for (const QSqlRecord &listed : m_dayRows)
                if (listed.value(0).toLongLong() == m_current)
                    m_stamp = db::pickedVersion(*m_stamp, listed, r,
                                                {QStringLiteral("DateTolid"), QStringLiteral("DescTolid"), QStringLiteral("ShiftTolid"),
                                                 QStringLiteral("NameMoshtar"), QStringLiteral("CodeMoshtari"), QStringLiteral("HourTahvil")});
        // The fields go by position: 0 the number, 1 the date, 2 the description, 3 the shift, 4
        // the place or person, 5 the customer's code, 6 the hour.
        DateTolid->setText(r.value(1).toString());
        DescTolid->setText(r.value(2).toString());
        m_shownShift = r.value(3).toString();
        ui::showStored(ShiftTolid, m_shownShift);
        NameMoshtar->setText(r.value(4).toString());
        CodeMoshtari->setText(QString::number(r.value(5).toLongLong()));
        HourTahvil->setText(r.value(6).toString());
    }
    resetLines();
    const auto lines = ProductionOrders(m_session).lines(m_current);
    // At least one row stays, even for an order without lines: max(1, 0) leaves the blank row that
    // addItem fills first.
    GridSub->setRowCount(std::max(1, int(lines.size())));
    // The quantity as its cell is typed into and read back: every digit, no separators.
    for (int r = 0; r < lines.size(); ++r)
        for (int c = 0; c < 4; ++c)
            put(GridSub, r, c, c == 2 ? formatPlain(lines[r].value(c).toDouble()) : lines[r].value(c).toString());
}

// Carries out a toolbar key. New and Edit only change the mode and the boxes; Update, Undo and Del
// finish by loading the day again.
void frmTolid::buttonClick(const QString &key)
{
    ui::guarded(QStringLiteral("  "), [&] {
        if (key == QStringLiteral("New")) {
            clearBoxes();
            resetLines();
            setMode(Mode::New);
            // Only after setMode: the date box is disabled while browsing and could not take the
            // focus.
            DateTolid->setFocus();
        } else if (key == QStringLiteral("Edit")) {
            // The boxes, the lines and m_stamp stay as showOrder left them, so the later write is
            // checked against what the user saw.
            setMode(Mode::Edit);
        } else if (key == QStringLiteral("Update")) {
            // The cell still being typed into counts as the grid shows it.
            ui::commitTypedCell(GridSub);
            // The stored shift is handed over for an edit only. A new order passes an empty text,
            // or the shift of the order shown before could end up in it.
            ProductionOrder o{DateTolid->text(),   DescTolid->text(),  ui::storedChoice(ShiftTolid, m_mode == Mode::Edit ? m_shownShift : QString()), NameMoshtar->text(),
                              CodeMoshtari->text(), HourTahvil->text(), {}};
            // Each row of the grid goes along, blank ones included; none is dropped here.
            for (int r = 0; r < GridSub->rowCount(); ++r)
                o.lines << ProductionLine{cellText(GridSub, r, 0), cellText(GridSub, r, 1), cellText(GridSub, r, 2), cellText(GridSub, r, 3)};
            ProductionOrders orders(m_session);
            // A problem stops before the write and leaves the mode alone, so what was typed stays
            // for correction.
            if (const auto problem = orders.check(o, txtDateDay->text())) {
                if (problem->information)
                    ui::Messages::info(problem->message);
                else
                    ui::Messages::warning(problem->message);
                // The field is matched against the object names given in the constructor, so
                // renaming a widget there would lose this focus.
                if (QWidget *w = findChild<QWidget *>(problem->field))
                    w->setFocus();
                return;
            }
            // Read before the write, since loadDay sets the mode back to Browse.
            const bool edit = m_mode == Mode::Edit;
            ui::RecordController::writeShown(
                [&] {
                    // Either call gives the number to show next: loadDay(true) below keeps it as
                    // the current order, which is how a newly inserted one comes up selected.
                    m_current = edit ? orders.update(m_current, o, txtDateDay->text(), shownDocumentVersion(m_stamp))
                                     : orders.insert(o, txtDateDay->text());
                },
                [&] {
                    // Only an edit has a stored order to reload. For a new one nothing is touched,
                    // so the typed order stays in the boxes.
                    if (edit) {
                        FraList->hide();
                        loadDay(true); // the order as another workstation stored it
                    }
                });
            FraList->hide();
            loadDay(true);
        } else if (key == QStringLiteral("Undo")) {
            if (!ui::Messages::question(texts::undoQuestion()))
                return;
            // Goes to the first order of the day, not back to the one being edited: with orders 7,
            // 8 and 9 listed, undoing an edit of 8 shows 7.
            loadDay(false);
        } else if (key == QStringLiteral("Del")) {
            if (!ui::Messages::question(texts::deleteQuestion()))
                return;
            ui::RecordController::writeShown(
                [&] {
                    // The stamp goes with the removal, so the order is deleted as the user saw it
                    // or refused.
                    ProductionOrders(m_session).remove(m_current, shownDocumentVersion(m_stamp));
                },
                [&] { loadDay(true); });
            // The deleted number can no longer be current, so the first remaining order is shown,
            // or empty boxes if none is left.
            loadDay(false);
        }
    });
}

void frmTolid::reject()
{
    // While browsing there is nothing to lose, so the form closes without asking.
    if (m_mode != Mode::Browse && !ui::Messages::question(texts::undoQuestion()))
        return;
    QDialog::reject();
}

// Fills the pick list from the search text and the category together; an empty box is passed on as
// empty text.
void frmTolid::fillPickList()
{
    ui::guarded(QStringLiteral("  "), [this] {
        const auto rows = productionDishes(m_session.main(), txtSearch->text(), cmbGhazaDasteh->currentText());
        if (rows.isEmpty()) {
            ui::Messages::warning(lit(u"انتخاب مربوطه فاقد ركورد مي باشد"));
            // The grid is hidden while nothing matches; the next search with a result shows it
            // again.
            GridView->hide();
            return;
        }
        GridView->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            put(GridView, r, 0, rows[r].value(0).toString());
            put(GridView, r, 1, rows[r].value(1).toString());
        }
        // Row numbers mean other dishes after a new search, so no row stays current. Until the
        // user picks one, addItem adds nothing.
        GridView->setCurrentCell(-1, -1);
        GridView->show();
    });
}

void frmTolid::addItem()
{
    ui::guarded(QStringLiteral("  "), [this] {
        if (ui::readBox(txtNumber) == 0) {
            ui::Messages::warning(lit(u"تعداد توليد تعيين نشده است"));
            txtNumber->setFocus();
            return;
        }
        // A line always holds a dish of the menu: without a chosen dish, nothing is added.
        const int dish = GridView->currentRow();
        if (dish < 0)
            return;
        // The last row is reused while its code is blank, otherwise a row is added. On an empty
        // order, row 0 is filled; for the next dish row 0 has a code, so row becomes 1 and the
        // grid grows to 2 rows.
        int row = GridSub->rowCount() - 1;
        if (!cellText(GridSub, row, 0).isEmpty())
            GridSub->setRowCount(++row + 1);
        // These writes raise no cellChanged, so the code is not looked up again: the name comes
        // straight from the pick list.
        put(GridSub, row, 0, cellText(GridView, dish, 0));
        put(GridSub, row, 1, cellText(GridView, dish, 1));
        put(GridSub, row, 2, txtNumber->text());
        put(GridSub, row, 3, txtDesc->text());
    });
}

} // namespace tarvelo::stock
