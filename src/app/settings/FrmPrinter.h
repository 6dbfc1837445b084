#pragma once
// The print-route editor: lists the routes and creates, edits and deletes
// them one at a time.
#include "app/settings/PrintRoutes.h"

#include <QDialog>
#include <QMap>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::settings {

class FrmPrinter : public QDialog {
public:
    explicit FrmPrinter(Session &session, QWidget *parent = nullptr);

    // The most printers the list offers.
    static constexpr int kMaxPrinters = 101;

    QCheckBox *chkUserOnly = nullptr;
    QComboBox *txtUserName = nullptr;
    QComboBox *GroupWork = nullptr;
    QPushButton *cmdGroupWork = nullptr;
    QLineEdit *txtDescPrint = nullptr;
    QComboBox *txtNamePrinter = nullptr;
    QComboBox *txtNameRep = nullptr;
    QLineEdit *txtNumberCopy = nullptr;
    QLineEdit *LeftM = nullptr;
    QLineEdit *TopM = nullptr;
    QCheckBox *FlagTypeIsTrue = nullptr;
    QComboBox *TypeDasteBandi = nullptr;
    QCheckBox *FlagIsCurrent = nullptr;

    QGroupBox *fraNew = nullptr;
    QMap<QString, QCheckBox *> hideBoxes; // by column
    QLabel *FontNameT = nullptr, *FontSizeT = nullptr, *FontTypeT = nullptr;
    QLabel *FontNameDesc = nullptr, *FontSizeDesc = nullptr, *FontTypeDesc = nullptr;
    QLabel *FontNameD = nullptr, *FontSizeD = nullptr, *FontTypeD = nullptr;
    QPushButton *cmdFontName = nullptr, *cmdFontDesc = nullptr, *cmdFontGhaza = nullptr;
    QLineEdit *DescZirName = nullptr;

    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdSabt = nullptr, *cmdUndo = nullptr, *CmdDel = nullptr;
    QTableWidget *GridPrinter = nullptr;

    qint64 currentId() const { return m_id; }
    bool isNew() const { return m_new; }
    bool isEdit() const { return m_edit; }
    // The frame shows only for the adjustable layout's name (and on New).
    bool frameShown() const { return m_frameShown; }

private:
    void load();
    void fillUsersAndGroups();
    void fillGrid();
    void showRoute(const PrintRoute &route);
    void clearFields();
    void lockFields(bool locked);
    void browseButtons(bool hasRows);
    void editingButtons();
    void setFrameShown(bool shown);
    void pickFont(QLabel *name, QLabel *size, QLabel *style, bool items);
    FontSpec fontOf(QLabel *name, QLabel *size, QLabel *style) const;
    void showFont(const FontSpec &font, QLabel *name, QLabel *size, QLabel *style);

    void onNew();
    void onEdit();
    void onSave();
    void onUndo();
    void onDelete();
    void onGridClick(int row);
    // The work groups and print groups read again, each box keeping its choice while listed.
    void refillGroupLists();
    void onWorkGroups();
    // Another workstation changed or deleted the shown route: the routes as
    // stored now, on the same route while it is there.
    void showStoredRoutes();

    Session &m_session;
    QVector<PrintRoute> m_routes;
    qint64 m_id = 0;
    // The shown route as read, stamped first: an edit saves onto it and the
    // write checks it against this version.
    PrintRoute m_shown;
    std::optional<db::Loaded> m_loaded;
    bool m_new = false;
    bool m_edit = false;
    bool m_frameShown = false;
    QList<QWidget *> m_fields;
};

} // namespace tarvelo::app::settings
