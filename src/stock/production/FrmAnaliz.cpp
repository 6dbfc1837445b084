#include "stock/production/FrmAnaliz.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "stock/core/Production.h"
#include "stock/core/StockTexts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableWidget>

namespace tarvelo::stock {

namespace {
using texts::u;
const QString kMark = QStringLiteral("+");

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
    setWindowTitle(u(u"فرم آناليز مصرفي مواد"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose);
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    optTolid = named(new QRadioButton(u(u"توليد و سفارش")), "optTolid");
    optTalar = named(new QRadioButton(u(u"تالار")), "optTalar");
    optTalar->setEnabled(false); // hall contracts are planned from the hall screens for now
    txtRepDateAz = named(new QLineEdit(session.workingDate), "txtRepDateAz");
    txtRepDateTa = named(new QLineEdit(session.workingDate), "txtRepDateTa");
    cmdRefresh = named(new QPushButton(u(u"اعمال تغييرات")), "cmdRefresh");
    cmdCalc = named(new QPushButton(u(u"محاسبه ")), "cmdCalc");
    cmdPrint = named(new QPushButton(u(u"چاپ مواد مصرفي")), "cmdPrint");
    cmdPrint->setEnabled(false); // the printout is not laid out yet
    GridMaster = named(new QTableWidget, "GridMaster");
    GridSub = named(new QTableWidget, "GridSub");
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(u(u"از تاريخ")), 0, 0);
    g->addWidget(txtRepDateAz, 0, 1);
    g->addWidget(new QLabel(u(u"تا تاريخ")), 0, 2);
    g->addWidget(txtRepDateTa, 0, 3);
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
    GridMaster->installEventFilter(this);
    GridMaster->viewport()->installEventFilter(this);
    connect(optTolid, &QRadioButton::clicked, this, [this] { listOrders(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        if (optTolid->isChecked())
            listOrders();
    });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { calculate(); });
}

bool FrmAnaliz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridMaster && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
        toggleMark(GridMaster->currentRow());
        return true;
    }
    if (watched == GridMaster->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier) {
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
    GridMaster->setItem(row, 0, cellOf(marked ? QString() : kMark));
}

void FrmAnaliz::listOrders()
{
    ui::guarded(QStringLiteral(" "), [this] {
        const auto rows = m_session.main().rows(
            QStringLiteral("SELECT NumTolid, DateTolid, DescTolid, NameMoshtar FROM Res_tblTolid WHERE DateTolid BETWEEN ? AND ? "
                           "ORDER BY DateTolid, NumTolid"),
            {txtRepDateAz->text(), txtRepDateTa->text()});
        GridMaster->clear();
        GridMaster->setColumnCount(5);
        GridMaster->setHorizontalHeaderLabels({QString(), u(u"کد توليد"), u(u"تاريخ"), u(u"شرح"), u(u"سفارش دهنده")});
        GridMaster->setRowCount(0);
        if (rows.isEmpty()) {
            ui::Messages::warning(u(u"براي انتخاب هاي مورد نظر رکوردي يافت نشد"));
            return;
        }
        GridMaster->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            GridMaster->setItem(r, 0, cellOf(QString()));
            for (int c = 0; c < 4; ++c)
                GridMaster->setItem(r, c + 1, cellOf(rows[r].value(c).toString()));
        }
    });
}

void FrmAnaliz::calculate()
{
    ui::guarded(QStringLiteral(" "), [this] {
        if (!optTolid->isChecked())
            return;
        QVector<qint64> chosen;
        for (int r = 0; r < GridMaster->rowCount(); ++r)
            if (GridMaster->item(r, 0) && GridMaster->item(r, 0)->text() == kMark)
                chosen << GridMaster->item(r, 1)->text().toLongLong();
        if (chosen.isEmpty() && GridMaster->currentRow() >= 0)
            chosen << GridMaster->item(GridMaster->currentRow(), 1)->text().toLongLong();
        const auto rows = requirementsOfOrders(m_session.main(), chosen);
        GridSub->clear();
        GridSub->setColumnCount(4);
        GridSub->setHorizontalHeaderLabels({u(u"کد کالا"), u(u"نام کالا"), u(u"مقدار مصرفي"), u(u"موجودي")});
        GridSub->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const Requirement &q = rows[r];
            GridSub->setItem(r, 0, cellOf(QString::number(q.code)));
            GridSub->setItem(r, 1, cellOf(q.name));
            GridSub->setItem(r, 2, cellOf(QString::number(q.need, 'g', 12)));
            auto *stock = cellOf(QString::number(q.stock, 'g', 12));
            if (q.short_)
                stock->setBackground(QColor(255, 192, 255));
            GridSub->setItem(r, 3, stock);
        }
    });
}

} // namespace tarvelo::stock
