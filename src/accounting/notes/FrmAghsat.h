#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/loans/LoanService.h"
#include "accounting/notes/NoteService.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo::accounting::notes {

// Notes and reminders (mode 2) or loans and their instalment plans (mode 1)
// on one form; each mode shows its own tabs only.
class FrmAghsat : public QDialog {
    Q_OBJECT
public:
    FrmAghsat(Session &session, int mode, QWidget *parent = nullptr);

    enum class Mode { Browse, New, Edit };
    Mode noteMode() const { return m_noteMode; }
    Mode loanMode() const { return m_loanMode; }
    void runNoteToolbar(const QString &key);
    void runLoanToolbar(const QString &key);
    void runFilter();
    void undoFilter();
    void cmdCalc_Click();
    void cmdVosol_Click();
    void cmdErsalToAlarm_Click();
    void fillReport();
    // Asks a note's password; a test answers it instead of a dialog.
    std::function<QString(const QString &prompt)> askPassword;

    QTabWidget *SSTab1;
    // notes
    QToolBar *Toolbar2;
    QTableWidget *GridNote;
    QComboBox *TypeNote, *DarajeAlarm, *cmbFilter, *cmbNoteFilter, *cmbNoteSort;
    QLineEdit *TitrNote, *DateNote, *DateAlarm, *HourAlarm, *PassAlarm, *txtNoteFilter, *txtNoteDateAz, *txtNoteDateTa;
    QPlainTextEdit *NoteDesc;
    QCheckBox *ChkAlarm, *chkPass, *RakedNote, *ChkWindows, *chkInCheck, *chkArshiv;
    QPushButton *cmdUndoFilter, *cmdShowText, *cmdTypeNote, *cmdDateNote, *cmdDateAlarm, *cmdHelp;
    // loans
    QToolBar *Toolbar3;
    QTableWidget *GridAsnad, *GridAghsat;
    QComboBox *cmbTypeVam, *cmbMabna;
    QLineEdit *txtDateGhest, *txtTarafHesab, *IdNameVagozar, *txtTotalMablagh, *txtBaghimandeh, *MablaghBalabod, *MablagheHarGhest,
        *txtDateAvalin, *TedadAghsat, *txtMabna, *txtBahreh;
    QCheckBox *chkMabna, *chkRavesh, *FlagEndAghsat, *chkNahamgon;
    QRadioButton *optVamGh, *optVamBeh;
    QPushButton *cmdCalc, *cmdName;
    // receipts, what is owed and the alarm
    QWidget *fraVosol;
    QLineEdit *txtDateVosol;
    QPushButton *cmdDateVosol, *cmdVosol, *cmdErsalToAlarm;
    QLabel *lblOwed;
    // the report tab
    QCheckBox *chkVosol, *chkNoVosol;
    QTableWidget *GridReport;
    QGroupBox *fraCalc;
    QLabel *lblTedad, *lblHarGhast, *lblSodeHarGhest, *lblColeSode, *lblSodeT, *lblMablaghT;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildNotes();
    void putWorkingDate(QLineEdit *box);
    void showHelp(int topic);
    QWidget *buildLoans();
    QWidget *buildLoanReport();
    void showInstalments(qint64 loanNumber);
    void loadNotes(qint64 show);
    void fillNoteGrid(const QVector<Note> &notes);
    void showNote(qint64 id);
    void clearNote();
    void setNoteMode(Mode mode);
    void reloadNoteTypes();
    void loadLoans(qint64 show);
    void showLoan(int row);
    // After a save or delete refused because another workstation changed the
    // loan or the note: the entry ends and it is shown as stored.
    void showStoredLoan(qint64 number);
    void showStoredNote(qint64 id);
    void clearLoan();
    void setLoanMode(Mode mode);
    // The receipt being typed for the loan shown, dropped whole.
    void dropReceipt();
    loans::LoanEntry loanEntry() const;

    Session &m_session;
    NoteService m_notes;
    loans::LoanService m_loans;
    Mode m_noteMode = Mode::Browse, m_loanMode = Mode::Browse;
    QVector<Note> m_working;
    qint64 m_noteId = 0;
    QString m_unlockedWith; // the password given for the note shown
    QVector<Note> m_shownNotes; // the notes the grid shows, as read
    std::optional<db::Loaded> m_noteStamp; // the shown note as read, for the write's check
    QVector<loans::Loan> m_loanList;
    QVector<loans::Instalment> m_instalments; // of the loan shown, as listed
    int m_loanRow = -1;
    bool m_receiptTyped = false; // a receipt date typed (or taken by F7) and not yet used
    std::optional<db::Loaded> m_loanStamp; // the shown loan as read, for the save's check
};

} // namespace tarvelo::accounting::notes
