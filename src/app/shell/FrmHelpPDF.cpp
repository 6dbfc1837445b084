/*
 * Lists the PDF manuals in a table and shows the chosen one in a viewer beside it. Each row
 * carries its manual's key in a hidden column; choosing a row turns that key into a file path and
 * loads it into the one document the viewer keeps.
 */
#include "app/shell/FrmHelpPDF.h"
#include "common/ui/CurrentRow.h"
#include "app/shell/HelpTopics.h"
#include "app/shell/ShellTexts.h"
#include "common/ui/Guard.h"
#include "common/ui/ScreenRegistry.h"

#include <QFileInfo>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPdfDocument>
#include <QPdfView>
#include <QTableWidget>

namespace tarvelo::app::shell {

FrmHelpPDF::FrmHelpPDF(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmHelpPDF"));
    setWindowFlag(Qt::Window, true);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kHelpPdfCaption);
    auto *h = new QHBoxLayout(this);
    GridHelp = new QTableWidget(0, 3, this);
    GridHelp->setObjectName(QStringLiteral("GridHelp"));
    GridHelp->setHorizontalHeaderLabels({QString(), texts::kHelpHeading, QString()});
    GridHelp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridHelp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridHelp->verticalHeader()->hide();
    GridHelp->setColumnWidth(0, 30);
    GridHelp->setColumnWidth(1, 200);
    GridHelp->setColumnHidden(2, true);
    GridHelp->setFixedWidth(250);
    // Owned by the window and reused for every manual: a load replaces what the view shows, so the
    // view is attached once.
    document = new QPdfDocument(this);
    AcroPDF1 = new QPdfView(this);
    AcroPDF1->setObjectName(QStringLiteral("AcroPDF1"));
    AcroPDF1->setDocument(document);
    AcroPDF1->setPageMode(QPdfView::PageMode::MultiPage);
    h->addWidget(GridHelp);
    h->addWidget(AcroPDF1, 1);
    resize(1000, 700);
    // The rows are filled before followCurrentRow is set up below, so filling the table cannot
    // reach GridHelp_Click through it.
    ui::guarded(ui::kBlankLabel, [this] {
        const auto &manuals = helpManuals();
        GridHelp->setRowCount(int(manuals.size()));
        for (int r = 0; r < manuals.size(); ++r) {
            GridHelp->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            GridHelp->setItem(r, 1, new QTableWidgetItem(manuals.at(r).title));
            // Column 2 is the hidden key that GridHelp_Click reads back; the number in column 0 is
            // for display, with row 0 shown as 1.
            GridHelp->setItem(r, 2, new QTableWidgetItem(manuals.at(r).key));
            // A manual whose file is not in the data folder is listed greyed, not left to do nothing.
            if (!QFileInfo::exists(helpManualFile(manuals.at(r).key))) {
                // Covers the two visible columns; the hidden key cell needs neither greying nor a
                // tooltip.
                for (int c = 0; c < 2; ++c) {
                    QTableWidgetItem *item = GridHelp->item(r, c);
                    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                    item->setToolTip(ui::kNotAvailable);
                }
            }
        }
    });
    ui::followCurrentRow(GridHelp, [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { GridHelp_Click(row); }); });
}

void FrmHelpPDF::GridHelp_Click(int row)
{
    // The item is null for a row without a key cell, such as row -1 when nothing is current; the
    // file name then stays empty.
    const QTableWidgetItem *key = GridHelp->item(row, 2);
    const QString file = key ? helpManualFile(key->text()) : QString();
    // A missing file leaves the viewer empty.
    document->load(file);
    // The zoom factor counts only in Custom mode, so the mode is set first. Each manual therefore
    // opens at 100 %, whatever zoom the last one had.
    AcroPDF1->setZoomMode(QPdfView::ZoomMode::Custom);
    AcroPDF1->setZoomFactor(1.0);
}

} // namespace tarvelo::app::shell
