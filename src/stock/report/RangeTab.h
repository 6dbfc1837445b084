#pragma once
#include "stock/core/DocumentStates.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// One tab of the warehouse report screen that lists documents by kind and
// state and acts on a range of them: finalising (and its undo) or pricing.
class RangeTab : public QWidget {
    Q_OBJECT
public:
    enum class Job { Finalise, Price };
    RangeTab(Session &session, Job job, QWidget *parent = nullptr);

    QComboBox *cmbViewType, *cmbFrom, *cmbTo;
    QRadioButton *optFirst, *optSecond, *optAll;
    QLabel *lblCount;
    QTableWidget *Grid;
    QLineEdit *txtDateFrom, *txtDateTo;
    QPushButton *cmdDateFrom, *cmdDateTo, *cmdRun, *cmdUndo;

    void fill();

private:
    void lockRange(bool locked);
    void run(bool undo);
    DocumentRange range() const;

    Session &m_session;
    Job m_job;
    // What the grid shows, each document's version kept from the read that filled it.
    ListedDocuments m_listed;
};

} // namespace tarvelo::stock
