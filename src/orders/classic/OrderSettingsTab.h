#pragma once
// The per-user order settings and the shop's invoice header block: the
// settings tab of the classic order form, and that form's whole window in
// its settings mode. Stores through OrderSettings.
#include "common/session/Session.h"
#include "orders/core/OrderSettings.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

namespace tarvelo::orders::classic {

class OrderSettingsTab : public QWidget {
    Q_OBJECT
public:
    OrderSettingsTab(Session &session, QWidget *parent = nullptr);

    // The row the boxes show (read back from the boxes).
    OrderSettingsRow shownRow() const;
    // Shows the settings row of `userCode`, when there is one.
    void showUser(int userCode);
    // The default serving place box.
    QString defaultServingPlace() const;
    void setServingPlaces(const QStringList &places);

    // Toolbar commands, by key.
    void pressNew();
    void pressEdit();
    void pressUpdate();
    void pressUndo();
    // A click on the users grid's row.
    void chooseUserRow(int row);

    bool isPending() const { return m_new || m_edit; }
    QAction *action(const QString &key) const { return m_actions.value(key); }

private:
    void build();
    void load();
    void showRow(const OrderSettingsRow &row);
    // User `userCode`'s row as stored now, its version taken first.
    void showStoredRow(int userCode);
    // After a refused save: every row and the header block as stored now.
    void showStoredAfterRefusal();
    void lockFields(bool locked);
    void setToolbar(bool pending);
    void lookUpPersonByCode();
    void lookUpPersonByName();
    // The next printer of the workstation's list into `target`.
    void addPrinterName(QLineEdit *target);

    Session &m_session;
    QTableWidget *GridSet = nullptr;
    QToolBar *tlbInfo = nullptr;
    QHash<QString, QAction *> m_actions;
    QComboBox *cmbSetCode = nullptr;
    QComboBox *cmdSetName = nullptr;
    // Boxes by the column they edit.
    QHash<QString, QLineEdit *> m_texts;
    QHash<QString, QComboBox *> m_combos;
    QHash<QString, QCheckBox *> m_checks;
    QCheckBox *chkSortNameGhaza = nullptr; // shares chkCurEdit's column
    // The header block boxes, by column.
    QHash<QString, QLineEdit *> m_header;
    QLineEdit *NamePrinterTwo = nullptr, *NamePrinterThree = nullptr, *txtIndexPrinter = nullptr;
    QPushButton *cmdAddP2 = nullptr, *cmdAddP3 = nullptr;
    QVector<QWidget *> m_lockSet;
    QVector<OrderSettingsRow> m_rows;
    std::optional<int> m_editedCode; // the stored row under edit
    // What the tab shows as it was read: the stored row (none for a new
    // one) and the header block; each save checks them.
    std::optional<db::Loaded> m_rowLoaded;
    std::optional<db::Loaded> m_headerLoaded;
    bool m_new = false;
    bool m_edit = false;
};

} // namespace tarvelo::orders::classic
