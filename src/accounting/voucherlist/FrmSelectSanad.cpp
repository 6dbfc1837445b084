/*
 * Shows the vouchers of one fiscal year and one kind, temporary or final, and opens or prints what
 * the user picks. The constructor builds the widgets, sets them from the request code and calls
 * load(), which lists the whole kind. Searches then go from the widgets through query() to m_list
 * and on to fillGrid(). The widgets themselves hold the current kind, filter and action, while
 * m_rows mirrors the grid so that a grid row can be turned back into a voucher. cmdSabt_Click() is
 * where a choice leaves the dialog, towards the printer or the voucher screen.
 */
#include "accounting/voucherlist/FrmSelectSanad.h"
#include "common/ui/Screens.h"
#include "common/calendar/DateCheck.h"
#include "accounting/voucherlist/ListTexts.h"
#include "accounting/voucherlist/PrintTexts.h"
#include "accounting/voucherlist/RepAsnad.h"
#include "common/core/Numbers.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::voucherlist {

namespace {
// Returns the widget it was given, so creation and naming fit in one expression. The names matter
// at run time: build() finds the two range labels again through findChild.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The order is shared with the header labels and the two width lists, which have one entry per
// column. A new column needs its place in all of them, and ColumnCount must stay last.
enum Column { ColRank, ColDate, ColNumber, ColDescription, ColUser, ColDebit, ColCredit, ColKind, ColumnCount };

// Column widths in twips of the temporary and of the final list. Both add up
// to the same, so the list needs the same room whichever kind it shows.
const QVector<int> kTemporaryTwips{450, 900, 800, 2800, 900, 1700, 1700, 600};
// Both lists sum to 9850. The 600 of the kind column, hidden for final vouchers, goes to date
// (100), number (200), description (200) and user (100).
const QVector<int> kFinalTwips{450, 1000, 1000, 3000, 1000, 1700, 1700, 0};

// Each shown column at its width, widened to its heading and its values.
void sizeColumns(QTableWidget *grid, ListKind kind) { ui::fitColumns(grid, kind == ListKind::Final ? kFinalTwips : kTemporaryTwips); }
} // namespace

// The order counts here: build() creates the widgets that the following lines set, and load()
// comes last because it reads the kind and the totals tick from them.
FrmSelectSanad::FrmSelectSanad(Session &session, int requestCode, QWidget *parent)
    : QDialog(parent), m_session(session), m_list(session.main(), session.fiscalYear.toInt())
{
    setObjectName(lit(u"FrmSelectSanad"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    build();
    // Codes 12 and 15 open the final list, codes 10 and 15 tick direct printing. So 15 is final
    // with printing, 10 temporary with printing, and a code such as 11 temporary without it.
    const bool final = requestCode == 12 || requestCode == 15;
    (final ? optGhatee : optMovaghat)->setChecked(true);
    chkPrint->setChecked(requestCode == 10 || requestCode == 15);
    // The edit and delete options are offered exactly when their check passes.
    optEdit->setEnabled(actionOffered(session.access, Action::Edit));
    optDelete->setEnabled(actionOffered(session.access, Action::Delete));
    (optEdit->isEnabled() ? optEdit : optView)->setChecked(true);
    // Set by hand because the date tick was already on before build() connected its handler, so no
    // signal filled the box.
    txtDateRep->setText(session.workingDate);
    ui::guarded(lit(u" Form_Load "), [this] { load(); });
}

// Creates the widgets, then connects them. Default ticks are set before the connections, so they
// start no search while later widgets do not exist yet.
void FrmSelectSanad::build()
{
    auto *root = new QGridLayout(this);
    txtSearch = named(new QLineEdit(this), "txtSearch");
    optCode = named(new QRadioButton(texts::kByNumber, this), "optCode");
    optDate = named(new QRadioButton(texts::kByDate, this), "optDate");
    optDesc = named(new QRadioButton(texts::kByDescription, this), "optDesc");
    optCode->setChecked(true);
    chkBedBes = named(new QCheckBox(texts::kShowTotals, this), "chkBedBes");
    auto *search = new QHBoxLayout;
    for (QWidget *w : QList<QWidget *>{txtSearch, optCode, optDate, optDesc, chkBedBes})
        search->addWidget(w);
    root->addLayout(search, 0, 0, 1, 2);

    SSFrame4 = named(new QGroupBox(texts::kShowFrame, this), "SSFrame4");
    auto *balance = new QVBoxLayout(SSFrame4);
    optAll = named(new QRadioButton(texts::kAll, SSFrame4), "optAll");
    optMovazaneh = named(new QRadioButton(texts::kOnlyBalanced, SSFrame4), "optMovazaneh");
    optNoMovazaneh = named(new QRadioButton(texts::kOnlyUnbalanced, SSFrame4), "optNoMovazaneh");
    optAll->setChecked(true);
    for (QRadioButton *r : {optAll, optMovazaneh, optNoMovazaneh})
        balance->addWidget(r);
    auto *kinds = new QGroupBox(this);
    auto *k = new QVBoxLayout(kinds);
    optMovaghat = named(new QRadioButton(texts::kTemporaryList, kinds), "optMovaghat");
    optGhatee = named(new QRadioButton(texts::kFinalList, kinds), "optGhatee");
    k->addWidget(optMovaghat);
    k->addWidget(optGhatee);
    auto *actions = new QGroupBox(this);
    auto *a = new QVBoxLayout(actions);
    optView = named(new QRadioButton(texts::kView, actions), "optView");
    optEdit = named(new QRadioButton(texts::kEdit, actions), "optEdit");
    optDelete = named(new QRadioButton(texts::kDelete, actions), "optDelete");
    for (QRadioButton *r : {optView, optEdit, optDelete})
        a->addWidget(r);
    auto *side = new QVBoxLayout;
    side->addWidget(SSFrame4);
    side->addWidget(kinds);
    side->addWidget(actions);
    lblCountSanad = named(new QLabel(lit(u"0"), this), "lblCountSanad");
    auto *count = new QHBoxLayout;
    count->addWidget(named(new QLabel(texts::kCount, this), "Label1"));
    count->addWidget(lblCountSanad);
    side->addLayout(count);

    auto *print = new QGroupBox(texts::kTabPrint, this);
    auto *p = new QGridLayout(print);
    chkDateRepOk = named(new QCheckBox(texts::kDateRepOk, print), "chkDateRepOk");
    chkDateRepOk->setChecked(true);
    txtDateRep = named(new QLineEdit(print), "txtDateRep");
    calendar::dateBox(txtDateRep);
    // The date whole also when the list beside it takes the dialog's width.
    txtDateRep->setMinimumWidth(txtDateRep->sizeHint().width());
    chkPrint = named(new QCheckBox(texts::kDirectPrint, print), "chkPrint");
    cmbAzNumber = named(new QComboBox(print), "cmbAzNumber");
    cmbTaNumber = named(new QComboBox(print), "cmbTaNumber");
    p->addWidget(chkDateRepOk, 0, 0);
    p->addWidget(txtDateRep, 0, 1);
    p->addWidget(chkPrint, 1, 0, 1, 2);
    p->addWidget(named(new QLabel(texts::kFrom, print), "lblAz"), 2, 0);
    p->addWidget(cmbAzNumber, 2, 1);
    p->addWidget(named(new QLabel(texts::kTo, print), "lblTa"), 3, 0);
    p->addWidget(cmbTaNumber, 3, 1);
    // These three have no place in the layout and stay hidden, but printRange() still reads them.
    // With the default tick on optEmzaAll it sends 0 for the signatures.
    optEmzaNone = new QRadioButton(print);
    optEmzaEnd = new QRadioButton(print);
    optEmzaAll = new QRadioButton(print);
    optEmzaAll->setChecked(true);
    for (QRadioButton *r : {optEmzaNone, optEmzaEnd, optEmzaAll})
        r->hide();
    side->addWidget(print);
    root->addLayout(side, 1, 1);

    GridSelectSanad = named(new QTableWidget(this), "GridSelectSanad");
    GridSelectSanad->setColumnCount(ColumnCount);
    GridSelectSanad->setHorizontalHeaderLabels({texts::kRank, texts::kDate, texts::kNumber, texts::kDescription, texts::kUser, texts::kDebit,
                                                texts::kCredit, texts::kKind});
    GridSelectSanad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSelectSanad->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSelectSanad->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSelectSanad->verticalHeader()->hide();
    // Room for every column, the totals included, so no column needs a sideways scroll.
    sizeColumns(GridSelectSanad, ListKind::Temporary);
    GridSelectSanad->setMinimumWidth(ui::gridWidth(GridSelectSanad));
    // The window keeps the list's room while it lists nothing.
    ui::keepRoomWhenHidden(GridSelectSanad);
    root->addWidget(GridSelectSanad, 1, 0);
    root->setColumnStretch(0, 1);

    auto *buttons = new QHBoxLayout;
    cmdOpenSanad = named(new QPushButton(texts::kOpenVouchers, this), "cmdOpenSanad");
    cmdPrint = named(new QPushButton(texts::kPrint, this), "cmdPrint");
    cmdSabt = named(new QPushButton(texts::kConfirm, this), "cmdSabt");
    cmdSabt->setToolTip(texts::kConfirmTip);
    cmdCancel = named(new QPushButton(texts::kCancel, this), "cmdCancel");
    cmdCancel->setToolTip(texts::kCancelTip);
    for (QPushButton *b : {cmdOpenSanad, cmdPrint, cmdSabt, cmdCancel})
        buttons->addWidget(b);
    root->addLayout(buttons, 2, 0, 1, 2);
    ui::requireScreen(cmdOpenSanad, lit(u"FrmSanadClose"));

    ui::codeBox(txtSearch, texts::kByNumber);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { ui::guarded(lit(u" txtSearch_Change "), [this] { FilterData(); }); });
    for (QRadioButton *r : {optCode, optDate, optDesc})
        connect(r, &QRadioButton::clicked, this, [this] {
            // One handler serves the three search fields. The box is first reset to plain text,
            // which is what a description needs, and then narrowed again for a number or a date.
            ui::guarded(lit(u" optCode_Click "), [this] {
                // A number is digits only, a date a date's keys, a description words.
                ui::textBox(txtSearch);
                // Clearing a box that held text already triggers a search through textChanged, but
                // clearing an empty one sends no signal. The explicit FilterData() below covers
                // that case.
                txtSearch->clear();
                if (optCode->isChecked())
                    ui::codeBox(txtSearch, texts::kByNumber);
                else if (optDate->isChecked())
                    calendar::dateBox(txtSearch, texts::kByDate);
                FilterData();
            });
        });
    for (QRadioButton *r : {optAll, optMovazaneh, optNoMovazaneh})
        connect(r, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optAll_Click "), [this] { FilterData(); }); });
    connect(chkBedBes, &QCheckBox::clicked, this, [this] { ui::guarded(lit(u" FillGrid "), [this] { FilterData(); }); });
    // Connected to clicked rather than toggled, so that setChecked() calls in the constructor and
    // in chooseKind() do not reload the list by themselves.
    connect(optMovaghat, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optMovaghat_Click "), [this] { chooseKind(ListKind::Temporary); }); });
    connect(optGhatee, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optGhatee_Click "), [this] { chooseKind(ListKind::Final); }); });
    connect(optView, &QRadioButton::clicked, this, [this] { chooseAction(Action::View); });
    connect(optEdit, &QRadioButton::clicked, this, [this] { chooseAction(Action::Edit); });
    connect(optDelete, &QRadioButton::clicked, this, [this] { chooseAction(Action::Delete); });
    // Ticking again brings back the session's working date, not a date typed before the tick was
    // removed.
    connect(chkDateRepOk, &QCheckBox::toggled, this, [this](bool on) { txtDateRep->setText(on ? m_session.workingDate : QString()); });
    // This one listens to toggled, so the constructor's setChecked(true) for codes 10 and 15 also
    // reveals the range that build() hides at its end.
    connect(chkPrint, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : QList<QWidget *>{cmbAzNumber, cmbTaNumber, findChild<QLabel *>(lit(u"lblAz")), findChild<QLabel *>(lit(u"lblTa"))})
            w->setVisible(on);
    });
    connect(GridSelectSanad, &QTableWidget::cellDoubleClicked, this, [this] { ui::guarded(lit(u" GridSelectSanad_DblClick "), [this] { cmdSabt_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [this] { cmdSabt_Click(); }); });
    connect(cmdOpenSanad, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdOpenSanad_Click "), [this] {
            const QString refusal = openVouchersRefusal(m_session.access);
            if (!refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                return;
            }
            // The pointer owns the screen although it also has this dialog as parent. Deleting a
            // child takes it off its parent's list, so it is not deleted twice.
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmSanadClose"), m_session, this));
            if (auto *d = qobject_cast<QDialog *>(w.get()))
                d->exec();
        });
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdPrint_Click "), [this] { cmdPrint_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The range to print comes with its tick: the window opens with its room.
    for (QWidget *w : QList<QWidget *>{cmbAzNumber, cmbTaNumber, findChild<QLabel *>(lit(u"lblAz")), findChild<QLabel *>(lit(u"lblTa"))}) {
        w->setVisible(false);
        ui::holdRoomFor(w);
    }
}

// The radio button is the one record of the kind; nothing else has to be kept in step with it.
ListKind FrmSelectSanad::kind() const { return optGhatee->isChecked() ? ListKind::Final : ListKind::Temporary; }

// Number and All are the fallbacks when neither of the other two buttons in a group is ticked.
ListQuery FrmSelectSanad::query() const
{
    ListQuery q;
    q.kind = kind();
    q.field = optDate->isChecked() ? SearchField::Date : optDesc->isChecked() ? SearchField::Description : SearchField::Number;
    q.text = txtSearch->text();
    q.balance = optMovazaneh->isChecked() ? BalanceFilter::Balanced : optNoMovazaneh->isChecked() ? BalanceFilter::Unbalanced : BalanceFilter::All;
    q.totals = chkBedBes->isChecked();
    return q;
}

// Starts over for the current kind: refills both range lists and lists every voucher of it. The
// search text and the balance choice are not read, though their widgets keep what they show.
void FrmSelectSanad::load()
{
    SSFrame4->setVisible(kind() == ListKind::Temporary);
    QStringList numbers;
    for (int n : m_list.numbers(kind()))
        numbers << QString::number(n);
    for (QComboBox *b : {cmbAzNumber, cmbTaNumber}) {
        b->clear();
        b->addItems(numbers);
    }
    // A year without vouchers of the kind leaves nothing to print; a later
    // switch to a filled kind does not offer it again.
    if (numbers.isEmpty())
        cmdPrint->setEnabled(false);
    ListQuery whole;
    whole.kind = kind();
    whole.totals = chkBedBes->isChecked();
    fillGrid(m_list.list(whole));
}

// An empty result hides the grid but leaves the earlier rows in it and in m_rows. That is why
// chosenNumber() and rowCount() look at the grid's visibility; the next fillGrid() with rows shows
// it again.
void FrmSelectSanad::FilterData()
{
    const QVector<ListedVoucher> rows = m_list.list(query());
    if (rows.isEmpty()) {
        GridSelectSanad->hide();
        ui::Messages::refuse(texts::kNothingFound);
        return;
    }
    fillGrid(rows);
}

void FrmSelectSanad::fillGrid(const QVector<ListedVoucher> &rows)
{
    // Row i of the grid must stay entry i of m_rows, because chosenNumber() uses the grid row as
    // an index. Sorting the grid on its own would open the wrong voucher.
    m_rows = rows;
    GridSelectSanad->setRowCount(int(rows.size()));
    const bool totals = chkBedBes->isChecked();
    GridSelectSanad->setColumnHidden(ColDebit, !totals);
    GridSelectSanad->setColumnHidden(ColCredit, !totals);
    GridSelectSanad->setColumnHidden(ColKind, kind() == ListKind::Final);
    GridSelectSanad->horizontalHeaderItem(ColUser)->setText(kind() == ListKind::Final ? texts::kFinalUser : texts::kUser);
    for (int i = 0; i < rows.size(); ++i) {
        const ListedVoucher &v = rows[i];
        // The table takes ownership of the items and deletes the one it replaces, so refilling
        // leaks nothing.
        const auto put = [&](int column, const QString &text) { GridSelectSanad->setItem(i, column, new QTableWidgetItem(text)); };
        put(ColRank, QString::number(i + 1));
        put(ColDate, v.date);
        put(ColNumber, QString::number(v.number));
        put(ColDescription, v.description);
        put(ColUser, v.user);
        // A voucher without lines has no totals to show.
        put(ColDebit, v.debit ? report::formatNumber(*v.debit, lit(u"#,###")) : QString());
        put(ColCredit, v.credit ? report::formatNumber(*v.credit, lit(u"#,###")) : QString());
        put(ColKind, v.balanced ? texts::kBalanced : texts::kUnbalanced);
        if (!v.balanced)
            GridSelectSanad->item(i, ColKind)->setBackground(QColor(255, 192, 128));
    }
    // Done after the cells are filled, since the widths also grow with the values.
    sizeColumns(GridSelectSanad, kind());
    lblCountSanad->setText(QString::number(rows.size()));
    GridSelectSanad->setVisible(!rows.isEmpty());
    // Selects the last row, index 11 of 12 rows. The number column is used because it is hidden in
    // neither kind.
    if (!rows.isEmpty())
        GridSelectSanad->setCurrentCell(int(rows.size()) - 1, ColNumber);
}

// A child widget never counts as visible while its window is not shown, so before that the table's
// own count is returned. Once the window is open, a hidden grid counts as 0 rows.
int FrmSelectSanad::rowCount() const { return GridSelectSanad->isVisible() || !isVisible() ? GridSelectSanad->rowCount() : 0; }

// Returns 0 for no choice, which callers must test. A hidden grid counts as no choice even though
// its old current row is still set.
int FrmSelectSanad::chosenNumber() const
{
    const int row = GridSelectSanad->currentRow();
    if (row < 0 || row >= m_rows.size() || GridSelectSanad->isHidden())
        return 0;
    return m_rows[row].number;
}

// Final vouchers offer no action choice, so the three buttons are disabled. Going back to
// temporary enables them, narrows edit and delete again to what the access allows, and returns to
// view.
void FrmSelectSanad::chooseKind(ListKind k)
{
    (k == ListKind::Final ? optGhatee : optMovaghat)->setChecked(true);
    for (QRadioButton *r : {optView, optEdit, optDelete})
        r->setEnabled(k == ListKind::Temporary);
    if (k == ListKind::Temporary) {
        optEdit->setEnabled(actionOffered(m_session.access, Action::Edit));
        optDelete->setEnabled(actionOffered(m_session.access, Action::Delete));
        optView->setChecked(true);
    }
    load();
}

// A refused edit falls back to view and then checks view as well, so the user may see a second
// refusal. The recursion ends there, because only Edit calls it again.
void FrmSelectSanad::chooseAction(Action action)
{
    const QString refusal = actionRefusal(m_session.access, action);
    if (refusal.isEmpty())
        return;
    ui::Messages::refuse(refusal);
    if (action == Action::Edit) {
        optView->setChecked(true);
        chooseAction(Action::View);
    }
}

// Prints the vouchers of the current kind whose numbers lie in the chosen range, both ends
// included. The numbers are read afresh and gaps are passed over: with 3, 5, 8 and 9 listed, a
// range of 5 to 8 prints 5 and 8.
void FrmSelectSanad::printRange()
{
    if (cmbAzNumber->currentText().isEmpty() || cmbTaNumber->currentText().isEmpty()) {
        ui::Messages::refuse(texts::kChooseVoucher);
        return;
    }
    // The lists take no typing: they hold the numbers the program listed.
    const int from = cmbAzNumber->currentText().toInt();
    const int to = cmbTaNumber->currentText().toInt();
    // One print job per voucher, through the voucher printout.
    for (int number : m_list.numbers(kind())) {
        if (number < from || number > to)
            continue;
        // Final vouchers go out with code 15 and temporary ones with code 10, the same pairing the
        // constructor reads.
        QVariantMap mode{{lit(u"RequestCode"), kind() == ListKind::Final ? 15 : 10},
                         {lit(u"CurrentSanadNumber"), number},
                         {lit(u"DirectToPrinter"), true},
                         {lit(u"ShowReportDate"), chkDateRepOk->isChecked()},
                         {lit(u"ReportDate"), txtDateRep->text()},
                         {lit(u"Signatures"), optEmzaAll->isChecked() ? 0 : optEmzaEnd->isChecked() ? 1 : 2}};
        // Date and description come from the rows now in the grid. A voucher in the range that the
        // last search filtered out is sent without these two entries.
        for (const ListedVoucher &v : m_rows)
            if (v.number == number) {
                mode.insert(lit(u"CurrentSanadDate"), v.date);
                mode.insert(lit(u"CurrentSanadDesc"), v.description);
            }
        // The screen is created with its mode and deleted at once, without being shown from here.
        // The deletion in the loop keeps a long range from piling up screens under this dialog.
        delete ui::ScreenRegistry::instance().create(lit(u"RepSanadRozaneh"), m_session, this, mode);
    }
}

// Gathers the current search into one value for the layout. The balance choice is recorded as All
// for final vouchers, where load() hides its frame, and the report date stays unset when its tick
// is off.
VoucherListPrint FrmSelectSanad::printout() const
{
    const ListQuery q = query();
    VoucherListPrint p;
    p.kind = q.kind;
    p.balance = q.kind == ListKind::Temporary ? q.balance : BalanceFilter::All;
    p.totals = q.totals;
    p.company = m_session.restaurantName;
    if (chkDateRepOk->isChecked())
        p.reportDate = txtDateRep->text();
    // Read afresh: the grid may still hold the rows of an earlier search.
    p.vouchers = m_list.list(q);
    return p;
}

// Prints the list itself, unlike printRange(), which prints the vouchers. Access is checked before
// the list is read again.
void FrmSelectSanad::cmdPrint_Click()
{
    const QString refusal = printRefusal(m_session.access);
    if (!refusal.isEmpty()) {
        ui::Messages::refuse(refusal);
        return;
    }
    const VoucherListPrint p = printout();
    if (p.vouchers.isEmpty()) {
        ui::Messages::refuse(texts::kNoRecords);
        return;
    }
    RepAsnad layout(p);
    report::preview(layout, {}, this);
}

// Reached from the confirm button and from a double click on a row. With direct printing ticked,
// both print the chosen range and the selected row plays no part.
void FrmSelectSanad::cmdSabt_Click()
{
    if (chkPrint->isChecked()) {
        printRange();
        return;
    }
    const int number = chosenNumber();
    if (number == 0) {
        ui::Messages::refuse(texts::kChooseVoucher);
        return;
    }
    QVariantMap mode{{lit(u"CurrentSanadNumber"), number}};
    // A final voucher opens for viewing, whatever the action buttons say; they are read in the
    // other branch.
    if (kind() == ListKind::Final) {
        const QString refusal = actionRefusal(m_session.access, Action::View);
        if (!refusal.isEmpty()) {
            ui::Messages::refuse(refusal);
            return;
        }
        mode.insert(lit(u"RequestCode"), 12);
        mode.insert(lit(u"IsFinalVoucherMode"), -1);
        mode.insert(lit(u"IsViewMode"), -1);
    } else {
        const Action action = optDelete->isChecked() ? Action::Delete : optEdit->isChecked() ? Action::Edit : Action::View;
        // Checked again although chooseAction() checks on a click: the constructor and
        // chooseKind() tick a button without a click, so that check may not have run.
        const QString refusal = actionRefusal(m_session.access, action);
        if (!refusal.isEmpty()) {
            ui::Messages::refuse(refusal);
            return;
        }
        mode.insert(lit(u"RequestCode"), 11);
        // Deletion opens the voucher in view mode with the delete entry added, so Delete sets two
        // flags where Edit and View set one.
        mode.insert(action == Action::Edit ? lit(u"IsEditMode") : lit(u"IsViewMode"), -1);
        if (action == Action::Delete)
            mode.insert(lit(u"IsDeleteMode"), -1);
    }
    // The dialog runs modally, so the reload below sees whatever was changed in it.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmSanad"), m_session, this, mode));
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
    // Lists the whole kind again and selects its last voucher, so an earlier search result and
    // selection are gone after the voucher closes.
    load();
}

} // namespace tarvelo::accounting::voucherlist
