/*
 * Lists the general accounts in a grid and lets the user change the type, group, nature and
 * balance side of one at a time. FillNatureGrid() loads the rows into m_rows with their version,
 * and ShowNatureRow() copies the current row into the boxes. Edit unlocks the boxes and freezes
 * the grid; Save sends the boxes with the loaded version, then loads everything again and locks.
 * The grid and m_rows share row numbers, so they have to be filled together and kept in the same
 * order.
 */
#include "accounting/chart/FrmMahiyat.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/chart/NatureTexts.h"
#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::chart {

namespace {
// Gives the widget its object name and hands the same pointer back, so making and naming fit in
// one expression.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The grid row last saved, kept from one opening of the form to the next.
int &savedRow()
{
    // Stays -1 until the first save is tried. It is one value for the whole program, and callers
    // assign through the reference.
    static int row = -1;
    return row;
}
} // namespace

FrmMahiyat::FrmMahiyat(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmMahiyat"));
    setWindowTitle(txt::kNatureCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    DataGrid = named(new QTableWidget(this), "DataGrid");
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(DataGrid, 1);

    auto *boxes = new QGridLayout;
    txtCodeCol = named(new QLineEdit(this), "txtCodeCol");
    txtCodeCol->setReadOnly(true);
    ui::codeBox(txtCodeCol, txt::kLabelCol);
    const auto combo = [this](const char *name, const QStringList &items, const char *column) {
        auto *c = named(new QComboBox(this), name);
        // Editable, so a stored value outside the list shows as stored; a
        // value is only chosen from the list, and a typed key is refused.
        ui::wordsBox(c, db::textLength(QStringLiteral("AccCodeCol"), QString::fromLatin1(column)));
        c->addItems(items);
        // Adding entries to an empty combo box selects the first one; this takes the choice back,
        // so no value appears that no account has.
        c->setCurrentIndex(-1);
        // An editable combo box passes the keyboard to its line edit, so both are watched and
        // eventFilter() accepts either.
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        ui::chooseFromListOnly(c);
        return c;
    };
    cmbType = combo("cmbType", txt::kTypeItems, "Type");
    cmbGroup = combo("cmbGroup", txt::kGroupItems, "MGroup");
    cmbMahiyat = combo("cmbMahiyat", txt::kMahiyatItems, "Mahiyat");
    cmbMandeh = combo("cmbMandeh", txt::kMandehItems, "Mandeh");
    const QString labels[] = {txt::kLabelCol, txt::kHeadType, txt::kHeadGroup, txt::kHeadMahiyat, txt::kHeadMandeh};
    QWidget *fields[] = {txtCodeCol, cmbType, cmbGroup, cmbMahiyat, cmbMandeh};
    // Labels and fields are paired by position, so the two arrays above need the same order.
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(labels[i], this);
        label->setBuddy(fields[i]); // a box's refusal names it by its label
        boxes->addWidget(label, 0, i);
        boxes->addWidget(fields[i], 1, i);
    }
    layout->addLayout(boxes);

    auto *buttons = new QHBoxLayout;
    cmdEdit = named(new QPushButton(txt::kNatureEdit, this), "cmdEdit");
    cmdSabt = named(new QPushButton(txt::kNatureSave, this), "cmdSabt");
    cmdCancel = named(new QPushButton(txt::kBack, this), "cmdCancel");
    cmdCancel->setToolTip(txt::kBackTip);
    cmdPrev = named(new QPushButton(txt::kPrev, this), "cmdPrev");
    cmdNext = named(new QPushButton(txt::kNext, this), "cmdNext");
    for (QPushButton *b : {cmdEdit, cmdSabt, cmdCancel, cmdPrev, cmdNext})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdEdit_Click "), [this] { cmdEdit_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdSabt_Click "), [this] { cmdSabt_Click(); }); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdNext_Click "), [this] { cmdNext_Click(); }); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPrev_Click "), [this] { cmdPrev_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::followCurrentRow(DataGrid, [this](int) { ui::guarded(QStringLiteral(" DataGrid_Click "), [this] { ShowNatureRow(); }); });

    // Load.
    cmdEdit->setEnabled(ChartService::mayEditNatures(m_session.access));
    cmdSabt->setEnabled(false);
    lockBoxes(true);
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        FillNatureGrid();
        if (!m_loadFailed)
            ShowNatureRow();
    });
    resize(720, 480);
}

// Loads the natures afresh and puts the cursor back on the remembered row. With no accounts it
// tells the user, sets m_loadFailed, disables editing and returns with the grid still hidden.
void FrmMahiyat::FillNatureGrid()
{
    DataGrid->hide();
    // Their version first: a save checks the natures against it.
    m_version = ChartService(m_session).naturesVersion();
    // A change by someone else between these two reads leaves a version older than the rows, so
    // the save's check can catch it. Read the other way round, old rows would carry a newer
    // version and the change would pass unseen.
    m_rows = ChartService(m_session).natures();
    if (m_rows.isEmpty()) {
        ui::Messages::refuse(txt::kNoGeneralCodes);
        m_loadFailed = true;
        lockBoxes(true);
        cmdSabt->setEnabled(false);
        cmdEdit->setEnabled(false);
        return;
    }
    // The grid's own signals stay off until the method returns, so refilling does not announce
    // rows that are half built. The boxes are therefore brought up to date by the direct call at
    // the end.
    const QSignalBlocker block(DataGrid);
    const QVector<QPair<QString, int>> columns{{txt::kHeadNatureCol, 450}, {txt::kHeadNatureDesc, 2000}, {txt::kHeadType, 1000},
                                               {txt::kHeadGroup, 1000},    {txt::kHeadMahiyat, 1000},     {txt::kHeadMandeh, 1000}};
    DataGrid->clear();
    DataGrid->setColumnCount(int(columns.size()));
    DataGrid->setRowCount(int(m_rows.size()));
    QStringList headings;
    for (int c = 0; c < columns.size(); ++c) {
        headings << columns[c].first;
        // Widths are given in twips, 1440 to the inch, so at 96 dots per inch the 450 of the first
        // column comes to 30 pixels.
        DataGrid->setColumnWidth(c, twipsToPixels(columns[c].second, logicalDpiX()));
    }
    DataGrid->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < m_rows.size(); ++r) {
        const Nature &n = m_rows[r];
        // Same order as the headings in columns above; a column added there needs its cell here
        // and a higher loop limit.
        const QString cells[] = {n.col, n.description, n.type, n.group, n.mahiyat, n.mandeh};
        for (int c = 0; c < 6; ++c)
            DataGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // A remembered row beyond the last (accounts deleted since) falls back to the last row.
    const int row = savedRow() < 0 ? 0 : std::min(savedRow(), int(m_rows.size()) - 1);
    // With 5 accounts a remembered row 7 becomes 4, and -1 becomes 0. The list is not empty here,
    // so the last row is at least 0.
    DataGrid->setCurrentCell(row, 0);
    ShowNatureRow();
    DataGrid->show();
}

// Fills the boxes from m_rows, not from the grid's cells. With no current row the boxes keep what
// they show. setEditText changes the text without choosing an entry, so a stored word missing from
// the list still appears.
void FrmMahiyat::ShowNatureRow()
{
    const int row = DataGrid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    const Nature &n = m_rows[row];
    txtCodeCol->setText(n.col);
    cmbType->setEditText(n.type);
    cmbGroup->setEditText(n.group);
    cmbMahiyat->setEditText(n.mahiyat);
    cmbMandeh->setEditText(n.mandeh);
}

// The code box is not among these because it is read-only throughout.
void FrmMahiyat::lockBoxes(bool locked)
{
    for (QComboBox *c : {cmbType, cmbGroup, cmbMahiyat, cmbMandeh})
        c->setEnabled(!locked);
}

// Switches every control that depends on the mode at once, so that the boxes are open only while
// the grid and the row buttons are closed.
void FrmMahiyat::setEditing(bool on)
{
    m_editing = on;
    lockBoxes(!on);
    cmdEdit->setEnabled(!on);
    cmdSabt->setEnabled(on);
    DataGrid->setEnabled(!on);
    // Moving to another row while editing would save the boxes over another account.
    cmdPrev->setEnabled(!on);
    cmdNext->setEnabled(!on);
}

void FrmMahiyat::cmdEdit_Click()
{
    // Asked before anything is unlocked, so a refusal leaves the form as it was.
    if (ChartService(m_session).usedInFinalVouchers(txtCodeCol->text())) {
        ui::Messages::refuse(txt::kNatureInFinal);
        return;
    }
    setEditing(true);
    cmbType->setFocus();
}

void FrmMahiyat::cmdSabt_Click()
{
    // Noted before the write because the refill clears the grid and needs the row to return to.
    // The grid is disabled while editing, so this is still the row whose code is in txtCodeCol.
    savedRow() = DataGrid->currentRow();
    Nature n;
    n.col = txtCodeCol->text();
    n.type = cmbType->currentText();
    n.group = cmbGroup->currentText();
    n.mahiyat = cmbMahiyat->currentText();
    n.mandeh = cmbMandeh->currentText();
    // Without a loaded version there is nothing to check the save against, and reading the empty
    // optional below would be undefined.
    if (!m_version)
        return;
    try {
        ui::RecordController::writeShown([&] { ChartService(m_session).saveNature(n, *m_version); }, [&] {
            // Another workstation changed the natures: shown as stored now.
            FillNatureGrid();
            ShowNatureRow();
            setEditing(false);
        });
    } catch (const UserRefusal &r) {
        // The form stays in editing with the user's choices kept, and the focus goes to the box
        // the refusal is about, found by comparing the text itself. Other kinds of exception leave
        // this method.
        ui::Messages::refuse(r.text());
        if (r.text() == txt::kNoMandeh)
            cmbMandeh->setFocus();
        else if (r.text() == txt::kNoMahiyat)
            cmbMahiyat->setFocus();
        return;
    }
    // Loading again also renews m_version, which the next save is checked against.
    FillNatureGrid();
    ShowNatureRow();
    setEditing(false);
}

// On the last row nothing moves and the boxes are only shown again.
void FrmMahiyat::cmdNext_Click()
{
    const int row = DataGrid->currentRow();
    if (row + 1 < DataGrid->rowCount())
        DataGrid->setCurrentCell(row + 1, DataGrid->currentColumn());
    ShowNatureRow();
}

void FrmMahiyat::cmdPrev_Click()
{
    const int row = DataGrid->currentRow();
    if (row > 0)
        DataGrid->setCurrentCell(row - 1, DataGrid->currentColumn());
    ShowNatureRow();
}

bool FrmMahiyat::eventFilter(QObject *watched, QEvent *event)
{
    // Events other than key presses leave here, before the combo pointers are read. The filter is
    // already installed while the constructor is still creating the later boxes.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    QComboBox *order[] = {cmbType, cmbGroup, cmbMahiyat, cmbMandeh};
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        for (int i = 0; i < 4; ++i)
            if (watched == order[i] || watched == order[i]->lineEdit()) {
                // Enter goes round the four boxes: from cmbMandeh, number 3, (3 + 1) % 4 gives 0,
                // which is cmbType. Returning true keeps the key from the dialog, where Enter
                // would press a button.
                order[(i + 1) % 4]->setFocus();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::chart
