#pragma once
#include "accounting/chart/CodePanel.h"

#include <QDialog>

class QListWidget;
class QTabWidget;
class QToolBox;

namespace tarvelo::accounting::chart {

class ReportPanel;

// The chart of accounts: a list bar of groups and items, a tab strip with the
// five code panels, and the report options.
class FrmAccCode : public QDialog {
    Q_OBJECT
public:
    explicit FrmAccCode(Session &session, QWidget *parent = nullptr);

    // The list bar's item, by key ("Col", "Moeen", ..., "Joze").
    void itemClick(const QString &key);
    void groupClick(int group);
    CodePanel *panel(Level level) const { return m_panels[int(level)]; }
    ChartFormState &formState() { return m_state; }

    QToolBox *SSListBar1;
    QTabWidget *SSTab1;
    ReportPanel *FReport;

private:
    void tabChanged(int tab);
    void drillFromCol();
    void drillFromMoeen();
    void panelModeChanged(CodePanel *panel, bool inMode);
    bool opened(Level level);

    Session &m_session;
    ChartFormState m_state;
    CodePanel *m_panels[5] = {};
    bool m_syncing = false;
};

} // namespace tarvelo::accounting::chart
