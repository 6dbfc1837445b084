#pragma once
#include "accounting/picker/CodePicker.h"

#include <QDialog>
#include <QVector>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::accounting::picker {

// The account code picker. It writes into no screen: a pick closes it with
// Accepted and leaves the choice in picked() and in the properties
// "pickedCode" (the code, joined for a combined pick), "pickedDescription"
// and "picked" (PickedCode::toMap()).
class FrmViewCode : public QDialog {
    Q_OBJECT
public:
    FrmViewCode(const Session &session, int requestCode, const QString &parentCol, const QString &parentMoeen,
                QWidget *parent = nullptr);

    PickLevel level() const { return m_level; }
    const std::optional<PickedCode> &picked() const { return m_picked; }
    int rowCount() const;

    // The hand-over of the current row (double-click, Enter in the list, OK).
    void DataGrid_DblClick();
    void chooseLevel(PickLevel level);
    void chooseSearchKind(bool byCode);

    QRadioButton *optCol, *optMoeen, *optTafsili, *optJoze, *optMarkaz, *optColMoeen, *optColMoeenTafsili;
    QRadioButton *optCode, *optDesc;
    QLineEdit *txtSearchCol, *txtSearchMoeen, *txtSearchTafsili, *txtSearchDesc;
    QTableWidget *DataGrid;
    QPushButton *cmdSabt, *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRadioButton *optionOf(PickLevel level) const;
    void showBoxes();
    void clearBoxes();
    void StrFilter();
    void FillGrid(const QVector<PickRow> &rows);
    void applyCodeFilters();
    QVector<QLineEdit *> shownBoxes() const;

    const Session &m_session;
    QString m_parentCol, m_parentMoeen;
    PickLevel m_level = PickLevel::None;
    bool m_byCode = false;
    bool m_quiet = false; // while the boxes are cleared together
    QVector<PickRow> m_rows;
    std::optional<PickedCode> m_picked;
};

} // namespace tarvelo::accounting::picker
