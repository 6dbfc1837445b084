/*
 * Builds the chart-of-accounts dialog and steers its five code panels and its report panel. A
 * click in the list bar reaches itemClick() as a key, while a change of group or tab goes through
 * groupClick() and tabChanged(), which keep the two selections on the same number. Going down from
 * one level to the next writes the chosen code and description into m_state first and fills the
 * lower panel after that. When a panel starts or ends entering codes, panelModeChanged() locks or
 * frees the controls around it. Handlers that load or open something run inside ui::guarded.
 */
#include "accounting/chart/FrmAccCode.h"
#include "common/ui/LeaveGuard.h"
#include "accounting/chart/FormTexts.h"
#include "accounting/chart/ReportPanel.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>

#include <memory>

namespace tarvelo::accounting::chart {

namespace {
// One entry of a list bar group. The key is what itemClick() compares; the caption is only shown.
struct Item {
    const char *key;
    QString caption;
};

// Adds one page to the bar and returns its list, which the bar owns as its parent. Pages are
// numbered in the order of the calls.
QListWidget *group(QToolBox *bar, const char *key, const QString &caption, const QVector<Item> &items)
{
    auto *list = new QListWidget(bar);
    list->setObjectName(QString::fromLatin1(key));
    for (const Item &i : items) {
        auto *item = new QListWidgetItem(i.caption, list);
        item->setData(Qt::UserRole, QString::fromLatin1(i.key));
    }
    bar->addItem(list, caption);
    return list;
}
} // namespace

FrmAccCode::FrmAccCode(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmAccCode"));
    setWindowTitle(txt::kFormCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QHBoxLayout(this);
    SSListBar1 = new QToolBox(this);
    SSListBar1->setObjectName(QStringLiteral("SSListBar1"));
    // A braced list is evaluated left to right, so the pages are 0 Code, 1 MarakezGroup, 2 Report
    // and 3 CodeShenavar. The tabs below are added in the same order, and groupClick() and
    // tabChanged() pass the number across unchanged, so both orders have to change together.
    const QListWidget *groups[] = {
        group(SSListBar1, "Code", txt::kGroupCode,
              {{"Col", txt::kItemCol}, {"Moeen", txt::kItemMoeen}, {"Tafsili", txt::kItemTafsili}, {"Mahiyat", txt::kItemMahiyat}}),
        group(SSListBar1, "MarakezGroup", txt::kGroupCentres, {{"MarkazHazineh", txt::kItemMarkaz}}),
        group(SSListBar1, "Report", txt::kGroupReports, {{"RepCol", txt::kItemRepCol}, {"RepMarkaz", txt::kItemRepMarkaz}}),
        group(SSListBar1, "CodeShenavar", txt::kGroupFloating, {{"Joze", txt::kItemJoze}}),
    };
    for (const QListWidget *g : groups)
        connect(g, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
            const QString key = item->data(Qt::UserRole).toString();
            ui::guarded(QStringLiteral(" "), [&] { itemClick(key); });
        });
    layout->addWidget(SSListBar1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *codes = new QWidget(SSTab1);
    auto *codesLayout = new QHBoxLayout(codes);
    // The level's number is its slot in m_panels, from 0 for Col to 4 for Joze. The layouts below
    // move each panel from this dialog to its tab page.
    for (Level l : {Level::Col, Level::Moeen, Level::Tafsili, Level::Markaz, Level::Joze})
        m_panels[int(l)] = new CodePanel(l, m_session, m_state, this);
    codesLayout->addWidget(panel(Level::Col));
    codesLayout->addWidget(panel(Level::Moeen));
    codesLayout->addWidget(panel(Level::Tafsili));
    auto *centres = new QWidget(SSTab1);
    (new QHBoxLayout(centres))->addWidget(panel(Level::Markaz));
    auto *reports = new QWidget(SSTab1);
    FReport = new ReportPanel(m_session, m_state, reports);
    (new QHBoxLayout(reports))->addWidget(FReport);
    auto *floating = new QWidget(SSTab1);
    (new QHBoxLayout(floating))->addWidget(panel(Level::Joze));
    SSTab1->addTab(codes, txt::kTabCodes);
    SSTab1->addTab(centres, txt::kTabCentres);
    SSTab1->addTab(reports, txt::kTabReports);
    SSTab1->addTab(floating, txt::kTabFloating);
    layout->addWidget(SSTab1, 1);

    for (CodePanel *p : m_panels) {
        p->hide();
        connect(p, &CodePanel::modeChanged, this, [this, p](bool on) { panelModeChanged(p, on); });
    }
    connect(panel(Level::Col), &CodePanel::drillDown, this, [this] { ui::guarded(QStringLiteral(" "), [this] { drillFromCol(); }); });
    connect(panel(Level::Moeen), &CodePanel::drillDown, this, [this] { ui::guarded(QStringLiteral(" "), [this] { drillFromMoeen(); }); });
    connect(panel(Level::Moeen), &CodePanel::previousLevel, this, [this] { panel(Level::Col)->grid->setFocus(); });
    connect(panel(Level::Tafsili), &CodePanel::previousLevel, this, [this] { panel(Level::Moeen)->grid->setFocus(); });
    connect(panel(Level::Tafsili), &CodePanel::nextPanelKey, this, [this] {
        ui::guarded(QStringLiteral(" "), [this] {
            if (panel(Level::Markaz)->fill())
                panel(Level::Markaz)->show();
        });
    });
    connect(panel(Level::Moeen)->cmdClose, &QPushButton::clicked, panel(Level::Tafsili), &QWidget::hide);
    // Both currentChanged signals are connected after the pages are in place. Adding the first
    // page already changes the current index, and would otherwise run the handlers before FReport
    // and the panels are ready.
    connect(SSListBar1, &QToolBox::currentChanged, this, [this](int g) {
        ui::guarded(QStringLiteral(" SSListBar1_GroupClick "), [this, g] { groupClick(g); });
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { ui::guarded(QStringLiteral(" "), [this, t] { tabChanged(t); }); });

    // Codes being typed into a panel are dropped only as its Undo drops them.
    QVector<ui::EnteredRecord> entries;
    for (CodePanel *p : m_panels)
        entries.append({[p] { return p->inMode(); }, [p] { ui::guarded(QStringLiteral(" "), [p] { p->CmdUndo_Click(); }); }});
    ui::guardByUndo(this, entries);

    // Load: no panel shown, the codes group and tab.
    FReport->hide();
    resize(1100, 640);
}

void FrmAccCode::groupClick(int g)
{
    // True while tabChanged() is moving the bar to match a tab. The tab's own handling does the
    // work then, so the echo from the bar stops here.
    if (m_syncing)
        return;
    if (SSTab1->currentIndex() != g)
        SSTab1->setCurrentIndex(g); // runs the tab's own handling
    if (g == 0)
        FReport->hide();
    if (g == 1)
        panel(Level::Markaz)->hide();
    if (g == 2) {
        // The tab handler hides these too, but it does not run when the tab was already the
        // current one.
        for (Level l : {Level::Col, Level::Moeen, Level::Tafsili})
            panel(l)->hide();
        FReport->showEmpty();
    }
}

// Runs for a click on a tab and for a switch made by groupClick(). Tabs 0 and 3 leave the code
// panels as they were; tabs 1 and 2 start with the panels hidden, except Joze, which has a tab of
// its own.
void FrmAccCode::tabChanged(int tab)
{
    m_syncing = true;
    SSListBar1->setCurrentIndex(tab);
    m_syncing = false;
    if (tab == 0 || tab == 3)
        FReport->hide();
    if (tab == 1 || tab == 2) {
        for (Level l : {Level::Col, Level::Moeen, Level::Tafsili, Level::Markaz})
            panel(l)->hide();
        FReport->showEmpty();
        if (tab == 1)
            FReport->hide();
    }
}

// Shows the panel whatever fill() returns, unlike the drill methods, which show the lower panel
// only when it succeeds.
bool FrmAccCode::opened(Level level)
{
    panel(level)->fill();
    panel(level)->show();
    return true;
}

// Opens what one list bar key stands for. The keys below Col work downwards: Tafsili fills and
// shows Col, then Moeen, then itself, and stops early when the level above has no codes to choose
// from.
void FrmAccCode::itemClick(const QString &key)
{
    const bool allowed = m_session.access.allows(kAccountingFeature, 3);
    if (key == QLatin1String("Joze")) {
        opened(Level::Joze);
        return;
    }
    // Returns true when the user was refused, with the text already shown, so a caller only has to
    // leave.
    const auto refuse = [&](const QString &text) {
        if (allowed)
            return false;
        ui::Messages::refuse(text);
        return true;
    };
    if (key == QLatin1String("Col")) {
        if (!refuse(txt::kNoAccessCol))
            opened(Level::Col);
    } else if (key == QLatin1String("Moeen") || key == QLatin1String("Tafsili")) {
        const bool detail = key == QLatin1String("Tafsili");
        if (refuse(detail ? txt::kNoAccessTafsiliItem : txt::kNoAccessMoeenItem))
            return;
        opened(Level::Col);
        // Tested only after Col has been filled and shown, so the user still sees the empty Col
        // panel when the path ends here.
        if (m_state.colHasNoCodes)
            return;
        panel(Level::Moeen)->fill();
        panel(Level::Moeen)->setTitle(txt::kCaptionCol + m_state.currentColDescription);
        panel(Level::Moeen)->show();
        if (!detail) {
            if (panel(Level::Moeen)->grid->isEnabled())
                panel(Level::Moeen)->grid->setFocus();
            return;
        }
        if (m_state.moeenHasNoCodes)
            return;
        panel(Level::Tafsili)->fill();
        panel(Level::Tafsili)->setTitle(txt::kCaptionCol + m_state.currentColDescription + txt::kCaptionMoeen
                                        + m_state.currentMoeenDescription);
        panel(Level::Tafsili)->show();
    } else if (key == QLatin1String("MarkazHazineh")) {
        if (!refuse(txt::kNoAccessMarkaz))
            opened(Level::Markaz);
    } else if (key == QLatin1String("Mahiyat")) {
        if (refuse(txt::kNoAccessMahiyat))
            return;
        // The dialog is made with this form as parent, yet the pointer deletes it at the end of
        // the branch; a QWidget leaves its parent when destroyed, so it is not deleted twice. If
        // the result is null or no QDialog, the cast gives null and nothing is run.
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmMahiyat"), m_session, this));
        if (auto *d = qobject_cast<QDialog *>(w.get()))
            d->exec();
    } else if (key == QLatin1String("RepCol") || key == QLatin1String("RepMarkaz")) {
        const bool centres = key == QLatin1String("RepMarkaz");
        // Every refusal is told, as the other items do.
        if (refuse(centres ? txt::kNoAccessRepMarkaz : txt::kNoAccessRepCol))
            return;
        FReport->setUp(centres);
    }
}

// Opens the Moeen list for the row chosen in Col. A missing or empty code cell in column 1 ends it
// before m_state is touched. The choice goes into m_state ahead of fill(), which is called with no
// argument.
void FrmAccCode::drillFromCol()
{
    CodePanel *col = panel(Level::Col);
    const int row = col->grid->currentRow();
    if (row < 0 || !col->grid->item(row, 1) || col->grid->item(row, 1)->text().isEmpty())
        return;
    m_state.currentColCode = col->grid->item(row, 1)->text();
    m_state.currentColDescription = col->grid->item(row, col->descriptionColumn())->text();
    CodePanel *moeen = panel(Level::Moeen);
    // A fill now would replace the list under codes still being entered.
    if (moeen->inMode())
        return;
    if (!moeen->fill())
        return;
    moeen->setTitle(txt::kCaptionCol + m_state.currentColDescription);
    moeen->show();
    // The Tafsili list belonged to the Moeen code chosen before, so it goes until a new one is
    // chosen.
    panel(Level::Tafsili)->hide();
}

void FrmAccCode::drillFromMoeen()
{
    CodePanel *moeen = panel(Level::Moeen);
    const int row = moeen->grid->currentRow();
    if (row < 0 || !moeen->grid->item(row, 1) || moeen->grid->item(row, 1)->text().isEmpty())
        return;
    m_state.currentMoeenCode = moeen->grid->item(row, 1)->text();
    m_state.currentMoeenDescription = moeen->grid->item(row, moeen->descriptionColumn())->text();
    CodePanel *tafsili = panel(Level::Tafsili);
    // The mode is tested first, so fill() is not called at all while codes are being entered.
    if (tafsili->inMode() || !tafsili->fill())
        return;
    tafsili->setTitle(txt::kCaptionCol + m_state.currentColDescription + txt::kCaptionMoeen + m_state.currentMoeenDescription);
    tafsili->show();
}

void FrmAccCode::panelModeChanged(CodePanel *changed, bool on)
{
    // While one panel adds or edits, the list bar and the panels that depend
    // on it wait; each panel keeps its own mode. The general and floating
    // panels stay usable beside each other.
    const Level level = changed->level();
    // The same calls serve both ends of the mode: on locks and off frees.
    SSListBar1->setEnabled(!on);
    for (CodePanel *p : m_panels) {
        if (p == changed)
            continue;
        const bool neighbours = (level == Level::Col && p->level() == Level::Joze) || (level == Level::Joze && p->level() == Level::Col);
        if (!neighbours)
            p->setEnabled(!on);
    }
    // Only adding hides the lower lists, not editing, and leaving the mode does not bring them
    // back.
    if (on && changed->adding() && (level == Level::Col || level == Level::Joze)) {
        panel(Level::Moeen)->hide();
        panel(Level::Tafsili)->hide();
    }
    // The tab of the changed panel is left enabled. Markaz sits on tab 1, so it closes 0 and 2;
    // the other levels close 1 and 2, which keeps tabs 0 and 3 open for Col and Joze to be used
    // side by side.
    const QVector<int> tabs = level == Level::Markaz ? QVector<int>{0, 2} : QVector<int>{1, 2};
    for (int t : tabs)
        SSTab1->setTabEnabled(t, !on);
}

} // namespace tarvelo::accounting::chart
