#pragma once
#include <functional>
#include "sales/core/InvoiceCleanup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// The invoice clean-up screen: one day's invoices with a mark each, the
// sums of all, marked and unmarked, delete the marked, renumber the day.
class FrmDelSort : public QDialog {
public:
    FrmDelSort(Session &session, QWidget *parent = nullptr); // feature 23 at least 3

    QLineEdit *txtRepDateAz = nullptr, *txtRepDateTa = nullptr, *txtCodeRep = nullptr, *txtNameRep = nullptr;
    QPushButton *cmdSelectRep = nullptr, *cmdFilter = nullptr, *cmdAll = nullptr, *cmdNoAll = nullptr, *cmdDel = nullptr,
                *cmdSort = nullptr;
    QTableWidget *GridFactor = nullptr;
    QLabel *lblSumCol = nullptr, *lblSumSelect = nullptr, *lblMandeh = nullptr;

    // Handlers, public so tests drive them as the controls do.
    void fillList();
    void markAll(bool marked);
    void deleteMarked();
    // Runs a write of the list; refused, the list is filled again from what is stored.
    void refilledOnRefusal(const std::function<void()> &run);
    void renumber();
    void pickCustomer();
    QVector<bool> marks() const;

private:
    void showSums();

    Session &m_session;
    QVector<CleanupRow> m_rows;
};

} // namespace tarvelo::sales
