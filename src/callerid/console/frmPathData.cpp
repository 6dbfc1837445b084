/*
 * Lets the user pick the host program's database file through a file dialog narrowed by host kind.
 * hostDatabaseFilter turns the kind into a filter, the button passes that to chooseFile, and the
 * answer is kept in m_chosen before the form closes.
 */
#include "callerid/console/frmPathData.h"

#include "callerid/core/ConsoleTexts.h"
#include "common/ui/FileDialog.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelo::callerid {

namespace ct = console_texts;

QString hostDatabaseFilter(const QString &hostKind)
{
    const auto filter = [](const char *file) {
        // Both %1 marks are replaced, giving "Database (Restaurant.db) (Restaurant.db)": Qt takes
        // the last bracket as the pattern, and the first is part of the label.
        return QStringLiteral("Database (%1) (%1)").arg(QLatin1String(file));
    };
    if (hostKind == ct::kHostRestaurant)
        return filter("Restaurant.db");
    if (hostKind == ct::kHostStore)
        return filter("MorvaneData.db");
    if (hostKind == ct::kHostLaundry || hostKind == ct::kHostCourier)
        return filter("Radirada.db");
    return {};
}

frmPathData::frmPathData(const QString &hostKind, QWidget *parent, const QString &currentPath)
    : QDialog(parent), m_kind(hostKind)
{
    setObjectName(QStringLiteral("frmPathData"));
    setWindowTitle(ct::kPathFormTitle);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget(tabs);
    txtDataBasePath = ui::namedLineEdit(page, QStringLiteral("txtDataBasePath"));
    // Disabled because the path is to come from the file dialog, not from typing.
    txtDataBasePath->setEnabled(false);
    ui::wordsBox(txtDataBasePath); // the path the file dialog chose
    txtDataBasePath->setText(currentPath);
    // Wide enough to show a whole path, not only its last folder.
    txtDataBasePath->setMinimumWidth(txtDataBasePath->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    cmdPath = ui::namedButton(page, QStringLiteral("cmdPath"), ct::kPathChoose);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(txtDataBasePath);
    pageLayout->addWidget(cmdPath);
    tabs->addTab(page, ct::kPathTab);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    // Called through the member at click time, so a function assigned after construction replaces
    // the real dialog.
    chooseFile = [this](const QString &filter) { return ui::openFileName(this, QString(), QString(), filter); };
    connect(cmdPath, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdPath_Click "), [this] {
            // An empty answer is stored and accepted like any other, so the caller must look at
            // chosenPath and not only at the dialog's result. If chooseFile throws, the lines
            // after it are skipped and the form is not accepted.
            m_chosen = chooseFile(hostDatabaseFilter(m_kind));
            txtDataBasePath->setText(m_chosen);
            accept();
        });
    });
}

} // namespace tarvelo::callerid
