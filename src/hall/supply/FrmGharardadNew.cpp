/*
 * Manages supply contracts and their dish lines on top of LineEntryScreen, whose entry mode, grids
 * and record buttons it uses. A reload reads the running contracts into m_running, and each row of
 * the list is a position in it. Showing a contract loads it afresh and keeps its number and
 * version in m_number and m_loaded, which save and delete then carry. Dishes chosen in the food
 * panel go into GridSub and are stored when the whole contract is saved.
 */
#include "hall/supply/FrmGharardadNew.h"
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
#include "common/core/Reader.h"
#include "customers/core/CustomerRegister.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/core/Figures.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "menu/common/FoodPickPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::hall {

namespace {
using ui::named;

// The columns of a list from `first` on: each at its old width in twips,
// never narrower than its heading or the widest of its values. The
// `stretching` ones share the room that is left, so the rest read whole.
struct Column {
    int twips;
    // Left empty where the content need not count; the old width and the heading then decide.
    QStringList values;
};
// `columns` is counted from `first`, but `stretching` holds the grid's own column numbers. For
// GridTolid, with first 1, the 3 in `stretching` means the third entry of `columns`.
void sizeColumns(QTableWidget *grid, int first, const QVector<Column> &columns, const QVector<int> &stretching)
{
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < columns.size(); ++c)
        ui::fitColumnTo(grid, first + c, columns[c].twips, columns[c].values);
    // Room for every column at its width, before the stretching ones take the rest.
    grid->setMinimumWidth(ui::gridWidth(grid));
    // Turned off so that the last column keeps its fitted width unless it is named in
    // `stretching`.
    header->setStretchLastSection(false);
    for (int c : stretching)
        header->setSectionResizeMode(c, QHeaderView::Stretch);
}

// Takes the entries as they are at the call, so a list has to be filled before its column is
// sized.
QStringList items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}
} // namespace

FrmGharardadNew::FrmGharardadNew(Session &session, QWidget *parent)
    : LineEntryScreen("FrmGharardadNew", lit(u"مديريت قراردادها"), parent), m_session(session), m_service(session)
{
    AzDateGharardad = named(new QLineEdit(this), "AzDateGharardad");
    TaDateGharardad = named(new QLineEdit(this), "TaDateGharardad");
    // The object name doubles as the column name: a loop further down passes it to db::textLength
    // to limit the box, so renaming the widget breaks that lookup.
    DescGharardad = named(new QLineEdit(this), "DescGharardad");
    HourTahvil = named(new QLineEdit(this), "HourTahvil");
    NameMoshtar = named(new QLineEdit(this), "NameMoshtar");
    // Carries the customer's code from the picker to the save, with 0 for no customer. It is
    // hidden, so the code that goes with the name is never seen or typed.
    CodeMoshtari = named(new QLineEdit(lit(u"0"), this), "CodeMoshtari");
    CodeMoshtari->hide();
    ShiftGharardad = named(new QComboBox(this), "ShiftGharardad");
    // The blank first entry allows a contract without a meal time, as the box takes nothing from
    // outside its list.
    ShiftGharardad->addItem(QString());
    ShiftGharardad->addItems(SupplyContractService::mealTimes());
    ui::chooseFromListOnly(ShiftGharardad);
    cmbType = named(new QComboBox(this), "cmbType");
    ui::wordsBox(cmbType, db::textLength(lit(u"Res_tblGharardad"), lit(u"cmbType")));
    chkEndGh = named(new QCheckBox(lit(u"قرارداد خاتمه يافت"), this), "chkEndGh");
    cmdDateTolid = named(new QPushButton(lit(u"..."), this), "cmdDateTolid");
    cmdTaDateGharardad = named(new QPushButton(lit(u"..."), this), "cmdTaDateGharardad");
    cmdHourTahvil = named(new QPushButton(lit(u"..."), this), "cmdHourTahvil");
    cmdNameMoshtar = named(new QPushButton(lit(u"..."), this), "cmdNameMoshtar");
    cmdAddGhaza = named(new QPushButton(lit(u"نمايش ليست غذا"), this), "cmdAddGhaza");
    makeRecordButtons();
    for (QPushButton *b : {cmdDel, cmdSave, cmdEdit, cmdNew})
        b->setToolTip(b->text());
    makeGrids({QString(), lit(u"از تاريخ"), lit(u"تا تاريخ"), lit(u"نام/شركت"), lit(u"نوع مشتري")},
              {lit(u"کد غذا"), lit(u"نام غذا"), lit(u"تعداد"), lit(u"قيمت"), lit(u"شيفت"), lit(u"روز"), lit(u"شرح")});
    makeFoodList(session.main());
    FraList->addContractLineBoxes();
    FraList->setLineCaptions(lit(u"تعداد"), lit(u"شرح "));
    // These three are the panel's own boxes and not new ones, taken once addContractLineBoxes has
    // run. addDish reads the price, meal and weekday through them.
    txtCur = FraList->txtCur;
    ShiftHarGhaza = FraList->ShiftHarGhaza;
    cmbRoz = FraList->cmbRoz;
    // Sample texts for measuring the columns; the date is never entered anywhere.
    const QString date = lit(u"1403/01/01"), amount = figures::longestText(figures::Kind::Price),
                  count = figures::longestText(figures::Kind::HallQuantity);
    sizeColumns(GridTolid, 1, {{1100, {date}}, {1100, {date}}, {2000, {}}, {1200, {}}}, {3});
    // The remarks ask for no more than their heading: they stretch with the dish name.
    sizeColumns(GridSub, 0,
                {{800, {}}, {2000, {}}, {700, {count}}, {1200, {amount}}, {1200, items(ShiftHarGhaza)}, {900, items(cmbRoz)}, {0, {}}}, {1, 6});
    setEntryWidgets({AzDateGharardad, TaDateGharardad, DescGharardad, ShiftGharardad, NameMoshtar, HourTahvil, cmdDateTolid, cmdTaDateGharardad,
                     cmdHourTahvil, cmdNameMoshtar, cmdAddGhaza, chkEndGh, cmbType});

    auto *toolbar = recordButtonRow();
    toolbar->addStretch();
    auto *fields = new QGridLayout;
    captionRow(fields, 0, lit(u"از تاريخ"), AzDateGharardad, cmdDateTolid);
    captionRow(fields, 1, lit(u"تا تاريخ"), TaDateGharardad, cmdTaDateGharardad);
    captionRow(fields, 2, lit(u"شرح "), DescGharardad);
    captionRow(fields, 3, lit(u"شيفت "), ShiftGharardad);
    captionRow(fields, 4, lit(u"ساعت"), HourTahvil, cmdHourTahvil);
    captionRow(fields, 5, lit(u"شرکت"), NameMoshtar, cmdNameMoshtar);
    captionRow(fields, 6, lit(u"نوع"), cmbType);
    fields->addWidget(chkEndGh, 7, 1);
    fields->addWidget(cmdAddGhaza, 8, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(GridSub);
    auto *body = new QHBoxLayout;
    body->addLayout(right, 2);
    auto *list = new QVBoxLayout;
    list->addWidget(GridTolid);
    body->addWidget(listOrFoodList(list), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    const QString two = ui::kBlankLabel;
    onClick(cmdNew, [this] { newContract(); });
    onClick(cmdEdit, [this] { editContract(); });
    onClick(cmdSave, [this] { saveContract(); });
    onClick(cmdUndo, [this] { undoContract(); });
    onClick(cmdDel, [this] { deleteContract(); });
    onClick(cmdNameMoshtar, [this] { pickCustomer(); });
    stampWorkingDate(cmdDateTolid, AzDateGharardad, m_session);
    stampWorkingDate(cmdTaDateGharardad, TaDateGharardad, m_session);
    for (QLineEdit *box : {AzDateGharardad, TaDateGharardad})
        calendar::attachDateCheck(box);
    stampTime(cmdHourTahvil, HourTahvil);
    onListClick([this](int row) { chooseContract(row); });
    onClick(cmdAddGhaza, [this] { toggleFoodList(); });
    connect(FraList, &menu::FoodPickPanel::addRequested, this,
            [this, two](qint64 code, const QString &name, const QString &count, const QString &note) {
                ui::guarded(two, [&] { addDish(code, name, count, note); });
            });
    // The contract's words, the customer's code and the delivery hour.
    for (QLineEdit *box : {DescGharardad, NameMoshtar})
        ui::wordsBox(box, db::textLength(lit(u"Res_tblGharardad"), box->objectName()));
    ui::columnCodeBox(CodeMoshtari, db::Role::Main, lit(u"Res_tblGharardad"), lit(u"CodeMoshtari"));
    ui::timeBox(HourTahvil, {}, false);
    ui::limitLength(FraList->txtDesc, db::textLength(lit(u"Res_tblGharardadSub"), lit(u"DescRadif")));
    setTabOrder(AzDateGharardad, TaDateGharardad);
    setTabOrder(TaDateGharardad, DescGharardad);
    setTabOrder(DescGharardad, ShiftGharardad);
    setTabOrder(ShiftGharardad, HourTahvil);
    setTabOrder(HourTahvil, NameMoshtar);
    ui::enterMovesNext(this);

    ui::guarded(two, [this] {
        // Filled before the first reload, since showing a contract selects its type in this list.
        cmbType->addItems(customers::CustomerRegister(m_session.main()).customerTypes());
        // Adding entries to an empty combo box can select the first one; -1 takes that choice
        // away.
        cmbType->setCurrentIndex(-1);
        reload();
    });
}

// Resets the contract's own boxes and the remembered shift, but not m_number. Callers that want no
// contract current set it to 0 themselves.
void FrmGharardadNew::clearFields()
{
    for (QLineEdit *e : {AzDateGharardad, TaDateGharardad, DescGharardad, HourTahvil, NameMoshtar})
        e->clear();
    m_shownShift.clear();
    ui::showStored(ShiftGharardad, {});
    ui::showStored(cmbType, {});
    CodeMoshtari->setText(lit(u"0"));
    chkEndGh->setChecked(false);
}

void FrmGharardadNew::show(const SupplyContract &listed)
{
    // Shown as stored now, with the version its save and delete carry: a
    // contract another workstation changed since the list showed it is refused.
    const auto stored = m_service.load(listed.number);
    // When the load finds no such contract, the listed copy is shown in its place.
    const SupplyContract &c = stored ? *stored : listed;
    // If the list read one customer name and another is stored by now, this is false, and
    // pickedVersionOf learns that the stored contract is not the one the user picked.
    const bool asListed = stored && stored->from == listed.from && stored->to == listed.to && stored->description == listed.description
                          && stored->shift == listed.shift && stored->name == listed.name && stored->customerCode == listed.customerCode
                          && stored->hour == listed.hour && stored->closed == listed.closed && stored->customerType == listed.customerType;
    m_loaded = pickedVersionOf(stored, asListed);
    m_number = c.number;
    AzDateGharardad->setText(c.from);
    TaDateGharardad->setText(c.to);
    DescGharardad->setText(c.description);
    // Remembered apart from the combo box, whose list need not contain the stored value;
    // saveContract hands it to storedChoice.
    m_shownShift = c.shift;
    ui::showStored(ShiftGharardad, c.shift);
    HourTahvil->setText(c.hour);
    NameMoshtar->setText(c.name);
    // The code is kept as a double. Printed directly, 1200000 would become 1.2e+06; going through
    // qint64 writes the digits out.
    CodeMoshtari->setText(QString::number(qint64(c.customerCode)));
    chkEndGh->setChecked(c.closed);
    ui::showStored(cmbType, c.customerType);
    QVector<QStringList> lines;
    for (const SupplyLine &l : c.lines)
        lines << QStringList{QString::number(l.code), l.name, l.count, l.price, l.meal, l.weekday, l.note};
    setRows(GridSub, lines);
}

// The rows are built in the order of m_running and must stay so, because the callback here and
// chooseContract both use the row as an index into it. m_number goes along as the contract to show
// again. The last callback leaves no contract current: number 0 and blank fields.
void FrmGharardadNew::reload()
{
    m_running = m_service.running();
    QVector<QStringList> rows;
    for (const SupplyContract &c : m_running)
        rows << QStringList{QString::number(c.number), c.from, c.to, c.name, c.customerType};
    browse(rows, m_number, [this](int at) { show(m_running[at]); },
           [this] {
               m_number = 0;
               clearFields();
           });
}

// During an entry the click is ignored: show would overwrite the typed fields and replace the
// number and version that the save needs.
void FrmGharardadNew::chooseContract(int row)
{
    if (editing() || row < 0 || row >= m_running.size())
        return;
    show(m_running[row]);
}

void FrmGharardadNew::newContract()
{
    clearFields();
    enterNew(AzDateGharardad);
}

void FrmGharardadNew::editContract()
{
    if (m_running.isEmpty())
        return;
    enterEdit();
}

// Gathers the boxes and the dish rows into a local record, checks it, then writes it in one call.
// A failed check returns before anything is written and before the list is reloaded, so the text
// stays in place.
void FrmGharardadNew::saveContract()
{
    SupplyContract c;
    // Decided by the mode and not by m_number, which after New still names the contract shown
    // before.
    c.number = mode() == Mode::Edit ? m_number : 0;
    c.from = AzDateGharardad->text();
    c.to = TaDateGharardad->text();
    c.description = DescGharardad->text();
    // A new contract passes an empty fallback, so the shift of the contract shown earlier cannot
    // slip into it.
    c.shift = ui::storedChoice(ShiftGharardad, mode() == Mode::Edit ? m_shownShift : QString());
    c.name = NameMoshtar->text();
    c.customerCode = CodeMoshtari->text().toDouble(); // hidden: the picker wrote it
    c.hour = HourTahvil->text();
    c.closed = chkEndGh->isChecked();
    c.customerType = cmbType->currentText();
    for (int r = 0; r < GridSub->rowCount(); ++r)
        c.lines << SupplyLine{cell(GridSub, r, 0).toLongLong(), // the dish code addDish wrote
                              cell(GridSub, r, 1), cell(GridSub, r, 2), cell(GridSub, r, 3),
                              cell(GridSub, r, 4),               cell(GridSub, r, 5), cell(GridSub, r, 6)};
    if (const SupplyCheck check = SupplyContractService::validate(c)) {
        // Trouble with the lines has no single box to point at, so none is passed. A field not
        // named in the chain falls to the delivery hour.
        QWidget *box = check.field == SupplyField::Lines    ? nullptr
                       : check.field == SupplyField::From   ? static_cast<QWidget *>(AzDateGharardad)
                       : check.field == SupplyField::To     ? static_cast<QWidget *>(TaDateGharardad)
                       : check.field == SupplyField::Closed ? static_cast<QWidget *>(chkEndGh)
                       : check.field == SupplyField::Name   ? static_cast<QWidget *>(NameMoshtar)
                                                            : static_cast<QWidget *>(HourTahvil);
        refuse(check.text, box);
        return;
    }
    const auto write = [&] {
        // The number is 0 for a new contract alone, which selects the insert. The insert has to
        // leave the new number in the record, because m_number takes it and the reload looks for
        // it.
        m_loaded = c.number != 0 ? m_service.update(c, shownVersion(m_loaded)) : m_service.insert(c);
        m_number = c.number;
    };
    if (writeShownRecord(write, [this] { reload(); }))
        reload();
}

// With the number at 0 the reload no longer looks for the contract shown before, whether the entry
// was a new one or an edit.
void FrmGharardadNew::undoContract()
{
    if (!ui::Messages::question(texts::kAskUndo))
        return;
    m_number = 0;
    reload();
}

// After a refusal m_number is kept, so the reload can return to the same contract as it is now
// stored. After a delete the number names nothing and is set to 0.
void FrmGharardadNew::deleteContract()
{
    if (m_running.isEmpty() || !ui::Messages::question(texts::kAskDelete))
        return;
    if (!writeShownRecord([this] { m_service.remove(m_number, shownVersion(m_loaded)); }, [this] { reload(); }))
        return;
    m_number = 0;
    reload();
}

// A dish with no price is turned away with the focus put on the price box. The row exists on
// screen alone until the contract is saved.
void FrmGharardadNew::addDish(qint64 code, const QString &name, const QString &countText, const QString &note)
{
    if (ui::readBox(txtCur) == 0) {
        ui::Messages::warning(lit(u"قيمت تعيين نشده است"));
        txtCur->setFocus();
        return;
    }
    // The order of the cells is shared with show, which fills them, and saveContract, which reads
    // them by number: code 0, name 1, count 2, price 3, meal 4, weekday 5, note 6. Change all
    // three together.
    appendRow(GridSub, {QString::number(code), name, countText, txtCur->text(), ShiftHarGhaza->currentText(), cmbRoz->currentText(), note});
}

// Cancelling and a code of 0 are treated alike: both empty the name and set the code to 0. Name
// and code are written together here, so a code from an earlier pick does not stay behind under
// another name.
void FrmGharardadNew::pickCustomer()
{
    const auto picked = cash::pickCustomer(m_session, this);
    if (!picked || picked->code == 0) {
        NameMoshtar->clear();
        CodeMoshtari->setText(lit(u"0"));
    } else {
        CodeMoshtari->setText(QString::number(qint64(picked->code)));
        NameMoshtar->setText(picked->name);
    }
    NameMoshtar->setFocus();
    NameMoshtar->selectAll();
}

} // namespace tarvelo::hall
