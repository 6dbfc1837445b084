/*
 * Runs the dialog that lists the companions of one stay and adds, corrects or deletes them.
 * reload() is the centre: it reads the list with each row's version, fills the grid, puts one
 * companion in the boxes and sets the buttons. New and Edit unlock the boxes and set m_mode; a
 * finished save, undo or delete leads back to browsing through reload(). m_current and m_loaded
 * describe the companion shown, and an update or delete hands both to the service together with
 * the stay's own version. The mode has to be set before reload(), because the buttons are worked
 * out from it.
 */
#include "hall/guest/frmGuestHamrah.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "common/calendar/DateCheck.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/GuestTexts.h"

#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace t = guesttexts;

namespace {
using ui::named;
// The order is fixed by reload(), which writes its cells by index: id, name, national code,
// relation. A column added or moved here needs the same change there.
const QVector<ui::GridColumn> kColumns{{lit(u"idHamrah"), {}, 0}, {lit(u"NameHamrah"), t::kFullName, 3500}, {lit(u"CodeMelliHamrah"), t::kNationalCode, 1200},
                                       {lit(u"NesbatHamrah"), t::kRelationShort, 2500}};
} // namespace

frmGuestHamrah::frmGuestHamrah(Session &session, qint64 stayId, const db::Loaded &stay, QWidget *parent)
    : QDialog(parent), m_service(session), m_stayId(stayId), m_stay(stay)
{
    setObjectName(lit(u"frmGuestHamrah"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(t::kCompanionsCaption);
    R_IdGuest = named(new QLineEdit(QString::number(stayId), this), "R_IdGuest");
    R_IdGuest->hide();
    NameHamrah = named(new QLineEdit(this), "NameHamrah");
    CodeMelliHamrah = named(new QLineEdit(this), "CodeMelliHamrah");
    ShomareShHamrah = named(new QLineEdit(this), "ShomareShHamrah");
    DateTavalodHamrah = named(new QLineEdit(this), "DateTavalodHamrah");
    calendar::dateBox(DateTavalodHamrah, t::kBirthDate);
    NesbatHamrah = named(new QLineEdit(this), "NesbatHamrah");
    DescHamrah = named(new QPlainTextEdit(this), "DescHamrah");
    DescHamrah->setMaximumHeight(80);
    ui::wordsBox(DescHamrah, db::textLength(QStringLiteral("Res_tblGuestHamrah"), QStringLiteral("DescHamrah")));
    ui::columnCodeBox(R_IdGuest, db::Role::Main, QStringLiteral("Res_tblGuestHamrah"), QStringLiteral("R_IdGuest")); // the stay, kept for the save
    // The object name serves as the column name in Res_tblGuestHamrah, so renaming one of these
    // widgets would look up the length of another column. The birth date is absent because
    // dateBox() has already set it up.
    for (QLineEdit *b : {NameHamrah, CodeMelliHamrah, ShomareShHamrah, NesbatHamrah})
        ui::wordsBox(b, db::textLength(lit(u"Res_tblGuestHamrah"), b->objectName()));
    GridHamrah = named(new QTableWidget(this), "GridHamrah");
    ui::setupGrid(GridHamrah, kColumns);
    cmdDel = ui::namedButton(this, lit(u"Del"), t::kDel);
    cmdUndo = ui::namedButton(this, lit(u"Undo"), t::kUndo);
    cmdUpdate = ui::namedButton(this, lit(u"Update"), t::kUpdate);
    cmdEdit = ui::namedButton(this, lit(u"Edit"), t::kEdit);
    cmdNew = ui::namedButton(this, lit(u"New"), t::kNew);
    cmdUndo->setToolTip(t::kUndoTip);
    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {cmdDel, cmdUndo, cmdUpdate, cmdEdit, cmdNew}) {
        if (b != cmdUndo)
            b->setToolTip(b->text());
        bar->addWidget(b);
    }
    bar->addStretch();
    auto *fields = new QGridLayout;
    const std::pair<QString, QWidget *> rows[] = {{t::kFullName, NameHamrah},           {t::kNationalCode, CodeMelliHamrah},
                                                  {t::kBirthCertificate, ShomareShHamrah}, {t::kBirthDate, DateTavalodHamrah},
                                                  {t::kRelation, NesbatHamrah},          {t::kNotes, DescHamrah}};
    int r = 0;
    for (const auto &[caption, w] : rows) {
        fields->addWidget(new QLabel(caption), r, 0);
        fields->addWidget(w, r++, 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(fields);
    layout->addWidget(GridHamrah, 1);

    // Takes a member function pointer, so each button runs its handler inside ui::guarded under
    // the same label.
    auto wire = [this](QPushButton *b, void (frmGuestHamrah::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { ui::guarded(ui::kBlankLabel, [this, handler] { (this->*handler)(); }); });
    };
    wire(cmdNew, &frmGuestHamrah::newCompanion);
    wire(cmdEdit, &frmGuestHamrah::editCompanion);
    wire(cmdUpdate, &frmGuestHamrah::saveCompanion);
    wire(cmdUndo, &frmGuestHamrah::undoCompanion);
    wire(cmdDel, &frmGuestHamrah::deleteCompanion);
    // No listed companion is expected to have id 0, so this opens on the first one, or on empty
    // boxes when the stay has none.
    ui::guarded(ui::kBlankLabel, [this] { reload(0); });
    lockBoxes(true);
    // A companion being typed is dropped only as Undo drops it: on Escape and the close box too.
    ui::guardByUndo(this, {{[this] { return m_mode != Mode::Browse; }, [this] { ui::guarded(ui::kBlankLabel, [this] { undoCompanion(); }); }}});
}

// Shows the wanted companion when it is still listed, else the first, else empty boxes. With ids
// 4, 7 and 9 listed, reload(7) shows 7, while reload(0) and reload(5) both show 4.
void frmGuestHamrah::reload(qint64 wanted)
{
    m_list = m_service.companions(m_stayId);
    GridHamrah->setRowCount(int(m_list.size()));
    // Points into m_list itself, so the list must not be changed again before the boxes and
    // m_current are set below.
    const Stamped<GuestCompanion> *current = m_list.isEmpty() ? nullptr : &m_list.front();
    for (int row = 0; row < m_list.size(); ++row) {
        const Stamped<GuestCompanion> &c = m_list[row];
        const QStringList cells{QString::number(c.id), c.name, c.nationalCode, c.relation};
        for (int k = 0; k < cells.size(); ++k)
            GridHamrah->setItem(row, k, ui::readOnlyCell(cells[k]));
        if (c.id == wanted)
            current = &c;
    }
    if (current)
        show(*current);
    else
        clearBoxes();
    // 0 stands for no companion. buttons() comes last since it depends on the new list as well as
    // on the mode.
    m_current = current ? current->id : 0;
    buttons();
}

void frmGuestHamrah::show(const Stamped<GuestCompanion> &c)
{
    // As the list showed it, with the version of the read that filled the
    // list: a companion another desk corrected since is refused at its save
    // or delete.
    m_loaded = c.loaded;
    NameHamrah->setText(c.name);
    CodeMelliHamrah->setText(c.nationalCode);
    ShomareShHamrah->setText(c.birthCertificate);
    DateTavalodHamrah->setText(c.birthDate);
    NesbatHamrah->setText(c.relation);
    DescHamrah->setPlainText(c.notes);
}

// Drops the version along with the texts, so a new entry does not carry the version of the
// companion shown before it. m_current is left as it was, which lets saveCompanion() still name
// that companion. R_IdGuest is not cleared because it holds the stay, not the companion.
void frmGuestHamrah::clearBoxes()
{
    m_loaded.reset();
    for (QLineEdit *b : {NameHamrah, CodeMelliHamrah, ShomareShHamrah, DateTavalodHamrah, NesbatHamrah})
        b->clear();
    DescHamrah->clear();
}

void frmGuestHamrah::lockBoxes(bool locked)
{
    // The list type is spelled out because the boxes are of two widget classes, from which no
    // common element type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{NameHamrah, CodeMelliHamrah, ShomareShHamrah, DateTavalodHamrah, NesbatHamrah, DescHamrah})
        w->setEnabled(!locked);
}

// Has to run after each change of m_mode or m_list; it keeps no state of its own. With an empty
// list only New is open while browsing.
void frmGuestHamrah::buttons()
{
    const bool entering = m_mode != Mode::Browse;
    const bool any = !m_list.isEmpty();
    cmdDel->setEnabled(!entering && any);
    cmdEdit->setEnabled(!entering && any);
    cmdUndo->setEnabled(entering);
    cmdUpdate->setEnabled(entering);
    cmdNew->setEnabled(!entering);
}

void frmGuestHamrah::newCompanion()
{
    clearBoxes();
    lockBoxes(false);
    m_mode = Mode::Add;
    NameHamrah->setFocus();
    buttons();
}

// The boxes keep the shown values and m_loaded keeps their version, which is what the later update
// is checked against.
void frmGuestHamrah::editCompanion()
{
    lockBoxes(false);
    m_mode = Mode::Edit;
    buttons();
}

// Builds the record from the boxes, validates it, then inserts or updates according to the mode. A
// refused check returns before the write with the mode and the typed text untouched, so the user
// can correct and save again.
void frmGuestHamrah::saveCompanion()
{
    // The values are given by position, so they must follow the member order of GuestCompanion. Id
    // 0 marks a companion not stored yet.
    GuestCompanion c{m_mode == Mode::Edit ? m_current : 0,
                     NameHamrah->text(),
                     CodeMelliHamrah->text(),
                     ShomareShHamrah->text(),
                     DateTavalodHamrah->text(),
                     NesbatHamrah->text(),
                     DescHamrah->toPlainText()};
    if (const GuestCheck check = GuestHouseService::validate(c)) {
        ui::Messages::warning(check.text);
        (check.field == GuestField::Name           ? NameHamrah
         : check.field == GuestField::NationalCode ? CodeMelliHamrah
         : check.field == GuestField::Date         ? DateTavalodHamrah
                                                   : NesbatHamrah)
            ->setFocus();
        return;
    }
    // The new row's identity comes from its own insert, so a companion another
    // workstation adds meanwhile is never taken for this one.
    const qint64 shown = m_current;
    // The second step for writeShownRecord: it drops the entry and reads the list afresh, asking
    // for the companion that was current before the save.
    const auto showStored = [this, shown] {
        m_mode = Mode::Browse;
        lockBoxes(true);
        reload(shown);
    };
    const bool edit = m_mode == Mode::Edit;
    if (!writeShownRecord(
            [&] {
                m_loaded = edit ? m_service.updateCompanion(m_stayId, m_stay, c, shownVersion(m_loaded))
                                : m_service.insertCompanion(m_stayId, m_stay, c);
            },
            showStored))
        return;
    m_mode = Mode::Browse;
    lockBoxes(true);
    // The id is read from c after the write, so an added companion is shown by the id its insert
    // gave it. If it were still 0, the first of the list would show instead.
    reload(c.id);
}

// Also runs when the dialog is closed during an entry. Answering No returns with m_mode unchanged,
// so the entry counts as still open.
void frmGuestHamrah::undoCompanion()
{
    if (!ui::Messages::question(t::kAskUndo))
        return;
    // Must be worked out before m_mode is reset. Undoing an edit of companion 7 shows 7 again with
    // its stored values; undoing an addition shows the first of the list.
    const qint64 keep = m_mode == Mode::Edit ? m_current : 0;
    m_mode = Mode::Browse;
    lockBoxes(true);
    reload(keep);
}

void frmGuestHamrah::deleteCompanion()
{
    if (!ui::Messages::question(t::kAskDelete))
        return;
    // The alternative step asks for the same companion again, so it shows as now stored, or the
    // first one shows if it is gone.
    if (!writeShownRecord([this] { m_service.removeCompanion(m_stayId, m_stay, m_current, shownVersion(m_loaded)); }, [this] { reload(m_current); }))
        return;
    reload(0);
}

} // namespace tarvelo::hall
