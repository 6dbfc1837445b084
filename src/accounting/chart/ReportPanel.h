#pragma once
#include "accounting/chart/ChartReportRequest.h"
#include "accounting/chart/CodePanel.h"

#include <QGroupBox>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace tarvelo::accounting::chart {

// The report options of the chart form: which accounts the chart printout
// lists and in what order, or the cost centres.
class ReportPanel : public QGroupBox {
    Q_OBJECT
public:
    ReportPanel(Session &session, ChartFormState &state, QWidget *parent = nullptr);

    // Every inner part hidden (the report tab entered).
    void showEmpty();
    // The list bar's report items: the chart (false) or the cost centres (true).
    void setUp(bool costCentres);
    // What the print button would hand the printout, or nothing (refusal set).
    std::optional<ChartReportRequest> request(QString *refusal) const;
    void cmdPrint_Click();

    QTreeWidget *ListCol, *ListMoeen;
    QGroupBox *FRepShamel, *FSort;
    QCheckBox *chkWithMoeen, *chkWithMoeenSel, *chkWithTafsili;
    QRadioButton *optSortCode, *optSortDesc;
    QPushButton *cmdPrint;

private:
    void chkWithMoeen_Click(bool ticked);
    void chkWithMoeenSel_Click(bool ticked);
    void listColClicked();
    void listColItemChanged(int index);
    void fillList(QTreeWidget *list, const QVector<CodeRecord> &rows);
    void tickAll(QTreeWidget *list, bool ticked);

    Session &m_session;
    ChartFormState &m_state;
    bool m_costCentres = false;
    bool m_quiet = false;
};

} // namespace tarvelo::accounting::chart
