/*
 * Runs the screen that lists hall menu packages and edits the prices and dish lines of one of
 * them. reload() reads the list, settles which package is current and loads it; showPackage() and
 * fillLines() then put it in the boxes and the dish grid. During an entry the dish panel feeds
 * addDish(), and savePackage() gathers boxes and grid into one record, validates it and inserts or
 * updates it. m_currentId names the package shown, m_loaded holds the version its update or delete
 * is checked against, and m_listed holds the entries a load is checked against. The mode decides
 * whether a save inserts or updates, so it is read before it is reset.
 */
#include "hall/packages/frmTalarMenu.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/HallLists.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ScreenPresenter.h"
#include "common/ui/Screens.h"
#include "common/ui/NamedWidgets.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordTextData.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include "common/ui/InputFilters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
constexpr int kFoodMenuFeature = 4;
using ui::named;
} // namespace

frmTalarMenu::frmTalarMenu(Session &session, QWidget *parent)
    : LineEntryScreen("frmTalarMenu", texts::kPackageCaption, parent), m_session(session), m_packages(session)
{
    NameMenu = named(new QLineEdit(this), "NameMenu");
    ui::wordsBox(NameMenu, db::textLength(QStringLiteral("Tal_Menu"), QStringLiteral("NameMenu")));
    NameTalar = named(new QComboBox(this), "NameTalar");
    MablaghHarNafar = named(new QLineEdit(this), "MablaghHarNafar");
    MablaghCol = named(new QLineEdit(this), "MablaghCol");
    Tedad = named(new QLineEdit(this), "Tedad");
    MablaghVorodi = named(new QLineEdit(this), "MablaghVorodi");
    const QVector<reader::Field> priceFields = packagePriceFields();
    // Boxes and fields are paired by position: field 0 goes to the price per person, 1 to the
    // group price, 2 to the group size and 3 to the entrance price. packagePriceFields() must keep
    // this order, or a box would take the limits of another figure.
    for (int i = 0; QLineEdit *box : {MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi})
        ui::amountBox(box, priceFields[i++]);
    lblSumMenu = named(new QLabel(this), "lblSumMenu");
    // The prices and the estimate read whole at the largest amount, the dish list open or not.
    for (QWidget *figure : std::initializer_list<QWidget *>{MablaghHarNafar, MablaghVorodi})
        ui::keepFigureWhole(figure, figures::Kind::HallPrice);
    for (QWidget *figure : std::initializer_list<QWidget *>{MablaghCol, lblSumMenu})
        ui::keepFigureWhole(figure, figures::Kind::Total);
    ui::keepFigureWhole(Tedad, figures::Kind::HallQuantity);
    makeGrids({QString(), QStringLiteral("نام منو"), QStringLiteral("نام تالار")},
              {QStringLiteral("کد غذا"), QStringLiteral("نام غذا"), QStringLiteral("مقدار/تعداد"), QStringLiteral("شرح")});
    cmdAddGhaza = named(new QPushButton(QStringLiteral("نمايش ليست غذا"), this), "cmdAddGhaza");
    cmdMenu = named(new QPushButton(QStringLiteral("تعريف منو غذا"), this), "cmdMenu");
    // The print button, captioned as every record screen's print button.
    cmdRepReport = named(new QPushButton(ui::recordtext::kPrint, this), "cmdRepReport");
    makeRecordButtons();
    makeFoodList(session.main());
    ui::limitLength(FraList->txtDesc, db::textLength(QStringLiteral("Tal_MenuSub"), QStringLiteral("DescTolid")));
    // The dish list button is registered with the boxes as part of an entry, while the food menu
    // and print buttons are not.
    setEntryWidgets({NameMenu, NameTalar, MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi, cmdAddGhaza});
    // The package asks before dropping a line with No as the default.
    setLineQuestionDefaultYes(false);

    auto *toolbar = recordButtonRow();
    for (QPushButton *b : {cmdAddGhaza, cmdMenu, cmdRepReport})
        toolbar->addWidget(b);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("نام منو"), this), 0, 0);
    fields->addWidget(NameMenu, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("نام تالار"), this), 0, 2);
    fields->addWidget(NameTalar, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ منو"), this), 1, 0);
    fields->addWidget(MablaghHarNafar, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("هر نفر"), this), 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ منو"), this), 2, 0);
    fields->addWidget(MablaghCol, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("به ازاي"), this), 2, 2);
    fields->addWidget(Tedad, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("نفر"), this), 2, 4);
    fields->addWidget(new QLabel(QStringLiteral("مبلغ ورودي"), this), 3, 0);
    fields->addWidget(MablaghVorodi, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("قيمت برآوردي"), this), 3, 2);
    fields->addWidget(lblSumMenu, 3, 3);
    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(GridTolid);
    left->addWidget(FraList);
    body->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(GridSub);
    body->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body);

    // These names must match the ones the click handlers below open.
    ui::requireScreen(cmdRepReport, QStringLiteral("RepTalarMenu"));
    ui::requireScreen(cmdMenu, QStringLiteral("FrmMenuNew"));
    onClick(cmdNew, [this] { newPackage(); });
    onClick(cmdEdit, [this] { editPackage(); });
    onClick(cmdSave, [this] { savePackage(); });
    onClick(cmdUndo, [this] { undoPackage(); });
    onClick(cmdDel, [this] { deletePackage(); });
    onListClick([this](int row) { choosePackage(row); });
    connect(cmdAddGhaza, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" "), [this] { toggleFoodList(); });
    });
    // The dish's percent takes the places the package's save takes.
    FraList->setNumberField(packagePercentField());
    connect(FraList, &menu::FoodPickPanel::addRequested, this,
            [this](qint64 code, const QString &name, const QString &number, const QString &note) { addDish(code, name, number, note); });
    // The package's own dishes, handed to the printout as values.
    connect(cmdRepReport, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCancel_Click "), [this] {
            app::shell::ScreenPresenter::current().open(QStringLiteral("RepTalarMenu"), m_session, QVariantMap{{QStringLiteral("IdMenu"), m_currentId}},
                                                        app::shell::Show::Modal, {}, this);
        });
    });
    // The access right is asked at the click, before anything opens. The screen opens modeless, so
    // this one stays usable beside it, unlike the printout, which opens modal.
    onClick(cmdMenu, [this] {
        if (!m_session.access.allows(kFoodMenuFeature, 3)) {
            ui::Messages::info(texts::kFeatureOff);
            return;
        }
        app::shell::ScreenPresenter::current().open(QStringLiteral("FrmMenuNew"), m_session, {}, app::shell::Show::Modeless);
    });

    // The halls are filled in first because reload() goes on to show the current package's hall in
    // that same box.
    ui::guarded(ui::kBlankLabel, [this] {
        NameTalar->addItems(HallLists(m_session).halls());
        reload();
        lockEntry(true);
    });
}

// Keeps the current package when it is still listed, else takes the first. With ids 12, 3 and 8 in
// the list, a current id of 8 stays, while 5 or 0 becomes 12. byId is passed on to the list query
// and so decides which package comes first.
void frmTalarMenu::reload(bool byId)
{
    const auto list = m_packages.list(byId);
    // Kept beyond this call so that choosePackage() loads against the same entries the user sees.
    m_listed = list;
    QVector<QStringList> rows;
    bool found = false;
    for (const auto &p : list) {
        rows << QStringList{QString::number(p.id), p.name, p.hall};
        found = found || p.id == m_currentId;
    }
    setRows(GridTolid, rows);
    // With nothing listed, the id and the version are dropped together, so no later write can
    // refer to a package that is gone. fillLines() follows clearFields() because it empties the
    // dish grid, which clearFields() leaves alone.
    if (list.isEmpty()) {
        m_currentId = 0;
        m_loaded.reset();
        clearFields();
        fillLines({});
    } else {
        if (!found)
            m_currentId = list.first().id;
        for (int row = 0; row < list.size(); ++row)
            if (list[row].id == m_currentId) {
                ui::highlightRow(GridTolid, row);
                // Loading takes the list entry, not just the id, so the package is compared with
                // what this read showed of it.
                if (const auto p = m_packages.load(list[row]))
                    showPackage(*p);
            }
    }
    enableRecordButtons(!list.isEmpty());
}

// Takes over the version and the stored hall together with the texts. savePackage() needs both:
// the version for its update and the hall for reading the choice back.
void frmTalarMenu::showPackage(const Stamped<HallPackage> &p)
{
    m_loaded = p.loaded;
    NameMenu->setText(p.name);
    m_shownHall = p.hall;
    ui::showStored(NameTalar, p.hall);
    // Shown as every figure is, grouped, in browse as in edit; the boxes read it back whole.
    const auto grouped = [](const QString &plain) { return plain.isEmpty() ? plain : formatAmount(plain.toDouble()); };
    // An empty price stays empty; sent through the number conversion it would come out as 0 and
    // look like a price that was entered.
    MablaghHarNafar->setText(grouped(p.perPersonText));
    MablaghCol->setText(grouped(p.forGroupText));
    Tedad->setText(grouped(p.groupSizeText));
    MablaghVorodi->setText(grouped(p.entranceText));
    fillLines(p.lines);
}

// Column order is shared with gridLines() and addDish(): dish code, name, percent, note. The
// percent is written by formatAmount() so that parseShown() can read it back at the save.
void frmTalarMenu::fillLines(const QVector<PackageLine> &lines)
{
    QVector<QStringList> rows;
    for (const PackageLine &l : lines)
        rows << QStringList{QString::number(l.dishCode), l.dishName, formatAmount(l.percent), l.note};
    setRows(GridSub, rows);
    // A dish gone from the food menu leaves the estimate as it was.
    if (const auto estimate = m_packages.estimate(lines))
        lblSumMenu->setText(formatAmountOrBlank(*estimate));
}

// Forgets the stored hall too, so the hall of the previous package is not carried into a new one.
void frmTalarMenu::clearFields()
{
    for (QLineEdit *e : {NameMenu, MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi})
        e->clear();
    m_shownHall.clear();
    ui::showStored(NameTalar, {});
    lblSumMenu->setText(QStringLiteral("0"));
}

// The reverse of fillLines(): a row showing 17, a name, 50 and a note becomes a line with dishCode
// 17 and percent 50. The grid is the only place where added dishes are held before the save.
QVector<PackageLine> frmTalarMenu::gridLines() const
{
    QVector<PackageLine> lines;
    for (int row = 0; row < GridSub->rowCount(); ++row)
        // The grid holds what addDish and a loaded package wrote, already read, as the formatter shows it.
        lines.push_back({cell(GridSub, row, 0).toLongLong(), cell(GridSub, row, 1), parseShown(cell(GridSub, row, 2)), cell(GridSub, row, 3)});
    return lines;
}

// Ignored during an entry, so m_currentId and m_loaded go on describing the package being edited.
// A row without an id cell is ignored as well.
void frmTalarMenu::choosePackage(int row)
{
    if (editing() || row < 0 || !GridTolid->item(row, 0))
        return;
    m_currentId = GridTolid->item(row, 0)->text().toLongLong(); // the id the list wrote in a read-only cell
    // Loaded whole, but checked against what the list showed of it.
    for (const auto &e : std::as_const(m_listed))
        if (e.id == m_currentId)
            if (const auto p = m_packages.load(e))
                showPackage(*p);
}

// m_currentId is deliberately not reset: savePackage() uses id 0 in New mode anyway, and
// undoPackage() finds the earlier package through it.
void frmTalarMenu::newPackage()
{
    clearFields();
    enterNew(NameMenu);
}

void frmTalarMenu::editPackage()
{
    enterEdit();
}

void frmTalarMenu::addDish(qint64 code, const QString &name, const QString &numberText, const QString &note)
{
    // The number is read and formatted again, so a typed dish looks like a loaded one and
    // gridLines() reads both the same way.
    appendRow(GridSub, {QString::number(code), name, formatAmount(parseShown(numberText)), note});
}

// Collects the whole package, lines included, and stores it in one call. Prices are passed as the
// texts in the boxes, not as numbers parsed here. A refusal returns before the write and leaves
// the entry open.
void frmTalarMenu::savePackage()
{
    HallPackage p;
    p.id = mode() == Mode::New ? 0 : m_currentId;
    p.name = NameMenu->text();
    // The stored hall goes along as the fallback for an edited package; a new one has none, so it
    // passes an empty text.
    p.hall = ui::storedChoice(NameTalar, mode() == Mode::New ? QString() : m_shownHall);
    p.perPersonText = MablaghHarNafar->text();
    p.forGroupText = MablaghCol->text();
    p.groupSizeText = Tedad->text();
    p.entranceText = MablaghVorodi->text();
    p.lines = gridLines();
    // An empty text means the package is accepted. The refusal text itself tells the cases apart:
    // only a missing name gets a warning and the cursor, so validate() has to return that very
    // constant.
    if (const QString refusal = HallPackages::validate(p); !refusal.isEmpty()) {
        if (refusal == texts::kPackageNameMissing) {
            ui::Messages::warning(refusal);
            NameMenu->setFocus();
        } else {
            ui::Messages::info(refusal);
        }
        return;
    }
    // Serves both ways out of the save: as the alternative step of writeShownRecord() and, below,
    // after a successful write. The mode is reset before reload() so that the list is rebuilt in
    // browse state.
    const auto showStored = [this] {
        setMode(Mode::Browse);
        FraList->hide();
        reload();
        lockEntry(true);
    };
    // If the write throws, neither m_loaded nor m_currentId is changed. The id is taken from p
    // after the call, so an inserted package becomes current under its new id and the reload that
    // follows selects it.
    const auto write = [&] {
        m_loaded = p.id != 0 ? m_packages.update(p, shownVersion(m_loaded)) : m_packages.insert(p);
        m_currentId = p.id;
    };
    if (writeShownRecord(write, showStored))
        showStored();
}

void frmTalarMenu::undoPackage()
{
    if (!ui::Messages::question(texts::kAskUndo, false))
        return;
    // Has to be asked before setMode(). After an abandoned addition m_currentId still names the
    // package shown before New, so that one comes back.
    if (mode() == Mode::Edit)
        m_currentId = 0; // the first package by name after an abandoned edit
    setMode(Mode::Browse);
    reload();
    lockEntry(true);
}

void frmTalarMenu::deletePackage()
{
    if (m_currentId == 0 || !ui::Messages::question(texts::kAskDelete, false))
        return;
    // The alternative step reloads with m_currentId kept, so the package shows as now stored if it
    // is still there.
    if (!writeShownRecord([this] { m_packages.remove(m_currentId, shownVersion(m_loaded)); }, [this] { reload(); }))
        return;
    // Clearing the id makes reload() fall back to the first entry, here of the list read by id.
    m_currentId = 0;
    reload(true);
}

} // namespace tarvelo::hall
