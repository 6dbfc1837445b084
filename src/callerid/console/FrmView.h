#pragma once
// The call viewer: the calls of one day from the console's call log, newest
// first; live (today's, refreshed every few seconds, following the clock past
// midnight) or for a typed date and starting hour.
#include "callerid/core/CallLog.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::callerid {

class FrmView : public QWidget {
    Q_OBJECT
public:
    explicit FrmView(db::Database callerId, QWidget *parent = nullptr);

    // Whether the name column shows (the opening window's chkAshkhas).
    std::function<bool()> showNames = [] { return false; };

    QRadioButton *optLahzeh = nullptr;
    QRadioButton *optSelect = nullptr;
    QLineEdit *txtDate = nullptr;
    QComboBox *cmbTime = nullptr;
    QPushButton *cmdFilter = nullptr;
    QComboBox *cmbZaman = nullptr;
    QTableWidget *GridView = nullptr;
    QTimer Timer1;

public slots:
    // The filter button's refresh: a typed date that is no date is refused
    // by the box's name and the grid hidden. The timer's ticks refresh the
    // same way without repeating the refusal.
    void LoadCallGrid();

private:
    void loadCallGrid(bool byTimer);
    void setPeriod();
    QString today() const;

    db::Database m_db;
    FailureOnce m_failures;
};

} // namespace tarvelo::callerid
