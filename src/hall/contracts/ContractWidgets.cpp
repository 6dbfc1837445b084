/*
 * Gives the contract form's panels their shared grids, caption rows and ceremony names, and the
 * rule for enabling a print command whose layouts may not be registered.
 */
#include "hall/contracts/ContractWidgets.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"

#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace tarvelo::hall::contractform {

QStringList ceremonyKinds()
{
    return {lit(u"عروسي"), lit(u"جشن عقد كنان"), lit(u"ختم"), lit(u"وليمه"), lit(u"حنا بندان"), lit(u"عقد و عروسي")};
}

QString plain(double v) { return formatPlain(v); }

QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *g = ui::named(new QTableWidget(parent), name);
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    return g;
}

// A table cell that was not given an item has a null one; it reads as empty text, so callers need
// no check.
QString cell(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *item = g->item(row, column);
    return item ? item->text() : QString();
}

CaptionedRows::CaptionedRows(QWidget *panel) : m_panel(panel), m_grid(new QGridLayout(panel))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setVerticalSpacing(3);
}

void CaptionedRows::add(QWidget *caption, QWidget *box, QWidget *extra)
{
    m_grid->addWidget(caption, m_row, 0);
    m_grid->addWidget(box, m_row, 1);
    if (extra)
        m_grid->addWidget(extra, m_row, 2);
    // Moves on after placing, so row() gives the first free row to a caller that puts its own
    // widgets into grid().
    ++m_row;
}

void CaptionedRows::add(const QString &caption, QWidget *box, QWidget *extra) { add(new QLabel(caption, m_panel), box, extra); }

// An empty list counts as built, which keeps a print button usable while no format is chosen.
bool layoutsBuilt(const QStringList &layouts)
{
    for (const QString &layout : layouts)
        if (!ui::ScreenRegistry::instance().has(layout))
            return false;
    return true;
}

// The tooltip follows availability alone: a control that is available but not enabled is greyed
// without a text.
void offerIf(QWidget *control, bool available, bool enabled)
{
    control->setEnabled(available && enabled);
    control->setToolTip(available ? QString() : ui::kNotAvailable);
}

} // namespace tarvelo::hall::contractform
