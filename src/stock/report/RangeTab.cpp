/*
 * Builds one tab that lists documents by kind and state, and finalises, un-finalises or prices a
 * range of them. fill() reads the list through DocumentStates into m_listed and sets the boxes and
 * buttons to match. run() takes the range from the same widgets, checks it, asks the user, then
 * hands it to DocumentStates together with m_listed and fills again. The constructor reads
 * nothing, so the tab has no list until fill() is called or the user changes the kind or the
 * state.
 */
#include "stock/report/RangeTab.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "common/calendar/DateCheck.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/StockTexts.h"
#include "stock/ui/FormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::stock {

namespace {

using ui::named;

// Object names for the widgets of one tab. The two constants below fill this struct by position
// and its members are all of one type, so a member moved or added here must be moved or added in
// both, or widgets silently get each other's names.
struct Names {
    const char *viewType, *first, *second, *all, *count, *grid, *from, *to, *dateFrom, *dateTo, *cmdDateFrom, *cmdDateTo, *run,
        *undo;
};

const Names kFinalise{"cmbViewType", "optMovaghat", "optGhatee", "optAll", "lblCountView", "GridGhatee", "cmbGhateeAz",
                      "cmbGhateeTa", "txtDateAz", "txtDateTa", "cmdRepDateAz", "cmdRepDateTa", "cmdGhatee", "cmdUndoGhatee"};
const Names kPrice{"cmbViewTypeRiali", "OptNoRiali", "optRiali", "optAllRiali", "lblCountRiali", "GridRiali", "cmbRialiAz",
                   "cmbRialiTa", "txtDateRialiAz", "txtDateRialiTa", "cmdDateRialiAz", "cmdDateRialiTa", "cmdRiali", "cmdUndoRiali"};

} // namespace

RangeTab::RangeTab(Session &session, Job job, QWidget *parent) : QWidget(parent), m_session(session), m_job(job)
{
    // The two jobs differ in names, captions and the date check; the layout and the handlers are
    // shared.
    const Names &n = job == Job::Finalise ? kFinalise : kPrice;
    const bool fin = job == Job::Finalise;
    cmbViewType = named(new QComboBox, n.viewType);
    cmbViewType->addItems({texts::kindPurchase(), texts::kindPurchaseReturn(), texts::kindConsumption(), texts::kindConsumptionReturn()});
    optFirst = named(new QRadioButton(fin ? lit(u"اسناد موقت") : lit(u"اسناد ريالي نشده")), n.first);
    optSecond = named(new QRadioButton(fin ? lit(u"اسناد قطعي") : lit(u"اسناد ريالي شده")), n.second);
    optAll = named(new QRadioButton(lit(u"همه اسناد")), n.all);
    // Set before any handler is connected, so it starts no read. With this option fill() locks the
    // range, so the user must pick one of the other two before acting.
    optAll->setChecked(true);
    lblCount = named(new QLabel, n.count);
    Grid = named(new QTableWidget, n.grid);
    cmbFrom = named(new QComboBox, n.from);
    cmbTo = named(new QComboBox, n.to);
    txtDateFrom = named(new QLineEdit, n.dateFrom);
    txtDateTo = named(new QLineEdit, n.dateTo);
    cmdDateFrom = named(new QPushButton(QStringLiteral("...")), n.cmdDateFrom);
    cmdDateTo = named(new QPushButton(QStringLiteral("...")), n.cmdDateTo);
    cmdRun = named(new QPushButton(fin ? lit(u"قطعي كردن اسناد") : lit(u"ريالي كردن اسناد")), n.run);
    cmdUndo = named(new QPushButton(fin ? lit(u"برگشت اسناد قطعي") : lit(u"برگشت اسناد ريالي")), n.undo);
    for (QLineEdit *d : {txtDateFrom, txtDateTo}) {
        calendar::dateBox(d);
        if (fin)
            calendar::attachDateCheck(d);
    }

    // Widgets are created without a parent; they become children of this tab once their layout
    // hangs on this one, so each inner layout has to be added to v.
    auto *v = new QVBoxLayout(this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(lit(u"نوع سند")));
    choice->addWidget(cmbViewType);
    for (QWidget *w : {static_cast<QWidget *>(optFirst), static_cast<QWidget *>(optSecond), static_cast<QWidget *>(optAll),
                       static_cast<QWidget *>(lblCount)})
        choice->addWidget(w);
    v->addLayout(choice);
    v->addWidget(Grid);
    auto *r = new QGridLayout;
    addLabelled(r, 0, 0, lit(u"از شماره سند:"), cmbFrom);
    addLabelled(r, 0, 2, lit(u"تا شماره سند:"), cmbTo);
    addLabelled(r, 1, 0, lit(u"از تاريخ:"), txtDateFrom);
    r->addWidget(cmdDateFrom, 1, 2);
    addLabelled(r, 1, 3, lit(u"تا تاريخ:"), txtDateTo);
    r->addWidget(cmdDateTo, 1, 5);
    r->addWidget(cmdRun, 2, 0, 1, 2);
    r->addWidget(cmdUndo, 2, 2, 1, 2);
    v->addLayout(r);
    ui::setupGrid(Grid, documentListColumns());

    ui::chooseFromListOnly(cmbViewType);
    for (QComboBox *c : {cmbFrom, cmbTo})
        ui::chooseFromListOnly(c);
    connect(cmbViewType, &QComboBox::currentIndexChanged, this, [this](int) { ui::guarded(QStringLiteral("  "), [this] { fill(); }); });
    // clicked comes from the user and not from setChecked(), so checking an option in code does
    // not refill the list; such code has to call fill() itself.
    for (QRadioButton *o : {optFirst, optSecond, optAll})
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(QStringLiteral("  "), [this] { fill(); }); });
    // The box is copied into the handler, because the loop variable is gone by the time a button
    // is clicked.
    for (const auto &buttonAndBox : {std::pair{cmdDateFrom, txtDateFrom}, std::pair{cmdDateTo, txtDateTo}})
        connect(buttonAndBox.first, &QPushButton::clicked, this, [this, box = buttonAndBox.second] {
            box->setText(m_session.workingDate);
            if (box->isEnabled()) {
                // The filled-in date is left selected, so typing replaces it at once.
                box->setFocus();
                box->selectAll();
            }
        });
    connect(cmdRun, &QPushButton::clicked, this, [this] { run(false); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { run(true); });
    // No list has been read yet. Only fill() turns this on, for the second option of the
    // finalising tab.
    cmdUndo->setEnabled(false);
}

// cmdRun belongs to the locked set, so unlocking also enables it; a caller that wants the range
// open but the action off must disable cmdRun afterwards.
void RangeTab::lockRange(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmbFrom, cmbTo, txtDateFrom, cmdDateFrom, txtDateTo, cmdDateTo, cmdRun})
        w->setEnabled(!locked);
}

// Replaces m_listed and rebuilds everything shown from it, so the versions run() passes on belong
// to the rows on screen.
void RangeTab::fill()
{
    // range() falls back to the same kind, so the list and the action always agree on it.
    const DocumentKind kind = kindFromText(cmbViewType->currentText()).value_or(DocumentKind::Purchase);
    DocumentStates states(m_session);
    m_listed = m_job == Job::Finalise ? states.list(kind, optFirst->isChecked()    ? StateView::Temporary
                                                         : optSecond->isChecked() ? StateView::Final
                                                                                  : StateView::All)
                                      : states.list(kind, optFirst->isChecked()    ? PriceView::NotPriced
                                                         : optSecond->isChecked() ? PriceView::Priced
                                                                                  : PriceView::AllFinal);
    const QVector<QSqlRecord> &rows = m_listed.rows;
    // Emptied before the check for no rows, so an empty result leaves no numbers of the previous
    // list to choose.
    cmbFrom->clear();
    cmbTo->clear();
    lblCount->setText(lit(u"تعداد اسناد ثبت شده:  ") + QString::number(rows.size()) + lit(u" سند"));
    if (rows.isEmpty()) {
        lockRange(true);
        Grid->hide();
        return;
    }
    for (const QSqlRecord &r : rows) {
        // The number is read as a double and cut to a whole one, so 1250.0 is offered as "1250".
        const QString number = QString::number(qint64(r.value(QStringLiteral("txtNumberSanad")).toDouble()));
        cmbFrom->addItem(number);
        cmbTo->addItem(number);
    }
    // Adding the first item to an empty combo box selects it. Clearing the selection keeps the
    // range blank until the user picks one, so the first document is never taken by default.
    cmbFrom->setCurrentIndex(-1);
    cmbTo->setCurrentIndex(-1);
    if (optFirst->isChecked()) {
        lockRange(false);
        cmdUndo->setEnabled(false);
    } else if (optSecond->isChecked()) {
        lockRange(false);
        // Has to follow lockRange(false), which has just enabled it; documents already in the
        // second state have nothing left to run.
        cmdRun->setEnabled(false);
        // Prices are taken back by undoing the final state, not here.
        cmdUndo->setEnabled(m_job == Job::Finalise);
    } else {
        lockRange(true);
        cmdUndo->setEnabled(false);
    }
    ui::fillGrid(Grid, documentListColumns(), rows);
    // Brings the grid back after an empty list has hidden it.
    Grid->show();
}

// Passes the texts on as they stand; checkRange() judges them in run().
DocumentRange RangeTab::range() const
{
    DocumentRange r;
    r.kind = kindFromText(cmbViewType->currentText()).value_or(DocumentKind::Purchase);
    r.numberFrom = cmbFrom->currentText();
    r.numberTo = cmbTo->currentText();
    r.dateFrom = txtDateFrom->text();
    r.dateTo = txtDateTo->text();
    return r;
}

void RangeTab::run(bool undo)
{
    // The whole action runs inside the guard, so exceptions from the checks, the database or the
    // refill all end there.
    ui::guarded(QStringLiteral("  "), [&] {
        const DocumentRange r = range();
        const bool fin = m_job == Job::Finalise;
        // An empty message means the range is good. Each problem case sets both message and focus,
        // so focus is not null where it is used; a new case must do the same.
        QString message;
        QWidget *focus = nullptr;
        switch (checkRange(r)) {
        case RangeProblem::None: break;
        case RangeProblem::NoRange:
            message = fin ? (undo ? texts::undoNoRange() : texts::finaliseNoRange()) : texts::priceNoRange();
            focus = cmbFrom;
            break;
        case RangeProblem::BadNumbers:
            message = fin ? (undo ? texts::undoBadNumbers() : texts::finaliseBadNumbers()) : texts::priceBadNumbers();
            focus = cmbTo;
            break;
        case RangeProblem::BadDates:
            message = fin ? (undo ? texts::undoBadDates() : texts::finaliseBadDates()) : texts::priceBadDates();
            focus = txtDateTo;
            break;
        case RangeProblem::Both:
            message = fin ? (undo ? texts::undoBoth() : texts::finaliseBoth()) : texts::priceBoth();
            focus = cmbFrom;
            break;
        }
        if (!message.isEmpty()) {
            ui::Messages::warning(message);
            focus->setFocus();
            return;
        }
        const QString question = fin ? (undo ? texts::undoQuestionFinal() : texts::finaliseQuestion()) : texts::priceQuestion();
        if (!ui::Messages::question(question, false))
            return;
        // m_listed still holds the versions the user was looking at when answering. Calling fill()
        // between the question and the action would swap in versions the user has not seen.
        DocumentStates states(m_session);
        try {
            if (fin && !undo) {
                states.finalise(r, m_listed);
                // Refilled before the message, so the list behind it already shows the new state.
                // The number boxes come back blank while the dates stay as typed.
                fill();
                ui::Messages::info(texts::finaliseDone());
            } else if (fin) {
                states.undoFinal(r, m_listed);
                fill();
                ui::Messages::info(texts::undoDone());
            } else {
                const PricingResult result = states.price(r, m_listed);
                fill();
                ui::Messages::info(texts::priceDone(result.pricedLines, result.unpricedLines));
            }
        } catch (const UserRefusal &) {
            // What another workstation changed meanwhile is shown, not acted on.
            fill();
            // Rethrown so that the guard gets the refusal and the success message is skipped.
            throw;
        }
    });
}

} // namespace tarvelo::stock
