/*
 * Builds a panel that searches the fiscal year's voucher lines and shows them in a grid, with a
 * second filter by subject and text below it. cmdSearch_Click gathers the controls and m_filter
 * into one request, lets core::LineSearch run it and fills the grid from the result. The filter
 * buttons only set or drop m_filter and then run that same search. The radio button handlers keep
 * either the date boxes or the number boxes usable. The constructor does not call resetRange,
 * which sets the dates to the whole year.
 */
#include "common/calendar/Jalali.h"
#include "accounting/vouchers/LineSearchPanel.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/LineEntry.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Fields.h"
#include "common/core/Figures.h"
#include "common/ui/Grid.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

namespace {
using Kind = core::LineSearchRequest::Kind;

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, bool chosen = false)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setChecked(chosen);
    return r;
}

QCheckBox *tick(QWidget *parent, const char *name, const QString &caption, bool ticked)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(ticked);
    return c;
}
} // namespace

LineSearchPanel::LineSearchPanel(const Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    // Qt treats ungrouped radio buttons of one parent as a single exclusive set. Each set is
    // therefore put into its group before the next one is created; otherwise checking optDate
    // would uncheck optMovaghat.
    auto *kinds = new QButtonGroup(this), *ranges = new QButtonGroup(this), *orders = new QButtonGroup(this);
    optMovaghat = option(this, "optMovaghat", QStringLiteral(u"موقت"), true);
    optGhatee = option(this, "optGhatee", QStringLiteral(u"قطعي"));
    optBoth = option(this, "optBoth", QStringLiteral(u"قطعي و موقت"));
    for (QRadioButton *r : {optMovaghat, optGhatee, optBoth})
        kinds->addButton(r);
    optDate = option(this, "optDate", QStringLiteral(u"تاريخ اسناد"), true);
    optNumber = option(this, "optNumber", QStringLiteral(u"شماره اسناد"));
    ranges->addButton(optDate);
    ranges->addButton(optNumber);
    optSort1 = option(this, "optSort1", QStringLiteral(u"شماره سند و رديف"), true);
    optSort2 = option(this, "optSort2", QStringLiteral(u"شماره سند و كدينگ"));
    optSort3 = option(this, "optSort3", QStringLiteral(u"رديف و شماره سند"));
    optSort4 = option(this, "optSort4", QStringLiteral(u"كدينگ و شماره سند"));
    for (QRadioButton *r : {optSort1, optSort2, optSort3, optSort4})
        orders->addButton(r);
    txtAzDate = new QLineEdit(this);
    txtAzDate->setObjectName(lit(u"txtAzDate"));
    txtTaDate = new QLineEdit(this);
    txtTaDate->setObjectName(lit(u"txtTaDate"));
    for (QLineEdit *e : {txtAzDate, txtTaDate}) {
        calendar::dateBox(e);
        calendar::attachDateCheck(e);
    }
    cmbAzNumberAsnad = new QComboBox(this);
    cmbAzNumberAsnad->setObjectName(lit(u"cmbAzNumberAsnad"));
    cmbTaNumberAsnad = new QComboBox(this);
    cmbTaNumberAsnad->setObjectName(lit(u"cmbTaNumberAsnad"));
    for (QComboBox *c : {cmbAzNumberAsnad, cmbTaNumberAsnad}) {
        // Must come before codeBox, since a combo box has no line edit until it is editable. The
        // boxes start disabled because the date range is the default choice.
        c->setEditable(true);
        ui::codeBox(c->lineEdit());
        c->setEnabled(false);
    }
    chk1 = tick(this, "chk1", QStringLiteral(u"شماره رديف"), true);
    chk2 = tick(this, "chk2", QStringLiteral(u"شرح كدينگ"), true);
    chk3 = tick(this, "chk3", QStringLiteral(u"شرح رديف سند"), true);
    chk4 = tick(this, "chk4", QStringLiteral(u"عطف"), false);
    chk5 = tick(this, "chk5", QStringLiteral(u"كد مركز"), false);
    chk6 = tick(this, "chk6", QStringLiteral(u"شرح مركز"), false);
    chkColor = tick(this, "chkColor", QStringLiteral(u"تفكيك رنگ اسناد"), true);
    cmdSearch = new QPushButton(QStringLiteral(u"فيلتر"), this);
    cmdSearch->setObjectName(lit(u"cmdSearch"));
    // Counts the layout columns and starts again at 0 for each row of controls.
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{optMovaghat, optGhatee, optBoth})
        g->addWidget(w, 0, c++);
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{optDate, new QLabel(QStringLiteral(u"از تاريخ"), this), txtAzDate,
                                                       new QLabel(QStringLiteral(u"تا تاريخ"), this), txtTaDate})
        g->addWidget(w, 1, c++);
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{optNumber, cmbAzNumberAsnad, new QLabel(QStringLiteral(u"تا "), this), cmbTaNumberAsnad})
        g->addWidget(w, 2, c++);
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{optSort1, optSort2, optSort3, optSort4})
        g->addWidget(w, 3, c++);
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{chk1, chk2, chk3, chk4, chk5, chk6, chkColor})
        g->addWidget(w, 4, c++);
    g->addWidget(cmdSearch, 5, 0);
    v->addLayout(g);

    // The 19 columns are addressed by number throughout. Their order must stay in step with the
    // header labels, the widths below, and the cell list and hidden columns in cmdSearch_Click.
    GridViewAsnad = new QTableWidget(0, 19, this);
    GridViewAsnad->setObjectName(lit(u"GridViewAsnad"));
    GridViewAsnad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridViewAsnad->setHorizontalHeaderLabels({QString(), QStringLiteral(u"ش.ق"), QStringLiteral(u"ش.م"), QStringLiteral(u"رديف"),
                                              QStringLiteral(u"تفصيلي"), QStringLiteral(u"معين"), QStringLiteral(u"كل"),
                                              QStringLiteral(u"شرح كدينگ"), QStringLiteral(u"شرح رديف"), QStringLiteral(u"عطف"),
                                              QStringLiteral(u"بدهكار"), QStringLiteral(u"بستانكار"), QStringLiteral(u"كد مركز"),
                                              QStringLiteral(u"شرح مركز"), QString(), QString(), QString(), QString(), QString()});
    GridViewAsnad->verticalHeader()->hide();
    // The numbers, codes and amounts whole at the longest they are kept, before a search fills them.
    const std::pair<int, QString> widest[] = {{1, fields::longestText(fields::Kind::Number)},
                                              {2, fields::longestText(fields::Kind::Number)},
                                              {3, fields::longestText(fields::Kind::DayRow)},
                                              {4, fields::longestText(fields::Kind::Digits, 6)},
                                              {5, fields::longestText(fields::Kind::Digits, 4)},
                                              {6, fields::longestText(fields::Kind::Digits, 3)},
                                              {10, figures::longestText(figures::Kind::Entry)},
                                              {11, figures::longestText(figures::Kind::Entry)},
                                              {12, fields::longestText(fields::Kind::Digits, 6)}};
    for (const auto &[column, text] : widest)
        ui::fitColumnTo(GridViewAsnad, column, 0, {text});
    // Stays hidden until a search succeeds, as does the filter frame below.
    GridViewAsnad->hide();
    v->addWidget(GridViewAsnad, 1);

    FramFilter = new QFrame(this);
    FramFilter->setObjectName(lit(u"FramFilter"));
    auto *f = new QHBoxLayout(FramFilter);
    cmbFilter = new QComboBox(FramFilter);
    cmbFilter->setObjectName(lit(u"cmbFilter"));
    ui::wordsBox(cmbFilter); // the subject, picked or typed by its caption
    cmbFilter->addItems(core::LineFilter::captions());
    // Adding items to an empty combo box selects the first one. Clearing the selection lets
    // cmdFilter_Click notice that no subject was chosen.
    cmbFilter->setCurrentIndex(-1);
    txtFilter = new QLineEdit(FramFilter);
    txtFilter->setObjectName(lit(u"txtFilter"));
    ui::wordsBox(txtFilter); // what the lines are searched for
    cmdFilter = new QPushButton(QStringLiteral(u"✓"), FramFilter);
    cmdFilter->setObjectName(lit(u"cmdFilter"));
    cmdUndoFilter = new QPushButton(QStringLiteral(u"✗"), FramFilter);
    cmdUndoFilter->setObjectName(lit(u"cmdUndoFilter"));
    // Only one of the two filter buttons shows at a time: apply while no filter is set, undo after
    // one was applied.
    cmdUndoFilter->hide();
    f->addWidget(new QLabel(QStringLiteral(u"فيلتر براساس"), FramFilter));
    f->addWidget(cmbFilter);
    f->addWidget(txtFilter);
    f->addWidget(cmdFilter);
    f->addWidget(cmdUndoFilter);
    FramFilter->hide();
    v->addWidget(FramFilter);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSearch_Click "), [&] { cmdSearch_Click(); }); });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdFilter_Click "), [&] { cmdFilter_Click(); }); });
    connect(cmdUndoFilter, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdUndoFilter_Click "), [&] { cmdUndoFilter_Click(); }); });
    connect(optNumber, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optNumber_Click "), [&] { optNumber_Click(); }); });
    connect(optDate, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optDate_Click "), [&] { optDate_Click(); }); });
    // The number lists depend on the kind, so a change of kind reloads them if the number range is
    // chosen, and otherwise keeps the date range. optNumber is enabled again because optBoth
    // disables it.
    for (QRadioButton *r : {optMovaghat, optGhatee})
        connect(r, &QRadioButton::clicked, this, [this] {
            ui::guarded(lit(u" optMovaghat_Click "), [&] {
                optNumber->isChecked() ? optNumber_Click() : optDate_Click();
                optNumber->setEnabled(true);
            });
        });
    connect(optBoth, &QRadioButton::clicked, this, [this] {
        ui::guarded(lit(u" optBoth_Click "), [&] {
            optNumber_Click();
            // setChecked does not emit clicked, so the handler has to be called by hand. Searching
            // both kinds works by date only: the number boxes end up empty and disabled, and
            // optNumber cannot be chosen.
            optDate->setChecked(true);
            optDate_Click();
            optNumber->setEnabled(false);
        });
    });
}

// For the year 1402 the range starts at "1402/01/01". The end is computed because the last month
// of a Jalali year has 29 or 30 days.
void LineSearchPanel::resetRange()
{
    txtAzDate->setText(m_session.fiscalYear + lit(u"/01/01"));
    txtTaDate->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
}

Kind LineSearchPanel::kind() const
{
    // Temporary is the fallback when neither of the other two is checked.
    return optGhatee->isChecked() ? Kind::Final : optBoth->isChecked() ? Kind::Both : Kind::Temporary;
}

void LineSearchPanel::optNumber_Click()
{
    for (QComboBox *c : {cmbAzNumberAsnad, cmbTaNumberAsnad}) {
        // This runs again at each change of kind, so the old kind's numbers must go before the new
        // ones are added.
        c->clear();
        c->setEnabled(kind() != Kind::Both);
        for (int n : core::LineSearch(m_session.main(), m_session.fiscalYear.toInt()).rangeNumbers(kind()))
            c->addItem(QString::number(n));
        // The first number added selects itself; both boxes are left blank so that the user picks
        // the range.
        c->setCurrentIndex(-1);
    }
    txtAzDate->setEnabled(false);
    txtTaDate->setEnabled(false);
}

void LineSearchPanel::optDate_Click()
{
    for (QComboBox *c : {cmbAzNumberAsnad, cmbTaNumberAsnad}) {
        // Also drops a typed number, so nothing of the number range remains when the user returns
        // to it.
        c->clear();
        c->setEnabled(false);
    }
    txtAzDate->setEnabled(true);
    txtTaDate->setEnabled(true);
}

void LineSearchPanel::cmdSearch_Click()
{
    // The old result is hidden first, so a refused search leaves no earlier lines on screen that
    // could be taken for its answer.
    GridViewAsnad->hide();
    FramFilter->hide();
    // An emptied filter text drops the filter at the next search. Text that is merely edited has
    // no effect until cmdFilter is pressed, because the search uses m_filter and not the box.
    if (txtFilter->text().isEmpty())
        m_filter.reset();
    core::LineSearchRequest request;
    request.kind = kind();
    request.byNumber = optNumber->isChecked();
    // Both ends travel as text, numbers or dates alike; byNumber says which of the two they are.
    request.from = request.byNumber ? cmbAzNumberAsnad->currentText() : txtAzDate->text();
    request.to = request.byNumber ? cmbTaNumberAsnad->currentText() : txtTaDate->text();
    // Order 1, by voucher number and row, is the fallback when none of the other three is checked.
    request.order = optSort2->isChecked() ? 2 : optSort3->isChecked() ? 3 : optSort4->isChecked() ? 4 : 1;
    request.filter = m_filter;
    const core::LineSearchResult result = core::LineSearch(m_session.main(), m_session.fiscalYear.toInt()).run(request);
    if (!result.refusal.isEmpty()) {
        // A refusal with no lines and no field named is shown as a notice, and the filter is
        // dropped so the next plain search runs without it. Any other refusal is a warning that
        // moves the focus to the range box concerned: the end box if the result names it,
        // otherwise the start box.
        if (result.lines.isEmpty() && result.focus == core::LineSearchResult::Field::None) {
            ui::Messages::info(result.refusal);
            m_filter.reset();
        } else {
            ui::Messages::warning(result.refusal);
            QWidget *from = request.byNumber ? static_cast<QWidget *>(cmbAzNumberAsnad) : txtAzDate;
            QWidget *to = request.byNumber ? static_cast<QWidget *>(cmbTaNumberAsnad) : txtTaDate;
            (result.focus == core::LineSearchResult::Field::To ? to : from)->setFocus();
        }
        return;
    }
    // Going through 0 rows deletes the items of the previous search before the new rows are made.
    GridViewAsnad->setRowCount(0);
    GridViewAsnad->setRowCount(int(result.lines.size()));
    // A zero amount is shown blank, so a line of 1500 on the debit side reads "1,500" there and
    // nothing under credit.
    auto amount = [](double v) { return v == 0 ? QString() : LineEntry::formatAmount(v); };
    for (int r = 0; r < result.lines.size(); ++r) {
        const core::FoundLine &l = result.lines[r];
        // The position in this list is the grid column. Columns 14, 16 and 18 carry the line's id,
        // its final flag as "1" or "0", and its date; 15 and 17 stay empty.
        const QStringList cells{l.marker, l.finalNumber, l.temporaryNumber, QString::number(l.row), l.tafsili, l.moeen, l.col,
                                l.decCodeing, l.descRadif, l.etf, amount(l.debit), amount(l.credit), l.markaz, l.descMarkaz,
                                QString::number(l.id), QString(), l.final ? lit(u"1") : lit(u"0"), QString(), l.date};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // The search result assigns the band; 0 is painted light green and any other value
            // light orange. With the box unticked the items keep the default background.
            if (chkColor->isChecked())
                item->setBackground(l.band == 0 ? QColor(192, 255, 192) : QColor(255, 224, 192));
            // The table takes ownership of the item.
            GridViewAsnad->setItem(r, c, item);
        }
    }
    const Kind k = request.kind;
    // The number column of the kind not searched is hidden; a search for both kinds shows both
    // numbers.
    GridViewAsnad->setColumnHidden(1, k == Kind::Temporary);
    GridViewAsnad->setColumnHidden(2, k == Kind::Final);
    // The ticks are read only here, after a successful search, so ticking a box changes the
    // columns at the next search and not at once.
    GridViewAsnad->setColumnHidden(3, !chk1->isChecked());
    GridViewAsnad->setColumnHidden(7, !chk2->isChecked());
    GridViewAsnad->setColumnHidden(8, !chk3->isChecked());
    GridViewAsnad->setColumnHidden(9, !chk4->isChecked());
    GridViewAsnad->setColumnHidden(12, !chk5->isChecked());
    GridViewAsnad->setColumnHidden(13, !chk6->isChecked());
    for (int c = 14; c <= 18; ++c)
        GridViewAsnad->setColumnHidden(c, true);
    GridViewAsnad->show();
    FramFilter->show();
}

// Filters by running the whole search again, not by hiding grid rows, so the range, kind and order
// are read afresh from the controls.
void LineSearchPanel::cmdFilter_Click()
{
    if (cmbFilter->currentText().isEmpty()) {
        ui::Messages::info(core::texts::kNoFilterSubject);
        cmbFilter->setFocus();
        return;
    }
    // With a subject but no text nothing happens: no message, and the grid and the buttons stay as
    // they are.
    if (txtFilter->text().isEmpty())
        return;
    cmdUndoFilter->show();
    cmdFilter->hide();
    if (const auto subject = core::LineFilter::subjectOf(cmbFilter->currentText()))
        m_filter = core::LineFilter{*subject, txtFilter->text()};
    // The text is known to be filled at this point, so the search will not drop the filter just
    // set.
    cmdSearch_Click();
}

void LineSearchPanel::cmdUndoFilter_Click()
{
    cmdFilter->show();
    cmdUndoFilter->hide();
    txtFilter->clear();
    m_filter.reset();
    // Brings back the unfiltered lines, using the range and order that the controls show now.
    cmdSearch_Click();
}

} // namespace tarvelo::accounting::vouchers
