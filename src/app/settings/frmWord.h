#pragma once
// Keeps the fixed phrases and picks one into the box that asked for it.
#include "app/settings/Phrases.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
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

class frmWord : public QDialog {
public:
    enum State { Browsing, Adding, Editing };

    // `target` is the box a picked phrase is appended to (a line edit, a
    // combo box or a plain-text box); requests 2 to 4 need one.
    frmWord(Session &session, int listCode, PhraseRequest request, QWidget *target = nullptr, QWidget *parent = nullptr);

    // Shows the screen modally for a caller.
    static void pick(Session &session, int listCode, PhraseRequest request, QWidget *target, QWidget *parent = nullptr);

    // Presses a button of the record toolbar by key.
    void press(const QString &key);
    // A double-click (or Enter) on a list row.
    void choose(int row);

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdFilter = nullptr;
    QLineEdit *txtWord = nullptr;
    QToolBar *Toolbar7 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QToolBar *Toolbar2 = nullptr;
    QTableWidget *Grid = nullptr;

    State state() const;
    qint64 rememberedId() const { return m_remembered; }
    bool hasCurrent() const { return m_current >= 0; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openList(std::function<QVector<Phrase>()> query);
    void fillGrid();
    void rsToText();
    void lock(bool locked);
    void bindRecord();
    int indexOf(qint64 id) const;

    void onClick(int row);
    void onSearch();
    void onShowAll();
    void onNew();
    bool onSave();
    // Each true when a phrase is current afterwards.
    bool onDelete();
    bool onUndo();
    // Another workstation changed or deleted the phrase: the list as stored now.
    bool showStored();

    Session &m_session;
    int m_listCode;
    PhraseRequest m_request;
    QPointer<QWidget> m_target;
    std::function<QVector<Phrase>()> m_query;
    QVector<Phrase> m_list;
    int m_current = -1;
    std::optional<db::Loaded> m_loaded; // the shown phrase as read, for the write's check
    qint64 m_remembered = 0;
    ui::RecordController *m_record = nullptr;
};

} // namespace tarvelo::app::settings
