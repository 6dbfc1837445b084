#include "hall/supply/FrmGharardadNew.h"

#include "cash/ui/Pickers.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "menu/common/FoodPickPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
using ui::named;
QString u(const char *text) { return QString::fromUtf8(text); }
QString cell(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *item = g->item(row, column);
    return item ? item->text() : QString();
}
} // namespace

FrmGharardadNew::FrmGharardadNew(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(u("FrmGharardadNew"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(u("مديريت قراردادها"));
    AzDateGharardad = named(new QLineEdit(this), "AzDateGharardad");
    TaDateGharardad = named(new QLineEdit(this), "TaDateGharardad");
    DescGharardad = named(new QLineEdit(this), "DescGharardad");
    HourTahvil = named(new QLineEdit(this), "HourTahvil");
    NameMoshtar = named(new QLineEdit(this), "NameMoshtar");
    CodeMoshtari = named(new QLineEdit(u("0"), this), "CodeMoshtari");
    CodeMoshtari->hide();
    ShiftGharardad = named(new QComboBox(this), "ShiftGharardad");
    ShiftGharardad->addItem(QString());
    ShiftGharardad->addItems(SupplyContractService::mealTimes());
    ui::chooseFromListOnly(ShiftGharardad);
    cmbType = named(new QComboBox(this), "cmbType");
    cmbType->setEditable(true);
    chkEndGh = named(new QCheckBox(u("قرارداد خاتمه يافت"), this), "chkEndGh");
    cmdDateTolid = named(new QPushButton(u("..."), this), "cmdDateTolid");
    cmdTaDateGharardad = named(new QPushButton(u("..."), this), "cmdTaDateGharardad");
    cmdHourTahvil = named(new QPushButton(u("..."), this), "cmdHourTahvil");
    cmdNameMoshtar = named(new QPushButton(u("..."), this), "cmdNameMoshtar");
    cmdAddGhaza = named(new QPushButton(u("نمايش ليست غذا"), this), "cmdAddGhaza");
    cmdDel = named(new QPushButton(u("حذف"), this), "Del");
    cmdUndo = named(new QPushButton(u("لغو"), this), "Undo");
    cmdSave = named(new QPushButton(u("ثبت"), this), "Update");
    cmdEdit = named(new QPushButton(u("ويرايش"), this), "Edit");
    cmdNew = named(new QPushButton(u("جديد"), this), "New");
    cmdUndo->setToolTip(u("لغو تغييرات"));
    for (QPushButton *b : {cmdDel, cmdSave, cmdEdit, cmdNew})
        b->setToolTip(b->text());
    GridTolid = named(new QTableWidget(this), "GridTolid");
    GridTolid->setColumnCount(5);
    GridTolid->setHorizontalHeaderLabels({QString(), u("از تاريخ"), u("تا تاريخ"), u("نام/شركت"), u("نوع مشتري")});
    GridTolid->setColumnHidden(0, true); // the contract number, read by a click
    GridSub = named(new QTableWidget(this), "GridSub");
    GridSub->setColumnCount(7);
    GridSub->setHorizontalHeaderLabels({u("کد غذا"), u("نام غذا"), u("تعداد"), u("قيمت"), u("شيفت"), u("روز"), u("شرح")});
    for (QTableWidget *g : {GridTolid, GridSub}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    GridSub->installEventFilter(this);
    FraList = new menu::FoodPickPanel(session.main(), this);
    FraList->addContractLineBoxes();
    txtCur = FraList->txtCur;
    ShiftHarGhaza = FraList->ShiftHarGhaza;
    cmbRoz = FraList->cmbRoz;
    FraList->hide();

    auto *toolbar = new QHBoxLayout;
    for (QPushButton *b : {cmdDel, cmdUndo, cmdSave, cmdEdit, cmdNew})
        toolbar->addWidget(b);
    toolbar->addStretch();
    auto *fields = new QGridLayout;
    auto row = [fields](int r, const char *caption, QWidget *box, QWidget *button) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
        fields->addWidget(box, r, 1);
        if (button)
            fields->addWidget(button, r, 2);
    };
    row(0, "از تاريخ", AzDateGharardad, cmdDateTolid);
    row(1, "تا تاريخ", TaDateGharardad, cmdTaDateGharardad);
    row(2, "شرح ", DescGharardad, nullptr);
    row(3, "شيفت ", ShiftGharardad, nullptr);
    row(4, "ساعت", HourTahvil, cmdHourTahvil);
    row(5, "شرکت", NameMoshtar, cmdNameMoshtar);
    row(6, "نوع", cmbType, nullptr);
    fields->addWidget(chkEndGh, 7, 1);
    fields->addWidget(cmdAddGhaza, 8, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(GridSub);
    auto *body = new QHBoxLayout;
    body->addLayout(right, 2);
    body->addWidget(GridTolid, 1);
    body->addWidget(FraList);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    const QString two = ui::kBlankLabel;
    auto wire = [this, two](QPushButton *b, void (FrmGharardadNew::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, two, handler] { ui::guarded(two, [this, handler] { (this->*handler)(); }); });
    };
    wire(cmdNew, &FrmGharardadNew::newContract);
    wire(cmdEdit, &FrmGharardadNew::editContract);
    wire(cmdSave, &FrmGharardadNew::saveContract);
    wire(cmdUndo, &FrmGharardadNew::undoContract);
    wire(cmdDel, &FrmGharardadNew::deleteContract);
    wire(cmdNameMoshtar, &FrmGharardadNew::pickCustomer);
    for (auto [button, box] : {std::pair{cmdDateTolid, AzDateGharardad}, std::pair{cmdTaDateGharardad, TaDateGharardad}})
        connect(button, &QPushButton::clicked, this, [this, box = box] {
            box->setText(m_session.workingDate);
            if (box->isEnabled()) {
                box->setFocus();
                box->selectAll();
            }
        });
    connect(cmdHourTahvil, &QPushButton::clicked, this, [this] { HourTahvil->setText(QTime::currentTime().toString(u("HH:mm"))); });
    connect(GridTolid, &QTableWidget::cellClicked, this, [this, two](int r) { ui::guarded(two, [this, r] { chooseContract(r); }); });
    connect(cmdAddGhaza, &QPushButton::clicked, this, [this, two] {
        ui::guarded(two, [this] {
            if (FraList->isVisible()) {
                FraList->hide();
                return;
            }
            FraList->fill();
            FraList->show();
        });
    });
    connect(FraList, &menu::FoodPickPanel::addRequested, this,
            [this, two](qint64 code, const QString &name, const QString &count, const QString &note) {
                ui::guarded(two, [&] { addDish(code, name, count, note); });
            });
    setTabOrder(AzDateGharardad, TaDateGharardad);
    setTabOrder(TaDateGharardad, DescGharardad);
    setTabOrder(DescGharardad, ShiftGharardad);
    setTabOrder(ShiftGharardad, HourTahvil);
    setTabOrder(HourTahvil, NameMoshtar);
    ui::enterMovesNext(this);

    ui::guarded(two, [this] {
        for (const QSqlRecord &r : m_session.main().rows(u("SELECT TypeMenu FROM Res_tblMoshtariType")))
            cmbType->addItem(r.value(0).toString());
        cmbType->setCurrentIndex(-1);
        reload();
    });
}

void FrmGharardadNew::lock(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{AzDateGharardad, TaDateGharardad, DescGharardad, ShiftGharardad, NameMoshtar, HourTahvil,
                                                       cmdDateTolid, cmdTaDateGharardad, cmdHourTahvil, cmdNameMoshtar, cmdAddGhaza, chkEndGh, cmbType})
        w->setEnabled(!locked);
}

void FrmGharardadNew::buttons()
{
    const bool browse = !editing();
    cmdNew->setEnabled(browse);
    cmdEdit->setEnabled(browse && !m_running.isEmpty());
    cmdDel->setEnabled(browse && !m_running.isEmpty());
    cmdSave->setEnabled(!browse);
    cmdUndo->setEnabled(!browse);
}

void FrmGharardadNew::clearFields()
{
    for (QLineEdit *e : {AzDateGharardad, TaDateGharardad, DescGharardad, HourTahvil, NameMoshtar})
        e->clear();
    ShiftGharardad->setCurrentIndex(0);
    cmbType->setCurrentText(QString());
    CodeMoshtari->setText(u("0"));
    chkEndGh->setChecked(false);
}

void FrmGharardadNew::show(const SupplyContract &c)
{
    m_number = c.number;
    AzDateGharardad->setText(c.from);
    TaDateGharardad->setText(c.to);
    DescGharardad->setText(c.description);
    ShiftGharardad->setCurrentIndex(std::max(0, ShiftGharardad->findText(c.shift)));
    HourTahvil->setText(c.hour);
    NameMoshtar->setText(c.name);
    CodeMoshtari->setText(QString::number(qint64(c.customerCode)));
    chkEndGh->setChecked(c.closed);
    cmbType->setCurrentText(c.customerType);
    GridSub->setRowCount(0);
    for (const SupplyLine &l : m_service.lines(c.number)) {
        const int r = GridSub->rowCount();
        GridSub->setRowCount(r + 1);
        const QStringList values{QString::number(l.code), l.name, l.count, l.price, l.meal, l.weekday, l.note};
        for (int col = 0; col < values.size(); ++col)
            GridSub->setItem(r, col, ui::readOnlyCell(values[col]));
    }
}

void FrmGharardadNew::reload()
{
    m_running = m_service.running();
    GridTolid->setRowCount(int(m_running.size()));
    for (int i = 0; i < m_running.size(); ++i) {
        const SupplyContract &c = m_running[i];
        const QStringList values{QString::number(c.number), c.from, c.to, c.name, c.customerType};
        for (int col = 0; col < values.size(); ++col)
            GridTolid->setItem(i, col, ui::readOnlyCell(values[col]));
    }
    m_new = m_edit = false;
    FraList->hide();
    lock(true);
    if (m_running.isEmpty()) {
        m_number = 0;
        clearFields();
        GridSub->setRowCount(0);
    } else {
        // The shown contract when it still runs, else the first.
        int at = 0;
        for (int i = 0; i < m_running.size(); ++i)
            if (m_running[i].number == m_number)
                at = i;
        GridTolid->selectRow(at);
        show(m_running[at]);
    }
    buttons();
}

void FrmGharardadNew::chooseContract(int row)
{
    if (editing() || row < 0 || row >= m_running.size())
        return;
    show(m_running[row]);
}

void FrmGharardadNew::newContract()
{
    clearFields();
    GridSub->setRowCount(0);
    m_new = true;
    m_edit = false;
    lock(false);
    buttons();
    AzDateGharardad->setFocus();
}

void FrmGharardadNew::editContract()
{
    if (m_running.isEmpty())
        return;
    m_edit = true;
    m_new = false;
    lock(false);
    buttons();
}

void FrmGharardadNew::saveContract()
{
    SupplyContract c;
    c.number = m_edit ? m_number : 0;
    c.from = AzDateGharardad->text();
    c.to = TaDateGharardad->text();
    c.description = DescGharardad->text();
    c.shift = ShiftGharardad->currentText();
    c.name = NameMoshtar->text();
    c.customerCode = leadingNumber(CodeMoshtari->text());
    c.hour = HourTahvil->text();
    c.closed = chkEndGh->isChecked();
    c.customerType = cmbType->currentText();
    for (int r = 0; r < GridSub->rowCount(); ++r)
        c.lines << SupplyLine{leadingInteger(cell(GridSub, r, 0)), cell(GridSub, r, 1), cell(GridSub, r, 2), cell(GridSub, r, 3),
                              cell(GridSub, r, 4),               cell(GridSub, r, 5), cell(GridSub, r, 6)};
    if (const SupplyCheck check = SupplyContractService::validate(c)) {
        if (check.field == SupplyField::Lines) {
            ui::Messages::info(check.text);
            return;
        }
        ui::Messages::warning(check.text);
        QWidget *focus = check.field == SupplyField::From     ? static_cast<QWidget *>(AzDateGharardad)
                         : check.field == SupplyField::To     ? static_cast<QWidget *>(TaDateGharardad)
                         : check.field == SupplyField::Closed ? static_cast<QWidget *>(chkEndGh)
                         : check.field == SupplyField::Name   ? static_cast<QWidget *>(NameMoshtar)
                                                              : static_cast<QWidget *>(HourTahvil);
        focus->setFocus();
        return;
    }
    m_number = m_service.save(c);
    reload();
}

void FrmGharardadNew::undoContract()
{
    if (!ui::Messages::question(u("آيا از لغو عمليات انجام شده اطمينان داريد؟")))
        return;
    m_number = 0;
    reload();
}

void FrmGharardadNew::deleteContract()
{
    if (m_running.isEmpty() || !ui::Messages::question(u("آيا از حذف ركورد جاري اطمينان داريد؟")))
        return;
    m_service.remove(m_number);
    m_number = 0;
    reload();
}

void FrmGharardadNew::addDish(qint64 code, const QString &name, const QString &countText, const QString &note)
{
    if (leadingNumber(txtCur->text(), true) == 0) {
        ui::Messages::warning(u("قيمت تعيين نشده است"));
        txtCur->setFocus();
        return;
    }
    const int r = GridSub->rowCount();
    GridSub->setRowCount(r + 1);
    const QStringList values{QString::number(code), name, countText, txtCur->text(), ShiftHarGhaza->currentText(), cmbRoz->currentText(), note};
    for (int col = 0; col < values.size(); ++col)
        GridSub->setItem(r, col, ui::readOnlyCell(values[col]));
}

void FrmGharardadNew::removeLine()
{
    if (!editing() || GridSub->currentRow() < 0)
        return;
    if (!ui::Messages::question(u("آيا از حذف رديف انتخابي اطمينان داريد؟"), true))
        return;
    GridSub->removeRow(GridSub->currentRow());
}

void FrmGharardadNew::pickCustomer()
{
    const auto picked = cash::pickCustomer(m_session, this);
    if (!picked || picked->code == 0) {
        NameMoshtar->clear();
        CodeMoshtari->setText(u("0"));
    } else {
        CodeMoshtari->setText(QString::number(qint64(picked->code)));
        NameMoshtar->setText(picked->name);
    }
    NameMoshtar->setFocus();
    NameMoshtar->selectAll();
}

bool FrmGharardadNew::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridSub && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F8 || key == Qt::Key_Delete) {
            ui::guarded(ui::kBlankLabel, [this] { removeLine(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::hall
