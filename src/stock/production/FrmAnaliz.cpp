/*
 * Lists production orders or hall contracts of a date range, lets the user mark some, and shows
 * the materials they need beside the stock. The two radio buttons decide the kind, and listing,
 * calculating and printing all consult them. Marks and keys are kept in the cells of GridMaster
 * itself: chosenRows reads the marks, chosenKeys turns the rows into keys, and both calculate and
 * printChoice build on these. A new listing therefore drops earlier marks.
 */
#include "stock/production/FrmAnaliz.h"
#include "common/calendar/DateCheck.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/Production.h"
#include "stock/core/StockTexts.h"
#include "common/core/Numbers.h"
#include "stock/ui/FormParts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <QTableWidget>

namespace tarvelo::stock {

namespace {
using ui::named;
// A row counts as marked when column 0 holds exactly this text; there is no other record of the
// marks.
const QString kMark = QStringLiteral("+");

// Makes a read-only cell; the table owns it once setItem has taken it.
QTableWidgetItem *cellOf(const QString &text)
{
    auto *i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}
} // namespace

FrmAnaliz::FrmAnaliz(Session &session, QWidget *parent) : QWidget(parent, Qt::Window), m_session(session)
{
    setObjectName(QStringLiteral("FrmAnaliz"));
    setWindowTitle(lit(u"فرم آناليز مصرفي مواد"));
    setLayoutDirection(Qt::RightToLeft);
    // Closing deletes the form, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    optTolid = named(new QRadioButton(lit(u"توليد و سفارش")), "optTolid");
    optTalar = named(new QRadioButton(lit(u"تالار")), "optTalar");
    // Both ends start at the working date, so the first listing covers a single day.
    txtRepDateAz = named(new QLineEdit(session.workingDate), "txtRepDateAz");
    txtRepDateTa = named(new QLineEdit(session.workingDate), "txtRepDateTa");
    calendar::dateBox(txtRepDateAz);
    calendar::dateBox(txtRepDateTa);
    cmdRefresh = named(new QPushButton(lit(u"اعمال تغييرات")), "cmdRefresh");
    cmdCalc = named(new QPushButton(lit(u"محاسبه ")), "cmdCalc");
    cmdPrint = named(new QPushButton(lit(u"چاپ مواد مصرفي")), "cmdPrint");
    GridMaster = named(new QTableWidget, "GridMaster");
    ui::keepRowsInView(GridMaster);
    GridSub = named(new QTableWidget, "GridSub");
    auto *g = new QGridLayout(this);
    addLabelled(g, 0, 0, lit(u"از تاريخ"), txtRepDateAz);
    addLabelled(g, 0, 2, lit(u"تا تاريخ"), txtRepDateTa);
    g->addWidget(cmdRefresh, 0, 4);
    g->addWidget(optTolid, 0, 5);
    g->addWidget(optTalar, 0, 6);
    g->addWidget(GridMaster, 1, 0, 1, 7);
    g->addWidget(GridSub, 2, 0, 1, 5);
    g->addWidget(cmdCalc, 2, 5);
    g->addWidget(cmdPrint, 2, 6);
    for (QTableWidget *t : {GridMaster, GridSub}) {
        t->verticalHeader()->hide();
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Keys reach the table itself but mouse presses reach its viewport, so the filter has to watch
    // both.
    GridMaster->installEventFilter(this);
    GridMaster->viewport()->installEventFilter(this);
    // clicked comes from the user's action and also when the button is already on, so clicking it
    // again lists afresh; setChecked from code lists nothing.
    connect(optTolid, &QRadioButton::clicked, this, [this] { listOrders(); });
    connect(optTalar, &QRadioButton::clicked, this, [this] { listContracts(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        if (optTolid->isChecked())
            listOrders();
        else if (optTalar->isChecked())
            listContracts();
    });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
}

bool FrmAnaliz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridMaster && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
        toggleMark(GridMaster->currentRow());
        return true;
    }
    if (watched == GridMaster->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        // The modifiers must be Ctrl alone. Returning true keeps the press from the table, so
        // marking leaves the selection and the current row as they were.
        if (m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier) {
            // The event's position is in viewport coordinates, as rowAt expects. Below the last
            // row it gives -1, which toggleMark ignores.
            toggleMark(GridMaster->rowAt(int(m->position().y())));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmAnaliz::toggleMark(int row)
{
    if (row < 0 || row >= GridMaster->rowCount())
        return;
    const bool marked = GridMaster->item(row, 0) && GridMaster->item(row, 0)->text() == kMark;
    // setItem deletes the cell it replaces, so no pointer to the old mark cell may be kept.
    GridMaster->setItem(row, 0, cellOf(marked ? QString() : kMark));
}

void FrmAnaliz::listOrders()
{
    ui::guarded(QStringLiteral(" "), [this] {
        fillList(productionOrdersOfRange(m_session.main(), txtRepDateAz->text(), txtRepDateTa->text()),
                 {lit(u"کد توليد"), lit(u"تاريخ"), lit(u"شرح"), lit(u"سفارش دهنده")});
    });
}

void FrmAnaliz::listContracts()
{
    ui::guarded(QStringLiteral(" "), [this] {
        // The contract's identity rides in the last, hidden column.
        QVector<QSqlRecord> rows = contractsOfRange(m_session.main(), txtRepDateAz->text(), txtRepDateTa->text());
        // Moves the identity from field 0 to the end. Index 4 is the appended field only while the
        // query returns five fields, so a change to its columns must be followed here and in the
        // headers.
        for (QSqlRecord &r : rows) {
            const QVariant id = r.value(0);
            r.remove(0);
            r.append(QSqlField(QStringLiteral("IDQarardad"), QMetaType(QMetaType::LongLong)));
            r.setValue(4, id);
        }
        fillList(rows, {lit(u"شماره قرارداد"), lit(u"تاريخ"), lit(u"طرف قرارداد"), lit(u"نام منو"), QString()});
        GridMaster->setColumnHidden(5, true);
    });
}

void FrmAnaliz::fillList(const QVector<QSqlRecord> &rows, const QStringList &headers)
{
    GridMaster->clear();
    GridMaster->setColumnCount(int(headers.size()) + 1);
    GridMaster->setHorizontalHeaderLabels(QStringList{QString()} + headers);
    // Shows all columns again so that one hidden for an earlier listing does not stay hidden;
    // listContracts hides its own after this returns.
    for (int c = 0; c < GridMaster->columnCount(); ++c)
        GridMaster->setColumnHidden(c, false);
    GridMaster->setRowCount(0);
    // The old rows are already gone here, so an empty result leaves the headers over an empty
    // grid.
    if (rows.isEmpty()) {
        ui::Messages::warning(lit(u"براي انتخاب هاي مورد نظر رکوردي يافت نشد"));
        return;
    }
    GridMaster->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        GridMaster->setItem(r, 0, cellOf(QString()));
        // Column 0 is the mark, so field c lands in column c + 1: an order's number, field 0, is
        // in column 1, and a contract's identity, field 4, in column 5.
        for (int c = 0; c < headers.size(); ++c)
            GridMaster->setItem(r, c + 1, cellOf(rows[r].value(c).toString()));
    }
}

QVector<int> FrmAnaliz::chosenRows() const
{
    QVector<int> chosen;
    for (int r = 0; r < GridMaster->rowCount(); ++r)
        if (GridMaster->item(r, 0) && GridMaster->item(r, 0)->text() == kMark)
            chosen << r;
    // The current row counts only without marks: marks on rows 0 and 4 with row 2 current give 0
    // and 4, no marks give 2. With no current row either, the result is empty.
    if (chosen.isEmpty() && GridMaster->currentRow() >= 0)
        chosen << GridMaster->currentRow();
    return chosen;
}

// Keys follow the order of chosenRows. The column depends on the radio button, so the grid must
// hold a list of that kind; a missing cell or text that is not a number gives 0.
QVector<qint64> FrmAnaliz::chosenKeys() const
{
    // Orders are known by their number, contracts by their identity.
    const int keyColumn = optTalar->isChecked() ? 5 : 1;
    QVector<qint64> keys;
    for (int r : chosenRows())
        // The list's own cells, filled from stored numbers.
        keys << (GridMaster->item(r, keyColumn) ? GridMaster->item(r, keyColumn)->text().toLongLong() : 0);
    return keys;
}

void FrmAnaliz::calculate()
{
    ui::guarded(QStringLiteral(" "), [this] {
        if (!optTolid->isChecked() && !optTalar->isChecked())
            return;
        const QVector<qint64> chosen = chosenKeys();
        const auto rows = optTalar->isChecked() ? requirementsOfContracts(m_session.main(), chosen)
                                                : requirementsOfOrders(m_session.main(), chosen);
        GridSub->clear();
        GridSub->setColumnCount(4);
        GridSub->setHorizontalHeaderLabels({lit(u"کد کالا"), lit(u"نام کالا"), lit(u"مقدار مصرفي"), lit(u"موجودي")});
        GridSub->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const Requirement &q = rows[r];
            GridSub->setItem(r, 0, cellOf(QString::number(q.code)));
            GridSub->setItem(r, 1, cellOf(q.name));
            GridSub->setItem(r, 2, cellOf(formatAmount(q.need)));
            auto *stock = cellOf(formatAmount(q.stock));
            // The colour marks a shortage as the requirement itself reports it; need and stock are
            // not compared again here.
            if (q.short_)
                stock->setBackground(QColor(255, 192, 255));
            GridSub->setItem(r, 3, stock);
        }
    });
}

// Keys and description come from the same chosen rows, so the printed line names the documents
// whose materials are counted. With nothing chosen both are empty.
printouts::RequirementsChoice FrmAnaliz::printChoice() const
{
    printouts::RequirementsChoice choice;
    choice.contracts = optTalar->isChecked();
    choice.keys = chosenKeys();
    const QVector<int> rows = chosenRows();
    const auto text = [this](int row, int col) { return GridMaster->item(row, col) ? GridMaster->item(row, col)->text() : QString(); };
    const bool marked = std::any_of(rows.begin(), rows.end(), [&](int r) { return text(r, 0) == kMark; });
    // A contract taken from the current row is named in full by number, date and party. The test
    // for an empty list must come before front().
    if (choice.contracts && !marked && !rows.isEmpty()) {
        const int r = rows.front();
        choice.description = lit(u"شماره قرارداد ") + text(r, 1) + lit(u" به تاريخ ") + text(r, 2) + lit(u" به نام ") + text(r, 3);
        return choice;
    }
    // Orders are named by their descriptions, marked contracts by their dates.
    QStringList parts;
    // Column 2 is the contract's date and column 3 the order's description; two orders described
    // as A and B give "A - B".
    for (int r : rows)
        parts << text(r, choice.contracts ? 2 : 3);
    choice.description = parts.join(QStringLiteral(" - "));
    return choice;
}

void FrmAnaliz::print()
{
    ui::guarded(QStringLiteral(" "), [this] {
        // With neither kind chosen there is nothing to print.
        if (!optTolid->isChecked() && !optTalar->isChecked())
            return;
        // The choice is read from the grid at this moment, so printing does not need calculate to
        // have run.
        printouts::showRepAnaliz(m_session, printChoice(), this);
    });
}

} // namespace tarvelo::stock
