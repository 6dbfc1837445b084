#pragma once
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

struct SalesFilterFields;

// The reporting form: pick a report in the chooser, fill the boxes it
// shows, apply, then show its layout. Each layout gets a filter built from
// the boxes here; none reads a control. Rows without a layout are listed
// but cannot be chosen.
class frmRepNew : public QDialog {
public:
    explicit frmRepNew(Session &session, QWidget *parent = nullptr);

    // The number of the chosen report ("1".."7"), empty before a choice.
    QString chosenReport() const;
    // The boxes as the activity report filters by them.
    SalesFilterFields filterFields() const;

    QTableWidget *GridRep = nullptr, *GridView = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    QLineEdit *txtRepDateAz = nullptr, *txtRepDateTa = nullptr, *cmbRepCodeMoshtari = nullptr, *cmbRepNameMoshtari = nullptr;
    QComboBox *cmbTypeMoshtari = nullptr, *cmbSelect = nullptr, *cmbSort = nullptr;
    QComboBox *cmbRepSandogh = nullptr, *cmbUser = nullptr, *cmbRepZamanSefaresh = nullptr, *cmbRepCodeKala = nullptr,
              *cmbRepNameKala = nullptr, *cmbRepGroup = nullptr, *cmbDaste = nullptr;
    QPushButton *cmdView = nullptr, *cmdRepReport = nullptr, *cmdViewM = nullptr;

    // Handlers, public so tests drive them as the controls do.
    void chooseReport(int row);
    void apply();
    void showReport();
    void pickCustomer();

private:
    void hideFilters();
    void invalidate();

    Session &m_session;
    QVector<QWidget *> m_filterControls;
    QLabel *m_labels[12] = {};
};

} // namespace tarvelo::sales
