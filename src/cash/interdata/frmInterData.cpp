#include "cash/interdata/frmInterData.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Screens.h"
#include "cash/core/Texts.h"
#include "common/ui/record/RecordController.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::cash {

namespace {
// Keeps a scroll area that scrolls only down as wide as its content's least
// width, whenever the content lays itself out again.
class ScrollFollowsWidth : public QObject {
public:
    ScrollFollowsWidth(QScrollArea *scroll, QWidget *content) : QObject(scroll), m_scroll(scroll), m_content(content)
    {
        content->installEventFilter(this);
        // Once its window has been fitted to the desktop and its lists and
        // choices have given way to it.
        QMetaObject::invokeMethod(this, [this] { follow(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_content && event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, [this] { follow(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        // Choices filled since give way too; measured afresh, for a nested
        // part's layout keeps its last measure until told.
        ui::letChoicesGiveWay(m_content);
        for (QLayout *l : m_content->findChildren<QLayout *>())
            l->invalidate();
        if (QLayout *l = m_content->layout())
            l->activate();
        m_scroll->setMinimumWidth(m_content->minimumSizeHint().width() + m_scroll->verticalScrollBar()->sizeHint().width());
    }

    QScrollArea *m_scroll;
    QWidget *m_content;
};

int &modeSetLast()
{
    static int mode = frmInterData::Unset;
    return mode;
}
} // namespace

int frmInterData::lastMode()
{
    return modeSetLast();
}

frmInterData::frmInterData(Session &session, int mode, QWidget *parent) : QDialog(parent), m_session(session)
{
    // The mode is a value the caller sets; a caller that sets none gets the
    // screen of the mode set last.
    if (mode != Unset)
        modeSetLast() = mode;
    m_mode = modeSetLast();

    setObjectName(QStringLiteral("frmInterData"));
    setWindowTitle(txt::kInterDataCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    auto *page0 = new QWidget;
    buildSandoghTab(page0);
    SSTab1->addTab(page0, txt::kTabSandogh);
    // The food and recipe tabs hold the older menu editor of the food menu.
    auto *page1 = new QWidget;
    page1->setObjectName(QStringLiteral("SSFrame2"));
    SSTab1->addTab(page1, txt::kTabMenu);
    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("Frame1"));
    SSTab1->addTab(page2, txt::kTabMavad);
    auto *page3 = new QWidget;
    buildPersonnelTab(page3);
    SSTab1->addTab(page3, txt::kTabPersonel);
    auto *page4 = new QWidget;
    buildPayrollTab(page4);
    SSTab1->addTab(page4, txt::kTabHoghogh);

    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        m_new = false;
        m_edit = false;
        switch (m_mode) {
        case ModeCashBoxes:
        case ModeCashBoxesNoCodes:
            for (int i = 1; i <= 4; ++i)
                SSTab1->setTabVisible(i, false);
            SSTab1->setCurrentIndex(0);
            loadSandogh();
            break;
        case ModeFoods:
            SSTab1->setTabVisible(0, false);
            SSTab1->setTabVisible(3, false);
            SSTab1->setTabVisible(4, false);
            SSTab1->setCurrentIndex(1);
            hostFoodTab();
            break;
        case ModePersonnel:
            for (int i = 0; i <= 2; ++i)
                SSTab1->setTabVisible(i, false);
            SSTab1->setTabEnabled(4, false);
            SSTab1->setCurrentIndex(3);
            loadPersonnel();
            break;
        default:
            break; // the unprepared form: every tab as designed
        }
    });
}

// The food menu's area owns the older food editor; it carries both the
// item and the recipe page, so it fills the item page and the recipe page
// of this form stays hidden. One pair of new/edit flags holds for the whole
// form: while the editor is new or editing, the other tabs are locked.
void frmInterData::hostFoodTab()
{
    SSTab1->setTabVisible(2, false);
    auto &registry = ui::ScreenRegistry::instance();
    if (!registry.has(kFoodTabsScreen))
        return;
    QWidget *page = SSTab1->widget(1);
    QWidget *tab = registry.create(kFoodTabsScreen, m_session, page, QVariantMap{{QStringLiteral("InterDataFormMode"), int(ModeFoods)}});
    if (!tab)
        return;
    // The editor is taller than a 768-line screen: it scrolls inside the page.
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tab);
    // Only the height scrolls: the editor's two columns are always in view,
    // at the width they take once a long category or unit gives way.
    new ScrollFollowsWidth(scroll, tab);
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    connect(tab, SIGNAL(editingChanged(bool)), this, SLOT(foodEditingChanged(bool)));
}

void frmInterData::foodEditingChanged(bool editing)
{
    m_new = tab1Property(QStringLiteral("newFlag"));
    m_edit = tab1Property(QStringLiteral("editFlag"));
    for (int i = 0; i < SSTab1->count(); ++i)
        if (i != 1)
            SSTab1->setTabEnabled(i, !editing);
}

bool frmInterData::tab1Property(const QString &name) const
{
    QWidget *page = SSTab1->widget(1);
    const auto children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        const QVariant v = w->property(name.toLatin1().constData());
        if (v.isValid())
            return v.toBool();
    }
    return false;
}

bool frmInterData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_F7) {
        if (watched == txtDateVariz) {
            cmdHazinehDate_Click();
            return true;
        }
        if (watched == txtPerDateStart) {
            cmdPerDate_Click();
            return true;
        }
    }
    if (watched == cmbPerSemat) {
        // A position is chosen from the list only; Enter moves on.
        if (enter)
            txtPerAddress->setFocus();
        else if (!key->text().isEmpty()) {
            ui::refuseTyping(cmbPerSemat, key);
            return true;
        }
        return enter;
    }
    if (enter) {
        if (watched == txtDateVariz) {
            txtDescVariz->setFocus();
            return true;
        }
        if (watched == txtDescVariz) {
            txtCurVariz->setFocus();
            return true;
        }
        if (watched == txtCurVariz) {
            txtDateVariz->setFocus();
            return true;
        }
        if (watched == txtRepDateAz) {
            txtRepDateTa->setFocus();
            ui::guarded(QStringLiteral(" txtRepDateAz_KeyPress "), [&] { FillterVariz(); });
            return true;
        }
        if (watched == txtRepDateTa) {
            cmdSelectRep->setFocus();
            ui::guarded(QStringLiteral(" txtRepDateTa_KeyPress "), [&] { FillterVariz(); });
            return true;
        }
        if (watched == txtCodeRep || watched == txtNameRep) {
            cmdSelectRep->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmInterData::buildPayrollTab(QWidget *page)
{
    // The payroll layout has no behaviour.
    auto *layout = new QVBoxLayout(page);
    auto *f3 = new QFrame(page);
    f3->setObjectName(QStringLiteral("SSFrame3"));
    auto *f4 = new QFrame(page);
    f4->setObjectName(QStringLiteral("SSFrame4"));
    layout->addWidget(f3);
    layout->addWidget(f4);
    layout->addStretch();
}

} // namespace tarvelo::cash
