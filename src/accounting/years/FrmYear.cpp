/*
 * Builds the dialog that creates and deletes fiscal years, in two forms chosen by m_manager. The
 * constructor lays out the boxes, connects the buttons and fills the grid. After that the two
 * click handlers take the year from the text boxes, not from the grid's current row, leave the
 * checks and the database work to core::FiscalYears and refill the grid. A deletion ends in
 * afterDeleting, which closes the program when the session's own year is gone. The option buttons
 * exist only in the manager form, so code that touches them must test m_manager first.
 */
#include "accounting/years/FrmYear.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/YearTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/ProgramExit.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::years {

using ui::Messages;

namespace {
namespace yt = core::texts::years;

// Both forms have the same six columns in the same order, so FillGrid can fill them without asking
// which form it is. The register only gives the opening and closing columns a width of 0.
QVector<ui::GridColumn> columns(bool manager)
{
    return {{lit(u"Id"), {}, 0},
            {lit(u"YearAccount"), yt::kHeadYear, manager ? 1100 : 1500},
            {lit(u"StartAcc"), yt::kHeadOpening, manager ? 1200 : 0},
            {lit(u"EndAcc"), yt::kHeadClosing, manager ? 1200 : 0},
            {lit(u"StartDate"), yt::kHeadStart, manager ? 1000 : 1500},
            {lit(u"EndDate"), yt::kHeadEnd, manager ? 1000 : 1500}};
}
} // namespace

FrmYear::FrmYear(const Session &session, bool manager, QWidget *parent) : QDialog(parent), m_session(session), m_manager(manager)
{
    setObjectName(manager ? lit(u"frmManageYear") : lit(u"frmYear"));
    setWindowTitle(yt::kRegisterCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);

    auto *entry = new QGroupBox(yt::kNewYearFrame, this);
    auto *g = new QGridLayout(entry);
    txtYear = ui::namedLineEdit(entry, lit(u"txtYear"));
    txtDateStart = ui::namedLineEdit(entry, lit(u"txtDateStart"));
    txtDateEnd = ui::namedLineEdit(entry, lit(u"txtDateEnd"));
    g->addWidget(new QLabel(yt::kLabelYear, entry), 0, 0);
    g->addWidget(txtYear, 0, 1);
    g->addWidget(new QLabel(yt::kLabelStart, entry), 1, 0);
    g->addWidget(txtDateStart, 1, 1);
    g->addWidget(new QLabel(yt::kLabelEnd, entry), 2, 0);
    g->addWidget(txtDateEnd, 2, 1);
    Progress = ui::named(new QProgressBar(entry), "Progress");
    Progress->setValue(0);
    Progress->hide();
    g->addWidget(Progress, 3, 0, 1, 2);
    outer->addWidget(entry);

    if (manager) {
        auto *chart = new QGroupBox(yt::kChartFrame, this);
        auto *cv = new QVBoxLayout(chart);
        optNone = ui::named(new QRadioButton(yt::kCarryNone, chart), "optNone");
        optKar = ui::named(new QRadioButton(yt::kCarryUsed, chart), "optKar");
        optAll = ui::named(new QRadioButton(yt::kCarryAll, chart), "optAll");
        for (QRadioButton *r : {optNone, optKar, optAll})
            cv->addWidget(r);
        // cmdSabt_Click takes anything that is neither optNone nor optKar as the whole chart, so
        // this default and that fallback agree.
        optAll->setChecked(true);
        outer->addWidget(chart);
    }

    auto *gridFrame = new QGroupBox(this);
    auto *gv = new QVBoxLayout(gridFrame);
    GridYear = ui::named(new QTableWidget(gridFrame), "GridYear");
    ui::setupGrid(GridYear, columns(manager));
    gv->addWidget(GridYear);
    outer->addWidget(gridFrame);

    auto *buttons = new QHBoxLayout;
    cmdSabt = ui::namedButton(this, lit(u"cmdSabt"), yt::kCreate);
    CmdDelSanad = ui::namedButton(this, lit(u"CmdDelSanad"), yt::kDelete);
    cmdCancel = ui::namedButton(this, lit(u"cmdCancel"), yt::kBack);
    for (QPushButton *b : {cmdSabt, CmdDelSanad, cmdCancel})
        buttons->addWidget(b);
    outer->addLayout(buttons);

    ui::codeBox(txtYear);
    for (QLineEdit *e : {txtDateStart, txtDateEnd}) {
        calendar::dateBox(e);
        calendar::attachDateCheck(e);
    }
    // The filter lets the dialog see Enter before the boxes do. Without it the key would go on to
    // QDialog, which can answer it by pressing a default button.
    for (QLineEdit *e : {txtYear, txtDateStart, txtDateEnd})
        e->installEventFilter(this);
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [&] { cmdSabt_Click(); }); });
    connect(CmdDelSanad, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" CmdDelSanad_Click "), [&] { CmdDelSanad_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Filled before the width is measured below, because FillGrid sets the column widths again.
    ui::guarded(lit(u" Form_Load "), [&] { FillGrid(); });
    // Every column of the years in view, as the list opens.
    GridYear->setMinimumWidth(ui::gridWidth(GridYear));
    txtYear->setFocus();
}

// Enter walks from the year to the start date, to the end date and back to the year, selecting the
// text so that typing replaces it. Returning true swallows the key; other keys take the usual
// path.
bool FrmYear::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QLineEdit *next = watched == txtYear ? txtDateStart : watched == txtDateStart ? txtDateEnd : txtYear;
            next->setFocus();
            next->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmYear::FillGrid()
{
    // Reading needs no access levels. The two handlers that write build their FiscalYears with
    // m_session.access as well.
    const QVector<core::FiscalYear> list = core::FiscalYears(m_session.main(), m_session.security()).list();
    GridYear->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const core::FiscalYear &y = list[r];
        // The order must match columns(), and the loop below counts on exactly six entries. The Id
        // cell stays empty, since a row is known by its year.
        const QString cells[] = {QString(), QString::number(y.year), y.opened ? yt::kHas : yt::kHasNot, y.closed ? yt::kHas : yt::kHasNot,
                                 y.startDate, y.endDate};
        for (int c = 0; c < 6; ++c)
            GridYear->setItem(r, c, ui::readOnlyCell(cells[c]));
    }
    ui::fitColumns(GridYear, columns(m_manager));
    // Column 1 is the year; column 0 has no width. An empty list has no cell to make current.
    if (!list.isEmpty())
        GridYear->setCurrentCell(0, 1);
}

void FrmYear::cmdSabt_Click()
{
    Progress->setValue(0);
    Progress->show();
    // Hides the bar on every way out: a declined question, a refusal, success or an exception.
    const auto hideProgress = qScopeGuard([this] { Progress->hide(); });
    const core::FiscalYears years(m_session.main(), m_session.security(), m_session.access);
    const core::YearEntry entry{txtYear->text(), txtDateStart->text(), txtDateEnd->text()};
    const auto ask = [&] { return Messages::question(yt::kCreateAskStart + entry.year + yt::kAskEnd, false); };
    // The manager asks before any check; the register once a year is typed.
    if (m_manager && !ask())
        return;
    // Only the register stops here on an empty year. In the manager form an empty year goes on to
    // checkNew.
    if (!m_manager && entry.year.trimmed().isEmpty()) {
        Messages::refuse(yt::kNoYear);
        txtYear->setFocus();
        return;
    }
    if (!m_manager && !ask())
        return;
    // The refusal brings its text, its tone and the box to go back to. Nothing has been written
    // yet, and the boxes keep what was typed so it can be corrected.
    if (const auto refusal = years.checkNew(entry, m_manager)) {
        if (refusal->warning)
            Messages::warning(refusal->text);
        else
            Messages::refuse(refusal->text);
        switch (refusal->focus) {
        case core::YearRefusal::Focus::Year: txtYear->setFocus(); break;
        case core::YearRefusal::Focus::Start: txtDateStart->setFocus(); break;
        case core::YearRefusal::Focus::End: txtDateEnd->setFocus(); break;
        case core::YearRefusal::Focus::None: break;
        }
        return;
    }
    core::ChartCarry carry = core::ChartCarry::All;
    // The option pointers are null in the register, so they are read only behind m_manager. The
    // register leaves the carry at All.
    if (m_manager)
        carry = optNone->isChecked() ? core::ChartCarry::None : optKar->isChecked() ? core::ChartCarry::Used : core::ChartCarry::All;
    years.create(entry, carry);
    Messages::info(yt::kCreatedStart + entry.year.trimmed() + yt::kDoneEnd);
    // Reached only when create has returned, so a creation that throws leaves the entry in the
    // boxes.
    for (QLineEdit *e : {txtYear, txtDateStart, txtDateEnd})
        e->clear();
    txtYear->setFocus();
    FillGrid();
}

void FrmYear::CmdDelSanad_Click()
{
    const QString text = txtYear->text().trimmed();
    if (text.isEmpty()) {
        Messages::refuse(yt::kNoYear);
        txtYear->setFocus();
        return;
    }
    if (!Messages::question(yt::kDeleteAskStart + text + yt::kAskEnd, false))
        return;
    // A text that reads as no year of four digits names no registered year.
    const reader::CodeReading typed = reader::code(text, QString(), true);
    // 0 stands for a text that gives no usable year: 1403 stays 1403, while 12345 is above 9999
    // and becomes 0. The checks below then judge that 0 like any other year.
    const int year = typed.ok() && typed.value <= 9999 ? int(typed.value) : 0;
    const core::FiscalYears years(m_session.main(), m_session.security(), m_session.access);
    const auto refusal = m_manager ? years.checkRemoveWithVouchers(year) : years.checkRemove(year);
    if (refusal) {
        Messages::refuse(*refusal);
        txtYear->setFocus();
        return;
    }
    // The register path ends here: it neither counts temporary vouchers nor asks a second
    // question.
    if (!m_manager) {
        years.remove(year);
        FillGrid();
        afterDeleting(year);
        return;
    }
    // The number the user agrees to is the number handed to removeWithVouchers. With 3 temporary
    // vouchers the question names 3 and 3 is passed on; with none the second question is skipped.
    const int temporary = years.temporaryCount(year);
    if (temporary == 0 || Messages::question(yt::kTemporaryAskStart + text + yt::kTemporaryAskMiddle + QString::number(temporary) +
                                                 yt::kTemporaryAskEnd,
                                             false)) {
        years.removeWithVouchers(year, temporary);
        Messages::info(yt::kYearDeleted);
    }
    // Also runs when the second question was declined. The year is then still registered, so
    // afterDeleting changes nothing.
    FillGrid();
    afterDeleting(year);
}

void FrmYear::afterDeleting(int year)
{
    // The session keeps its year as text, so the number is turned into text for the comparison.
    // Deleting a year other than the working one ends here.
    if (QString::number(year) != m_session.fiscalYear || m_session.fiscalYear.isEmpty())
        return;
    // The working year is gone: the program ends and the next login chooses a year that exists.
    if (core::FiscalYears(m_session.main(), m_session.security()).registered(year))
        return;
    Messages::info(yt::kWorkingYearDeleted);
    reject();
    ProgramExit::request(0);
}

} // namespace tarvelo::accounting::years
