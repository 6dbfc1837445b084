#pragma once
// Keeps the verses or the sayings printed at the foot of invoices; the
// opener picks which list the screen shows.
#include "app/settings/InvoiceTexts.h"

#include <QMap>
#include <QSqlRecord>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::app::settings {

class frmEmkanat : public QWidget {
public:
    enum State { Browsing, Adding, Editing };

    frmEmkanat(Session &session, InvoiceTextKind kind, QWidget *parent = nullptr);

    // Presses a button of the list's toolbar by key.
    void press(const QString &key);
    // The text of an entry box, by its column name; and setting it.
    QString boxText(const QString &column) const;
    void setBoxText(const QString &column, const QString &text);

    QTabWidget *SSTab1 = nullptr;
    QToolBar *tlbQarar = nullptr; // verses
    QToolBar *Toolbar1 = nullptr; // sayings
    QTableWidget *GridSher = nullptr;
    QTableWidget *GridJomleh = nullptr;
    QPlainTextEdit *Jomleh = nullptr;

    QToolBar *toolbar() const;
    QTableWidget *grid() const;
    State state() const;
    qint64 currentId() const { return m_id; }

private:
    QWidget *buildPage(InvoiceTextKind kind);
    void reopen();
    void fillGrid();
    void showRow(int index);
    void clearBoxes();
    void bindRecord();
    void onClick(int row);
    void onNew();
    bool onSave();
    bool onUndo();
    bool onDelete();
    // Another workstation changed or deleted the row: the list as stored now,
    // on the same row while it is there.
    bool showStored();

    Session &m_session;
    InvoiceTextKind m_kind;
    QMap<QString, QWidget *> m_boxes; // of the list shown, by column
    QVector<QSqlRecord> m_list;
    int m_current = -1; // the open list's current row
    qint64 m_id = 0;    // the identity shown in the boxes
    std::optional<db::Loaded> m_loaded; // the row shown, as read, for the write's check
    ui::RecordController *m_record = nullptr;
};

} // namespace tarvelo::app::settings
