/*
 * Builds a searchable list of contracts with filter boxes, a result grid and a report button.
 * prepare() comes first and sets the year's dates and the hall and package choices; the filter
 * action then checks the dates and has fillContractList() fetch the rows. These are kept in m_rows
 * beside the grid, so a double click can hand over the whole record without another query. Whether
 * the grid is visible doubles as the sign that something is listed, which the print button
 * follows. The list and the printout both take their conditions from listFilter().
 */
#include "hall/contracts/ContractListPanel.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ScreenPresenter.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::hall {


namespace {
// The captions of cmbRepGh serve as keys here and are compared letter for letter. Another text
// gives an empty name, on which printList() does nothing, so a caption changed in the constructor
// must be changed here too.
QString listLayout(const QString &kind)
{
    return kind == QStringLiteral("كامل") ? QStringLiteral("RepTalarQarar") : kind == QStringLiteral("خلاصه") ? QStringLiteral("RepTalarQararKh") : QString();
}
} // namespace

ContractListPanel::ContractListPanel(Session &session, QWidget *screen, QWidget *parent)
    : QWidget(parent), m_session(session), m_screen(screen), m_contracts(session)
{
    auto edit = [this](const char *name) { return ui::named(new QLineEdit(this), name); };
    txtDateAz = edit("txtDateAz");
    txtDateTa = edit("txtDateTa");
    txtDateEmzaAz = edit("txtDateEmzaAz");
    txtDateEmzaTa = edit("txtDateEmzaTa");
    R_Tarafe = edit("R_Tarafe");
    R_Tarafe->setVisible(false);
    txtTarraf = edit("txtTarraf");
    calendar::dateBox(txtDateAz);
    calendar::dateBox(txtDateTa);
    calendar::dateBox(txtDateEmzaAz);
    calendar::dateBox(txtDateEmzaTa);
    ui::columnCodeBox(R_Tarafe, db::Role::Main, lit(u"Tal_Qarardad"), lit(u"R_CodeTaraf")); // the party picked
    ui::wordsBox(txtTarraf, db::textLength(lit(u"Tal_Qarardad"), lit(u"TarafQar")));
    cmdTaraf = ui::named(new QPushButton(lit(u"..."), this), "cmdTaraf");
    cmdTaraf->setFixedWidth(28);
    auto combo = [this](const char *name) {
        auto *c = ui::named(new QComboBox(this), name);
        ui::chooseFromListOnly(c);
        return c;
    };
    cmdTalar = combo("cmdTalar");
    cmbMenu = combo("cmbMenu");
    cmbMarasem = combo("cmbMarasem");
    cmbMarasem->addItems(contractform::ceremonyKinds());
    cmbSarfe = combo("cmbSarfe");
    cmbSarfe->addItems({lit(u"ناهار"), lit(u"عصرانه"), lit(u"شام")});
    // Adding items has already selected the first one, and a row inserted above it moves the
    // selection down to index 1. Going back to 0 makes the filter start with no ceremony kind and
    // no slot.
    for (QComboBox *c : {cmbMarasem, cmbSarfe}) {
        c->insertItem(0, QString());
        c->setCurrentIndex(0);
    }
    cmbRepGh = combo("cmbRepGh");
    cmbRepGh->addItems({lit(u"خلاصه"), lit(u"كامل")});
    auto option = [this](const char *name, const QString &caption) { return ui::named(new QRadioButton(caption, this), name); };
    opt1 = option("opt1", lit(u"قرارداد در انتظار"));
    opt2 = option("opt2", lit(u"قرارداد انجام شد"));
    opt3 = option("opt3", lit(u"قرارداد فسخ گرديد"));
    opt4 = option("opt4", lit(u"همه"));
    optPQ = option("optPQ", lit(u"پيش قرارداد"));
    optQ = option("optQ", lit(u"قرارداد"));
    optAll = option("optAll", lit(u"همه"));
    // All seven radio buttons have the panel as parent, so without two groups Qt would let just
    // one of them be checked, and choosing a kind would clear the status.
    auto *statusGroup = new QButtonGroup(this);
    for (QRadioButton *o : {opt1, opt2, opt3, opt4})
        statusGroup->addButton(o);
    auto *kindGroup = new QButtonGroup(this);
    for (QRadioButton *o : {optPQ, optQ, optAll})
        kindGroup->addButton(o);
    // With these two checked, listFilter() starts at status 1 and kind 0.
    opt1->setChecked(true);
    optAll->setChecked(true);
    chkVadieh = ui::named(new QCheckBox(lit(u"مبلغ بيعانه محاسبه نشود"), this), "chkVadieh");
    cmdPrintRep = ui::named(new QPushButton(lit(u"چاپ گزارش"), this), "cmdPrintRep");
    tblGhFilter = ui::named(new QToolBar(this), "tblGhFilter");
    QAction *filter = tblGhFilter->addAction(lit(u"فيلتر"));
    filter->setObjectName(lit(u"Fillter"));
    QAction *undoFilter = tblGhFilter->addAction(lit(u"حذف فيلتر"));
    undoFilter->setObjectName(lit(u"UndoFillter"));
    GridView = contractform::grid(this, "GridView",
                                  {lit(u""), lit(u"شماره"), lit(u"تاريخ"), lit(u"از ساعت"), lit(u"تا ساعت"), lit(u"طرف قرارداد"), lit(u"نام تالار"),
                                   lit(u"نام منو"), lit(u"تعداد"), lit(u"نوع")});
    // Holds the contract's id, which openListed() reads back; the user sees the contract's number
    // in column 1.
    GridView->setColumnHidden(0, true);
    GridView->setVisible(false);

    auto *f = new QGridLayout;
    int row = 0;
    f->addWidget(new QLabel(lit(u"از تاريخ اجرا"), this), row, 0);
    f->addWidget(txtDateAz, row, 1);
    f->addWidget(new QLabel(lit(u"تا تاريخ"), this), row, 2);
    f->addWidget(txtDateTa, row++, 3);
    f->addWidget(new QLabel(lit(u"از تاريخ قرارداد"), this), row, 0);
    f->addWidget(txtDateEmzaAz, row, 1);
    f->addWidget(new QLabel(lit(u"تا تاريخ"), this), row, 2);
    f->addWidget(txtDateEmzaTa, row++, 3);
    f->addWidget(new QLabel(lit(u"طرف مقابل"), this), row, 0);
    f->addWidget(txtTarraf, row, 1, 1, 2);
    f->addWidget(cmdTaraf, row++, 3);
    f->addWidget(new QLabel(lit(u"نام تالار"), this), row, 0);
    f->addWidget(cmdTalar, row, 1);
    f->addWidget(new QLabel(lit(u"نام منو"), this), row, 2);
    f->addWidget(cmbMenu, row++, 3);
    f->addWidget(new QLabel(lit(u"نوع مراسم"), this), row, 0);
    f->addWidget(cmbMarasem, row, 1);
    f->addWidget(new QLabel(lit(u"به صرف"), this), row, 2);
    f->addWidget(cmbSarfe, row++, 3);
    auto *statusRow = new QHBoxLayout;
    for (QRadioButton *o : {opt1, opt2, opt3, opt4})
        statusRow->addWidget(o);
    auto *kindRow = new QHBoxLayout;
    for (QRadioButton *o : {optPQ, optQ, optAll})
        kindRow->addWidget(o);
    f->addLayout(statusRow, row++, 0, 1, 4);
    f->addLayout(kindRow, row++, 0, 1, 4);
    f->addWidget(cmbRepGh, row, 0);
    f->addWidget(chkVadieh, row, 1);
    f->addWidget(cmdPrintRep, row++, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblGhFilter);
    layout->addLayout(f);
    layout->addWidget(GridView, 1);
    wire();
}

void ContractListPanel::wire()
{
    connect(cmdTaraf, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { pickListParty(); }); });
    connect(cmdPrintRep, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { printList(); }); });
    // Another layout may differ in whether it is built, so the button is judged again.
    // isVisibleTo() asks whether the grid is shown within the panel and stays right while the
    // panel itself is hidden, when isVisible() would say false.
    connect(cmbRepGh, &QComboBox::currentTextChanged, this, [this](const QString &) { offerPrint(GridView->isVisibleTo(this)); });
    connect(GridView, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { openListed(row); }); });
    // The toolbar's actions exist by now, since the constructor calls wire() last. Their object
    // names, not their captions, tell filterButton() which one was pressed.
    for (QAction *a : tblGhFilter->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            ui::guarded(lit(u" Toolbar1_ButtonClick "), [this, a] { filterButton(a->objectName()); });
        });
    calendar::attachDateCheck(txtDateAz);
    calendar::attachDateCheck(txtDateTa);
}

// `year` is joined on as text, so it must be the full year: 1403 gives 1403/01/01. The names are
// appended without clearing, so a second call would list them twice. Nothing is listed yet, so
// printing is offered as for an empty list.
void ContractListPanel::prepare(const QString &year, const QStringList &halls, const QStringList &packages)
{
    txtDateAz->setText(year + lit(u"/01/01"));
    txtDateEmzaAz->setText(year + lit(u"/01/01"));
    // The year's last day: Esfand has 30 days only in a leap year.
    const QString yearEnd = calendar::jalaliYearEnd(year.toInt());
    txtDateTa->setText(yearEnd);
    txtDateEmzaTa->setText(yearEnd);
    cmdTalar->addItem(QString());
    cmdTalar->addItems(halls);
    cmbMenu->addItem(QString());
    cmbMenu->addItems(packages);
    offerPrint(false);
}

void ContractListPanel::offerPrint(bool listed)
{
    contractform::offerIf(cmdPrintRep, contractform::layoutsBuilt({listLayout(cmbRepGh->currentText())}), listed);
}

// A cancelled pick writes too: the code becomes 0 and the name empty, so the party picked earlier
// is dropped from both boxes.
void ContractListPanel::pickListParty()
{
    const auto picked = cash::pickCustomer(m_session, m_screen);
    R_Tarafe->setText(picked ? contractform::plain(picked->code) : lit(u"0"));
    txtTarraf->setText(picked ? m_contracts.partyName(picked->code, picked->name) : QString());
    cmdTalar->setFocus();
}

void ContractListPanel::fillContractList()
{
    if (txtDateAz->text().isEmpty() || txtDateTa->text().isEmpty()) {
        ui::Messages::info(texts::kListDatesMissing);
        return;
    }
    // Replaced even when nothing is found, in step with the hidden grid, so openListed() can't
    // find a contract from an earlier list.
    m_rows = m_contracts.list(listFilter());
    if (m_rows.isEmpty()) {
        GridView->setVisible(false);
        offerPrint(false);
        return;
    }
    GridView->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const ContractRecord &c = m_rows[i];
        // The order must match the ten captions given to the grid in the constructor, with the id
        // first.
        const QStringList values{QString::number(c.id), QString::number(c.number), c.runDate, c.timeFrom, c.timeTo, c.party, c.hall, c.menu,
                                 formatAmount(c.guests), c.preContract ? lit(u"پ قرارداد") : lit(u"قرارداد")};
        for (int column = 0; column < values.size(); ++column)
            GridView->setItem(i, column, ui::readOnlyCell(values[column]));
    }
    GridView->setVisible(true);
    offerPrint(true);
}

ContractFilter ContractListPanel::listFilter() const
{
    ContractFilter f;
    f.runFrom = txtDateAz->text();
    f.runTo = txtDateTa->text();
    // The signing range counts just when both ends are filled; with one left empty, the other is
    // ignored.
    if (!txtDateEmzaAz->text().isEmpty() && !txtDateEmzaTa->text().isEmpty()) {
        f.signFrom = txtDateEmzaAz->text();
        f.signTo = txtDateEmzaTa->text();
    }
    if (!R_Tarafe->text().isEmpty())
        f.partyCode = R_Tarafe->text().toDouble(); // hidden: the picker wrote the code
    f.hall = cmdTalar->currentText();
    f.menu = cmbMenu->currentText();
    f.ceremonyType = cmbMarasem->currentText();
    f.slotName = cmbSarfe->currentText();
    // The checked button becomes a number: opt2 gives 2, while opt4 falls through to 0. The kind
    // works the same way, with optAll as 0.
    f.status = opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : opt3->isChecked() ? 3 : 0;
    f.kind = optPQ->isChecked() ? 1 : optQ->isChecked() ? 2 : 0;
    return f;
}

void ContractListPanel::filterButton(const QString &key)
{
    if (key != lit(u"Fillter"))
        return;
    // With both dates missing the cursor goes to txtDateTa, which is tested first; it goes to
    // txtDateAz when that one alone is empty.
    if (txtDateAz->text().isEmpty() || txtDateTa->text().isEmpty()) {
        ui::Messages::warning(texts::kFilterDatesMissing);
        (txtDateTa->text().isEmpty() ? txtDateTa : txtDateAz)->setFocus();
        return;
    }
    // Dates are compared as text, which follows the calendar as long as the year comes first and
    // months and days have two digits: 1403/02/01 sorts after 1403/01/31. Equal dates pass and
    // give a range of one day.
    if (txtDateAz->text() > txtDateTa->text()) {
        ui::Messages::warning(texts::kFilterRangeWrong);
        txtDateTa->setFocus();
        return;
    }
    fillContractList();
}

// The record is found by its id and not by the row's position, so the lookup does not depend on
// the grid's order. An id that is not in m_rows opens nothing.
void ContractListPanel::openListed(int row)
{
    const qint64 id = contractform::cell(GridView, row, 0).toLongLong();
    for (const ContractRecord &c : m_rows)
        if (c.id == id) {
            openContract(c);
            return;
        }
}

void ContractListPanel::printList()
{
    const QString layout = listLayout(cmbRepGh->currentText());
    if (layout.isEmpty())
        return;
    // The printout lists what the tab lists for the same filter.
    ContractListFilter filter;
    // Read from the boxes at this moment and not from m_rows, so a box changed after the listing
    // counts in the printout.
    filter.filter = listFilter();
    filter.depositLeftOut = chkVadieh->isChecked();
    app::shell::ScreenPresenter::current().open(layout, m_session, filter.toValue(), app::shell::Show::Modeless, {}, m_screen);
}

} // namespace tarvelo::hall
