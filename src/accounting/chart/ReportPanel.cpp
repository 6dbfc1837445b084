/*
 * Offers the options of the chart printout and turns them into a ChartReportRequest. setUp fills
 * the first list with general accounts or cost centres; the signal handlers then keep the two
 * lists and the three check boxes in step, and cmdPrint_Click builds the request and opens the
 * screen registered for it. Check boxes set by code run the same handlers as a user's click, so
 * one setChecked can set off others. Ticks set by code in the lists are instead held back by
 * m_quiet.
 */
#include "accounting/chart/ReportPanel.h"
#include "accounting/chart/ReportTexts.h"
#include "common/core/Twips.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::accounting::chart {

namespace {
// The printout's layout; until the books area registers it, printing waits.
const QString kLayout = QStringLiteral("RepCode");

// The column order is fixed: the rest of the panel reads the tick from column 0 and the code from
// column 2, with the description between them.
QTreeWidget *checkList(QWidget *parent, const char *name, const QString &codeHeading)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setColumnCount(3);
    list->setHeaderLabels({QString(), txt::kRepHeadDesc, codeHeading});
    // A twip is 1/1440 inch, so 300 twips at 96 dpi make 300 * 96 / 1440 = 20 pixels.
    list->setColumnWidth(0, twipsToPixels(300, 96));
    list->setColumnWidth(1, twipsToPixels(2800, 96));
    list->setColumnWidth(2, twipsToPixels(900, 96));
    return list;
}

// Returns all rows in their displayed order, unticked ones included, each as its code and whether
// it is ticked.
TickList ticks(const QTreeWidget *list)
{
    TickList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.append({list->topLevelItem(i)->text(2), list->topLevelItem(i)->checkState(0) == Qt::Checked});
    return out;
}
} // namespace

ReportPanel::ReportPanel(Session &session, ChartFormState &state, QWidget *parent)
    : QGroupBox(parent), m_session(session), m_state(state)
{
    setObjectName(QStringLiteral("FReport"));
    auto *layout = new QHBoxLayout(this);
    auto *lists = new QVBoxLayout;
    ListCol = checkList(this, "ListCol", txt::kRepHeadCode);
    ListMoeen = checkList(this, "ListMoeen", txt::kRepHeadMoeen);
    lists->addWidget(ListCol);
    lists->addWidget(ListMoeen);
    layout->addLayout(lists, 1);

    auto *options = new QVBoxLayout;
    FRepShamel = new QGroupBox(txt::kRepContents, this);
    FRepShamel->setObjectName(QStringLiteral("FRepShamel"));
    auto *contents = new QVBoxLayout(FRepShamel);
    chkWithMoeen = new QCheckBox(txt::kWithMoeen, FRepShamel);
    chkWithMoeen->setObjectName(QStringLiteral("chkWithMoeen"));
    chkWithMoeenSel = new QCheckBox(txt::kWithMoeenSel, FRepShamel);
    chkWithMoeenSel->setObjectName(QStringLiteral("chkWithMoeenSel"));
    chkWithTafsili = new QCheckBox(txt::kWithTafsili, FRepShamel);
    chkWithTafsili->setObjectName(QStringLiteral("chkWithTafsili"));
    for (QCheckBox *c : {chkWithMoeen, chkWithMoeenSel, chkWithTafsili})
        contents->addWidget(c);
    options->addWidget(FRepShamel);
    FSort = new QGroupBox(txt::kSortFrame, this);
    FSort->setObjectName(QStringLiteral("FSort"));
    auto *sort = new QVBoxLayout(FSort);
    optSortCode = new QRadioButton(txt::kSortCode, FSort);
    optSortCode->setObjectName(QStringLiteral("optSortCode"));
    optSortDesc = new QRadioButton(txt::kSortDesc, FSort);
    optSortDesc->setObjectName(QStringLiteral("optSortDesc"));
    optSortCode->setChecked(true);
    sort->addWidget(optSortCode);
    sort->addWidget(optSortDesc);
    options->addWidget(FSort);
    cmdPrint = new QPushButton(txt::kPrint, this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    options->addWidget(cmdPrint);
    options->addStretch();
    layout->addLayout(options);

    // toggled is also emitted for changes made by code, but not when the state stays the same.
    // That lets the two boxes clear each other without looping.
    connect(chkWithMoeen, &QCheckBox::toggled, this,
            [this](bool on) { ui::guarded(QStringLiteral(" chkWithMoeen_Click "), [this, on] { chkWithMoeen_Click(on); }); });
    connect(chkWithMoeenSel, &QCheckBox::toggled, this,
            [this](bool on) { ui::guarded(QStringLiteral(" chkWithMoeenSel_Click "), [this, on] { chkWithMoeenSel_Click(on); }); });
    // Clicks on the tick column are left to itemChanged below; a click on the description or code
    // merely checks that a subsidiary option is chosen.
    connect(ListCol, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *, int column) {
        if (column != 0)
            ui::guarded(QStringLiteral(" "), [this] { listColClicked(); });
    });
    // Without the m_quiet test, each tick set by fillList or tickAll would come back here as if
    // the user had made it.
    connect(ListCol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (!m_quiet && column == 0)
            ui::guarded(QStringLiteral(" "), [this, item] { listColItemChanged(ListCol->indexOfTopLevelItem(item)); });
    });
    connect(ListCol->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0) {
            // The first row decides for the whole list: if it is ticked all ticks are cleared,
            // otherwise all are set. With rows ticked, blank, blank the result is three blanks. An
            // empty list counts as not ticked.
            const bool firstTicked = ListCol->topLevelItemCount() > 0 && ListCol->topLevelItem(0)->checkState(0) == Qt::Checked;
            tickAll(ListCol, !firstTicked);
            // Choosing single subsidiaries becomes possible once all the ticks are cleared;
            // ticking everything goes with the option for all subsidiaries.
            chkWithMoeenSel->setEnabled(firstTicked);
            if (firstTicked) {
                chkWithMoeen->setChecked(false);
            } else {
                chkWithMoeenSel->setChecked(false);
                chkWithMoeen->setChecked(true);
            }
        } else {
            ListCol->sortItems(section, Qt::AscendingOrder);
        }
    });
    connect(ListMoeen->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            tickAll(ListMoeen, !(ListMoeen->topLevelItemCount() > 0 && ListMoeen->topLevelItem(0)->checkState(0) == Qt::Checked));
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { cmdPrint_Click(); }); });
    showEmpty();
}

// Hides the inner parts but shows the frame itself. The constructor ends here, so the options stay
// out of sight until setUp. The casts give the braced list one element type.
void ReportPanel::showEmpty()
{
    for (QWidget *w : {static_cast<QWidget *>(ListCol), static_cast<QWidget *>(ListMoeen), static_cast<QWidget *>(FRepShamel),
                       static_cast<QWidget *>(FSort), static_cast<QWidget *>(cmdPrint)})
        w->hide();
    show();
}

void ReportPanel::fillList(QTreeWidget *list, const QVector<CodeRecord> &rows)
{
    m_quiet = true;
    list->clear();
    for (const CodeRecord &r : rows) {
        // The item adds itself to the list, which owns it; clear() above deleted the former ones.
        // Setting a check state is what gives the row its tick box, and it emits itemChanged,
        // hence m_quiet.
        auto *item = new QTreeWidgetItem(list, {QString(), r.description, r.code});
        item->setCheckState(0, Qt::Unchecked);
    }
    m_quiet = false;
}

void ReportPanel::tickAll(QTreeWidget *list, bool ticked)
{
    m_quiet = true;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    m_quiet = false;
}

void ReportPanel::setUp(bool costCentres)
{
    m_costCentres = costCentres;
    const ChartService chart(m_session);
    fillList(ListCol, chart.list(costCentres ? Level::Markaz : Level::Col));
    // The default is to print everything, so all rows start ticked.
    tickAll(ListCol, true);
    FSort->show();
    ListCol->show();
    cmdPrint->show();
    ListMoeen->hide();
    if (costCentres) {
        optSortCode->setChecked(true);
        FRepShamel->hide();
    } else {
        FRepShamel->show();
        // Clearing this box can untick chkWithTafsili through its handler, so it comes before
        // chkWithMoeen is ticked, whose handler ticks and enables chkWithTafsili again.
        chkWithMoeenSel->setChecked(false);
        chkWithMoeenSel->setEnabled(false);
        chkWithMoeen->setChecked(true);
    }
    // The printout's layout belongs to the books; printing waits for it.
    cmdPrint->setEnabled(ui::ScreenRegistry::instance().has(kLayout));
}

// All subsidiaries need no second list. Detail codes hang on a subsidiary level, so switching this
// off also clears and locks their box.
void ReportPanel::chkWithMoeen_Click(bool ticked)
{
    if (ticked) {
        // Must precede the chkWithTafsili lines: the other box's handler unticks chkWithTafsili
        // when it goes off, and they tick it again.
        chkWithMoeenSel->setChecked(false);
        ListMoeen->hide();
        chkWithTafsili->setChecked(true);
        chkWithTafsili->setEnabled(true);
    } else {
        chkWithTafsili->setChecked(false);
        chkWithTafsili->setEnabled(false);
    }
}

void ReportPanel::chkWithMoeenSel_Click(bool ticked)
{
    if (ticked) {
        // The handler of this box clears and disables chkWithTafsili, so the lines that tick and
        // enable it have to follow.
        chkWithMoeen->setChecked(false);
        ListMoeen->show();
        chkWithTafsili->setChecked(true);
        chkWithTafsili->setEnabled(true);
        // Choosing starts from nothing: the next tick in ListCol names the one general account
        // whose subsidiaries fill ListMoeen.
        tickAll(ListCol, false);
        ListMoeen->clear();
    } else {
        chkWithTafsili->setChecked(false);
        ListMoeen->hide();
    }
}

// With neither subsidiary option on, the click is refused, the ticks are cleared and both options
// are enabled for the user to choose from.
void ReportPanel::listColClicked()
{
    if (chkWithMoeen->isChecked() || chkWithMoeenSel->isChecked())
        return;
    ui::Messages::refuse(txt::kChooseMoeenOption);
    tickAll(ListCol, false);
    chkWithMoeen->setEnabled(true);
    chkWithMoeenSel->setEnabled(true);
}

void ReportPanel::listColItemChanged(int index)
{
    if (!chkWithMoeenSel->isChecked() || index < 0)
        return;
    // One general account at a time: its subsidiaries fill the second list.
    tickAll(ListCol, false);
    // m_quiet is a plain flag, not a counter, and tickAll has just lowered it. Unless it is raised
    // again, the tick below would re-enter this method.
    m_quiet = true;
    // The row ends up ticked even if the user had just unticked it, so one account stays chosen
    // and its subsidiaries are reloaded unticked.
    ListCol->topLevelItem(index)->setCheckState(0, Qt::Checked);
    m_quiet = false;
    m_state.currentColCode = ListCol->topLevelItem(index)->text(2);
    fillList(ListMoeen, ChartService(m_session).list(Level::Moeen, {m_state.currentColCode}));
}

std::optional<ChartReportRequest> ReportPanel::request(QString *refusal) const
{
    const TickList moeens = ticks(ListMoeen);
    // A null pointer tells the builder there is no subsidiary list, as distinct from a list with
    // no ticks. isHidden is true just for a list hidden by itself, whereas isVisible would also be
    // false while a parent is not shown.
    return buildChartRequest(m_costCentres, ticks(ListCol), ListMoeen->isHidden() ? nullptr : &moeens, chkWithMoeen->isChecked(),
                             chkWithMoeenSel->isChecked(), chkWithTafsili->isChecked(), optSortDesc->isChecked(), refusal);
}

void ReportPanel::cmdPrint_Click()
{
    QString refusal;
    const auto r = request(&refusal);
    if (!r) {
        ui::Messages::refuse(refusal);
        return;
    }
    // The pointer deletes the widget at the end of the method, after exec has returned, though it
    // also has this panel as parent. A null result or a widget that is not a dialog is not run.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(kLayout, m_session, this, r->toMap()));
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
}

} // namespace tarvelo::accounting::chart
