#pragma once
#include "common/core/WriteRight.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace tarvelo::xlsx {

// One .xlsx workbook written through libxlsxwriter. Sheets read right to left
// (the system's texts are Persian); numbers go in as numbers so that a
// spreadsheet can sum them, everything else as text. Errors throw AppError.
// An export is a write: it takes the grant of the export it is (the right
// its screen asks, or an open write), so none is written without one.
class Workbook {
public:
    // `rowByRow`: rows are written in order and each goes to disk once the
    // next one starts, so a sheet of any length holds little memory.
    Workbook(const Grant &grant, const QString &file, bool rowByRow = false);
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Adds a sheet and makes it the one written to. Names are cut to the
    // 31 characters a sheet name may have and stripped of []:*?/\ .
    void addSheet(const QString &name, bool rightToLeft = true);
    // A number written `grouped` shows thousands separators through the cell's
    // number format; the cell still holds the number.
    void write(int row, int column, const QVariant &value, bool bold = false, bool grouped = false);
    void setColumnWidth(int column, double characters);
    // Writes the file; called by the destructor when not called before.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A whole table in one call: the headings in bold on the first row, then the
// rows. The usual export of a list screen.
void writeTable(const Grant &grant, const QString &file, const QString &sheetName, const QStringList &headings,
                const QVector<QVariantList> &rows, bool rightToLeft = true);

} // namespace tarvelo::xlsx
