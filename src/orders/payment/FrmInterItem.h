#pragma once
#include "common/db/RowStamp.h"
#include "orders/core/PaymentSplit.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::orders::payment {

// One small record form in two modes: the card-terminal register (mode 1)
// and the payment split of one invoice (mode 2).
class FrmInterItem : public QDialog {
    Q_OBJECT
public:
    enum Mode { Terminals = 1, Split = 2 };

    // `invoice` is what the opener hands over in split mode.
    FrmInterItem(Session &session, int mode, const SplitInvoice &invoice = {}, QWidget *parent = nullptr);

    // The opener's write after the split closes: the header once more from
    // the stored rows, with the terminal picked in the opener's own box
    // (the invoice manager writes only when something was received).
    void setCloseWrite(const QString &openerTerminal, bool onlyWhenReceived);
    int mode() const { return m_mode; }

    QTableWidget *GridItem = nullptr;
    QLabel *lblItem = nullptr;
    QLineEdit *txtItem = nullptr;
    QLabel *lblType = nullptr, *lblPoz = nullptr, *lblFac = nullptr, *lblTotalDaryafti = nullptr, *lblBaghi = nullptr;
    QComboBox *cmbType = nullptr, *cmbPoz = nullptr;
    QLabel *lblCurFact = nullptr, *lblSumDaryaft = nullptr, *lblCurBaghi = nullptr;
    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdSave = nullptr, *cmdUndo = nullptr, *cmdDel = nullptr;

    bool newFlag() const { return m_new; }
    bool editFlag() const { return m_edit; }
    qint64 currentRow() const { return m_current; }
    // Totals of the split after its last change (split mode).
    const SplitTotals &totals() const { return m_totals; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void readList();
    // The split part shown, as the list read it.
    PaymentRow shownPart() const;
    void FillGrid();
    void showCurrent();
    void lockBoxes(bool locked);
    void clearBoxes();
    void setBrowse();
    void setEditing();
    void showStoredTerminals();

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdUndo_Click();
    void cmdDel_Click();
    void GridItem_Click();
    void cmbType_Click();

    Session &m_session;
    int m_mode;
    SplitInvoice m_invoice;
    bool m_new = false;
    bool m_edit = false;
    qint64 m_current = 0;
    qint64 m_beforeEntry = 0;
    std::optional<db::Loaded> m_terminalStamp; // the shown terminal as read, for the write's check
    struct Row {
        qint64 id;
        QString name;     // terminal name (both modes)
        QString kind;     // split mode
        double amount = 0;
        std::optional<db::Loaded> version; // terminals: from the read that listed it
    };
    QVector<Row> m_rows;
    SplitTotals m_totals;
    bool m_totalsShown = false;
    bool m_closeWrite = false;
    QString m_openerTerminal;
    bool m_onlyWhenReceived = false;
};

} // namespace tarvelo::orders::payment
