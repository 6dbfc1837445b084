#pragma once
#include "app/shell/HelpTopics.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

// Help topics by number, with a topic list; topics can be added and changed.
class FrmHelp : public QDialog {
    Q_OBJECT
public:
    // `topic` above 0 opens on the first topic of that number.
    FrmHelp(Session &session, int topic, QWidget *parent = nullptr);

    QTableWidget *GridHelp;
    QLineEdit *IdHelp;
    QLineEdit *txtTitr;
    QTextEdit *txtHelp;
    QPushButton *cmdNew, *cmdEdit, *cmdSave;
    QLineEdit *txtSearch;
    // The labels of the topic's number and title show and hide with their boxes.
    QLabel *lblIdHelp, *lblTitr;

    void GridHelp_Click(int row);
    void cmdNew_Click();
    void cmdSave_Click();

private:
    // Shows the topic stored in `row` in the boxes.
    void showTopic(qint64 row);
    // The first listed topic of `number`, or none.
    const HelpTopic *firstListed(int number) const;
    void load(int topic);
    void fillList();
    // What the boxes show now is what was shown or saved last.
    void markShown();
    // Boxes changed since: the question every record screen asks before
    // dropping what was typed; true when nothing was typed or the user lets it go.
    bool mayDropTyped();
    Session &m_session;
    QVector<HelpTopic> m_topics;
    qint64 m_current = 0; // the row the boxes edit; 0 for a new topic
    std::optional<db::Loaded> m_loaded; // that row as read, for the save's check
    std::array<QString, 3> m_shown;     // the number, title and text as shown or saved last
};

// Opens the help window on `topic`, modally, as screens that offer help do.
void showHelpTopic(Session &session, int topic, QWidget *parent = nullptr);

} // namespace tarvelo::app::shell
