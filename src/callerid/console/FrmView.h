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

// "1395/1/5" → "1395/01/05"; a text that is not three numbers stays as typed.
QString normaliseJalaliDate(const QString &text);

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
    void LoadCallGrid();

private:
    void setPeriod();
    QString today() const;

    db::Database m_db;
    FailureOnce m_failures;
};

} // namespace tarvelo::callerid
