#pragma once
// The contract's menu lines (SSFrame5): the lines grid, the boxes of the
// chosen line with its commands, and the dish pick list. It owns the chosen
// line, whether it is being added or edited, and the version of the line as
// loaded, so a line another workstation changed is not overwritten.
#include "hall/core/ContractMenuLines.h"

#include <QGroupBox>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// What the lines belong to, as the contract's boxes show it now.
struct MenuLineContext {
    qint64 contractId = 0;
    QString package;
    QString numberText;
    std::optional<db::Loaded> contract; // the contract's version as the screen shows it
};

class ContractMenuPanel : public QGroupBox {
    Q_OBJECT
public:
    // `screen` is the form the menu's printout opens over.
    ContractMenuPanel(Session &session, QWidget *screen, QWidget *parent);

    // Read when a command needs the contract.
    std::function<MenuLineContext()> context;
    // The guest count the lines are portioned for; a typo in it is refused.
    std::function<double()> guests;

    void showMenuLines();
    void newMenuLine();
    void editMenuLine();
    void saveMenuLine();
    void undoMenuLine();
    void deleteMenuLine();
    void openPickList();
    void selectDish(int row);
    void chooseMenuLine(int row);
    // Browsing, no line chosen, none being typed and none listed: another contract is coming.
    void reset();
    void clearLines();
    void browseButtons(bool browse);
    // A menu line is being added or edited.
    bool lineEntering() const { return m_lineNew || m_lineEdit; }
    // Something typed into the line being added or edited.
    bool lineTyped() const;

    QTableWidget *GridMenu, *GridSelectMenu;
    QGroupBox *FraMenu;
    QLineEdit *txtName, *txtTedad, *txtDarsad, *txtCode, *txtId, *txtSearchSelectMenu;
    QPushButton *cmdNew, *cmdEdit, *cmdSabt, *CmdDel, *cmdUndo, *cmdInsertMenu, *cmdSelect, *cmdViewMenu, *cmdMenu;

private:
    void wire();
    void fillMenuGrid(const QVector<Stamped<MenuLine>> &lines);
    void clearLineBoxes();
    // Back to browsing the menu lines as stored (after a refused write).
    void undoMenuLineAndShow();

    Session &m_session;
    QWidget *m_screen;
    ContractMenuLines m_menuLines;
    std::optional<db::Loaded> m_menuLineLoaded; // the chosen menu line's version
    QVector<Stamped<MenuLine>> m_listedLines;   // the lines the grid shows, each with its version from that read
    bool m_lineNew = false, m_lineEdit = false;
};

} // namespace tarvelo::hall
