#include "app/shell/FrmHelp.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "app/settings/SettingsTexts.h"
#include "app/shell/ShellTexts.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Screens.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace tarvelo::app::shell {

FrmHelp::FrmHelp(Session &session, int topic, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmHelp"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kHelpCaption);
    auto *g = new QGridLayout(this);
    GridHelp = new QTableWidget(0, 4, this);
    GridHelp->setObjectName(QStringLiteral("GridHelp"));
    GridHelp->setHorizontalHeaderLabels({QString(), QString(), texts::kHelpHeading, QString()});
    GridHelp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridHelp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridHelp->verticalHeader()->hide();
    for (int c : {0, 1, 3})
        GridHelp->setColumnHidden(c, true);
    GridHelp->setColumnWidth(2, 200);
    IdHelp = new QLineEdit(this);
    IdHelp->setObjectName(QStringLiteral("IdHelp"));
    ui::amountBox(IdHelp, HelpTopics::numberField());
    ui::keepFigureWhole(IdHelp, figures::Kind::Long); // any number the box takes reads whole
    txtTitr = new QLineEdit(this);
    txtTitr->setObjectName(QStringLiteral("txtTitr"));
    ui::wordsBox(txtTitr, db::textLength(QStringLiteral("tblHelp"), QStringLiteral("txtTitr")));
    txtHelp = new QTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    ui::wordsBox(txtHelp);
    cmdNew = new QPushButton(texts::kHelpNew, this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdEdit = new QPushButton(texts::kHelpEdit, this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdSave = new QPushButton(texts::kHelpSave, this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    ui::wordsBox(txtSearch);
    // Each box beside its label: the number and title of the topic above its
    // text, the search box below the buttons.
    lblIdHelp = new QLabel(texts::kHelpNumberLabel, this);
    lblIdHelp->setObjectName(QStringLiteral("lblIdHelp"));
    lblTitr = new QLabel(texts::kHelpHeading, this);
    lblTitr->setObjectName(QStringLiteral("lblTitr"));
    auto *lblSearch = new QLabel(settings::texts::kWordSearchLbl, this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    auto *top = new QHBoxLayout;
    top->addWidget(lblIdHelp);
    top->addWidget(IdHelp, 1);
    top->addWidget(lblTitr);
    top->addWidget(txtTitr, 2);
    auto *search = new QHBoxLayout;
    search->addWidget(lblSearch);
    search->addWidget(txtSearch, 1);
    g->addWidget(GridHelp, 0, 0, 4, 1);
    g->addLayout(top, 0, 1, 1, 3);
    g->addWidget(txtHelp, 1, 1, 1, 3);
    g->addWidget(cmdNew, 2, 1);
    g->addWidget(cmdEdit, 2, 2);
    g->addWidget(cmdSave, 2, 3);
    g->addLayout(search, 3, 1, 1, 3);
    resize(900, 600);
    // The editing row shows once the load has found its topic.
    for (QWidget *w : {static_cast<QWidget *>(cmdNew), static_cast<QWidget *>(cmdEdit), static_cast<QWidget *>(cmdSave),
                       static_cast<QWidget *>(IdHelp), static_cast<QWidget *>(txtTitr), static_cast<QWidget *>(lblIdHelp),
                       static_cast<QWidget *>(lblTitr)})
        w->hide();

    // A topic typed and not saved goes only once the user lets it go.
    new ui::LeaveGuard(this, [this] { return mayDropTyped(); });
    // Another topic shown is a way out of the one being typed: kept, the
    // list's highlight goes back to the topic the boxes still edit.
    ui::followCurrentRow(
        GridHelp, [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { GridHelp_Click(row); }); }, [this] { return mayDropTyped(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { cmdNew_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { cmdSave_Click(); }); });
    ui::guarded(ui::kBlankLabel, [this, topic] { load(topic); });
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

void FrmHelp::fillList()
{
    m_topics = HelpTopics::list(m_session.main());
    GridHelp->setRowCount(int(m_topics.size()));
    for (int r = 0; r < m_topics.size(); ++r) {
        const HelpTopic &t = m_topics.at(r);
        GridHelp->setItem(r, 0, new QTableWidgetItem(QString::number(t.row)));
        GridHelp->setItem(r, 1, new QTableWidgetItem(QString::number(t.number)));
        GridHelp->setItem(r, 2, new QTableWidgetItem(t.title));
        GridHelp->setItem(r, 3, new QTableWidgetItem(t.text));
    }
}

void FrmHelp::load(int topic)
{
    fillList();
    if (!m_topics.isEmpty()) {
        const HelpTopic *shown = &m_topics.first();
        if (topic > 0) {
            shown = firstListed(topic);
            if (!shown)
                throw AppError(errors::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        }
        // As the list read it, with that read's version for the save's check.
        m_loaded = shown->version;
        m_current = shown->row;
        txtHelp->setPlainText(shown->text);
    }
    markShown();
    for (QWidget *w : {static_cast<QWidget *>(cmdNew), static_cast<QWidget *>(cmdEdit), static_cast<QWidget *>(cmdSave),
                       static_cast<QWidget *>(IdHelp), static_cast<QWidget *>(txtTitr), static_cast<QWidget *>(lblIdHelp),
                       static_cast<QWidget *>(lblTitr)})
        w->show();
}

void FrmHelp::markShown() { m_shown = {IdHelp->text(), txtTitr->text(), txtHelp->toPlainText()}; }

bool FrmHelp::mayDropTyped()
{
    const bool typed = IdHelp->text() != m_shown[0] || txtTitr->text() != m_shown[1] || txtHelp->toPlainText() != m_shown[2];
    return !typed || ui::Messages::question(ui::RecordTexts::undoQuestion());
}

void FrmHelp::GridHelp_Click(int row)
{
    if (row < 0 || row >= m_topics.size())
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    const HelpTopic *first = firstListed(m_topics.at(row).number);
    if (!first)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    showTopic(first->row);
}

const HelpTopic *FrmHelp::firstListed(int number) const
{
    // The list is by number, then by row: the first of a number comes first.
    for (const HelpTopic &t : m_topics)
        if (t.number == number)
            return &t;
    return nullptr;
}

void FrmHelp::showTopic(qint64 row)
{
    // The topic as the list read it, with that read's version: a change made
    // elsewhere since the list was filled refuses the save.
    const HelpTopic *found = nullptr;
    for (const HelpTopic &t : m_topics)
        if (t.row == row)
            found = &t;
    if (!found)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    m_loaded = found->version;
    m_current = found->row;
    txtHelp->setPlainText(found->text);
    IdHelp->setText(QString::number(found->number));
    txtTitr->setText(found->title);
    markShown();
}

void FrmHelp::cmdNew_Click()
{
    if (!mayDropTyped())
        return;
    m_current = 0;
    IdHelp->clear();
    txtTitr->clear();
    txtHelp->clear();
    markShown();
}

void FrmHelp::cmdSave_Click()
{
    // The boxes are saved into the topic they show; after the save they keep
    // showing it, so a second save changes it again and never another topic.
    const int number = int(ui::readBox(IdHelp)); // a number that does not read is refused in its box
    const HelpTopic typed{m_current, number, txtTitr->text(), txtHelp->toPlainText()};
    if (m_current == 0) {
        m_current = HelpTopics::insert(m_session.main(), typed);
        m_loaded = HelpTopics::stampOf(m_session.main(), m_current);
    } else {
        ui::RecordController::writeShown(
            [&] {
                m_loaded = HelpTopics::update(m_session.main(), typed, db::shownVersion(m_loaded));
            },
            [&] {
                fillList();
                showTopic(m_current); // as the other workstation stored it
            });
    }
    fillList();
    markShown();
}

void showHelpTopic(Session &session, int topic, QWidget *parent)
{
    FrmHelp help(session, topic, parent);
    help.exec();
}

} // namespace tarvelo::app::shell
