#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/chart/ChartService.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace tarvelo::accounting::chart {

// The parents and flags the chart form shares with its panels.
struct ChartFormState {
    QString currentColCode, currentColDescription;
    QString currentMoeenCode, currentMoeenDescription;
    bool colHasNoCodes = false, moeenHasNoCodes = false, tafsiliHasNoCodes = false;
};

// One code level of the chart form: its grid with the floating cell editor,
// the search strip, the count and the buttons New, Edit, Save, Undo, Delete.
// Typed rows live in the grid until Save hands them to the service in one go.
class CodePanel : public QGroupBox {
    Q_OBJECT
public:
    CodePanel(Level level, const Session &session, ChartFormState &state, QWidget *parent = nullptr);

    Level level() const { return m_level; }
    bool adding() const { return m_adding; }
    bool editing() const { return m_editing; }
    bool inMode() const { return m_adding || m_editing; }

    // A long code's description in the title gives way to the panel's room:
    // the title never widens the window, and shows its first words and an
    // ellipsis where the panel is narrower.
    QSize minimumSizeHint() const override;

    // Grid columns (column 0 is the narrow empty column).
    int descriptionColumn() const;
    int stateColumn() const { return descriptionColumn() + 1; }

    // Reloads the grid for the parents and search choice; false when refused.
    bool fill();
    void cmdNew_Click();
    void cmdEdit_Click();
    // Save: true when the panel went back to browsing.
    bool cmdSabt_Click();
    void CmdUndo_Click();
    void CmdDel_Click();
    // Enter in the cell editor; false when a check stopped it.
    bool editorEnter();
    void searchEnter();

    QTableWidget *grid;
    QLineEdit *txtEdit, *txtSearch;
    QRadioButton *optCode, *optDesc;
    QToolButton *cmdFilter;
    QLabel *lblCount;
    QPushButton *cmdNew, *cmdEdit, *cmdSabt, *CmdUndo, *CmdDel, *cmdClose = nullptr;

signals:
    void drillDown();       // a code was chosen to open the next level
    void previousLevel();   // F6
    void nextPanelKey();    // F5 on the detail grid: the cost centres
    void modeChanged(bool inMode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void initStyleOption(QStyleOptionGroupBox *option) const override;

private:
    Scope scope() const;
    QString name(const char *prefix) const;
    QString tooLongText() const;
    void setBrowseButtons(bool hasCodes);
    void enterMode(bool adding);
    void leaveMode();
    void appendRow();
    void placeEditor();
    bool isNewRow(int row) const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void focusCode(int row);
    QVector<PanelRow> rowsForSave() const;

    Level m_level;
    const Session &m_session;
    ChartFormState &m_state;
    std::optional<db::Loaded> m_version; // the codes as listed, for the writes' check
    bool m_adding = false, m_editing = false;
    bool m_editorDirty = false;
    bool m_hasCodes = false;
};

} // namespace tarvelo::accounting::chart
