// The older food editor: the menu-items and recipe tabs that the base-data
// form shows in its food mode. Built on the same services as the register.
#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "menu/core/MenuItems.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::menu {

class IngredientSwapFrame;
class RecipeLinePanel;

class FoodTab : public QWidget {
    Q_OBJECT
    // Readable by name, so the host form needs no include of this area.
    Q_PROPERTY(bool newFlag READ newFlag)
    Q_PROPERTY(bool editFlag READ editFlag)
public:
    explicit FoodTab(const Session &session, QWidget *parent = nullptr);

    // Seams as in the register: goods picker, definition lists, picture file.
    std::function<std::optional<QStringList>(int request, QWidget *asker)> pickGoods;
    std::function<void(int basicDataMode)> showDefinitions;
    std::function<QString()> choosePictureFile;

    // The form's shared new and edit flags, for the host's other tabs.
    bool newFlag() const { return m_new; }
    bool editFlag() const { return m_edit; }
    qint64 currentIdGhaza() const { return m_currentId; }

    QTabWidget *SSTab1;
    QToolBar *tlbGhaza, *tlbSubGhaza;
    QTableWidget *GridGhaza, *GridSubGhaza;
    QLineEdit *txtSearchMenu;
    QComboBox *cmdSearchDaste;
    QLineEdit *txtGhazaCode, *txtGhazaName, *NameEn, *txtGhazaMablagh, *txtGhazaMablagh2, *txtGhazaMablagh3, *txtGhazaMablagh4,
        *MablaghBaste, *CodeKalaInAnbar, *OlaviyatGhaza, *PathPhoto;
    QComboBox *cmbGhazaZaman, *cmbGhazaVahed, *cmbGhazaDasteh, *ResTalar, *cmbShort;
    QCheckBox *chkGhazaRaked, *chkNoTakhfif, *chkBasteBandi, *ChkInAnbar;
    QPushButton *cmdAddNum, *cmdGhazaVahed, *cmdGhazaDasteh, *cmdCodeAnbar, *cmdPhoto, *cmdClose1;
    QFrame *FraCur;
    QLabel *imgPhoto, *lblNameGhaza;
    QLabel *Label11[3]; // money units beside the normal price, the special price and the packaging cost
    QLineEdit *txtCodeMadeh, *MeghdarMadeh, *R_IdAnbar;
    QComboBox *NameMadeh, *VahedMeghdar, *NameAnbar;
    QPushButton *cmdName, *cmdKalaNew, *cmdChange;
    QFrame *fraChange;
    QLineEdit *txtCodeB, *txtCodeNew, *txtMeghdarN;
    QComboBox *DescCodeB, *DescCodeNew;
    QPushButton *cmdCodeB, *cmdCodeNew, *cmdCalc;

    // A toolbar button by key ("New", "Edit", "Update", "Undo", "Del", "Prev", "Next", "Print").
    QAction *button(QToolBar *bar, const QString &key) const;

    // Click the toolbar button of `key` as the user would, when it is enabled.
    void tlbGhaza_ButtonClick(const QString &key);
    void tlbGhaza_ButtonMenuClick(const QString &key);
    void tlbSubGhaza_ButtonClick(const QString &key);
    void txtSearchMenu_Change();
    void cmdSearchDaste_Click();
    void SSTab1_Click(int index);
    void GridGhaza_Click(int row);
    void GridSubGhaza_Click(int row);
    void cmdAddNum_Click();
    void cmdName_Click();
    void cmdCodeAnbar_Click();
    void cmdChange_Click();
    void cmdCalc_Click();

signals:
    // On while an item or a recipe line is new or being edited.
    void editingChanged(bool editing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void FillCombosGhaza();
    void openList(QVector<QSqlRecord> rows);
    void SetGridGhazaHeader();
    void RsToTextGhaza();
    void ClearObjectGhaza();
    void wireItemRecord();
    bool saveItem();
    void browseOrEmpty();
    void setFlags(bool isNew, bool isEdit);
    MenuItem fromFields() const;

    void loadRecipe(qint64 showLine);
    void RsToTextSubGhaza();
    void ClearObjectSubGhaza();
    void wireRecipeRecord();

    const Session &m_session;
    // One record state for the items and one for the recipe lines of the item shown.
    ui::RecordController *m_itemRecord = nullptr;
    ui::RecordController *m_recipeRecord = nullptr;
    RecipeLinePanel *m_linePanel = nullptr;
    IngredientSwapFrame *m_swap = nullptr;
    QVector<QSqlRecord> m_items; // rsGhaza
    int m_row = -1;              // its current row
    qint64 m_currentId = 0;      // CurrentIdGhaza
    static const db::Loaded &shown(const std::optional<db::Loaded> &version);
    std::optional<db::Loaded> m_stamp;     // the shown item as read, for the write's check
    MenuItem m_shownItem;                // the item the fields show, for the choices a save keeps
    std::optional<db::Loaded> m_lineStamp; // the shown recipe line as read, likewise
    QVector<QSqlRecord> m_lines; // rsSubGhaza
    int m_line = -1;
    qint64 m_recipeItem = 0;     // the item whose lines m_lines holds
    std::optional<db::Loaded> m_recipeStamp; // that item as read when its lines were shown, for the lines' writes
    bool m_new = false;
    bool m_edit = false;
};

} // namespace tarvelo::menu
