#include "accounting/posting/FrmSanadClose.h"
#include "accounting/core/HeldOpen.h"
#include "accounting/posting/PostingTexts.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::posting {

using ui::Messages;

namespace {
QVector<ui::GridColumn> columns()
{
    return {{lit(u"YearOpen"), {}, 0}, {lit(u"NumberSanadOpen"), texts::kHeadHeldNumber, 1000}, {lit(u"UserNameOpen"), texts::kHeadHolder, 3000}};
}
} // namespace

FrmSanadClose::FrmSanadClose(const Session &session, bool closeOneOffered, QWidget *parent)
    : QDialog(parent), m_session(session), m_closeOneOffered(closeOneOffered)
{
    setObjectName(lit(u"FrmSanadClose"));
    setWindowTitle(texts::kHeldTab);
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, texts::kHeldTab);
    outer->addWidget(tabs);
    auto *v = new QVBoxLayout(page);
    DataGrid = ui::named(new QTableWidget(page), "DataGrid");
    ui::setupGrid(DataGrid, columns());
    v->addWidget(DataGrid);
    auto *buttons = new QHBoxLayout;
    cmdCloseSanad = ui::namedButton(page, lit(u"cmdCloseSanad"), texts::kCloseOne);
    cmdCloseAll = ui::namedButton(page, lit(u"cmdCloseAll"), texts::kCloseAll);
    cmdCancel = ui::namedButton(page, lit(u"cmdCancel"), texts::kBack);
    for (QPushButton *b : {cmdCloseSanad, cmdCloseAll, cmdCancel})
        buttons->addWidget(b);
    v->addLayout(buttons);

    connect(cmdCloseSanad, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdCloseSanad_Click "), [&] { cmdCloseSanad_Click(); }); });
    connect(cmdCloseAll, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdCloseAll_Click "), [&] { cmdCloseAll_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::guarded(lit(u" Form_Load "), [&] { FillGrid(); });
}

void FrmSanadClose::FillGrid()
{
    m_marks = core::HeldOpen(m_session.main()).all();
    const QVector<core::HeldMark> &marks = m_marks;
    DataGrid->setRowCount(int(marks.size()));
    for (int r = 0; r < marks.size(); ++r) {
        DataGrid->setItem(r, 0, ui::readOnlyCell(marks[r].year));
        DataGrid->setItem(r, 1, ui::readOnlyCell(QString::number(marks[r].number)));
        DataGrid->setItem(r, 2, ui::readOnlyCell(marks[r].user));
    }
    ui::fitColumns(DataGrid, columns());
    // Nothing is chosen after a fill.
    DataGrid->clearSelection();
    DataGrid->setCurrentCell(-1, -1);
    const bool mayRelease = core::HeldOpen::mayRelease(m_session.access);
    cmdCloseSanad->setVisible(mayRelease);
    cmdCloseSanad->setEnabled(mayRelease && m_closeOneOffered && !marks.isEmpty());
    cmdCloseAll->setEnabled(mayRelease && !marks.isEmpty());
}

void FrmSanadClose::cmdCloseSanad_Click()
{
    const int row = DataGrid->currentRow();
    if (row < 0 || !DataGrid->item(row, 1)) {
        Messages::refuse(texts::kChooseVoucher);
        return;
    }
    const QString year = DataGrid->item(row, 0)->text();
    const QString number = DataGrid->item(row, 1)->text();
    if (!Messages::question(texts::kCloseOneAskStart + number + texts::kCloseOneAskEnd, false))
        return;
    if (!released([&] { core::HeldOpen(m_session.main()).releaseVoucher(year, number.toInt(), m_marks, m_session.access); }))
        return;
    FillGrid();
}

bool FrmSanadClose::released(const std::function<void()> &release)
{
    try {
        release();
    } catch (const UserRefusal &r) {
        // Held or let go elsewhere since the list was read: the list as it stands now.
        Messages::refuse(r.text());
        FillGrid();
        return false;
    }
    return true;
}

void FrmSanadClose::cmdCloseAll_Click()
{
    if (!Messages::question(texts::kCloseAllAsk, false))
        return;
    // The working year's marks, whichever year the list shows first.
    if (!released([&] { core::HeldOpen(m_session.main()).releaseYear(m_session.fiscalYear, m_marks, m_session.access); }))
        return;
    FillGrid();
    cmdCloseSanad->setVisible(false);
    cmdCloseAll->setEnabled(false);
}

} // namespace tarvelo::accounting::posting
