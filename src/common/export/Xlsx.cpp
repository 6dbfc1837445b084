/*
 * Writes .xlsx files through libxlsxwriter and keeps the library's handles in Impl, out of the
 * header. The constructor opens the workbook and makes its shared cell formats, addSheet picks the
 * current sheet, and write and setColumnWidth act on that sheet, adding Sheet1 when there is none.
 * close() hands the workbook back to the library, which writes the file, so errors about the
 * target can first appear there. writeTable runs the whole sequence for one sheet.
 */
#include "common/export/Xlsx.h"

#include "common/core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cmath>

namespace tarvelo::xlsx {

// The pointers belong to the library's workbook and are freed with it by workbook_close; a null
// book marks the workbook as closed.
struct Workbook::Impl {
    QString file;
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *bold = nullptr;
    // Thousands grouping done by the sheet: [bold][fraction]
    lxw_format *grouped[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    QStringList sheetNames;
};

namespace {

void check(lxw_error error, const QString &what)
{
    if (error != LXW_NO_ERROR)
        throw AppError(errors::General, what + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
}

QString sheetNameFor(QString name, const QStringList &taken)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar c : forbidden)
        name.remove(c);
    name = name.trimmed().left(31);
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    QString candidate = name;
    // Sheet names that differ in case alone clash in a spreadsheet, so ABC after abc becomes ABC
    // (2).
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The suffix counts toward the 31: with its space, (2) takes 4 characters, so 27 of the
        // name stay. Cutting from name, not candidate, keeps suffixes from piling up.
        candidate = name.left(31 - suffix.size()) + suffix;
    }
    return candidate;
}

// Booleans are not listed, so write() puts them in as text.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

Workbook::Workbook(const Grant &, const QString &file, bool rowByRow) : d(std::make_unique<Impl>())
{
    d->file = file;
    QFileInfo info(file);
    if (!info.absoluteDir().exists())
        throw AppError(errors::PathNotFound, QStringLiteral("Path not found: ") + info.absolutePath());
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook_options options = {};
    // In this mode libxlsxwriter keeps one row in memory, so a cell in an earlier row can no
    // longer be written.
    options.constant_memory = rowByRow ? LXW_TRUE : LXW_FALSE;
    d->book = workbook_new_opt(path.constData(), &options);
    if (!d->book)
        throw AppError(errors::BadFileName, QStringLiteral("Cannot create the workbook ") + file);
    d->bold = workbook_add_format(d->book);
    format_set_bold(d->bold);
    for (int bold = 0; bold < 2; ++bold)
        for (int fraction = 0; fraction < 2; ++fraction) {
            lxw_format *f = workbook_add_format(d->book);
            // Two patterns, because the one with decimals would show a whole number such as 1200
            // with a bare decimal point after it.
            format_set_num_format(f, fraction ? "#,##0.########" : "#,##0");
            if (bold)
                format_set_bold(f);
            d->grouped[bold][fraction] = f;
        }
}

Workbook::~Workbook()
{
    try {
        close();
    } catch (...) {
        // A destructor must not throw; close() explicitly to see the error.
    }
}

void Workbook::addSheet(const QString &name, bool rightToLeft)
{
    const QString sheetName = sheetNameFor(name, d->sheetNames);
    d->sheetNames << sheetName;
    const QByteArray utf8 = sheetName.toUtf8();
    d->sheet = workbook_add_worksheet(d->book, utf8.constData());
    if (!d->sheet)
        throw AppError(errors::General, QStringLiteral("Cannot add the sheet ") + sheetName);
    if (rightToLeft)
        worksheet_right_to_left(d->sheet);
}

void Workbook::write(int row, int column, const QVariant &value, bool bold, bool grouped)
{
    if (!d->book)
        throw AppError(errors::General, QStringLiteral("The workbook is closed"));
    if (!d->sheet)
        addSheet(QStringLiteral("Sheet1"));
    lxw_format *format = bold ? d->bold : nullptr;
    // An empty value leaves the cell unwritten, but the sheet has been added by now.
    if (value.isNull() || !value.isValid())
        return;
    if (isNumber(value)) {
        const double number = value.toDouble();
        // Infinity and NaN have no number form in a sheet, so they fall through to text.
        if (std::isfinite(number)) {
            if (grouped)
                format = d->grouped[bold ? 1 : 0][number == std::trunc(number) ? 0 : 1];
            check(worksheet_write_number(d->sheet, lxw_row_t(row), lxw_col_t(column), number, format), QStringLiteral("write"));
            return;
        }
    }
    const QByteArray utf8 = value.toString().toUtf8();
    if (utf8.isEmpty())
        return;
    check(worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format),
          QStringLiteral("write"));
}

void Workbook::setColumnWidth(int column, double characters)
{
    if (!d->sheet)
        addSheet(QStringLiteral("Sheet1"));
    check(worksheet_set_column(d->sheet, lxw_col_t(column), lxw_col_t(column), characters, nullptr),
          QStringLiteral("column width"));
}

void Workbook::close()
{
    if (!d->book)
        return;
    if (!d->sheet)
        addSheet(QStringLiteral("Sheet1")); // an empty workbook still needs a sheet to open
    // Cleared before workbook_close, which frees the book even when it fails: a second close(),
    // such as the destructor's, then returns at once.
    lxw_workbook *book = d->book;
    d->book = nullptr;
    d->sheet = nullptr;
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        throw AppError(errors::BadFileName, QStringLiteral("Cannot write the file ") + d->file + QStringLiteral(": ")
                                                + QString::fromUtf8(lxw_strerror(error)));
}

void writeTable(const Grant &grant, const QString &file, const QString &sheetName, const QStringList &headings,
                const QVector<QVariantList> &rows, bool rightToLeft)
{
    Workbook book(grant, file);
    book.addSheet(sheetName, rightToLeft);
    for (int c = 0; c < headings.size(); ++c) {
        book.write(0, c, headings[c], true);
        // A heading of 3 characters gets the minimum width of 10, one of 12 gets 16.
        book.setColumnWidth(c, std::max<qsizetype>(10, headings[c].size() + 4));
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            book.write(r + 1, c, rows[r][c]);
    // Called here because the destructor would swallow a failed write.
    book.close();
}

} // namespace tarvelo::xlsx
