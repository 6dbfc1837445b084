// The menu register: items with their prices and recipes.
#pragma once
#include <optional>
#include "common/db/RowStamp.h"
#include "common/ui/record/RecordController.h"
#include "menu/core/MenuItems.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::menu {

class IngredientSwapFrame;
class RecipeLinePanel;

class FrmMenuNew : public QDialog {
    Q_OBJECT
public:
    explicit FrmMenuNew(const Session &session, QWidget *parent = nullptr);

    // Opening the goods picker and the definition lists; tests replace them.
    // The picker gets the request code and this form; it returns the pick
    // for 106 (code, name, unit) and writes the other requests' boxes itself.
    std::function<std::optional<QStringList>(int request, QWidget *asker)> pickGoods;
    std::function<void(int basicDataMode)> showDefinitions;
    std::function<QString()> choosePictureFile;

    // Filter frame and list.
    QComboBox *cmbFilterDasteh, *cmbSort;
    QLineEdit *txtFilterName;
    QPushButton *cmdFilter, *cmdMavad;
    QCheckBox *chkRepRaked;
    QTableWidget *GridGhaza;

    // Item record.
    QLineEdit *txtGhazaCode, *txtGhazaName, *txtGhazaMablagh, *txtGhazaMablagh2, *txtGhazaMablagh3, *txtGhazaMablagh4,
        *NameEn, *CodeKalaInAnbar, *MablaghBaste, *OlaviyatGhaza, *CurTamam, *PathPhoto;
    QComboBox *cmbGhazaDasteh, *cmbGhazaVahed, *cmbGhazaZaman, *cmbShort, *ResTalar;
    QCheckBox *chkGhazaRaked, *ChkInAnbar, *chkNoTakhfif, *chkBasteBandi, *chkNoMaliyat;
    QPushButton *cmdGhazaDasteh, *cmdGhazaVahed, *cmdGhazaZaman, *cmdCodeAnbar, *cmdPhoto, *cmdAddNum, *cmdOlaviyat;
    QPushButton *cmdNew, *cmdEdit, *cmdSabt, *cmdUndo, *CmdDel;
    QLabel *imgPhoto;
    QFrame *FraCur;

    // Recipe panel.
    QFrame *SSFrame2, *fraChange;
    QLabel *lblNameGhaza, *lblName;
    QTableWidget *GridSubGhaza;
    QLineEdit *txtCodeMadeh, *MeghdarMadeh, *R_IdAnbar;
    QComboBox *NameMadeh, *VahedMeghdar, *NameAnbar;
    QPushButton *cmdName, *cmdRNew, *cmdREdit, *cmdRSabt, *cmdRUndo, *cmdRDel, *cmdKalaNew, *cmdChange;
    QLineEdit *txtCodeB, *txtCodeNew, *txtMeghdarN;
    QComboBox *DescCodeB, *DescCodeNew;
    QPushButton *cmdCodeB, *cmdCodeNew, *cmdCalc;

    enum class State { Viewing, New, Edit };
    State itemState() const;
    enum class LineState { Idle, New, Edit };
    LineState lineState() const { return m_lineState; }
    bool recipeShown() const { return m_expanded; }
    qint64 recipeItemCode() const { return m_recipeItem; }

    // Handlers, public so tests drive them as a click would.
    void FillGridGhaza();
    void GridGhaza_Click(int row);
    void cmbGhazaDasteh_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSabt_Click();
    void cmdUndo_Click();
    void CmdDel_Click();
    void cmdMavad_Click();
    void GridSubGhaza_Click(int row);
    void cmdRNew_Click();
    void cmdREdit_Click();
    void cmdRSabt_Click();
    void cmdRUndo_Click();
    void cmdRDel_Click();
    void cmdChange_Click();
    void cmdCalc_Click();
    void cmdName_Click();
    void cmdCodeAnbar_Click();
    void cmdCodeB_Click();
    void cmdCodeNew_Click();
    void cmdGhazaDasteh_Click();
    void cmdGhazaVahed_Click();
    void cmdPhoto_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void loadLists();
    void RsToTextGhaza(const MenuItem &m);
    // Reads item `id` as stored, stamped first, and shows it; false when it is gone.
    bool showItem(qint64 id);
    // After a line write refused as changed elsewhere: the item's lines as stored, the line shown again.
    void showStoredLine();
    void ClearObjectGhaza();
    void bindRecord();
    void fitHeight(int twips);
    void itemButtons(ui::RecordState state);
    void showPicture(const QString &path);
    void FillGridSubGhaza();
    void RsToTextSubGhaza(int row);
    void ClearObjectSubGhaza();
    void LockObjectSubGhaza(bool on);
    void lineButtons(bool rNew, bool rEdit, bool rSabt, bool rUndo, bool rDel);
    void releaseRecipePanel();
    MenuItem fromFields() const;

    const Session &m_session;
    RecipeLinePanel *m_linePanel = nullptr;
    IngredientSwapFrame *m_swap = nullptr;
    ui::RecordController *m_record = nullptr;
    LineState m_lineState = LineState::Idle;
    // Leaves the recipe line being typed, without a question.
    void dropLine();
    qint64 m_currentId = 0;   // the item shown, which Edit changes
    std::optional<db::Loaded> m_stamp;     // that item as read, for the write's check
    MenuItem m_shownItem;                // the item the fields show, for the choices a save keeps
    std::optional<db::Loaded> m_lineStamp; // the recipe line shown, as read
    QVector<QSqlRecord> m_listed;          // the items the list shows, as its read gave them
    QVector<QSqlRecord> m_lineRows;        // the recipe lines the panel lists, likewise
    qint64 m_recipeItem = 0;  // the item whose lines the recipe grid shows
    std::optional<db::Loaded> m_recipeStamp; // that item as read when its lines were shown, for the lines' writes
    qint64 m_currentLine = 0; // the line shown in the line editor
    bool m_expanded = false;
};

} // namespace tarvelo::menu
