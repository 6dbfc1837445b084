#pragma once
#include "accounting/books/BookRun.h"
#include "accounting/books/RangeLists.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tarvelo::accounting::books {

// The report-range form of the ledger, the journal and the trial balance.
// It gathers one range and its options into a BookRequest; the book is built
// by the service and shown in a preview, and the form stays open for the next.
class FrmSelectRep : public QDialog {
    Q_OBJECT
public:
    // requestCode 21: the ledger; 14: the journal (journal true) or the trial balance.
    FrmSelectRep(Session &session, int requestCode, bool journal, Opener opener, QWidget *parent = nullptr);

    Book book() const { return m_book; }
    // The request the confirm button would hand over now.
    BookRequest request() const;
    void cmdSabt_Click();
    void cmdExport_Click();
    void chooseKind(VoucherKind kind);
    void chooseRangeBy(RangeBy by);
    void chooseLevel(Level level);
    // The leave check of a code box, as Enter or leaving the box runs it.
    bool checkCodeBox(QComboBox *box);

    QTabWidget *SSTab1, *SSTab2, *SSTab3;
    QGroupBox *SSFrame3, *SSFrame5;
    QRadioButton *optNumber, *optDate, *optGhatee, *optMovaghat, *optBoth;
    QComboBox *cmbAzNumber, *cmbTaNumber;
    QLineEdit *txtAzDate, *txtTaDate;
    QCheckBox *chkMashmol, *chkDateRepOk, *chkMandeZero, *chkNoViewM, *chkNoViewT, *chkColorMovaghat, *chkTextEtf;
    QRadioButton *optCol, *optMoeen, *optTafsili, *optDescSanad, *optDescSelectSanad;
    QLineEdit *txtDateRep, *txtDescSanad;
    QComboBox *cmbCol, *cmbColTa, *cmbMoeen, *cmbMoeenTa, *cmbTafsili, *cmbTafsiliTa;
    QComboBox *cmbMarkazAz, *cmbMarkazTa, *cmbShAz, *cmbShTa;
    QLabel *lblDescCode, *lblDescCodeTa, *lblMarkazAz, *lblMarkazTa, *lblShAz, *lblShTa;
    QToolButton *SSRibbonDaftarCol, *SSRibbonDaftarMoeen, *SSRibbonDaftarTafsili;
    QPushButton *cmdSabt, *cmdCancel, *cmdExport;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QComboBox *codeBox(const char *name, CodeKind kind);
    void fillNumbers(VoucherKind kind);
    void openPicker(QComboBox *box);
    Level ledgerLevel() const;
    BookOutcome runBook();

    Session &m_session;
    Book m_book;
    Opener m_opener;
    RangeLists m_lists;
    QString m_descCol, m_descMoeen, m_descTafsili, m_descColTa, m_descMoeenTa, m_descTafsiliTa;
};

} // namespace tarvelo::accounting::books
