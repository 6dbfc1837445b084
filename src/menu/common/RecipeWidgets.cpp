/*
 * Builds the recipe-line fields and the ingredient-swap frame, and moves values between their
 * boxes, the goods picker and the recipe service. In the line panel a stored row comes in through
 * show(), a picked good through pickIngredient(), and line() reads the boxes back for the writer,
 * whose refusal returns through refuse(). The panel remembers the shown line's warehouse so that
 * line() can still offer it. The swap frame works on its own: toggle() opens it with empty boxes,
 * the two pick methods fill them, and apply() hands them to RecipeService.
 */
#include "menu/common/RecipeWidgets.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "common/core/Figures.h"

#include "common/text/Literal.h"
#include "menu/common/EditorFields.h"

#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "menu/core/Recipes.h"
#include "menu/core/MenuTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::menu {


const QVector<ui::GridColumn> &recipeLineColumns()
{
    // Built on the first call and kept for the whole run, so callers may hold the returned
    // reference. The quantity column alone has a converter; the others show their value as it is
    // stored.
    static const QVector<ui::GridColumn> c{{lit(u"IdGhazaSub"), {}, 0},
                                           {lit(u"R_Ghaza"), {}, 0},
                                           {lit(u"CodeMadeh"), texts::kIngredientCode, 1000},
                                           {lit(u"NameMadeh"), texts::kIngredientName, 2000},
                                           {lit(u"MeghdarMadeh"), texts::kQuantity, 1000, [](const QVariant &v) { return quantityText(v); }},
                                           {lit(u"VahedMeghdar"), texts::kUnit, 1500},
                                           {lit(u"NameAnbar"), {}, 0},
                                           {lit(u"R_IdAnbar"), {}, 0}};
    return c;
}

void showRefusal(const Refusal &refusal)
{
    if (refusal.errorIcon)
        ui::Messages::refuse(refusal.text);
    else
        ui::Messages::warning(refusal.text);
}

// ---- recipe line fields ---------------------------------------------------

RecipeLinePanel::RecipeLinePanel(const Options &options, QWidget *parent) : QFrame(parent)
{
    txtCodeMadeh = named(new QLineEdit(this), "txtCodeMadeh");
    // Read-only because the code must belong to a picked good: it gets its text from show() or
    // pickIngredient(), together with the name and unit that go with it.
    txtCodeMadeh->setReadOnly(true);
    ui::columnCodeBox(txtCodeMadeh, db::Role::Main, QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala")); // the good picked
    NameMadeh = named(new QComboBox(this), "NameMadeh");
    cmdName = named(new QPushButton(lit(u"..."), this), "cmdName");
    MeghdarMadeh = named(new QLineEdit(this), "MeghdarMadeh");
    // An empty box is the service's to refuse with its own text.
    ui::quantityBox(MeghdarMadeh, recipeQuantityField(options.quantityLabel, false, false));
    VahedMeghdar = named(new QComboBox(this), "VahedMeghdar");
    NameAnbar = named(new QComboBox(this), "NameAnbar");
    // Typed names are limited to the length of the column they are stored in, read from the schema
    // rather than repeated here.
    if (options.typedWarehouse)
        ui::wordsBox(NameAnbar, db::textLength(lit(u"Res_tblGhazaSub"), lit(u"NameAnbar")));
    R_IdAnbar = named(new QLineEdit(this), "R_IdAnbar");
    R_IdAnbar->setReadOnly(true);
    ui::columnCodeBox(R_IdAnbar, db::Role::Main, QStringLiteral("Res_tblGhazaSub"), QStringLiteral("R_IdAnbar")); // the warehouse's number
    m_grid = new QGridLayout(this);
    m_grid->addWidget(new QLabel(texts::kIngredientLabel, this), 0, 0);
    m_grid->addWidget(txtCodeMadeh, 0, 1);
    m_grid->addWidget(NameMadeh, 0, 2);
    m_grid->addWidget(cmdName, 0, 3);
    m_grid->addWidget(new QLabel(options.quantityLabel, this), 1, 0);
    m_grid->addWidget(MeghdarMadeh, 1, 1);
    m_grid->addWidget(new QLabel(options.unitLabel, this), 1, 2);
    m_grid->addWidget(VahedMeghdar, 1, 3);
    m_grid->addWidget(new QLabel(texts::kWarehouseLabel, this), 2, 0);
    m_grid->addWidget(NameAnbar, 2, 1);
    m_grid->addWidget(R_IdAnbar, 2, 2);
}

// Call this before show(): it ends with no warehouse selected, so calling it afterwards would drop
// the shown line's choice. The reset to -1 is needed because a combo box that is filled from empty
// selects its first entry by itself, which would give a new line a warehouse nobody chose.
void RecipeLinePanel::setWarehouses(const QStringList &names)
{
    NameAnbar->clear();
    NameAnbar->addItems(names);
    NameAnbar->setCurrentIndex(-1);
}

// The warehouse box keeps its list and its selection; what is forgotten is the stored name, so
// that a new line does not inherit the warehouse of the line shown before it.
void RecipeLinePanel::clear()
{
    txtCodeMadeh->clear();
    NameMadeh->clear();
    MeghdarMadeh->clear();
    VahedMeghdar->clear();
    R_IdAnbar->setText(lit(u"0"));
    m_shownWarehouse.clear();
}

// The name and unit boxes are emptied and given one entry, which then becomes the current one that
// line() reads.
void RecipeLinePanel::show(const std::function<QVariant(const char *field)> &field)
{
    txtCodeMadeh->setText(field("CodeMadeh").toString());
    NameMadeh->clear();
    NameMadeh->addItem(field("NameMadeh").toString());
    // The stored quantity whole, every place it has, as the box reads it back.
    const QVariant quantity = field("MeghdarMadeh");
    // A null quantity leaves the box empty; converting it directly would show 0, as if that had
    // been stored.
    MeghdarMadeh->setText(quantity.isNull() ? QString() : figures::plain(quantity.toDouble(), figures::Kind::RecipeQuantity));
    VahedMeghdar->clear();
    VahedMeghdar->addItem(field("VahedMeghdar").toString());
    // Remembered before the box is set, because line() needs the stored name even when the
    // warehouse list has no such entry.
    m_shownWarehouse = field("NameAnbar").toString();
    ui::showStored(NameAnbar, m_shownWarehouse);
    R_IdAnbar->setText(field("R_IdAnbar").toString());
}

void RecipeLinePanel::setEditing(bool on)
{
    // The list spells out QWidget * because the three boxes have different types and none could be
    // deduced for them all. The code, name, unit and warehouse number are not switched here.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdName, MeghdarMadeh, NameAnbar})
        w->setEnabled(on);
}

void RecipeLinePanel::pickIngredient(const GoodsPicker &pick, QWidget *asker)
{
    ui::guarded(lit(u" cmdName_Click "), [&] {
        // Starts as three empty texts, so a missing picker or one closed without a choice blanks
        // the code, name and unit. An answer of code 12, a name and a unit fills the three boxes
        // in that order; the quantity and the warehouse stay as they were.
        QStringList picked{QString(), QString(), QString()};
        if (pick)
            if (auto p = pick(106, asker))
                picked = *p;
        txtCodeMadeh->setText(picked.value(0));
        NameMadeh->clear();
        NameMadeh->addItem(picked.value(1));
        VahedMeghdar->clear();
        VahedMeghdar->addItem(picked.value(2));
        MeghdarMadeh->setFocus();
    });
}

// The warehouse's number in R_IdAnbar is not part of the result: the writer gets the warehouse by
// name.
RecipeLine RecipeLinePanel::line() const
{
    // The box refuses what it does not take before the writer sees it.
    ui::readBox(MeghdarMadeh);
    return RecipeLine{txtCodeMadeh->text(), NameMadeh->currentText(), MeghdarMadeh->text(), VahedMeghdar->currentText(),
                      ui::storedChoice(NameAnbar, m_shownWarehouse)};
}

void RecipeLinePanel::refuse(const RecipeOutcome &out)
{
    if (out.refusal)
        showRefusal(*out.refusal);
    // The focus is moved even when there is no refusal to show; None leaves it where it is.
    switch (out.focus) {
    case RecipeOutcome::Focus::Quantity: MeghdarMadeh->setFocus(); break;
    case RecipeOutcome::Focus::Picker: cmdName->setFocus(); break;
    case RecipeOutcome::Focus::Warehouse: NameAnbar->setFocus(); break;
    case RecipeOutcome::Focus::None: break;
    }
}

// ---- ingredient swap ------------------------------------------------------

IngredientSwapFrame::IngredientSwapFrame(const Session &session, const GoodsPicker *pick, QWidget *asker, QWidget *parent)
    : QFrame(parent), m_session(session), m_pick(pick), m_asker(asker)
{
    setObjectName(lit(u"fraChange"));
    auto *ch = new QGridLayout(this);
    txtCodeB = named(new QLineEdit(this), "txtCodeB");
    txtCodeB->setReadOnly(true);
    ui::columnCodeBox(txtCodeB, db::Role::Main, QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"));
    DescCodeB = named(new QComboBox(this), "DescCodeB");
    cmdCodeB = named(new QPushButton(lit(u"..."), this), "cmdCodeB");
    txtCodeNew = named(new QLineEdit(this), "txtCodeNew");
    txtCodeNew->setReadOnly(true);
    ui::columnCodeBox(txtCodeNew, db::Role::Main, QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"));
    DescCodeNew = named(new QComboBox(this), "DescCodeNew");
    cmdCodeNew = named(new QPushButton(lit(u"..."), this), "cmdCodeNew");
    txtMeghdarN = named(new QLineEdit(this), "txtMeghdarN");
    ui::quantityBox(txtMeghdarN, recipeQuantityField(texts::kReplaceQtyLabel, true, false));
    cmdCalc = named(new QPushButton(texts::kApplyChanges, this), "cmdCalc");
    ch->addWidget(new QLabel(texts::kReplaceOldLabel, this), 0, 0);
    ch->addWidget(txtCodeB, 0, 1);
    ch->addWidget(DescCodeB, 0, 2);
    ch->addWidget(cmdCodeB, 0, 3);
    ch->addWidget(new QLabel(texts::kReplaceNewLabel, this), 1, 0);
    ch->addWidget(txtCodeNew, 1, 1);
    ch->addWidget(DescCodeNew, 1, 2);
    ch->addWidget(cmdCodeNew, 1, 3);
    ch->addWidget(new QLabel(texts::kReplaceQtyLabel, this), 2, 0);
    ch->addWidget(txtMeghdarN, 2, 1);
    ch->addWidget(cmdCalc, 2, 2);
    // The names are what the user reads: they get the room, the codes are short.
    ch->setColumnStretch(1, 1);
    ch->setColumnStretch(2, 2);
    // Hidden explicitly, since a child widget that was never hidden would appear together with its
    // parent.
    setVisible(false);
    connect(cmdCalc, &QPushButton::clicked, this, &IngredientSwapFrame::apply);
    connect(cmdCodeB, &QPushButton::clicked, this, &IngredientSwapFrame::pickOld);
    connect(cmdCodeNew, &QPushButton::clicked, this, &IngredientSwapFrame::pickNew);
}

void IngredientSwapFrame::toggle()
{
    // Closing leaves the boxes' contents alone; it is the next opening that empties them, so an
    // old pair of ingredients cannot be applied again by mistake.
    ui::guarded(lit(u" cmdChange_Click "), [this] {
        // Tracked apart from visibility: a frame inside a hidden window is never "visible".
        if (m_open) {
            m_open = false;
            setVisible(false);
            return;
        }
        m_open = true;
        setVisible(true);
        for (auto *b : {txtCodeB, txtCodeNew, txtMeghdarN})
            b->clear();
        DescCodeB->clear();
        DescCodeNew->clear();
    });
}

void IngredientSwapFrame::apply()
{
    ui::guarded(lit(u" cmdCalc_Click "), [this] {
        ui::readBox(txtMeghdarN);
        // The new ingredient goes with its name as well as its code, while the old one is
        // identified by code alone. After a refusal or a success the frame stays open with its
        // boxes filled.
        if (auto refusal = RecipeService(m_session).replaceIngredient(txtCodeB->text(), txtCodeNew->text(), DescCodeNew->currentText(),
                                                                      txtMeghdarN->text())) {
            ui::Messages::refuse(refusal->text);
            return;
        }
        ui::Messages::info(texts::kChangesDone);
    });
}

// The picker asks for the old (108) or new (109) ingredient. Its choice is
// shown here from what it answers: the name boxes are drop-downs nobody types
// into, so each holds the one name picked.
void IngredientSwapFrame::pickOld()
{
    ui::guarded(lit(u" cmdCodeB_Click "), [this] { pick(108, txtCodeB, DescCodeB); });
}

void IngredientSwapFrame::pickNew()
{
    ui::guarded(lit(u" cmdCodeNew_Click "), [this] { pick(109, txtCodeNew, DescCodeNew); });
}

void IngredientSwapFrame::pick(int request, QLineEdit *code, QComboBox *name)
{
    // The frame keeps a pointer to the host's picker, not a copy, so a picker assigned after
    // construction is still found here. Both the pointer and the function behind it may be empty,
    // and then a click does nothing. The pointer must stay valid as long as the frame does.
    if (!m_pick || !*m_pick)
        return;
    const auto picked = (*m_pick)(request, m_asker);
    if (!picked)
        return; // closed without a choice: the boxes keep what they held
    // The picker's third value, the unit, has no box here and is ignored.
    code->setText(picked->value(0));
    name->clear();
    name->addItem(picked->value(1));
}

} // namespace tarvelo::menu
