#pragma once
#include "accounting/core/LineSearch.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The editor's tab of existing vouchers: the line search over the fiscal
// year and its row filter.
class LineSearchPanel : public QWidget {
    Q_OBJECT
public:
    LineSearchPanel(const Session &session, QWidget *parent = nullptr);

    // The year's first and last day in the date range.
    void resetRange();
    void cmdSearch_Click();
    void cmdFilter_Click();
    void cmdUndoFilter_Click();

    QRadioButton *optMovaghat, *optGhatee, *optBoth, *optDate, *optNumber;
    QRadioButton *optSort1, *optSort2, *optSort3, *optSort4;
    QLineEdit *txtAzDate, *txtTaDate;
    QComboBox *cmbAzNumberAsnad, *cmbTaNumberAsnad;
    QCheckBox *chk1, *chk2, *chk3, *chk4, *chk5, *chk6, *chkColor;
    QPushButton *cmdSearch;
    QTableWidget *GridViewAsnad;
    QFrame *FramFilter;
    QComboBox *cmbFilter;
    QLineEdit *txtFilter;
    QPushButton *cmdFilter, *cmdUndoFilter;

private:
    void optNumber_Click();
    void optDate_Click();
    core::LineSearchRequest::Kind kind() const;

    const Session &m_session;
    std::optional<core::LineFilter> m_filter;
};

} // namespace tarvelo::accounting::vouchers
