/*
 * Opens the expense window with a single tab, picked by the mode, and loads its data while the
 * window is being constructed. The tab widget is the parent of the tab and so deletes it; the
 * public pointers do not own anything.
 */
#include "cash/expenses/FrmHazineha.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/ExpenseEntryTab.h"
#include "cash/expenses/ExpenseReportTab.h"
#include "cash/expenses/ProfitLossTab.h"
#include "cash/expenses/VoucherCodingTab.h"
#include "common/ui/Guard.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelo::cash {

namespace etxt = expensetxt;

FrmHazineha::FrmHazineha(Session &session, int mode, QWidget *parent) : QDialog(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmHazineha"));
    setWindowTitle(etxt::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    // Room for the entry tab's list and fields on a 1024x768 screen.
    resize(mode == Entry ? QSize(960, 660) : QSize(820, 560));

    // Only the mode's tab exists: the others cannot be reached.
    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        // The pointer is set and the tab added before load() runs, so the data is read into a tab
        // already in place. Pointers of the other modes stay null, so check mode() before using
        // one.
        switch (mode) {
        case Entry:
            entry = new ExpenseEntryTab(session, SSTab1);
            SSTab1->addTab(entry, etxt::kTabEntry);
            entry->load();
            break;
        case Report:
            report = new ExpenseReportTab(session, SSTab1);
            SSTab1->addTab(report, etxt::kTabReport);
            report->load();
            break;
        case ProfitAndLoss:
            setWindowTitle(etxt::kProfitLossCaption);
            profitLoss = new ProfitLossTab(session, SSTab1);
            SSTab1->addTab(profitLoss, etxt::kTabProfitLoss);
            profitLoss->load();
            break;
        case Coding:
            setWindowTitle(etxt::kCodingCaption);
            coding = new VoucherCodingTab(session, SSTab1);
            SSTab1->addTab(coding, etxt::kTabCoding);
            coding->load();
            break;
        // The mode is a plain int, so 7, for example, gets here: the window is 820 by 560, has no
        // tab and leaves all four pointers null.
        default:
            break;
        }
    });
}

} // namespace tarvelo::cash
