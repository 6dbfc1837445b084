#include "hall/reservations/frmRezerv.h"

#include "cash/ui/Pickers.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
using ui::named;
QString u(const char *text) { return QString::fromUtf8(text); }
QString plainNumber(double v) { return QString::number(v, 'g', 15); }
QString cell(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *item = g->item(row, column);
    return item ? item->text() : QString();
}
} // namespace

frmRezerv::frmRezerv(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(u("frmRezerv"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(u("ثبت رزرو"));
    DateTolid = named(new QLineEdit(this), "DateTolid");
    DescTolid = named(new QLineEdit(this), "DescTolid");
    ShiftTolid = named(new QComboBox(this), "ShiftTolid");
    ShiftTolid->addItems(ReservationService::mealTimes());
    ShiftTolid->setCurrentIndex(-1);
    ui::chooseFromListOnly(ShiftTolid);
    NameMoshtar = named(new QLineEdit(this), "NameMoshtar");
    CodeMoshtari = named(new QLineEdit(u("0"), this), "CodeMoshtari");
    CodeMoshtari->setReadOnly(true);
    HourTahvil = named(new QLineEdit(this), "HourTahvil");
    txtDateDay = named(new QLineEdit(this), "txtDateDay");
    cmdDateTolid = named(new QPushButton(u("..."), this), "cmdDateTolid");
    cmdNameMoshtar = named(new QPushButton(u("..."), this), "cmdNameMoshtar");
    cmdHourTahvil = named(new QPushButton(u("..."), this), "cmdHourTahvil");
    cmdAddGhaza = named(new QPushButton(u("نمايش ليست غذا"), this), "cmdAddGhaza");
    cmdViewDate = named(new QPushButton(u("..."), this), "cmdViewDate");
    cmdRefresh = named(new QPushButton(u("بروزرساني"), this), "cmdRefresh");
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
    GridTolid->setHorizontalHeaderLabels({QString(), u("تاريخ"), u("شرح"), u("شيفت"), u("محل/شخص")});
    GridTolid->setColumnHidden(0, true); // the reservation number, read by a click
    GridSub = named(new QTableWidget(this), "GridSub");
    GridSub->setColumnCount(4);
    GridSub->setHorizontalHeaderLabels({u("کد غذا"), u("نام غذا"), u("تعداد"), u("شرح")});
    for (QTableWidget *g : {GridTolid, GridSub}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    GridSub->installEventFilter(this);
    FraList = new menu::FoodPickPanel(session.main(), this);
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
    row(0, "تاريخ رزرو", DateTolid, cmdDateTolid);
    row(1, "شرح رزرو", DescTolid, nullptr);
    row(2, "زمان رزرو", ShiftTolid, nullptr);
    row(3, "محل/شخص رزرو کننده", NameMoshtar, cmdNameMoshtar);
    fields->addWidget(CodeMoshtari, 3, 3);
    row(4, "ساعت رزرو", HourTahvil, cmdHourTahvil);
    fields->addWidget(named(new QLabel(u("HH:MM - 08:13"), this), "SSPanel1"), 4, 3);
    fields->addWidget(cmdAddGhaza, 5, 1);
    auto *dayBar = new QHBoxLayout;
    dayBar->addWidget(new QLabel(u("نمايش رزرو تاريخ:")));
    dayBar->addWidget(txtDateDay);
    dayBar->addWidget(cmdViewDate);
    dayBar->addWidget(cmdRefresh);
    auto *left = new QVBoxLayout;
    left->addLayout(dayBar);
    left->addWidget(GridTolid);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(GridSub);
    auto *body = new QHBoxLayout;
    body->addLayout(right, 2);
    body->addLayout(left, 1);
    body->addWidget(FraList);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    const QString two = ui::kBlankLabel;
    auto wire = [this, two](QPushButton *b, void (frmRezerv::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, two, handler] { ui::guarded(two, [this, handler] { (this->*handler)(); }); });
    };
    wire(cmdNew, &frmRezerv::newReservation);
    wire(cmdEdit, &frmRezerv::editReservation);
    wire(cmdSave, &frmRezerv::saveReservation);
    wire(cmdUndo, &frmRezerv::undoReservation);
    wire(cmdDel, &frmRezerv::deleteReservation);
    wire(cmdRefresh, &frmRezerv::reloadDay);
    wire(cmdNameMoshtar, &frmRezerv::pickCustomer);
    connect(cmdViewDate, &QPushButton::clicked, this, [this] {
        txtDateDay->setText(m_session.workingDate);
        txtDateDay->setFocus();
        txtDateDay->selectAll();
    });
    connect(cmdDateTolid, &QPushButton::clicked, this, [this] {
        DateTolid->setText(m_session.workingDate);
        if (DateTolid->isEnabled()) {
            DateTolid->setFocus();
            DateTolid->selectAll();
        }
    });
    connect(cmdHourTahvil, &QPushButton::clicked, this, [this] { HourTahvil->setText(QTime::currentTime().toString(u("HH:mm"))); });
    connect(GridTolid, &QTableWidget::cellClicked, this, [this, two](int r) { ui::guarded(two, [this, r] { chooseReservation(r); }); });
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
            [this](qint64 code, const QString &name, const QString &number, const QString &note) { addDish(code, name, number, note); });
    setTabOrder(DateTolid, DescTolid);
    setTabOrder(DescTolid, ShiftTolid);
    setTabOrder(ShiftTolid, NameMoshtar);
    setTabOrder(NameMoshtar, HourTahvil);
    ui::enterMovesNext(this);

    txtDateDay->setText(m_session.workingDate);
    ui::guarded(two, [this] { reloadDay(); });
}

void frmRezerv::lock(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{DateTolid, DescTolid, ShiftTolid, NameMoshtar, HourTahvil, cmdDateTolid, cmdNameMoshtar,
                                                       cmdHourTahvil, cmdAddGhaza})
        w->setEnabled(!locked);
    cmdRefresh->setEnabled(locked);
}

void frmRezerv::buttons()
{
    const bool browse = m_mode == Mode::Browse;
    const bool any = !m_day.isEmpty();
    cmdNew->setEnabled(browse);
    cmdEdit->setEnabled(browse && any);
    cmdDel->setEnabled(browse && any);
    cmdSave->setEnabled(!browse);
    cmdUndo->setEnabled(!browse);
}

void frmRezerv::clearFields()
{
    for (QLineEdit *e : {DateTolid, DescTolid, NameMoshtar, HourTahvil})
        e->clear();
    ShiftTolid->setCurrentIndex(-1);
    CodeMoshtari->setText(u("0"));
}

void frmRezerv::show(const Reservation &r)
{
    m_number = r.number;
    DateTolid->setText(r.date);
    DescTolid->setText(r.description);
    ShiftTolid->setCurrentIndex(ShiftTolid->findText(r.shift));
    NameMoshtar->setText(r.name);
    CodeMoshtari->setText(QString::number(qint64(r.customerCode)));
    HourTahvil->setText(r.hour);
    fillLines();
}

void frmRezerv::fillLines()
{
    const auto lines = m_service.lines(m_number);
    GridSub->setRowCount(0);
    for (const ReservationLine &l : lines)
        addDish(l.code, l.name, plainNumber(l.count), l.note);
}

void frmRezerv::reloadDay()
{
    m_day = m_service.day(txtDateDay->text());
    GridTolid->setRowCount(int(m_day.size()));
    for (int i = 0; i < m_day.size(); ++i) {
        const Reservation &r = m_day[i];
        const QStringList values{QString::number(r.number), r.date, r.description, r.shift, r.name};
        for (int c = 0; c < values.size(); ++c)
            GridTolid->setItem(i, c, ui::readOnlyCell(values[c]));
    }
    m_mode = Mode::Browse;
    lock(true);
    FraList->hide();
    if (m_day.isEmpty()) {
        m_number = 0;
        clearFields();
        GridSub->setRowCount(0);
    } else {
        // The shown reservation when it is still there, else the day's first.
        int at = 0;
        for (int i = 0; i < m_day.size(); ++i)
            if (m_day[i].number == m_number)
                at = i;
        GridTolid->selectRow(at);
        show(m_day[at]);
    }
    buttons();
}

void frmRezerv::chooseReservation(int row)
{
    if (m_mode != Mode::Browse || row < 0 || row >= m_day.size())
        return;
    GridTolid->selectRow(row);
    show(m_day[row]);
}

void frmRezerv::newReservation()
{
    clearFields();
    GridSub->setRowCount(0);
    m_mode = Mode::New;
    lock(false);
    buttons();
    DateTolid->setFocus();
}

void frmRezerv::editReservation()
{
    if (m_day.isEmpty())
        return;
    m_mode = Mode::Edit;
    lock(false);
    buttons();
}

QVector<ReservationLine> frmRezerv::gridLines() const
{
    QVector<ReservationLine> lines;
    for (int r = 0; r < GridSub->rowCount(); ++r)
        lines << ReservationLine{leadingInteger(cell(GridSub, r, 0)), cell(GridSub, r, 1), leadingNumber(cell(GridSub, r, 2)), cell(GridSub, r, 3)};
    return lines;
}

void frmRezerv::saveReservation()
{
    Reservation r;
    r.number = m_mode == Mode::Edit ? m_number : 0;
    r.date = DateTolid->text();
    r.description = DescTolid->text();
    r.shift = ShiftTolid->currentText();
    r.name = NameMoshtar->text();
    r.customerCode = leadingNumber(CodeMoshtari->text());
    r.hour = HourTahvil->text();
    r.lines = gridLines();
    if (const ReservationCheck check = ReservationService::validate(r, txtDateDay->text())) {
        if (check.field == ReservationField::Lines) {
            ui::Messages::info(check.text);
            return;
        }
        ui::Messages::warning(check.text);
        QWidget *focus = check.field == ReservationField::ViewDate ? static_cast<QWidget *>(txtDateDay)
                         : check.field == ReservationField::Date    ? static_cast<QWidget *>(DateTolid)
                         : check.field == ReservationField::Shift   ? static_cast<QWidget *>(ShiftTolid)
                                                                    : static_cast<QWidget *>(HourTahvil);
        focus->setFocus();
        return;
    }
    m_number = m_service.save(r, txtDateDay->text());
    reloadDay();
}

void frmRezerv::undoReservation()
{
    if (!ui::Messages::question(u("آيا از لغو عمليات انجام شده اطمينان داريد؟")))
        return;
    m_number = 0;
    reloadDay();
}

void frmRezerv::deleteReservation()
{
    if (m_day.isEmpty() || !ui::Messages::question(u("آيا از حذف ركورد جاري اطمينان داريد؟")))
        return;
    m_service.remove(m_number);
    m_number = 0;
    reloadDay();
}

void frmRezerv::addDish(qint64 code, const QString &name, const QString &numberText, const QString &note)
{
    const int row = GridSub->rowCount();
    GridSub->setRowCount(row + 1);
    GridSub->setItem(row, 0, ui::readOnlyCell(QString::number(code)));
    GridSub->setItem(row, 1, ui::readOnlyCell(name));
    GridSub->setItem(row, 2, ui::readOnlyCell(plainNumber(leadingNumber(numberText))));
    GridSub->setItem(row, 3, ui::readOnlyCell(note));
}

void frmRezerv::removeLine()
{
    if (m_mode == Mode::Browse || GridSub->currentRow() < 0)
        return;
    if (!ui::Messages::question(u("آيا از حذف رديف انتخابي اطمينان داريد؟"), true))
        return;
    GridSub->removeRow(GridSub->currentRow());
}

void frmRezerv::pickCustomer()
{
    const auto picked = cash::pickCustomer(m_session, this);
    if (!picked || picked->code == 0) {
        NameMoshtar->clear();
        CodeMoshtari->setText(u("0"));
        return;
    }
    CodeMoshtari->setText(QString::number(qint64(picked->code)));
    NameMoshtar->setText(picked->name);
    NameMoshtar->setFocus();
    NameMoshtar->selectAll();
}

bool frmRezerv::eventFilter(QObject *watched, QEvent *event)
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
