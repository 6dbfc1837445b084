/*
 * Builds the boxes for a contract's booking details and moves values between them and a
 * ContractRecord. The lists are filled first; show() then writes a record into the boxes, clear()
 * empties them, and read() takes their contents back for a save. show() also remembers the
 * record's hall and package, which read() passes along for the case where the lists no longer name
 * them. The buttons wired here and a picked slot write straight into the boxes, and setEntering()
 * decides whether the user can reach them.
 */
#include "hall/contracts/ContractBookingPanel.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Reader.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Picks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvelo::hall {


// Qt's default Tab order follows the order in which the boxes are created here, not their place in
// the grid, so moving a creation line also moves the cursor's path. wire() comes last because the
// widgets it connects must exist by then.
ContractBookingPanel::ContractBookingPanel(const Session &session, QWidget *parent)
    : QWidget(parent), m_session(session), m_slots(session)
{
    auto edit = [this](const char *name) { return ui::named(new QLineEdit(this), name); };
    auto button = [this](const char *name, const QString &caption) {
        auto *b = ui::named(new QPushButton(caption, this), name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    NumQar = edit("NumQar");
    DateEmza = edit("DateEmza");
    DateQar = edit("DateQar");
    TimeAz = edit("TimeAz");
    TimeTa = edit("TimeTa");
    TarafQar = edit("TarafQar");
    R_CodeTaraf = edit("R_CodeTaraf");
    R_CodeTaraf->setVisible(false);
    Tedad = edit("Tedad");
    DescQar = ui::named(new QPlainTextEdit(this), "DescQar");
    DescQar->setMaximumHeight(60);
    lblRoze = ui::named(new QLabel(this), "lblRoze");
    lblRoze->setFrameShape(QFrame::Panel);
    SelectMenu = ui::named(new QComboBox(this), "SelectMenu");
    NameTalar = ui::named(new QComboBox(this), "NameTalar");
    NameMarasem = ui::named(new QComboBox(this), "NameMarasem");
    NoeMarasem = ui::named(new QComboBox(this), "NoeMarasem");
    // The object name doubles as the column name when the text length is looked up, so renaming
    // either box would ask for another column.
    for (QComboBox *words : {NameMarasem, NoeMarasem})
        ui::wordsBox(words, db::textLength(lit(u"Tal_Qarardad"), words->objectName()));
    ui::wordsBox(TarafQar, db::textLength(lit(u"Tal_Qarardad"), lit(u"TarafQar")));
    ui::columnCodeBox(R_CodeTaraf, db::Role::Main, lit(u"Tal_Qarardad"), lit(u"R_CodeTaraf"));
    ui::wordsBox(DescQar, db::textLength(QStringLiteral("Tal_Qarardad"), QStringLiteral("DescQar")));
    NoeMarasem->addItems(contractform::ceremonyKinds());
    // Adding items to an empty combo box selects the first one; without this a form would start
    // with a ceremony kind nobody chose.
    NoeMarasem->setCurrentIndex(-1);
    ui::chooseFromListOnly(SelectMenu);
    ui::chooseFromListOnly(NameTalar);
    // The party comes from the picker.
    TarafQar->setReadOnly(true);
    ui::amountBox(NumQar, checks::field(figures::Kind::Long, texts::kNumberBox));
    ui::amountBox(Tedad, checks::field(figures::Kind::HallQuantity, texts::kGuestsBox));
    // The run date's caption is a button, so both are named as their refusals say them.
    calendar::dateBox(DateEmza, texts::kSignDateBox);
    calendar::dateBox(DateQar, texts::kRunDateBox);
    for (QLineEdit *e : {TimeAz, TimeTa})
        ui::timeBox(e);
    cmdNum = button("cmdNum", lit(u"..."));
    cmdDateEmza = button("cmdDateEmza", lit(u"..."));
    cmdDate = button("cmdDate", lit(u"..."));
    cmdDateView = button("cmdDateView", lit(u"تاريخ  اجرا"));
    cmdHourAz = button("cmdHourAz", lit(u"..."));
    cmdHourTa = button("cmdHourTa", lit(u"..."));
    cmdName = button("cmdName", lit(u"..."));
    cmdTimeMarasem = button("cmdTimeMarasem", lit(u"..."));
    for (QPushButton *b : {cmdNum, cmdDateEmza, cmdDate, cmdHourAz, cmdHourTa, cmdName, cmdTimeMarasem})
        b->setFixedWidth(28);

    contractform::CaptionedRows rows(this);
    rows.add(lit(u"شماره"), NumQar, cmdNum);
    rows.add(lit(u"تاريخ قرارداد"), DateEmza, cmdDateEmza);
    rows.add(cmdDateView, DateQar, cmdDate);
    rows.add(new QLabel(this), lblRoze);
    rows.add(lit(u"نام منو"), SelectMenu);
    rows.add(lit(u"به صرف"), NameMarasem, cmdTimeMarasem);
    rows.add(lit(u"از ساعت"), TimeAz, cmdHourAz);
    rows.add(lit(u"تا ساعت"), TimeTa, cmdHourTa);
    rows.add(lit(u"نام تالار"), NameTalar);
    rows.add(lit(u"نوع مراسم"), NoeMarasem);
    rows.add(lit(u"طرف مقابل"), TarafQar, cmdName);
    rows.add(lit(u"تعداد نفرات"), Tedad);
    rows.add(lit(u"توضيحات"), DescQar);
    rows.grid()->addWidget(R_CodeTaraf, rows.row(), 0);
    rows.grid()->setRowStretch(rows.row() + 1, 1);
    wire();
}

void ContractBookingPanel::wire()
{
    auto click = [this](QPushButton *b, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { ui::guarded(ui::kBlankLabel, handler); });
    };
    click(cmdDateEmza, [this] {
        DateEmza->setText(m_session.workingDate);
        DateEmza->setFocus();
        DateEmza->selectAll();
    });
    // Connected without click() because it gives the guard a label of its own. The weekday is set
    // here as well, so that lblRoze follows the date just filled in.
    connect(cmdDate, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdAutoSanadDate_Click "), [this] {
            DateQar->setText(m_session.workingDate);
            DateQar->setFocus();
            DateQar->selectAll();
            setWeekday();
        });
    });
    click(cmdHourAz, [this] { TimeAz->setText(lit(u"19:30")); });
    click(cmdHourTa, [this] { TimeTa->setText(lit(u"21:30")); });
    // Only a slot picked from the list fills the times: the box left on a
    // slot's name (a contract shown with its own times) changes none.
    ui::onPicked(NameMarasem, [this] { ui::guarded(ui::kBlankLabel, [this] { chooseSlot(NameMarasem->currentText()); }); });
    calendar::attachDateCheck(DateEmza);
    calendar::attachDateCheck(DateQar, false, [this](const QString &) { setWeekday(); });
}

// Appends without clearing, so it is meant for one call per panel; a second would list the names
// twice. The empty entry lets the user go back to no hall or no package.
void ContractBookingPanel::fillLists(const QStringList &halls, const QStringList &packages)
{
    NameTalar->addItem(QString());
    NameTalar->addItems(halls);
    SelectMenu->addItem(QString());
    SelectMenu->addItems(packages);
}

void ContractBookingPanel::fillSlotNames()
{
    // Filled again once the slots were edited: the contract keeps its slot.
    const QString kept = NameMarasem->currentText();
    // Clearing the box empties its text too, and index -1 undoes the selection addItems makes, so
    // the kept text has to go back last. The time boxes are not touched: a contract with its own
    // times of 18:00 to 20:00 still shows them afterwards.
    NameMarasem->clear();
    NameMarasem->addItems(m_slots.names());
    NameMarasem->setCurrentIndex(-1);
    NameMarasem->setEditText(kept);
}

// A name that matches no stored slot, such as one typed by hand, leaves both times as they are.
void ContractBookingPanel::chooseSlot(const QString &name)
{
    if (const auto slot = m_slots.byName(name)) {
        TimeAz->setText(slot->start);
        TimeTa->setText(slot->end);
    }
}

void ContractBookingPanel::setWeekday() { lblRoze->setText(calendar::JalaliWeekdayName(DateQar->text())); }

// Both boxes must change together: read() takes the name from one and the code from the other
// without comparing them.
void ContractBookingPanel::setParty(double code, const QString &name)
{
    R_CodeTaraf->setText(contractform::plain(code));
    TarafQar->setText(name);
}

void ContractBookingPanel::clear()
{
    for (QLineEdit *e : {NumQar, DateQar, DateEmza, TimeAz, TimeTa, TarafQar, Tedad})
        e->clear();
    ui::forgetShown(Tedad);
    DescQar->clear();
    for (QComboBox *c : {NameTalar, SelectMenu, NoeMarasem, NameMarasem})
        ui::showStored(c, {});
    // Forgotten along with the boxes, so the hall and package of the contract shown before can't
    // be carried into a later save.
    m_shownHall.clear();
    m_shownMenu.clear();
    lblRoze->clear();
}

// This overload hides QWidget::show(), so making the panel itself visible takes setVisible(true)
// or a qualified call.
void ContractBookingPanel::show(const ContractRecord &c)
{
    m_shownHall = c.hall;
    m_shownMenu = c.menu;
    NumQar->setText(QString::number(c.number));
    DateQar->setText(c.runDate);
    setWeekday();
    DateEmza->setText(c.signDate);
    TimeAz->setText(c.timeFrom);
    TimeTa->setText(c.timeTo);
    TarafQar->setText(c.party);
    R_CodeTaraf->setText(contractform::plain(c.partyCode));
    // A hall or package renamed or removed since leaves its box empty, and
    // the contract keeps it until another is chosen.
    ui::showStored(NameTalar, c.hall);
    ui::showStored(SelectMenu, c.menu);
    ui::showStored(NoeMarasem, c.ceremonyType);
    ui::showStored(NameMarasem, c.slotName);
    Tedad->setText(contractform::plain(c.guests));
    // The stored count priced the stored amounts: passing through prices nothing again.
    ui::markShown(Tedad);
    DescQar->setPlainText(c.remarks);
}

// `c.id` must be set before the call, as it decides the hall and package fallback below. The guest
// count is checked near the end, so after its refusal `c` is already half filled and should not be
// stored.
void ContractBookingPanel::read(ContractRecord &c) const
{
    c.number = reader::code(NumQar->text(), texts::kNumberBox).orRefuse();
    c.signDate = DateEmza->text();
    c.runDate = DateQar->text();
    c.timeFrom = TimeAz->text();
    c.timeTo = TimeTa->text();
    c.party = TarafQar->text();
    // The hidden party box holds a code the picker or a loaded contract wrote.
    c.partyCode = R_CodeTaraf->text().toDouble();
    // For a stored contract (id not 0) the remembered name goes along: if hall "A" was removed
    // from the list, the box is empty but the record still says "A". A new contract has nothing to
    // keep, so an empty name is passed.
    c.hall = ui::storedChoice(NameTalar, c.id != 0 ? m_shownHall : QString());
    c.menu = ui::storedChoice(SelectMenu, c.id != 0 ? m_shownMenu : QString());
    c.ceremonyType = NoeMarasem->currentText();
    c.slotName = NameMarasem->currentText();
    // A typo in a number box is said, not read as 0 or as the digits before it.
    c.guests = checks::typed(Tedad->text(), texts::kGuestsBox, figures::Kind::HallQuantity);
    c.remarks = DescQar->toPlainText();
}

void ContractBookingPanel::setEntering(bool entering)
{
    for (QWidget *w : std::initializer_list<QWidget *>{NumQar, DateQar, DateEmza, TimeAz, TimeTa, NameTalar, SelectMenu, NameMarasem, NoeMarasem,
                                                       Tedad, DescQar, cmdNum, cmdDate,
                                                       cmdHourAz, cmdHourTa, cmdName, cmdDateEmza, cmdTimeMarasem, cmdDateView})
        w->setEnabled(entering);
    // Stays off in both modes, since a name typed here would no longer belong to the code in
    // R_CodeTaraf. The party is changed through cmdName.
    TarafQar->setEnabled(false);
}

} // namespace tarvelo::hall
