/*
 * Runs the search screen for received cheques: boxes and state options in, matching rows in a
 * grid, and a printout of those rows out. Option clicks, typing, the filter button and the timer
 * lead to fillterData, which checks the date ranges, has criteria gather the boxes into one query
 * and hands it to run. The constructor calls run directly with a default query for the opening
 * list. Since run remembers the last query that was searched and its row count, printing works
 * from those and not from the boxes.
 */
#include "accounting/cheques/FrmDaryaftySearch.h"
#include "common/ui/NumberBoxes.h"
#include "common/core/Figures.h"
#include "accounting/cheques/ChequeLayouts.h"
#include "accounting/cheques/ChequeTexts.h"

#include "common/calendar/DateCheck.h"
#include "common/core/Money.h"
#include "common/report/Output.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::accounting::cheques {

// Builds the widgets first, then connects them, and searches last, because run writes to Grid and
// the members it needs must exist by then. The widgets are parented to the dialog or its frame, so
// Qt deletes them with it.
FrmDaryaftySearch::FrmDaryaftySearch(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("frmDaryaftySearch"));
    setWindowTitle(texts::kSearchCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    Grid = ui::named(new QTableWidget(this), "Grid");
    // The column order here is what fillGrid writes by index: 0 due date, 1 amount, 2 payer, 3
    // babat, 4 cheque number. The width fitting below also names the amount as column 1, so moving
    // a column means changing all three places.
    ui::setupGrid(Grid, {{QStringLiteral("DateVosolSanad"), texts::kHeadDateVosol, 950},
                         {QStringLiteral("MablaghDaryaftany"), texts::kLblAmount, 1100},
                         {QStringLiteral("NamePardakhtKonandeh"), texts::kHeadPayer, 1900},
                         {QStringLiteral("BabatPardakhtkonnadeh"), texts::kHeadBabatOr, 3000},
                         {QStringLiteral("NumberTel"), texts::kLblChequeNumber, 1000}});
    // The amount whole at the largest a cheque is written for, not elided.
    ui::fitColumnTo(Grid, 1, 1100, {figures::longestText(figures::Kind::Receipt)});
    layout->addWidget(Grid, 1);

    auto *frame = ui::named(new QGroupBox(this), "SSFrame1");
    auto *g = new QGridLayout(frame);
    auto *states = new QHBoxLayout;
    states->addWidget(new QLabel(texts::kSearchBy, frame));
    optNoVosol = ui::named(new QRadioButton(texts::kOptNoVosol, frame), "optNoVosol");
    optVosol = ui::named(new QRadioButton(texts::kOptVosol, frame), "optVosol");
    optBargashti = ui::named(new QRadioButton(texts::kOptBargashti, frame), "optBargashti");
    optVagozar = ui::named(new QRadioButton(texts::kOptVagozar, frame), "optVagozar");
    optAll = ui::named(new QRadioButton(texts::kOptAll, frame), "optAll");
    // Set in code, this emits no clicked signal, so no search starts while the screen is still
    // being built.
    optNoVosol->setChecked(true);
    // The five buttons share the frame as parent, which makes them mutually exclusive. Using
    // clicked gives one search per choice; toggled would fire twice, once for the button going off
    // and once for the one going on.
    for (QRadioButton *o : {optNoVosol, optVosol, optBargashti, optVagozar, optAll}) {
        states->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(QStringLiteral(" FillterData "), [this] { fillterData(); }); });
    }
    g->addLayout(states, 0, 0, 1, 6);
    txtDateDAz = ui::namedLineEdit(frame, QStringLiteral("txtDateDAz"));
    txtDateDTa = ui::namedLineEdit(frame, QStringLiteral("txtDateDTa"));
    txtDate = ui::namedLineEdit(frame, QStringLiteral("txtDate"));
    txtTaDate = ui::namedLineEdit(frame, QStringLiteral("txtTaDate"));
    txtPardakht = ui::namedLineEdit(frame, QStringLiteral("txtPardakht"));
    txtMabalegh = ui::namedLineEdit(frame, QStringLiteral("txtMabalegh"));
    txtShomareh = ui::namedLineEdit(frame, QStringLiteral("txtShomareh"));
    txtVjoh = ui::namedLineEdit(frame, QStringLiteral("txtVjoh"));
    for (QLineEdit *box : {txtDateDAz, txtDateDTa, txtDate, txtTaDate})
        calendar::attachDateCheck(box, true);
    // What the list is searched for: the search reads each as it is typed,
    // the amount as its box reads it.
    for (QLineEdit *box : {txtPardakht, txtShomareh, txtVjoh})
        ui::wordsBox(box);
    ui::amountBox(txtMabalegh, searchedAmountField());
    // Lays out one date range on grid row r: caption, "from" label, from box in column 2, "to"
    // label, to box in column 4. The caption without its colon becomes the first part of the name
    // given to each box.
    const auto row = [&](int r, const QString &caption, QLineEdit *from, QLineEdit *to) {
        g->addWidget(new QLabel(caption, frame), r, 0);
        g->addWidget(new QLabel(texts::kFrom, frame), r, 1);
        g->addWidget(from, r, 2);
        g->addWidget(new QLabel(texts::kTo, frame), r, 3);
        g->addWidget(to, r, 4);
        // Named by their row as well as their end: "از" alone would say neither range.
        const QString range = QString(caption).remove(QLatin1Char(':')).trimmed();
        calendar::dateBox(from, range + QLatin1Char(' ') + texts::kFrom);
        calendar::dateBox(to, range + QLatin1Char(' ') + texts::kTo);
    };
    row(1, texts::kReceiptDates, txtDateDAz, txtDateDTa);
    row(2, texts::kDueDates, txtDate, txtTaDate);
    g->addWidget(new QLabel(texts::kPayerLabel, frame), 2, 5);
    g->addWidget(txtPardakht, 2, 6);
    g->addWidget(new QLabel(texts::kAmountLabel, frame), 3, 0);
    g->addWidget(txtMabalegh, 3, 2);
    g->addWidget(new QLabel(texts::kLblChequeNumber, frame), 3, 5);
    g->addWidget(txtShomareh, 3, 6);
    g->addWidget(new QLabel(texts::kBabatLabel, frame), 4, 0);
    g->addWidget(txtVjoh, 4, 1, 1, 6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdFilter = ui::namedButton(frame, QStringLiteral("cmdFilter"), texts::kDropFilter);
    cmdPrintDaryaft = ui::namedButton(frame, QStringLiteral("cmdPrintDaryaft"), texts::kReport);
    Toolbar2 = new QToolBar(frame);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    QAction *exit = Toolbar2->addAction(texts::kExit);
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &QDialog::close);
    buttons->addWidget(cmdFilter);
    buttons->addWidget(cmdPrintDaryaft);
    buttons->addWidget(Toolbar2);
    g->addLayout(buttons, 5, 0, 1, 7);
    // Columns 2, 4 and 6 hold the input boxes, so extra width goes to them and the label columns
    // stay narrow.
    for (int column : {2, 4, 6})
        g->setColumnStretch(column, 1);
    layout->addWidget(frame);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot, so each start gives at most one search. Calling start again within the 100 ms
    // restarts the wait, and two quick Enters end in one search.
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { ui::guarded(QStringLiteral(" Timer1_Timer "), [this] { fillterData(); }); });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdFilter_Click "), [this] { fillterData(); }); });
    connect(cmdPrintDaryaft, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdPrintDaryaft_Click "), [this] { cmdPrintDaryaft_Click(); }); });
    // textEdited fires for the user's typing but not for setText. The date boxes are left out, so
    // a half-typed date starts no search; Enter in the end box of a range does.
    for (QLineEdit *box : {txtPardakht, txtMabalegh, txtShomareh, txtVjoh})
        connect(box, &QLineEdit::textEdited, this, [this] { ui::guarded(QStringLiteral(" FillterData "), [this] { fillterData(); }); });
    // txtVjoh ends the Enter chain and gets no filter, so Enter there keeps its ordinary dialog
    // handling.
    for (QLineEdit *box : {txtDateDAz, txtDateDTa, txtDate, txtTaDate, txtPardakht, txtMabalegh, txtShomareh})
        box->installEventFilter(this);
    // An amount the search cannot read finds nothing; leaving the box says why.
    ui::onLeavingBox(txtMabalegh, [this] {
        if (const reader::Reading typed = readSearchedAmount(txtMabalegh->text()); !typed.ok()) {
            ui::Messages::refuse(typed.refusal);
            ui::focusBackAfterRefusal(txtMabalegh);
        }
    });

    // Opens on the cheques neither collected nor bounced, as the preselected option says.
    ui::guarded(QStringLiteral(" Form_Load "), [this] { run(ReceivableQuery{}); });
}

// Reads the screen into a query without changing anything. It does not check the ranges;
// fillterData does that before calling it.
ReceivableQuery FrmDaryaftySearch::criteria() const
{
    ReceivableQuery q;
    // The tests run in order and the last branch catches the rest, so optNoVosol needs no test of
    // its own: with it checked, the four tests fail and the state is Outstanding.
    q.state = optVosol->isChecked()       ? ReceivableState::Collected
              : optBargashti->isChecked() ? ReceivableState::Bounced
              : optVagozar->isChecked()   ? ReceivableState::Endorsed
              : optAll->isChecked()       ? ReceivableState::All
                                          : ReceivableState::Outstanding;
    // The boxes are passed on as typed, with no trimming or conversion here; an empty box gives an
    // empty string.
    q.receivedFrom = txtDateDAz->text();
    q.receivedTo = txtDateDTa->text();
    q.dueFrom = txtDate->text();
    q.dueTo = txtTaDate->text();
    q.amount = txtMabalegh->text();
    q.babat = txtVjoh->text();
    q.chequeNumber = txtShomareh->text();
    q.payer = txtPardakht->text();
    return q;
}

// A refused range returns before run, so the grid and the remembered query stay as the previous
// search left them.
void FrmDaryaftySearch::fillterData()
{
    // A range with one end only is refused; the focus goes to its empty end.
    const std::pair<QLineEdit *, QLineEdit *> ranges[] = {{txtDateDAz, txtDateDTa}, {txtDate, txtTaDate}};
    for (const auto &[from, to] : ranges) {
        // Picks the one empty end of a half-filled range. With from filled and to empty it is to;
        // with both filled or both empty it is null and the range passes.
        QLineEdit *empty = from->text().isEmpty() && !to->text().isEmpty()   ? from
                           : !from->text().isEmpty() && to->text().isEmpty() ? to
                                                                             : nullptr;
        if (empty) {
            ui::Messages::refuse(texts::kRangeIncomplete);
            empty->setFocus();
            return;
        }
    }
    run(criteria());
    cmdFilter->setEnabled(true);
}

// The search comes before the members are set. If it throws, m_shown and m_shownRows still
// describe the list on the screen, which the printout relies on.
void FrmDaryaftySearch::run(const ReceivableQuery &query)
{
    const QVector<ReceivedCheque> rows = m_service.search(query);
    m_shown = query;
    m_shownRows = int(rows.size());
    fillGrid(rows);
}

void FrmDaryaftySearch::fillGrid(const QVector<ReceivedCheque> &rows)
{
    // Hidden while the cells are replaced, and left hidden when nothing was found. In that case
    // the old rows stay in the table unseen, so Grid's row count does not tell whether the last
    // search found anything; m_shownRows does.
    Grid->setVisible(false);
    if (rows.isEmpty())
        return;
    // Resizing drops surplus rows: after 5 results, a search with 2 removes the last three.
    // setItem then replaces and deletes the old cells in the rows that remain.
    Grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ReceivedCheque &c = rows[i];
        Grid->setItem(i, 0, ui::readOnlyCell(c.dateDue));
        Grid->setItem(i, 1, ui::readOnlyCell(formatAmount(c.amount)));
        Grid->setItem(i, 2, ui::readOnlyCell(c.payer));
        Grid->setItem(i, 3, ui::readOnlyCell(c.babat));
        Grid->setItem(i, 4, ui::readOnlyCell(c.chequeNumber));
    }
    Grid->setCurrentCell(0, 0);
    Grid->setVisible(true);
}

void FrmDaryaftySearch::cmdPrintDaryaft_Click()
{
    if (m_shownRows == 0) {
        ui::Messages::warning(texts::kNothingToPrint);
        return;
    }
    // The printout selects what the grid shows, not boxes typed since.
    RptDaryaftany printout(m_session, m_shown, m_shown.state == ReceivableState::All);
    // The printout is a local object and ends with this method, so nothing may keep a reference to
    // it after preview returns.
    report::preview(printout, {}, this);
}

// Turns Enter into a move to the next box. Returning true consumes the key, so it does not go on
// to the dialog, where Enter can press a default button; other keys and events pass through.
bool FrmDaryaftySearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Key_Return is the main key and Key_Enter the one on the numeric keypad.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    const QHash<QObject *, QLineEdit *> next{{txtDateDAz, txtDateDTa}, {txtDateDTa, txtDate}, {txtDate, txtTaDate},
                                             {txtTaDate, txtPardakht}, {txtPardakht, txtMabalegh}, {txtMabalegh, txtShomareh},
                                             {txtShomareh, txtVjoh}};
    // The cast is unchecked and holds because the filter is installed on line edits only.
    // Installing it on another kind of widget would break this.
    auto *box = static_cast<QLineEdit *>(watched);
    if (box == txtDateDTa || box == txtTaDate) {
        // The end of a range: an accepted date schedules the search.
        if (!box->text().isEmpty()) {
            // An empty result means the date was not accepted: the text is selected for retyping,
            // the focus stays and no search is scheduled.
            const QString checked = calendar::checkDateBox(box);
            if (checked.isEmpty()) {
                box->setFocus();
                box->selectAll();
                return true;
            }
            // The accepted form is written back before the timer starts, so the search reads this
            // text and not the raw typing.
            box->setText(checked);
        }
        // An empty end box gets here unchecked. If its start box is filled, the focus moves on,
        // then 100 ms later fillterData refuses the range and brings the focus back to the empty
        // end.
        next.value(box)->setFocus();
        Timer1->start();
        return true;
    }
    // value gives a null pointer for a box without a successor, so the focus then stays where it
    // is.
    if (QLineEdit *n = next.value(box))
        n->setFocus();
    return true;
}

} // namespace tarvelo::accounting::cheques
