#include "sales/form/FrmDelSort.h"
#include "app/shell/FrmWait.h"
#include "common/core/AppError.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Figures.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/CustomerBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>

namespace tarvelo::sales {

namespace {

constexpr int kMarkColumn = 8;

QString grouped(double v) { return report::formatNumber(v, QStringLiteral("#,#")); }

// S ticks every invoice, U unticks them, as the old list did.
class MarkKeys : public QObject {
public:
    explicit MarkKeys(FrmDelSort *form) : QObject(form), m_form(form) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_S || key == Qt::Key_U) {
            m_form->markAll(key == Qt::Key_S);
            return true;
        }
        return false;
    }

private:
    FrmDelSort *m_form;
};

} // namespace

FrmDelSort::FrmDelSort(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    InvoiceCleanup(session).requireView();
    using namespace txt;
    setObjectName(QStringLiteral("FrmDelSort"));
    setWindowTitle(kCleanupCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    txtRepDateAz = ui::namedLineEdit(this, QStringLiteral("txtRepDateAz"));
    txtRepDateTa = ui::namedLineEdit(this, QStringLiteral("txtRepDateTa"));
    for (QLineEdit *d : {txtRepDateAz, txtRepDateTa}) {
        calendar::attachDateCheck(d, true);
        calendar::dateBox(d);
        connect(d, &QLineEdit::returnPressed, this, [this] { ui::guarded(ui::kBlankLabel, [&] { fillList(); }); });
    }
    txtCodeRep = ui::namedLineEdit(this, QStringLiteral("txtCodeRep"));
    txtNameRep = ui::namedLineEdit(this, QStringLiteral("txtNameRep"));
    txtCodeRep->setReadOnly(true); // filled by the picker only
    txtNameRep->setReadOnly(true);
    ui::codeBox(txtCodeRep, kCleanupParty);
    ui::wordsBox(txtNameRep, 255);
    cmdSelectRep = ui::namedButton(this, QStringLiteral("cmdSelectRep"), QStringLiteral("..."));
    ui::requireScreen(cmdSelectRep, QStringLiteral("frmMoshtari"));
    cmdFilter = ui::namedButton(this, QStringLiteral("cmdFilter"), kApplyFilter);
    top->addWidget(new QLabel(kFromDate, this), 0, 0);
    top->addWidget(txtRepDateAz, 0, 1);
    top->addWidget(new QLabel(kToDate, this), 0, 2);
    top->addWidget(txtRepDateTa, 0, 3);
    top->addWidget(new QLabel(kCleanupParty, this), 1, 0);
    top->addWidget(txtCodeRep, 1, 1);
    top->addWidget(cmdSelectRep, 1, 2);
    top->addWidget(txtNameRep, 1, 3);
    top->addWidget(cmdFilter, 1, 4);
    v->addLayout(top);

    GridFactor = ui::named(new QTableWidget(this), "GridFactor");
    GridFactor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFactor->setColumnCount(9);
    GridFactor->setHorizontalHeaderLabels({QString(), QString(), kColInvoiceNo, kSortDate, kColTime, kColCode, kColName, kColAmount, QString()});
    const int widths[9] = {450, 0, 1000, 1200, 900, 1200, 3500, 1300, 450};
    for (int c = 0; c < 9; ++c)
        GridFactor->setColumnWidth(c, widths[c] / 15);
    GridFactor->setColumnHidden(1, true);
    // The amount whole at the largest payable an invoice reaches.
    ui::fitColumnTo(GridFactor, 7, widths[7], {figures::longestText(figures::Kind::Total)});
    GridFactor->verticalHeader()->hide();
    GridFactor->installEventFilter(new MarkKeys(this));
    v->addWidget(GridFactor, 1);

    auto *sums = new QHBoxLayout;
    lblSumCol = ui::namedLabel(this, QStringLiteral("lblSumCol"), QString());
    lblSumSelect = ui::namedLabel(this, QStringLiteral("lblSumSelect"), QString());
    lblMandeh = ui::namedLabel(this, QStringLiteral("lblMandeh"), QString());
    sums->addWidget(new QLabel(kHeadTotalK, this));
    sums->addWidget(lblSumCol);
    sums->addWidget(new QLabel(kSumSelected, this));
    sums->addWidget(lblSumSelect);
    sums->addWidget(new QLabel(kSumRemaining, this));
    sums->addWidget(lblMandeh);
    v->addLayout(sums);
    auto *bar = new QHBoxLayout;
    cmdAll = ui::namedButton(this, QStringLiteral("cmdAll"), kSelectAll);
    cmdNoAll = ui::namedButton(this, QStringLiteral("cmdNoAll"), kSelectNone);
    cmdDel = ui::namedButton(this, QStringLiteral("cmdDel"), kDeleteMarked);
    cmdSort = ui::namedButton(this, QStringLiteral("cmdSort"), kSortCaption);
    for (QPushButton *b : {cmdAll, cmdNoAll, cmdDel, cmdSort})
        bar->addWidget(b);
    v->addLayout(bar);

    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { fillList(); }); });
    connect(cmdAll, &QPushButton::clicked, this, [this] { markAll(true); });
    connect(cmdNoAll, &QPushButton::clicked, this, [this] { markAll(false); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { deleteMarked(); }); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { renumber(); }); });
    connect(cmdSelectRep, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(); }); });
    connect(GridFactor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == kMarkColumn)
            showSums();
    });

    txtRepDateAz->setText(session.workingDate);
    txtRepDateTa->setText(session.workingDate);
    ui::guarded(ui::kBlankLabel, [&] { fillList(); });
    resize(760, 560);
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

QVector<bool> FrmDelSort::marks() const
{
    QVector<bool> out;
    for (int r = 0; r < GridFactor->rowCount(); ++r)
        out << (GridFactor->item(r, kMarkColumn)->checkState() == Qt::Checked);
    return out;
}

void FrmDelSort::showSums()
{
    // The sums follow the marks as they stand, rows ticked from the start included.
    const CleanupSums s = cleanupSums(m_rows, marks());
    lblSumCol->setText(grouped(s.total));
    lblSumSelect->setText(grouped(s.selected));
    lblMandeh->setText(grouped(s.remaining));
}

void FrmDelSort::fillList()
{
    m_rows = InvoiceCleanup(m_session).list(txtRepDateAz->text(), txtCodeRep->text());
    const QSignalBlocker quiet(GridFactor);
    GridFactor->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const CleanupRow &row = m_rows[r];
        const QStringList texts = {QString::number(r + 1), QString::number(row.id), QString::number(row.number), row.date, row.time,
                                   QString::number(row.customer), row.name, grouped(row.total), QString()};
        for (int c = 0; c < texts.size(); ++c)
            GridFactor->setItem(r, c, new QTableWidgetItem(texts[c]));
        QTableWidgetItem *mark = GridFactor->item(r, kMarkColumn);
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        mark->setCheckState(row.marked ? Qt::Checked : Qt::Unchecked);
        if (row.marked)
            mark->setBackground(QColor(192, 255, 192));
    }
    GridFactor->setVisible(!m_rows.isEmpty());
    // A refilled list starts with its total alone: the selected and the
    // remaining sum stand empty until a mark is set or cleared.
    lblSumCol->setText(grouped(cleanupSums(m_rows, marks()).total));
    lblSumSelect->clear();
    lblMandeh->clear();
}

void FrmDelSort::markAll(bool marked)
{
    {
        const QSignalBlocker quiet(GridFactor);
        for (int r = 0; r < GridFactor->rowCount(); ++r)
            GridFactor->item(r, kMarkColumn)->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
    }
    showSums();
}

void FrmDelSort::refilledOnRefusal(const std::function<void()> &run)
{
    try {
        run();
    } catch (const UserRefusal &) {
        // What another workstation changed meanwhile is shown, not acted on.
        fillList();
        throw;
    }
}

void FrmDelSort::deleteMarked()
{
    QVector<CleanupRow> marked;
    const QVector<bool> m = marks();
    for (int r = 0; r < m_rows.size(); ++r)
        if (m[r])
            marked << m_rows[r];
    if (!ui::Messages::question(txt::kConfirmDeleteInvoices))
        return;
    {
        const app::shell::WaitWhile wait(this);
        refilledOnRefusal([&] { InvoiceCleanup(m_session).remove(marked); });
        fillList();
    }
    ui::Messages::info(txt::kCleanupDone);
}

void FrmDelSort::renumber()
{
    const InvoiceCleanup cleanup(m_session);
    if (!cleanup.renumbersDaily())
        return;
    if (!ui::Messages::question(txt::kConfirmRenumber))
        return;
    {
        const app::shell::WaitWhile wait(this);
        refilledOnRefusal([&] { cleanup.renumber(txtRepDateAz->text(), txtCodeRep->text(), m_rows); });
        fillList();
    }
    ui::Messages::info(txt::kCleanupDone);
}

void FrmDelSort::pickCustomer()
{
    // Closed without a choice: the boxes keep what they held.
    if (const auto picked = sales::pickCustomer(m_session, this)) {
        txtCodeRep->setText(QString::number(picked->code));
        txtNameRep->setText(picked->name);
        fillList();
    }
}

} // namespace tarvelo::sales
