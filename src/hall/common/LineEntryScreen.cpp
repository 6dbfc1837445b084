/*
 * Gives entry dialogs their common parts: a list of records, a grid of the current record's lines,
 * five record buttons and a food list. browse() fills the list and locks the entry widgets;
 * enterNew() and enterEdit() unlock them and swap the enabled buttons. The mode set by setMode()
 * decides what editing() answers, and through it which buttons work, whether a line may be removed
 * and whether the list's current row is followed. The buttons, grids and food list must be made
 * before browse() is called, since it uses them without a check.
 */
#include "hall/common/LineEntryScreen.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/LeaveGuard.h"
#include "hall/core/HallTexts.h"

#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "menu/common/FoodPickPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTime>

namespace tarvelo::hall {

using ui::named;

LineEntryScreen::LineEntryScreen(const char *objectName, const QString &title, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromUtf8(objectName));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(title);
    // A record being entered, its dish lines included, is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return editing(); }, [this] {
                                // Looked up when the guard runs, because makeRecordButtons() can
                                // be called only after this constructor. A disabled button ignores
                                // click(), so the undo works only while enableRecordButtons() has
                                // it enabled.
                                if (cmdUndo)
                                    cmdUndo->click();
                            }}});
}

// The buttons fill RecordButtons by position. All are QPushButton pointers, so a swapped pair
// would still compile and give a button the wrong role.
RecordButtons makeRecordButtons(QWidget *owner)
{
    RecordButtons b{named(new QPushButton(QStringLiteral("حذف"), owner), "Del"),
                    named(new QPushButton(QStringLiteral("لغو"), owner), "Undo"),
                    named(new QPushButton(QStringLiteral("ثبت"), owner), "Update"),
                    named(new QPushButton(QStringLiteral("ويرايش"), owner), "Edit"),
                    named(new QPushButton(QStringLiteral("جديد"), owner), "New")};
    b.undo->setToolTip(QStringLiteral("لغو تغييرات"));
    return b;
}

QHBoxLayout *recordButtonRow(const RecordButtons &buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : {buttons.del, buttons.undo, buttons.save, buttons.edit, buttons.add})
        row->addWidget(b);
    return row;
}

void LineEntryScreen::makeRecordButtons()
{
    // The hall:: prefix is needed: inside the class the plain name finds this member function,
    // which takes no arguments.
    const RecordButtons b = hall::makeRecordButtons(this);
    cmdDel = b.del;
    cmdUndo = b.undo;
    cmdSave = b.save;
    cmdEdit = b.edit;
    cmdNew = b.add;
}

// The order here must be that of the RecordButtons fields: delete, undo, save, edit, new.
QHBoxLayout *LineEntryScreen::recordButtonRow() { return hall::recordButtonRow({cmdDel, cmdUndo, cmdSave, cmdEdit, cmdNew}); }

void LineEntryScreen::makeGrids(const QStringList &listHeaders, const QStringList &lineHeaders)
{
    GridTolid = named(new QTableWidget(this), "GridTolid");
    GridTolid->setColumnCount(int(listHeaders.size()));
    GridTolid->setHorizontalHeaderLabels(listHeaders);
    GridTolid->setColumnHidden(0, true); // the record's number, read by a click
    GridSub = named(new QTableWidget(this), "GridSub");
    ui::keepRowsInView(GridSub);
    GridSub->setColumnCount(int(lineHeaders.size()));
    GridSub->setHorizontalHeaderLabels(lineHeaders);
    for (QTableWidget *g : {GridTolid, GridSub}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    GridSub->installEventFilter(this);
}

void LineEntryScreen::makeFoodList(const db::Database &db)
{
    FraList = new menu::FoodPickPanel(db, this);
    FraList->hide();
}

void LineEntryScreen::setEntryWidgets(std::initializer_list<QWidget *> widgets) { m_entryWidgets = QVector<QWidget *>(widgets); }

void LineEntryScreen::setMode(Mode mode) { m_mode = mode; }

void LineEntryScreen::enableRecordButtons(bool anyRecord)
{
    // Reads the mode, so setMode() must come before this call. Browsing an empty list leaves only
    // New enabled; while a record is being entered only Save and Undo are, whatever anyRecord
    // says.
    const bool browse = !editing();
    cmdNew->setEnabled(browse);
    cmdEdit->setEnabled(browse && anyRecord);
    cmdDel->setEnabled(browse && anyRecord);
    cmdSave->setEnabled(!browse);
    cmdUndo->setEnabled(!browse);
}

void LineEntryScreen::lockEntry(bool locked)
{
    for (QWidget *w : m_entryWidgets)
        w->setEnabled(!locked);
}

void LineEntryScreen::browse(const QVector<QStringList> &rows, qint64 current, const std::function<void(int row)> &showRow,
                             const std::function<void()> &none)
{
    setRows(GridTolid, rows);
    setMode(Mode::Browse);
    hideFoodList();
    lockEntry(true);
    if (rows.isEmpty()) {
        none();
        GridSub->setRowCount(0);
    } else {
        // Starts at the first row, which stays the choice when the wanted record is not listed.
        // With ids 7, 9 and 12, current 9 gives row 1 and current 5 gives row 0.
        int at = 0;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].value(0) == QString::number(current))
                at = i;
        ui::highlightRow(GridTolid, at);
        showRow(at);
    }
    enableRecordButtons(!rows.isEmpty());
}

void LineEntryScreen::enterNew(QWidget *firstBox)
{
    GridSub->setRowCount(0);
    setMode(Mode::New);
    lockEntry(false);
    enableRecordButtons(false);
    // Comes after lockEntry(false), because a disabled widget cannot take the focus.
    firstBox->setFocus();
}

// Unlike enterNew(), leaves GridSub filled, so the record's present lines are there to be changed.
void LineEntryScreen::enterEdit()
{
    setMode(Mode::Edit);
    lockEntry(false);
    enableRecordButtons(false);
}

void LineEntryScreen::refuse(const QString &text, QWidget *box)
{
    // Without a box to return to, the text is shown as plain information and the focus stays where
    // it was.
    if (!box) {
        ui::Messages::info(text);
        return;
    }
    ui::Messages::warning(text);
    box->setFocus();
}

void LineEntryScreen::onClick(QPushButton *button, std::function<void()> action)
{
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { ui::guarded(ui::kBlankLabel, action); });
}

void LineEntryScreen::onListClick(std::function<void(int row)> action)
{
    // The record shown follows the list's current row however it moved; a
    // record being entered keeps its row highlighted.
    ui::followCurrentRow(
        GridTolid, [action = std::move(action)](int row) { ui::guarded(ui::kBlankLabel, [&] { action(row); }); }, [this] { return !editing(); });
}

void LineEntryScreen::stampWorkingDate(QPushButton *button, QLineEdit *box, const Session &session)
{
    // The session is captured by reference and read at each click, so it must outlive this screen.
    // A locked box still gets the date, but not the focus.
    connect(button, &QPushButton::clicked, this, [box, &session] {
        box->setText(session.workingDate);
        if (box->isEnabled()) {
            box->setFocus();
            box->selectAll();
        }
    });
}

void LineEntryScreen::stampTime(QPushButton *button, QLineEdit *box)
{
    connect(button, &QPushButton::clicked, this, [box] { box->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); });
}

void LineEntryScreen::toggleFoodList()
{
    if (FraList->isVisible()) {
        hideFoodList();
        return;
    }
    // Filled at each opening, so the panel does not show an earlier reading of the foods.
    FraList->fill();
    if (m_listPlace)
        m_listPlace->setCurrentWidget(FraList);
    FraList->show();
}

void LineEntryScreen::hideFoodList()
{
    FraList->hide();
    // Index 0 is the page with the records, as listOrFoodList() adds it first. Screens that never
    // call that function have no stack, hence the null check.
    if (m_listPlace)
        m_listPlace->setCurrentIndex(0);
}

// Call makeFoodList() first: the panel becomes the second page here, and its close button is
// connected. Both pages share one place, so opening the food list covers the records instead of
// widening the window.
QWidget *LineEntryScreen::listOrFoodList(QLayout *list)
{
    auto *place = new QWidget(this);
    auto *records = new QWidget(place);
    records->setLayout(list);
    list->setContentsMargins(0, 0, 0, 0);
    m_listPlace = new QStackedLayout(place);
    m_listPlace->setContentsMargins(0, 0, 0, 0);
    m_listPlace->addWidget(records);
    m_listPlace->addWidget(FraList);
    m_listPlace->setCurrentIndex(0);
    // The panel's own close button gives the list its place back.
    connect(FraList->cmdClose, &QPushButton::clicked, this, [this] { hideFoodList(); });
    return place;
}

void LineEntryScreen::removeLine()
{
    if (!editing() || GridSub->currentRow() < 0)
        return;
    if (!ui::Messages::question(texts::kAskDeleteLine, m_lineQuestionDefaultYes))
        return;
    // Takes the line out of the grid only; nothing is stored here.
    GridSub->removeRow(GridSub->currentRow());
}

QString LineEntryScreen::cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    // A cell that was never given an item reads as empty text, as happens when appendRow() gets
    // fewer values than the grid has columns.
    return item ? item->text() : QString();
}

void LineEntryScreen::appendRow(QTableWidget *grid, const QStringList &values)
{
    const int row = grid->rowCount();
    grid->setRowCount(row + 1);
    for (int column = 0; column < values.size(); ++column)
        grid->setItem(row, column, ui::readOnlyCell(values[column]));
}

void LineEntryScreen::setRows(QTableWidget *grid, const QVector<QStringList> &rows)
{
    grid->setRowCount(0);
    for (const QStringList &values : rows)
        appendRow(grid, values);
}

bool LineEntryScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridSub && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F8 || key == Qt::Key_Delete) {
            ui::guarded(ui::kBlankLabel, [this] { removeLine(); });
            // The key ends here even when removeLine() did nothing, so F8 and Delete never reach
            // the table itself.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::hall
