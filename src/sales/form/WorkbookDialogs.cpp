/*
 * Gives an export its two user steps: choosing the file name before writing, and offering the
 * finished workbook afterwards.
 */
#include "sales/form/WorkbookDialogs.h"
#include "common/export/Desktop.h"
#include "common/report/FileDialogs.h"
#include "common/ui/Messages.h"
#include "sales/core/SalesTexts.h"

namespace tarvelo::sales {

QString askWorkbookName(QWidget *parent, const QString &caption)
{
    QString file = report::FileDialogs::current().saveFileName(parent, caption, QString(),
                                                               QStringLiteral("Microsoft Excel File (*.xlsx)"));
    // A name typed without the extension gets it: "sales" becomes "sales.xlsx", "Sales.XLSX" stays
    // as typed, and a cancelled dialog's empty name is returned empty.
    if (!file.isEmpty() && !file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        file += QStringLiteral(".xlsx");
    return file;
}

void offerToOpen(const QString &file)
{
    const QString cr = QStringLiteral("\r");
    if (ui::Messages::question(txt::kExportDone + cr + txt::kExportPath + cr + file + cr + txt::kExportOpen, true))
        xlsx::DesktopOpener::current().open(file);
}

} // namespace tarvelo::sales
