#pragma once
#include <QDialog>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLayout;
class QStackedLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::db {
class Database;
}
namespace tarvelo::menu {
class FoodPickPanel;
}

namespace tarvelo::hall {

// The five record buttons every hall record screen shows, in their row order.
struct RecordButtons {
    QPushButton *del, *undo, *save, *edit, *add;
};
RecordButtons makeRecordButtons(QWidget *owner);
QHBoxLayout *recordButtonRow(const RecordButtons &buttons);

// The frame the hall's record-with-dishes screens share: a list of records
// (GridTolid, the record's number hidden in column 0), the shown record's dish
// lines (GridSub, F8 or Delete drops one while entering), the dish pick panel
// and the Delete/Undo/Save/Edit/New buttons that follow the screen's mode.
// Each screen makes these pieces where its own layout wants them, so the
// focus order stays the screen's.
class LineEntryScreen : public QDialog {
public:
    enum class Mode { Browse, New, Edit };
    Mode mode() const { return m_mode; }
    bool editing() const { return m_mode != Mode::Browse; }

    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdSave = nullptr, *cmdUndo = nullptr, *cmdDel = nullptr;
    QTableWidget *GridTolid = nullptr, *GridSub = nullptr;
    menu::FoodPickPanel *FraList = nullptr;

    // Asks, then drops the current dish line; only while entering.
    void removeLine();

protected:
    LineEntryScreen(const char *objectName, const QString &title, QWidget *parent);

    void makeRecordButtons();
    // The five record buttons, Delete first, in a row of their own.
    QHBoxLayout *recordButtonRow();
    void makeGrids(const QStringList &listHeaders, const QStringList &lineHeaders);
    void makeFoodList(const db::Database &db);
    // The widgets a record's entry enables; locked while browsing.
    void setEntryWidgets(std::initializer_list<QWidget *> widgets);

    void setMode(Mode mode);
    // Browsing offers New, and Edit/Delete when there is a record; entering offers Save and Undo.
    void enableRecordButtons(bool anyRecord);
    virtual void lockEntry(bool locked);
    // Back to browsing over a fresh list (the record's number first in each
    // row): shows the record numbered `current` when it is still listed, else
    // the first; with no rows empties the dish lines and calls `none`.
    void browse(const QVector<QStringList> &rows, qint64 current, const std::function<void(int row)> &showRow, const std::function<void()> &none);
    // Entry of a new record (the dish lines emptied) or of the shown one.
    void enterNew(QWidget *firstBox);
    void enterEdit();
    // A refused save: with a box to correct, a warning and the cursor there; else a notice.
    static void refuse(const QString &text, QWidget *box);
    void setLineQuestionDefaultYes(bool yes) { m_lineQuestionDefaultYes = yes; }

    // Runs `action` on a click, inside the error guard.
    void onClick(QPushButton *button, std::function<void()> action);
    // Runs `action` for the record list's row that became current, however it moved.
    void onListClick(std::function<void(int row)> action);
    // The date button types the working date into its box.
    void stampWorkingDate(QPushButton *button, QLineEdit *box, const Session &session);
    void stampTime(QPushButton *button, QLineEdit *box);
    // Shows the dish pick panel filled afresh, or hides it.
    void toggleFoodList();
    // The place of the record list (what `list` lays out), which the dish
    // pick panel takes while it is shown: the form keeps its width and the
    // panel stays inside the window on a small screen. Call it once, after
    // makeFoodList, and lay the returned widget out in the list's place.
    QWidget *listOrFoodList(QLayout *list);
    void hideFoodList();

    static QString cell(const QTableWidget *grid, int row, int column);
    static void appendRow(QTableWidget *grid, const QStringList &values);
    static void setRows(QTableWidget *grid, const QVector<QStringList> &rows);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Mode m_mode = Mode::Browse;
    QStackedLayout *m_listPlace = nullptr;
    QVector<QWidget *> m_entryWidgets;
    bool m_lineQuestionDefaultYes = true;
};

} // namespace tarvelo::hall
