// Helpers both menu editors use on the item and recipe controls they share
// by name. The templates take either editor: only the members they touch
// must exist, with these names.
#pragma once
#include "menu/common/RecipeWidgets.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/InputFilters.h"
#include "menu/core/MenuItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::menu {

template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Makes controls on one parent, each named as the screens and tests find it.
struct ControlMaker {
    QWidget *parent;
    QLineEdit *line(const char *name) const { return named(new QLineEdit(parent), name); }
    QComboBox *combo(const char *name, bool editable = false) const
    {
        auto *c = named(new QComboBox(parent), name);
        c->setEditable(editable);
        return c;
    }
    QCheckBox *check(const char *name, const QString &text) const { return named(new QCheckBox(text, parent), name); }
    QPushButton *button(const char *name, const QString &text, const QString &tip = {}) const
    {
        auto *b = named(new QPushButton(text, parent), name);
        b->setToolTip(tip);
        return b;
    }
};

// Rows of label, control and an optional side control in a grid.
struct LabelledRows {
    QGridLayout *grid;
    QWidget *labelParent;
    int row = 0;
    int column = 0; // the label's column; the boxes take the two after it
    void add(const QString &label, QWidget *a, QWidget *b = nullptr);
};

// A number without trailing zeros: 12.5, 3, 0.125.
QString numText(double d);

// Blank, then the letters A to Z.
void fillShortcutLetters(QComboBox *box);
// Blank, hall, restaurant, both.
void fillWhereSold(QComboBox *box);
// Replaces the choices and selects `kept` again, or nothing when it is gone.
void refillKeeping(QComboBox *box, const QStringList &items, const QString &kept);
// Replaces the choices and selects nothing.
void refillEmpty(QComboBox *box, const QStringList &items);
// Opens a definitions list (when the seam is set), then reloads `box` from
// `reload` keeping its choice; returns the reloaded list.
QStringList redefineList(QComboBox *box, const std::function<void(int)> &showDefinitions, int mode,
                         const std::function<QStringList()> &reload);
// The "define goods" button opens the goods register through the
// definitions seam; the seam is read at click time, as tests set it late.
void connectGoodsRegister(QPushButton *button, const std::function<void(int)> *showDefinitions);
// Fills the category boxes, the print groups and the line panel's warehouses, none chosen.
void loadItemLists(const Session &session, std::initializer_list<QComboBox *> categoryBoxes, QComboBox *printGroups,
                   RecipeLinePanel *line);

// The editor's recipe-line and swap members point at the shared widgets' controls.
template <class Form> void adoptRecipeControls(Form &f, RecipeLinePanel *line, IngredientSwapFrame *swap)
{
    f.txtCodeMadeh = line->txtCodeMadeh;
    f.NameMadeh = line->NameMadeh;
    f.cmdName = line->cmdName;
    f.MeghdarMadeh = line->MeghdarMadeh;
    f.VahedMeghdar = line->VahedMeghdar;
    f.NameAnbar = line->NameAnbar;
    f.R_IdAnbar = line->R_IdAnbar;
    f.fraChange = swap;
    f.txtCodeB = swap->txtCodeB;
    f.DescCodeB = swap->DescCodeB;
    f.cmdCodeB = swap->cmdCodeB;
    f.txtCodeNew = swap->txtCodeNew;
    f.DescCodeNew = swap->DescCodeNew;
    f.cmdCodeNew = swap->cmdCodeNew;
    f.txtMeghdarN = swap->txtMeghdarN;
    f.cmdCalc = swap->cmdCalc;
}

// The number boxes both editors share read through the reader as they are
// typed, each with its field.
template <class Form> void setItemNumberBoxes(Form &f, Editor editor)
{
    const ItemNumberFields &n = itemNumberFields(editor);
    ui::amountBox(f.txtGhazaMablagh, n.price1);
    ui::amountBox(f.txtGhazaMablagh2, n.price2);
    ui::amountBox(f.txtGhazaMablagh3, n.price3);
    ui::amountBox(f.txtGhazaMablagh4, n.price4);
    ui::amountBox(f.MablaghBaste, n.packagingCost);
    ui::amountBox(f.OlaviyatGhaza, n.priority);
}

// The item fields both editors read alike; each sets the code itself, and
// the register its cost price. A number the reader refuses (a value still
// in its box counts) stops the save with the refusal naming the box, and
// the focus goes back to it. A choice its list leaves out stays as `shown`
// (the item as the fields showed it; an empty one for a new item) holds it.
template <class Form> MenuItem readItemFields(const Form &f, Editor editor, const MenuItem &shown)
{
    const ItemNumberFields &n = itemNumberFields(editor);
    MenuItem m;
    m.name = f.txtGhazaName->text();
    m.barcode = f.cmbGhazaZaman->currentText();
    m.printGroup = ui::storedChoice(f.cmbGhazaVahed, shown.printGroup);
    m.category = ui::storedChoice(f.cmbGhazaDasteh, shown.category);
    m.price1 = ui::readBox(f.txtGhazaMablagh, n.price1);
    m.price2 = ui::readBox(f.txtGhazaMablagh2, n.price2);
    m.price3 = ui::readBox(f.txtGhazaMablagh3, n.price3);
    m.price4 = ui::readBox(f.txtGhazaMablagh4, n.price4);
    m.hidden = f.chkGhazaRaked->isChecked();
    m.shortcut = ui::storedChoice(f.cmbShort, shown.shortcut);
    m.bought = f.ChkInAnbar->isChecked();
    m.goodsCode = reader::code(f.CodeKalaInAnbar->text(), n.goodsCode).orRefuse();
    m.noDiscount = f.chkNoTakhfif->isChecked();
    m.whereSold = whereSoldFromText(f.ResTalar->currentText());
    m.photoPath = f.PathPhoto->text();
    m.packaging = f.chkBasteBandi->isChecked();
    m.packagingCost = ui::readBox(f.MablaghBaste, n.packagingCost);
    m.englishName = f.NameEn->text();
    // Stored as typed; 0 stays 0.
    m.priority = qint64(ui::readBox(f.OlaviyatGhaza, n.priority));
    return m;
}

// Shows the item fields both editors show alike; each shows the rest
// (barcode, lists, where sold, bought, picture) its own way.
template <class Form> void showItemFields(Form &f, const MenuItem &m)
{
    f.txtGhazaCode->setText(QString::number(m.code));
    f.txtGhazaName->setText(m.name);
    f.NameEn->setText(m.englishName);
    f.txtGhazaMablagh->setText(numText(m.price1));
    f.txtGhazaMablagh2->setText(numText(m.price2));
    f.txtGhazaMablagh3->setText(numText(m.price3));
    f.txtGhazaMablagh4->setText(numText(m.price4));
    ui::showStored(f.cmbShort, m.shortcut);
    f.chkGhazaRaked->setChecked(m.hidden);
    f.chkNoTakhfif->setChecked(m.noDiscount);
    f.chkBasteBandi->setChecked(m.packaging);
    f.MablaghBaste->setText(numText(m.packagingCost));
    f.CodeKalaInAnbar->setText(QString::number(m.goodsCode));
    f.OlaviyatGhaza->setText(QString::number(m.priority));
    f.PathPhoto->setText(m.photoPath);
}

} // namespace tarvelo::menu
