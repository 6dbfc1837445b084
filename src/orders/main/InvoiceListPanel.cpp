#include "orders/main/InvoiceListPanel.h"
#include "common/ui/CurrentRow.h"
#include "common/core/Fields.h"
#include "common/ui/InputFilters.h"

#include "common/calendar/DateCheck.h"
#include "common/core/Figures.h"
#include "common/core/Twips.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/CourierBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::orders {

namespace {

const QString kFill = QStringLiteral(" FillGridViewFactor ");
const QColor kOwing(255, 128, 128);

enum Column { ColMark, ColNumber, ColDate, ColCustomer, ColTable, ColPayable, ColRemaining, ColCourier, ColDispatch, ColumnCount };
const int kTwips[ColumnCount] = {200, 500, 900, 1400, 600, 850, 850, 800, 550};

QString shown(double v) { return formatGroupedZero(v); }

// Enter in the filter box applies it; leaving the box is told.
class FilterBoxKeys : public QObject {
public:
    FilterBoxKeys(QObject *parent, std::function<void()> enter, std::function<void()> left)
        : QObject(parent), m_enter(std::move(enter)), m_left(std::move(left))
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_left();
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_enter();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_enter, m_left;
};

// The filter kind is picked from its list, never typed.
class NoTyping : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->text().isEmpty())
            return false;
        ui::refuseTyping(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(e));
        return true;
    }
};

} // namespace

InvoiceListPanel::InvoiceListPanel(Session &session, QWidget *parent) : QFrame(parent), m_session(session)
{
    setObjectName(QStringLiteral("FraViewFactor"));
    auto *v = new QVBoxLayout(this);
    // The tab's own margins stand around the list: none of its own.
    v->setContentsMargins(0, 0, 0, 0);

    auto *choices = new QGridLayout;
    optAll = ui::named(new QRadioButton(texts::kCapAll, this), "optAll");
    optNoT = ui::named(new QRadioButton(texts::kCapUnsettled, this), "optNoT");
    optT = ui::named(new QRadioButton(texts::kCapSettled, this), "optT");
    optNoT->setChecked(true);
    chkUserOnly = ui::namedCheckBox(this, QStringLiteral("chkUserOnly"), texts::kCapUserOnly);
    chkNoMabna = ui::namedCheckBox(this, QStringLiteral("chkNoMabna"), texts::kCapWholeYear);
    Label19 = ui::namedLabel(this, QStringLiteral("Label19"), texts::kCapFilterBy);
    cmbFilter = ui::named(new QComboBox(this), "cmbFilter");
    cmbFilter->addItems({texts::kFilterCustomerName, texts::kFilterCustomerCode, texts::kFilterInvoiceNumber, texts::kFilterInvoiceDate});
    cmbFilter->setCurrentText(texts::kFilterInvoiceNumber);
    cmbFilter->installEventFilter(new NoTyping(cmbFilter));
    txtFilter = ui::namedLineEdit(this, QStringLiteral("txtFilter"));
    // The box holds what the filter chosen looks for: a name, a customer's
    // code, an invoice's number or its date.
    const auto filterBox = [this] {
        const QString chosen = cmbFilter->currentText();
        switch (InvoiceListFilter::kindFromText(chosen)) {
        case InvoiceFilterKind::CustomerName: ui::wordsBox(txtFilter, 255); break;
        case InvoiceFilterKind::InvoiceDate: calendar::dateBox(txtFilter, chosen); break;
        case InvoiceFilterKind::InvoiceNumber: ui::columnCodeBox(txtFilter, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), chosen); break;
        default: ui::codeBox(txtFilter, chosen); break;
        }
    };
    filterBox();
    connect(cmbFilter, &QComboBox::currentTextChanged, this, filterBox);
    txtFilter->installEventFilter(new FilterBoxKeys(
        txtFilter, [this] { ui::guarded(kFill, [this] { applyFilter(); }); }, [this] { emit filterLeft(); }));
    choices->addWidget(optAll, 0, 0);
    choices->addWidget(optNoT, 0, 1);
    choices->addWidget(optT, 0, 2);
    choices->addWidget(chkUserOnly, 1, 0);
    choices->addWidget(chkNoMabna, 1, 1);
    choices->addWidget(Label19, 2, 0);
    choices->addWidget(cmbFilter, 2, 1);
    choices->addWidget(txtFilter, 2, 2);
    v->addLayout(choices);
    for (QRadioButton *o : {optAll, optNoT, optT})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guarded(kFill, [this] { refill(); });
        });
    connect(chkUserOnly, &QCheckBox::clicked, this, [this] { ui::guarded(kFill, [this] { refill(); }); });

    GridViewFactor = ui::named(new QTableWidget(0, ColumnCount, this), "GridViewFactor");
    GridViewFactor->setHorizontalHeaderLabels({QString(), texts::kHeadInvoice, texts::kHeadDate, texts::kFilterCustomerName,
                                               texts::kHeadTableNo, texts::kHeadPayable, texts::kHeadRemaining, texts::kHeadCourier,
                                               texts::kHeadDispatch});
    // The mark column keeps its narrow width: it holds a question mark.
    GridViewFactor->horizontalHeader()->setMinimumSectionSize(twipsToPixels(kTwips[ColMark], logicalDpiX()));
    for (int c = 0; c < ColumnCount; ++c)
        GridViewFactor->setColumnWidth(c, twipsToPixels(kTwips[c], logicalDpiX()));
    GridViewFactor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridViewFactor->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridViewFactor->setSelectionMode(QAbstractItemView::SingleSelection);
    GridViewFactor->verticalHeader()->hide();
    fitFigures();
    // The invoice shown follows the list's current row however it moved; a
    // pick the form refuses (an order open there) puts the highlight back on
    // the invoice it shows, so a settle acts on the invoice highlighted.
    m_follow = ui::followCurrentRow(
        GridViewFactor, [this](int r) { ui::guarded(QStringLiteral(" GridViewFactor_RowColChange "), [this, r] { showPicked(r); }); },
        [this] { return !mayPick || mayPick(); });
    v->addWidget(GridViewFactor, 1);

    m_courier = new CourierBox(session, this);
    m_courier->pickedRow = [this] { return selectedRow(); };
    m_courier->listFilled = [this] { return m_filled; };
    connect(m_courier, &CourierBox::courierChanged, this,
            [this](const CourierOnInvoice &on) { setRowCourier(m_selected, on); });
    v->addWidget(m_courier);
    m_actions = new QHBoxLayout;
    v->addLayout(m_actions);
}

const InvoiceListRow *InvoiceListPanel::selectedRow() const
{
    return m_selected >= 0 && m_selected < m_rows.size() ? &m_rows[m_selected] : nullptr;
}

void InvoiceListPanel::refill(qint64 keep)
{
    InvoiceListFilter f;
    f.settled = optAll->isChecked() ? SettledChoice::All : optT->isChecked() ? SettledChoice::Settled : SettledChoice::Unsettled;
    f.currentUserOnly = chkUserOnly->isChecked();
    f.wholeYear = chkNoMabna->isChecked();
    f.kind = InvoiceListFilter::kindFromText(cmbFilter->currentText());
    f.text = txtFilter->text();
    const auto rows = InvoiceList(m_session).fill(f);
    if (!rows) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
        return;
    }
    m_filled = true;
    m_rows = *rows;
    m_selected = -1;
    showRows();
    if (m_rows.isEmpty()) {
        GridViewFactor->hide();
        if (foundNothing)
            foundNothing();
        return;
    }
    GridViewFactor->show();
    for (int r = 0; keep && r < m_rows.size(); ++r)
        if (m_rows[r].id == keep) {
            // Chosen again as stored now, without loading it again.
            m_follow->shownAt(r);
            m_selected = r;
            m_courier->showCourier(m_rows[r].courier);
        }
}

void InvoiceListPanel::markShown(qint64 id)
{
    if (!m_follow)
        return;
    int at = -1;
    for (int r = 0; id && r < m_rows.size(); ++r)
        if (m_rows[r].id == id)
            at = r;
    if (at == m_follow->shown() && at == GridViewFactor->currentRow())
        return;
    // The invoice the form shows is the one highlighted; one the list does
    // not hold leaves no row highlighted, and the courier box acts on none.
    m_follow->shownAt(at);
    m_selected = at;
    m_courier->showCourier(at >= 0 ? m_rows[at].courier : QString());
}

void InvoiceListPanel::applyFilter()
{
    if (mayPick && !mayPick())
        return;
    refill();
}

void InvoiceListPanel::removeInvoice(qint64 id)
{
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].id == id) {
            m_rows.removeAt(r);
            m_selected = -1;
            m_courier->showCourier(QString());
            showRows();
            if (m_rows.isEmpty())
                GridViewFactor->hide();
            return;
        }
}

void InvoiceListPanel::showRows()
{
    m_showing = true;
    GridViewFactor->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const InvoiceListRow &row = m_rows[r];
        const QString cells[ColumnCount] = {row.owes() ? QStringLiteral("?") : QString(),
                                            QString::number(row.number), row.date, row.customer, row.table,
                                            shown(row.payable), shown(row.remaining), row.courier, row.dispatchTime};
        for (int c = 0; c < ColumnCount; ++c)
            GridViewFactor->setItem(r, c, new QTableWidgetItem(cells[c]));
        if (row.owes())
            GridViewFactor->item(r, ColMark)->setBackground(kOwing);
    }
    // A column is never narrower than its values (a date shows whole); the
    // names give way when the list is wider than its room.
    ui::fitColumns(GridViewFactor, QVector<int>(std::begin(kTwips), std::end(kTwips)));
    fitFigures();
    ui::highlightRow(GridViewFactor, -1);
    m_showing = false;
}

void InvoiceListPanel::fitFigures()
{
    // Every figure whole at the longest it reaches, from the list's first
    // showing (an invoice number at a busy day's count: a longer one widens
    // its column as it comes, the names giving way): the list stands beside the order, narrower than all its
    // columns, and the names, the table and the courier give way.
    const std::pair<Column, QString> widest[] = {{ColNumber, fields::longestText(fields::Kind::DayRow)},
                                                 {ColDate, fields::longestText(fields::Kind::Date)},
                                                 {ColPayable, figures::longestText(figures::Kind::Total)},
                                                 {ColRemaining, figures::longestText(figures::Kind::Total)},
                                                 {ColDispatch, QStringLiteral("23:59")}};
    for (const auto &[column, text] : widest)
        ui::fitColumnTo(GridViewFactor, column, kTwips[column], {text});
    ui::keepFiguresInView(GridViewFactor);
}

void InvoiceListPanel::pickRow(int row)
{
    // As a user's pick: the form is asked, and shows it or keeps its own,
    // the highlight staying on the invoice it shows.
    if (row >= 0 && row < m_rows.size() && row == m_follow->shown()) {
        // Picked again: loaded again, once the form lets it go.
        if (!mayPick || mayPick())
            showPicked(row);
    } else {
        m_follow->pick(row);
    }
}

void InvoiceListPanel::showPicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_selected = row;
    const InvoiceListRow picked = m_rows[row];
    m_courier->showCourier(picked.courier);
    if (this->picked)
        this->picked(picked);
}

void InvoiceListPanel::setRowCourier(int row, const CourierOnInvoice &on)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].courier = on.name;
    m_rows[row].dispatchTime = on.dispatchTime;
    m_rows[row].setVersion(on.listed);
    GridViewFactor->item(row, ColCourier)->setText(on.name);
    GridViewFactor->item(row, ColDispatch)->setText(on.dispatchTime);
}

} // namespace tarvelo::orders
