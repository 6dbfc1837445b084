// Recipe pieces both menu editors show: the line columns, the ingredient
// line fields and the frame that swaps one ingredient for another.
#pragma once
#include "menu/core/Recipes.h"

#include <QFrame>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace tarvelo::ui {
struct GridColumn;
}

namespace tarvelo::menu {

// The editors' goods picker seam: request code and asking form in, the pick
// (code, name, unit) out for the requests that return one.
using GoodsPicker = std::function<std::optional<QStringList>(int request, QWidget *asker)>;

// Grid columns of a recipe's lines.
const QVector<ui::GridColumn> &recipeLineColumns();

// Shows a refused save with the icon the service chose.
void showRefusal(const Refusal &refusal);

// The fields of one recipe line: ingredient code, name and picker, quantity,
// unit, warehouse and its id. Laid out in its own grid; the host may add
// further buttons to grid().
class RecipeLinePanel : public QFrame {
    Q_OBJECT
public:
    struct Options {
        QString quantityLabel, unitLabel;
        bool typedWarehouse = false; // the warehouse box also takes typed text
    };
    RecipeLinePanel(const Options &options, QWidget *parent);

    QLineEdit *txtCodeMadeh, *MeghdarMadeh, *R_IdAnbar;
    QComboBox *NameMadeh, *VahedMeghdar, *NameAnbar;
    QPushButton *cmdName;
    QGridLayout *grid() const { return m_grid; }

    void setWarehouses(const QStringList &names);
    void clear();
    // Shows a stored line; `field` reads a line column by name.
    void show(const std::function<QVariant(const char *field)> &field);
    // Turns on or off the boxes a user changes while editing a line.
    void setEditing(bool on);
    // Asks the picker for an ingredient and shows what it returned (blank when nothing).
    void pickIngredient(const GoodsPicker &pick, QWidget *asker);
    RecipeLine line() const;
    // Reports a refused save and puts the focus where the service asks.
    void refuse(const RecipeOutcome &out);

private:
    QGridLayout *m_grid;
    QString m_shownWarehouse; // the shown line's warehouse: kept when the list lacks it
};

// The frame that replaces one ingredient with another in every recipe.
// Hidden until toggled open; the pickers write its boxes through the host form.
class IngredientSwapFrame : public QFrame {
    Q_OBJECT
public:
    IngredientSwapFrame(const Session &session, const GoodsPicker *pick, QWidget *asker, QWidget *parent);

    QLineEdit *txtCodeB, *txtCodeNew, *txtMeghdarN;
    QComboBox *DescCodeB, *DescCodeNew;
    QPushButton *cmdCodeB, *cmdCodeNew, *cmdCalc;

    bool isOpen() const { return m_open; }
    // Opens the frame with empty boxes, or closes it when open.
    void toggle();
    void apply();
    void pickOld();
    void pickNew();

private:
    void pick(int request, QLineEdit *code, QComboBox *name);

    const Session &m_session;
    const GoodsPicker *m_pick;
    QWidget *m_asker;
    bool m_open = false;
};

} // namespace tarvelo::menu
