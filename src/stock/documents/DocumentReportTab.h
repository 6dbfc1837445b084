#pragma once
#include "stock/core/LineReport.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// The warehouse document form's report tab: the year's purchase or
// consumption lines of a date range, optionally of one party and one goods
// item, with three totals and a printout of the same lines. The grid shows
// only while it holds the result of the filters as they stand.
class DocumentReportTab : public QWidget {
    Q_OBJECT
public:
    explicit DocumentReportTab(Session &session, QWidget *parent = nullptr);

    QComboBox *cmbSanad, *cmbRepSort;
    QRadioButton *optRepAmel, *optRepKala;
    QLineEdit *txtRepDateAz, *txtRepDateTa, *txtRepCodeAmel, *txtRepCodeKala;
    QPushButton *cmdRepDateAz, *cmdRepDateTa, *cmdRepAmel, *cmdRepCodeKala, *cmdRepPrint;
    QLabel *lblRepAmel, *lblRepKala, *lblSumMeghdar, *lblSumVahed, *lblSumCol;
    QToolBar *tblRepFilter;
    QTableWidget *GridRep;

    // The filters as the controls show them.
    LineReportFilter filter() const;
    // Presses a key of the filter toolbar ("Fillter", "UndoFillter").
    void press(const QString &key);
    void print();
    bool hasResult() const;

private:
    void hideResult();
    void fill();
    void resetFilters();
    void lookUpParty();
    void lookUpGoods();

    Session &m_session;
};

} // namespace tarvelo::stock
