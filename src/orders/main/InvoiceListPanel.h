#pragma once
// The invoice tab of the main order form: the invoices of the user's
// numbering period, filtered, with the courier controls and the buttons
// that act on the picked invoice. Picking a row hands the invoice to the
// form; the query lives in InvoiceList.
#include "common/session/Session.h"
#include "orders/core/InvoiceList.h"

#include <QFrame>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace tarvelo::ui {
class CurrentRow;
}

namespace tarvelo::orders {

class CourierBox;
struct CourierOnInvoice;

class InvoiceListPanel : public QFrame {
    Q_OBJECT
public:
    explicit InvoiceListPanel(Session &session, QWidget *parent = nullptr);

    // Reads the user's settings and the filters and refills the list
    // (FillGridViewFactor); the invoice `keep`, when listed, stays chosen.
    void refill(qint64 keep = 0);
    // Enter in the filter box: refused while the form holds an open order.
    void applyFilter();
    // Picks the row, as a click on it does.
    void pickRow(int row);
    // The form shows invoice `id` (0: none): its row is the one highlighted,
    // none where the list does not hold it.
    void markShown(qint64 id);
    // An invoice deleted from this window: its row goes; the list with no
    // row left is hidden.
    void removeInvoice(qint64 id);

    bool everFilled() const { return m_filled; }
    const InvoiceListRow *selectedRow() const;
    const QVector<InvoiceListRow> &rows() const { return m_rows; }

    // Where the form puts the buttons that act on the picked invoice.
    QHBoxLayout *actions() const { return m_actions; }
    CourierBox *courierBox() const { return m_courier; }

    // Asked before a row is picked or a filter applied; false: refused (the
    // form has said why).
    std::function<bool()> mayPick;
    std::function<void(const InvoiceListRow &)> picked;
    // The list found nothing.
    std::function<void()> foundNothing;

    QRadioButton *optAll = nullptr;
    QRadioButton *optNoT = nullptr;
    QRadioButton *optT = nullptr;
    QCheckBox *chkUserOnly = nullptr;
    QCheckBox *chkNoMabna = nullptr;
    QLabel *Label19 = nullptr;
    QComboBox *cmbFilter = nullptr;
    QLineEdit *txtFilter = nullptr;
    QTableWidget *GridViewFactor = nullptr;

signals:
    // The filter box lost the focus.
    void filterLeft();

private:
    // The row that became current: its invoice goes to the form.
    void showPicked(int row);
    void showRows();
    void fitFigures();
    // The row's courier cells, and its version, as the courier write left the invoice.
    void setRowCourier(int row, const CourierOnInvoice &on);

    Session &m_session;
    QVector<InvoiceListRow> m_rows;
    int m_selected = -1;
    bool m_filled = false;
    bool m_showing = false;
    ui::CurrentRow *m_follow = nullptr;
    QHBoxLayout *m_actions = nullptr;
    CourierBox *m_courier = nullptr;
};

} // namespace tarvelo::orders
