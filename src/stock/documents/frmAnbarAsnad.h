#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "stock/core/DocumentService.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

class DocumentReportTab;

// The warehouse document form of one kind: the document with its lines,
// and the list of the year's documents of that kind.
class frmAnbarAsnad : public QDialog {
    Q_OBJECT
public:
    enum class State { Empty, View, New, Edit };
    frmAnbarAsnad(Session &session, DocumentKind kind, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QToolBar *tlbInfo;
    QComboBox *cmbAnbarName;
    QLineEdit *txtCodeAnbar, *txtCodeAmel, *txtNumberSanad, *txtDateSanad, *txtDescSanad;
    QPushButton *cmdCodeAmel, *cmdNumberSanad, *cmdDateSanad, *cmdCode, *cmdKalaNew, *cmdHazineh;
    QPushButton *cmdAccRefresh, *cmdAccSanad;
    QLabel *txtAmelSanad, *lblTypeSanad, *txtTypeSabt, *lblNewSanad, *lblEditSanad, *lblGhateeSanad, *lblSumSanad, *lblMojodi;
    QTableWidget *GridSanad, *GridView;
    // The list tab's choices and buttons.
    QComboBox *cmbViewType, *cmbViewFilter, *cmbViewAnbar, *cmbViewSort;
    QLineEdit *txtViewFilter;
    QToolBar *Toolbar1;
    QLabel *lblCountView;
    QPushButton *cmdView, *cmdGoBack;
    DocumentReportTab *reportTab;

    // Presses a toolbar key as the user would.
    void press(const QString &key);
    State state() const { return m_state; }
    qint64 shownId() const { return m_shownId; }
    // Opens a stored document, as a double click in the list does.
    void openDocument(qint64 id);

private:
    void buttonClick(const QString &key);
    void setState(State state);
    void lockHeader(bool locked);
    void clearHeader();
    void resetLines();
    void ensureEmptyLastRow();
    void showDocument();
    // After Undo or a refused write: the shown document as stored, or none.
    void showStoredOrEmpty();
    void fillList();
    void filterBoxKind();
    void listButtonClick(const QString &key);
    void openListRow();
    void issueVoucher();
    DocumentListChoice listChoice() const;
    void updateAmount(int row);
    void showStock(int row);
    void lookUpGoods(int row);
    void lookUpParty();
    bool save();

    Session &m_session;
    DocumentKind m_kind;
    // The kind of the document on the entry tab: the list may open one of
    // another kind, which is then only viewed and printed.
    DocumentKind m_shownKind;
    State m_state = State::Empty;
    qint64 m_shownId = 0;
    std::optional<db::Loaded> m_shownStamp; // the shown document as read, for the write's check
    QString m_shownWarehouse;               // its warehouse: kept when the list no longer names it
    QVector<QSqlRecord> m_listRows;          // the documents the list shows, as read
    std::optional<QSqlRecord> m_pickedRow;   // the list's row of the document being opened from it
    bool m_settingsFound = false;
    bool m_filling = false;
};

} // namespace tarvelo::stock
