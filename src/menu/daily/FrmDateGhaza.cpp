#include "menu/daily/FrmDateGhaza.h"

#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "menu/core/DailyMenu.h"
#include "menu/core/MenuTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tarvelo::menu {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

const QVector<ui::GridColumn> &itemColumns()
{
    static const QVector<ui::GridColumn> c{{s("CodeGhaza"), texts::kCode, 500},
                                           {s("NameGhaza"), texts::kName, 2500},
                                           {s("DasteGhaza"), texts::kCategory, 1100}};
    return c;
}
const QVector<ui::GridColumn> &dateColumns()
{
    static const QVector<ui::GridColumn> c{{s("idDateGhaza"), {}, 0},
                                           {s("txtDateGhaza"), texts::kDate, 1000},
                                           {s("lblCode"), texts::kCodeArabic, 800},
                                           {s("lblName"), texts::kName, 2000}};
    return c;
}
} // namespace

FrmDateGhaza::FrmDateGhaza(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(s("FrmDateGhaza"));
    setWindowTitle(texts::kDailyCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *grid = new QGridLayout(this);
    auto make = [this](auto *w, const char *name) {
        w->setObjectName(s(name));
        return w;
    };
    GridGhaza = make(new QTableWidget(this), "GridGhaza");
    GridData = make(new QTableWidget(this), "GridData");
    lblCode = make(new QLabel(this), "lblCode");
    lblName = make(new QLabel(this), "lblName");
    txtDateGhaza = make(new QLineEdit(this), "txtDateGhaza");
    txtTedad = make(new QLineEdit(this), "txtTedad");
    cmdDateGhaza = make(new QPushButton(s("..."), this), "cmdDateGhaza");
    cmdNew = make(new QPushButton(texts::kNew, this), "cmdNew");
    cmdEdit = make(new QPushButton(texts::kEdit, this), "cmdEdit");
    cmdSave = make(new QPushButton(texts::kSave, this), "cmdSave");
    cmdUndo = make(new QPushButton(texts::kUndo, this), "cmdUndo");
    cmdDel = make(new QPushButton(texts::kDelete, this), "cmdDel");
    grid->addWidget(GridGhaza, 0, 0, 1, 4);
    grid->addWidget(new QLabel(texts::kChosenFood, this), 1, 0);
    grid->addWidget(lblCode, 1, 1);
    grid->addWidget(lblName, 1, 2, 1, 2);
    grid->addWidget(new QLabel(texts::kServeDate, this), 2, 0);
    grid->addWidget(txtDateGhaza, 2, 1);
    grid->addWidget(cmdDateGhaza, 2, 2);
    grid->addWidget(new QLabel(texts::kCount, this), 3, 0);
    grid->addWidget(txtTedad, 3, 1);
    auto *buttons = new QHBoxLayout;
    for (auto *b : {cmdNew, cmdEdit, cmdSave, cmdUndo, cmdDel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->addWidget(GridData, 5, 0, 1, 4);

    // One click chooses: the press that makes a row current takes it, as does moving with the keys.
    connect(GridGhaza, &QTableWidget::cellClicked, this, [this](int r, int) { GridGhaza_Click(r); });
    connect(GridGhaza, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { GridGhaza_Click(r); });
    ui::setDateInput(txtDateGhaza);
    ui::setQuantityInput(txtTedad);
    connect(GridData, &QTableWidget::cellClicked, this, [this](int r, int) { GridData_Click(r); });
    connect(cmdNew, &QPushButton::clicked, this, &FrmDateGhaza::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmDateGhaza::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &FrmDateGhaza::cmdSave_Click);

    ui::setupGrid(GridGhaza, itemColumns());
    ui::setupGrid(GridData, dateColumns());
    ui::guarded(s(" Form_Load "), [this] {
        DailyMenuService svc(m_session);
        ui::fillGrid(GridGhaza, itemColumns(), svc.items());
        const auto rows = svc.rows();
        cmdSave->setEnabled(false);
        cmdUndo->setEnabled(false);
        cmdEdit->setEnabled(!rows.isEmpty());
        cmdDel->setEnabled(!rows.isEmpty());
        cmdNew->setEnabled(true);
        if (!rows.isEmpty()) {
            m_shownId = rows.first().value(s("idDateGhaza")).toLongLong();
            FillGrid();
        }
        lockDate(true);
    });
}

void FrmDateGhaza::FillGrid()
{
    const auto rows = DailyMenuService(m_session).rows();
    ui::fillGrid(GridData, dateColumns(), rows);
    for (int r = 0; r < GridData->rowCount(); ++r)
        if (ui::gridValue(GridData, r, s("idDateGhaza")).toLongLong() == m_shownId) {
            GridData->selectRow(r);
            showRow(r);
            return;
        }
}

void FrmDateGhaza::showRow(int row)
{
    m_shownId = ui::gridValue(GridData, row, s("idDateGhaza")).toLongLong();
    lblCode->setText(ui::gridValue(GridData, row, s("lblCode")).toString());
    lblName->setText(ui::gridValue(GridData, row, s("lblName")).toString());
    txtDateGhaza->setText(ui::gridValue(GridData, row, s("txtDateGhaza")).toString());
}

void FrmDateGhaza::lockDate(bool locked)
{
    txtDateGhaza->setEnabled(!locked);
    cmdDateGhaza->setEnabled(!locked);
}

void FrmDateGhaza::clearShown()
{
    lblCode->clear();
    lblName->clear();
    txtDateGhaza->clear();
}

void FrmDateGhaza::editingButtons()
{
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdDel->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdUndo->setEnabled(true);
}

void FrmDateGhaza::GridGhaza_Click(int row)
{
    ui::guarded(s(" GridGhaza_Click "), [&] {
        if (!(m_new || m_edit) || row < 0 || row >= GridGhaza->rowCount())
            return;
        lblCode->setText(ui::gridValue(GridGhaza, row, s("CodeGhaza")).toString());
        lblName->setText(ui::gridValue(GridGhaza, row, s("NameGhaza")).toString());
    });
}

// Choosing a stored row while browsing shows it, so Edit knows which row it changes.
void FrmDateGhaza::GridData_Click(int row)
{
    ui::guarded(s(" GridData_Click "), [&] {
        if (m_new || m_edit || row < 0 || row >= GridData->rowCount())
            return;
        showRow(row);
    });
}

void FrmDateGhaza::cmdNew_Click()
{
    ui::guarded(s(" cmdNew_Click "), [&] {
        editingButtons();
        m_new = true;
        m_edit = false;
        clearShown();
        lockDate(false);
    });
}

void FrmDateGhaza::cmdEdit_Click()
{
    ui::guarded(s(" cmdEdit_Click "), [&] {
        editingButtons();
        m_new = false;
        m_edit = true;
        lockDate(false);
    });
}

void FrmDateGhaza::cmdSave_Click()
{
    ui::guarded(s(" cmdSave_Click "), [&] {
        const DailyRow row{lblCode->text(), lblName->text(), txtDateGhaza->text()};
        qint64 saved = 0;
        if (auto refusal = DailyMenuService(m_session).save(row, m_edit ? m_shownId : 0, &saved)) {
            ui::Messages::info(refusal->text);
            return;
        }
        m_shownId = saved;
        FillGrid();
        editingButtons();
        m_new = true;
        m_edit = false;
        clearShown();
        lockDate(false);
    });
}

} // namespace tarvelo::menu
