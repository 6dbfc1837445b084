/*
 * Reads the customer register and writes it to Excel workbooks. The write method asks for the
 * access grant and then adds one sheet for each ticked list, while writePrinted puts the full list
 * on a single sheet for the console. Both pass their rows to writeSheet and close the workbook
 * last.
 */
#include "customers/core/CustomerListExport.h"
#include "common/core/AppError.h"
#include "common/export/Xlsx.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerTexts.h"

namespace tarvelo::customers {

namespace {

// Every customer's telephone and address: for whoever may see the register.
const WriteRight kCustomerListExport{"customers.CustomerListExport.write", 2, 3, AccessLevels::defaultRefusal()};

// Columns and headings are paired by position, so both lists must keep the same order. Headings
// take row 0, which puts record 0 in row 1.
void writeSheet(xlsx::Workbook &book, const QString &name, const QStringList &columns, const QStringList &headings,
                const QVector<QSqlRecord> &rows)
{
    book.addSheet(name);
    for (int c = 0; c < headings.size(); ++c)
        book.write(0, c, headings[c], true);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            book.write(r + 1, c, rows[r].value(columns[c]).toString());
}

} // namespace

QVector<QSqlRecord> CustomerListExport::printedList() const
{
    // Customers who share a last name are ordered by number, so their order does not vary between
    // reads.
    return m_db.rows(QStringLiteral("SELECT * FROM Res_tblMoshtari ORDER BY ") + m_db.persianOrder(lit(u"LastName"))
                     + QStringLiteral(", NumberEshterak"));
}

QVector<QSqlRecord> CustomerListExport::smsList() const
{
    // A NULL Mobeil fails this comparison just as an empty one does, so both are left out.
    return m_db.rows(QStringLiteral("SELECT * FROM Res_tblMoshtari WHERE Mobeil <> '' ORDER BY NumberEshterak"));
}

QVector<QSqlRecord> CustomerListExport::fullList() const
{
    return m_db.rows(QStringLiteral("SELECT * FROM Res_tblMoshtari ORDER BY NumberEshterak"));
}

void CustomerListExport::write(const AccessLevels &access, const QString &file, bool sms, bool full) const
{
    const Grant grant = access.grant(kCustomerListExport);
    // Checked before the workbook is created, so a refusal leaves no workbook without sheets.
    if (!sms && !full)
        throw UserRefusal(txt::kTickAList);
    const QStringList columns = {lit(u"Mobeil"), lit(u"LastName"), lit(u"FirstName"), lit(u"Address"), lit(u"TelMahal")};
    const QStringList headings = {txt::kHeadMobile, txt::kHeadLastName, txt::kHeadFirstName, txt::kHeadAddress, txt::kHeadTel};
    xlsx::Workbook book(grant, file);
    // The first four columns leave out TelMahal, which only the full list carries.
    if (sms)
        writeSheet(book, txt::kChkSms, columns.mid(0, 4), headings.mid(0, 4), smsList());
    if (full)
        writeSheet(book, txt::kChkSmsAll, columns, headings, fullList());
    book.close();
}

void CustomerListExport::writePrinted(const QString &file) const
{
    xlsx::Workbook book(openWrite(OpenWrite::CallerIdConsole), file);
    auto rows = fullList();
    // Turned into whole-number text first, because writeSheet calls toString on the value and a
    // floating-point one could come out with an exponent.
    for (QSqlRecord &r : rows)
        r.setValue(lit(u"NumberEshterak"), QString::number(r.value(lit(u"NumberEshterak")).toLongLong()));
    writeSheet(book, txt::kReportTitle,
               {lit(u"NumberEshterak"), lit(u"FirstName"), lit(u"LastName"), lit(u"Address"), lit(u"TelMahal"), lit(u"Mobeil")},
               {txt::kBedBesHeadCode, txt::kHeadFirstName, txt::kHeadLastName, txt::kHeadAddress, txt::kHeadTel, txt::kHeadMobile},
               rows);
    book.close();
}

} // namespace tarvelo::customers
