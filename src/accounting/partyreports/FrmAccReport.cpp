#include "accounting/partyreports/FrmAccReport.h"
#include "accounting/partyreports/PartyTexts.h"

#include "common/calendar/DateCheck.h"
#include "common/core/Money.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::partyreports {

FrmAccReport::FrmAccReport(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("frmAccReport"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *choices = ui::named(new QGroupBox(texts::kFrameChoices, page), "Frame1");
    auto *cl = new QHBoxLayout(choices);
    auto *range = ui::named(new QGroupBox(texts::kFrameRange, choices), "Frame4");
    auto *rl = new QHBoxLayout(range);
    txtDateAz = ui::namedLineEdit(range, QStringLiteral("txtDateAz"));
    txtDateTa = ui::namedLineEdit(range, QStringLiteral("txtDateTa"));
    calendar::attachDateCheck(txtDateAz);
    calendar::attachDateCheck(txtDateTa);
    rl->addWidget(txtDateAz);
    rl->addWidget(txtDateTa);
    cl->addWidget(range);
    chkBed = ui::namedCheckBox(choices, QStringLiteral("chkBed"), texts::kDebtors);
    chkBes = ui::namedCheckBox(choices, QStringLiteral("chkBes"), texts::kCreditors);
    chkMandeh = ui::namedCheckBox(choices, QStringLiteral("chkMandeh"), texts::kShowBalance);
    cmdFillter = ui::namedButton(choices, QStringLiteral("Fillter"), texts::kFilter);
    for (QWidget *w : std::initializer_list<QWidget *>{chkBed, chkBes, chkMandeh, cmdFillter})
        cl->addWidget(w);
    v->addWidget(choices);
    GridView = ui::named(new QTableWidget(page), "GridView");
    v->addWidget(GridView);
    FraRizAcc = ui::named(new QGroupBox(page), "FraRizAcc");
    auto *fl = new QVBoxLayout(FraRizAcc);
    auto *heads = new QHBoxLayout;
    lblCodeRizAcc = ui::namedLabel(FraRizAcc, QStringLiteral("lblCodeRizAcc"), QString());
    lblDescRizAcc = ui::namedLabel(FraRizAcc, QStringLiteral("lblDescRizAcc"), QString());
    cmdGoBack = ui::namedButton(FraRizAcc, QStringLiteral("cmdGoBack"), texts::kBack);
    heads->addWidget(lblCodeRizAcc);
    heads->addWidget(lblDescRizAcc);
    heads->addStretch();
    heads->addWidget(cmdGoBack);
    fl->addLayout(heads);
    GridRizAcc = ui::named(new QTableWidget(FraRizAcc), "GridRizAcc");
    ui::setupGrid(GridRizAcc, {{QStringLiteral("R_NumberSanad"), texts::kHeadVoucher, 900},
                               {QStringLiteral("DateAsnad"), texts::kHeadDate, 1000},
                               {QStringLiteral("DescRadif"), texts::kHeadLine, 4000},
                               {QStringLiteral("Bedehkar"), texts::kHeadDebit, 1200},
                               {QStringLiteral("Bestankar"), texts::kHeadCredit, 1200}});
    fl->addWidget(GridRizAcc);
    FraRizAcc->setVisible(false);
    v->addWidget(FraRizAcc);
    SSTab1->addTab(page, texts::kTabParties);
    layout->addWidget(SSTab1);
    connect(cmdFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { fillter(); }); });
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        ui::guarded(ui::kBlankLabel, [this, row] { openDetail(row); });
    });
    connect(cmdGoBack, &QPushButton::clicked, this, [this] { cmdGoBack_Click(); });
}

PartyFilter FrmAccReport::filter() const
{
    return {txtDateAz->text(), txtDateTa->text(), chkBed->isChecked(), chkBes->isChecked()};
}

void FrmAccReport::fillter()
{
    m_shown = filter();
    const bool balance = chkMandeh->isChecked();
    QVector<ui::GridColumn> columns{{QStringLiteral("n"), QString(), 400},
                                    {QStringLiteral("code"), texts::kHeadCode, 1200},
                                    {QStringLiteral("name"), texts::kHeadName, 2900},
                                    {QStringLiteral("debit"), texts::kHeadDebit, 1500},
                                    {QStringLiteral("credit"), texts::kHeadCredit, 1500}};
    if (balance)
        columns << ui::GridColumn{QStringLiteral("balance"), texts::kHeadBalance, 1500} << ui::GridColumn{QStringLiteral("side"), QString(), 400};
    GridView->clear();
    ui::setupGrid(GridView, columns);
    const QVector<PartyBalance> rows = m_service.list(m_shown);
    GridView->setRowCount(int(qMax<qsizetype>(rows.size(), 1)));
    for (int i = 0; i < rows.size(); ++i) {
        const PartyBalance &b = rows[i];
        QStringList cells{QString::number(i + 1), b.code, b.name, formatAmountOrBlank(b.debit), formatAmountOrBlank(b.credit)};
        if (balance)
            cells << (b.balance() == 0 ? QStringLiteral("0") : formatAmount(b.balance())) << b.side();
        for (int c = 0; c < cells.size(); ++c)
            GridView->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
}

void FrmAccReport::openDetail(int row)
{
    if (!GridView->item(row, 1) || GridView->item(row, 1)->text().isEmpty())
        return;
    const QString code = GridView->item(row, 1)->text();
    lblCodeRizAcc->setText(code);
    lblDescRizAcc->setText(GridView->item(row, 2) ? GridView->item(row, 2)->text() : QString());
    const QVector<PartyLine> lines = m_service.lines(code, m_shown);
    GridRizAcc->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const PartyLine &l = lines[i];
        const QStringList cells{QString::number(l.voucher), l.date, l.description, QString::number(l.debit, 'f', 0),
                                QString::number(l.credit, 'f', 0)};
        for (int c = 0; c < cells.size(); ++c)
            GridRizAcc->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
    FraRizAcc->setVisible(true);
    GridView->setVisible(false);
}

void FrmAccReport::cmdGoBack_Click()
{
    FraRizAcc->setVisible(false);
    GridView->setVisible(true);
}

} // namespace tarvelo::accounting::partyreports
