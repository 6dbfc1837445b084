/*
 * Runs the screen that lists the reservations of one day and lets the user add, change and delete
 * them with their dishes. reloadDay() reads the day in txtDateDay into m_day and the list; picking
 * a row calls show(), which reads that reservation again and fills the boxes and the dish grid.
 * During an entry the dish grid is the working copy of the lines: addDish() writes to it and
 * gridLines() reads it back for saving. m_number and m_loaded name the reservation on show and the
 * version its save and delete carry. A completed save, undo or delete ends in reloadDay().
 */
#include "hall/reservations/frmRezerv.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/calendar/DateCheck.h"
#include "common/text/Literal.h"
#include "hall/common/ShownRecord.h"
#include "hall/common/CaptionRow.h"
#include "hall/core/HallTexts.h"

#include "cash/ui/Pickers.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/core/Money.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
using ui::named;
} // namespace

frmRezerv::frmRezerv(Session &session, QWidget *parent) : LineEntryScreen("frmRezerv", lit(u"ثبت رزرو"), parent), m_session(session), m_service(session)
{
    DateTolid = named(new QLineEdit(this), "DateTolid");
    DescTolid = named(new QLineEdit(this), "DescTolid");
    ShiftTolid = named(new QComboBox(this), "ShiftTolid");
    ShiftTolid->addItems(ReservationService::mealTimes());
    ShiftTolid->setCurrentIndex(-1);
    ui::chooseFromListOnly(ShiftTolid);
    NameMoshtar = named(new QLineEdit(this), "NameMoshtar");
    CodeMoshtari = named(new QLineEdit(lit(u"0"), this), "CodeMoshtari");
    CodeMoshtari->setReadOnly(true);
    CodeMoshtari->hide(); // the picked customer's number, kept for the save
    HourTahvil = named(new QLineEdit(this), "HourTahvil");
    txtDateDay = named(new QLineEdit(this), "txtDateDay");
    ui::keepTextInView(txtDateDay, kWidestDate);
    cmdDateTolid = named(new QPushButton(lit(u"..."), this), "cmdDateTolid");
    cmdNameMoshtar = named(new QPushButton(lit(u"..."), this), "cmdNameMoshtar");
    cmdHourTahvil = named(new QPushButton(lit(u"..."), this), "cmdHourTahvil");
    cmdAddGhaza = named(new QPushButton(lit(u"نمايش ليست غذا"), this), "cmdAddGhaza");
    cmdViewDate = named(new QPushButton(lit(u"..."), this), "cmdViewDate");
    cmdRefresh = named(new QPushButton(lit(u"بروزرساني"), this), "cmdRefresh");
    makeRecordButtons();
    for (QPushButton *b : {cmdDel, cmdSave, cmdEdit, cmdNew})
        b->setToolTip(b->text());
    // The first list heads the day's grid, whose unnamed first column takes the reservation's
    // number; the second heads the dish grid, which gridLines() reads by these column positions.
    makeGrids({QString(), lit(u"تاريخ"), lit(u"شرح"), lit(u"شيفت"), lit(u"محل/شخص")}, {lit(u"کد غذا"), lit(u"نام غذا"), lit(u"تعداد"), lit(u"شرح")});
    makeFoodList(session.main());
    FraList->setLineCaptions(lit(u"تعداد رزرو"), lit(u"شرح رزرو"));
    setEntryWidgets({DateTolid, DescTolid, ShiftTolid, NameMoshtar, HourTahvil, cmdDateTolid, cmdNameMoshtar, cmdHourTahvil, cmdAddGhaza});

    auto *toolbar = recordButtonRow();
    toolbar->addStretch();
    auto *fields = new QGridLayout;
    captionRow(fields, 0, lit(u"تاريخ رزرو"), DateTolid, cmdDateTolid);
    captionRow(fields, 1, lit(u"شرح رزرو"), DescTolid);
    captionRow(fields, 2, lit(u"زمان رزرو"), ShiftTolid);
    captionRow(fields, 3, lit(u"محل/شخص رزرو کننده"), NameMoshtar, cmdNameMoshtar);
    captionRow(fields, 4, lit(u"ساعت رزرو"), HourTahvil, cmdHourTahvil);
    fields->addWidget(named(new QLabel(lit(u"HH:MM - 08:13"), this), "SSPanel1"), 4, 3);
    fields->addWidget(cmdAddGhaza, 5, 1);
    auto *dayBar = new QHBoxLayout;
    dayBar->addWidget(new QLabel(lit(u"نمايش رزرو تاريخ:")));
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
    body->addWidget(listOrFoodList(left), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    onClick(cmdNew, [this] { newReservation(); });
    onClick(cmdEdit, [this] { editReservation(); });
    onClick(cmdSave, [this] { saveReservation(); });
    onClick(cmdUndo, [this] { undoReservation(); });
    onClick(cmdDel, [this] { deleteReservation(); });
    onClick(cmdRefresh, [this] { reloadDay(); });
    onClick(cmdNameMoshtar, [this] { pickCustomer(); });
    // This only puts the working date in the box and selects it; the list changes when cmdRefresh
    // reads the day.
    connect(cmdViewDate, &QPushButton::clicked, this, [this] {
        txtDateDay->setText(m_session.workingDate);
        txtDateDay->setFocus();
        txtDateDay->selectAll();
    });
    stampWorkingDate(cmdDateTolid, DateTolid, m_session);
    calendar::attachDateCheck(DateTolid);
    stampTime(cmdHourTahvil, HourTahvil);
    onListClick([this](int row) { chooseReservation(row); });
    onClick(cmdAddGhaza, [this] { toggleFoodList(); });
    connect(FraList, &menu::FoodPickPanel::addRequested, this,
            [this](qint64 code, const QString &name, const QString &number, const QString &note) { addDish(code, name, number, note); });
    // The reservation's boxes: words of its columns, the customer's code, the hour, the day shown.
    for (const auto &[box, column] : {std::pair{DescTolid, "DescTolid"}, std::pair{NameMoshtar, "NameMoshtar"}})
        ui::wordsBox(box, db::textLength(lit(u"Res_tblRezerv"), QString::fromLatin1(column)));
    ui::columnCodeBox(CodeMoshtari, db::Role::Main, lit(u"Res_tblRezerv"), lit(u"CodeMoshtari"));
    ui::timeBox(HourTahvil, {}, false);
    calendar::dateBox(txtDateDay);
    ui::limitLength(FraList->txtDesc, db::textLength(lit(u"Res_tblRezervSub"), lit(u"DescTolid")));
    setTabOrder(DateTolid, DescTolid);
    setTabOrder(DescTolid, ShiftTolid);
    setTabOrder(ShiftTolid, NameMoshtar);
    setTabOrder(NameMoshtar, HourTahvil);
    ui::enterMovesNext(this);

    txtDateDay->setText(m_session.workingDate);
    ui::guarded(ui::kBlankLabel, [this] { reloadDay(); });
}

// Refresh works the other way round from the entry boxes: it is on only while they are locked,
// because reloadDay() would replace the boxes and the dish grid under an open entry.
void frmRezerv::lockEntry(bool locked)
{
    LineEntryScreen::lockEntry(locked);
    cmdRefresh->setEnabled(locked);
}

void frmRezerv::clearFields()
{
    for (QLineEdit *e : {DateTolid, DescTolid, NameMoshtar, HourTahvil})
        e->clear();
    ShiftTolid->setCurrentIndex(-1);
    CodeMoshtari->setText(lit(u"0"));
}

void frmRezerv::show(const Reservation &listed)
{
    // Shown as stored now, with the version its save and delete carry: a
    // reservation another workstation changed since the list showed it is refused.
    const auto stored = m_service.load(listed.number);
    // When the reservation is gone the listed copy is shown, so the user still sees the row that
    // was clicked.
    const Reservation &r = stored ? *stored : listed;
    // The test of stored comes first, so a missing reservation gives false without being
    // dereferenced. The outcome goes into pickedVersionOf(), which yields the version the next
    // write carries.
    const bool asListed = stored && stored->date == listed.date && stored->description == listed.description && stored->shift == listed.shift
                          && stored->name == listed.name && stored->customerCode == listed.customerCode && stored->hour == listed.hour;
    m_loaded = pickedVersionOf(stored, asListed);
    m_number = r.number;
    DateTolid->setText(r.date);
    DescTolid->setText(r.description);
    m_shownShift = r.shift;
    ui::showStored(ShiftTolid, r.shift);
    NameMoshtar->setText(r.name);
    CodeMoshtari->setText(QString::number(qint64(r.customerCode)));
    HourTahvil->setText(r.hour);
    // addDish() only appends, so the grid is emptied first; otherwise the dishes of the
    // reservation shown before would be saved with this one.
    GridSub->setRowCount(0);
    for (const ReservationLine &l : r.lines)
        addDish(l.code, l.name, formatPlain(l.count), l.note);
}

// m_day and rows are built in the same order, because the row's position serves as the index into
// m_day, here and in chooseReservation(). m_number goes along to name the reservation that was on
// show; it is 0 when there is none to return to.
void frmRezerv::reloadDay()
{
    m_day = m_service.day(txtDateDay->text());
    QVector<QStringList> rows;
    for (const Reservation &r : m_day)
        rows << QStringList{QString::number(r.number), r.date, r.description, r.shift, r.name};
    browse(rows, m_number, [this](int at) { show(m_day[at]); },
           [this] {
               m_number = 0;
               clearFields();
           });
}

void frmRezerv::chooseReservation(int row)
{
    if (editing() || row < 0 || row >= m_day.size())
        return;
    ui::highlightRow(GridTolid, row);
    show(m_day[row]);
}

void frmRezerv::newReservation()
{
    clearFields();
    enterNew(DateTolid);
}

void frmRezerv::editReservation()
{
    if (m_day.isEmpty())
        return;
    enterEdit();
}

QVector<ReservationLine> frmRezerv::gridLines() const
{
    QVector<ReservationLine> lines;
    for (int r = 0; r < GridSub->rowCount(); ++r)
        // The grid holds what addDish wrote, already read, as the formatter shows it.
        lines << ReservationLine{cell(GridSub, r, 0).toLongLong(), cell(GridSub, r, 1), parseShown(cell(GridSub, r, 2)), cell(GridSub, r, 3)};
    return lines;
}

void frmRezerv::saveReservation()
{
    Reservation r;
    // m_number may still hold the reservation shown before New was pressed, so a new entry is
    // given 0; the write below takes 0 as insert and anything else as update.
    r.number = mode() == Mode::Edit ? m_number : 0;
    r.date = DateTolid->text();
    r.description = DescTolid->text();
    r.shift = ui::storedChoice(ShiftTolid, mode() == Mode::Edit ? m_shownShift : QString());
    r.name = NameMoshtar->text();
    r.customerCode = CodeMoshtari->text().toDouble(); // read-only: the picker wrote it
    r.hour = HourTahvil->text();
    r.lines = gridLines();
    // The check's result counts as true when there is something to refuse. The day on show goes in
    // as well, since it can be the field at fault.
    if (const ReservationCheck check = ReservationService::validate(r, txtDateDay->text())) {
        // A fault in the lines has no box of its own and gives null; a field not named here falls
        // to HourTahvil, so a new ReservationField needs its own branch.
        QWidget *box = check.field == ReservationField::Lines      ? nullptr
                       : check.field == ReservationField::ViewDate ? static_cast<QWidget *>(txtDateDay)
                       : check.field == ReservationField::Date     ? static_cast<QWidget *>(DateTolid)
                       : check.field == ReservationField::Shift    ? static_cast<QWidget *>(ShiftTolid)
                                                                   : static_cast<QWidget *>(HourTahvil);
        // The day's box lies under the open dish list: the list gives way, so the cashier sees what to mend.
        if (box == txtDateDay && FraList->isVisible())
            hideFoodList();
        refuse(check.text, box);
        return;
    }
    // Both members change only once the service call has returned: if it throws, they stay as they
    // were and a reload still goes by the old number.
    const auto write = [&] {
        m_loaded = r.number != 0 ? m_service.update(r, shownVersion(m_loaded), txtDateDay->text()) : m_service.insert(r, txtDateDay->text());
        m_number = r.number;
    };
    // The day is read again in both cases: by the function passed in when the write is refused,
    // and by the line below after a success.
    if (writeShownRecord(write, [this] { reloadDay(); }))
        reloadDay();
}

void frmRezerv::undoReservation()
{
    if (!ui::Messages::question(texts::kAskUndo))
        return;
    // Forgetting the number means the reload is not asked to return to the reservation being left.
    m_number = 0;
    reloadDay();
}

void frmRezerv::deleteReservation()
{
    if (m_day.isEmpty() || !ui::Messages::question(texts::kAskDelete))
        return;
    // On a refusal m_number is kept, so the reload can come back to the same reservation; after a
    // delete it is cleared because that reservation no longer exists.
    if (!writeShownRecord([this] { m_service.remove(m_number, shownVersion(m_loaded)); }, [this] { reloadDay(); }))
        return;
    m_number = 0;
    reloadDay();
}

// Serves both the food list and show(). The count is parsed and formatted before it goes into the
// grid, so gridLines() reads back text of one form whichever side it came from.
void frmRezerv::addDish(qint64 code, const QString &name, const QString &numberText, const QString &note)
{
    appendRow(GridSub, {QString::number(code), name, formatAmount(parseShown(numberText)), note});
}

void frmRezerv::pickCustomer()
{
    const auto picked = cash::pickCustomer(m_session, this);
    // Leaving the picker without a choice and picking code 0 have the same effect: the name is
    // emptied and the code goes back to 0, which stands for no customer.
    if (!picked || picked->code == 0) {
        NameMoshtar->clear();
        CodeMoshtari->setText(lit(u"0"));
        return;
    }
    CodeMoshtari->setText(QString::number(qint64(picked->code)));
    NameMoshtar->setText(picked->name);
    NameMoshtar->setFocus();
    NameMoshtar->selectAll();
}

} // namespace tarvelo::hall
