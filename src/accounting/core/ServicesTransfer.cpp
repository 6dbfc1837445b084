#include "accounting/core/ServicesTransfer.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherNumbering.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo::accounting::core {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

const char *kHeaderColumns[] = {"DateSanad", "NumberSanad", "DescriptionSanad", "UserNewSanad", "UserModifySanad",
                                "NoeSabt", "SanadIsMovazeneh", "CodeUser", "CodeUserModify", "DateAndTimeNew",
                                "DateAndTimeLastModify", "R_IS_OLD", "TypeSanad"};
const char *kLineColumns[] = {"R_NumberSanad", "CodeColSanad", "CodeMoeenSanad", "CodeTafsiliSanad", "CodeMarkazSanad",
                              "DecCodeing", "DescRadif", "DescMarkaz", "Bedehkar", "Bestankar", "R_IS_OLD", "Etf",
                              "NumberRadif", "TypeData", "FlagGhatee", "DateAsnad"};

// The sibling's tables, as far as the transfer writes them; its own key
// refuses a second voucher of a number.
void ensureTables(const db::Database &target)
{
    if (!target.tableExists(s("AccMaster")))
        target.exec(s("CREATE TABLE AccMaster (IdSanad INTEGER PRIMARY KEY AUTOINCREMENT, YearWork INTEGER, NumberSanad INTEGER, "
                      "DateSanad TEXT, DescriptionSanad TEXT, UserNewSanad TEXT, UserModifySanad TEXT, NoeSabt TEXT, "
                      "SanadIsMovazeneh INTEGER, CodeUser INTEGER, CodeUserModify INTEGER, DateAndTimeNew TEXT, "
                      "DateAndTimeLastModify TEXT, R_IS_OLD INTEGER, TypeSanad INTEGER, UNIQUE (YearWork, NumberSanad))"));
    if (!target.tableExists(s("AccSubMaster")))
        target.exec(s("CREATE TABLE AccSubMaster (IdSanad INTEGER PRIMARY KEY AUTOINCREMENT, YearWork INTEGER, R_NumberSanad INTEGER, "
                      "CodeColSanad TEXT, CodeMoeenSanad TEXT, CodeTafsiliSanad TEXT, CodeMarkazSanad TEXT, DecCodeing TEXT, "
                      "DescRadif TEXT, DescMarkaz TEXT, Bedehkar REAL, Bestankar REAL, R_IS_OLD INTEGER, Etf TEXT, "
                      "NumberRadif INTEGER, TypeData INTEGER, FlagGhatee INTEGER, DateAsnad TEXT)"));
}
} // namespace

QString ServicesTransfer::settingKey() { return s("Accounting/ServicesDatabase"); }

QString ServicesTransfer::targetFile(const QString &dataFolder)
{
    const QString set = AppSettings::value(settingKey()).toString();
    return set.isEmpty() ? QDir(dataFolder).filePath(s("Radirada.db")) : set;
}

ServicesTransfer::ServicesTransfer(const db::Database &source, int year) : m_source(source), m_year(year) {}

TransferResult ServicesTransfer::send(const QString &numberText, const QString &targetFile) const
{
    TransferResult result;
    const QString typed = numberText.trimmed();
    if (typed.isEmpty()) {
        result.message = texts::kChooseFirst;
        result.focus = TransferResult::Field::Number;
        return result;
    }
    const std::optional<int> number = numbering::typedStoredNumber(typed);
    const auto header = number ? m_source.row(s("SELECT * FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, *number})
                               : std::nullopt;
    if (!header) {
        result.message = texts::kNumberInvalid;
        result.focus = TransferResult::Field::Button;
        return result;
    }
    if (!QFileInfo::exists(targetFile))
        throw AppError(errors::FileNotFound, targetFile);
    const db::Database target = db::Database::open(db::Role::Sibling, db::Location::sqliteFile(targetFile));
    try {
        ensureTables(target);
        db::Transaction tx(target);
        db::ColumnValues head;
        for (const char *c : kHeaderColumns)
            head.push_back({s(c), header->value(s(c))});
        head.push_back({s("YearWork"), m_year});
        target.insert(s("AccMaster"), head);
        for (const QSqlRecord &line : m_source.rows(s("SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"),
                                                    {m_year, *number})) {
            db::ColumnValues values;
            for (const char *c : kLineColumns)
                values.push_back({s(c), line.value(s(c))});
            values.push_back({s("YearWork"), m_year});
            target.insert(s("AccSubMaster"), values);
        }
        tx.commit();
    } catch (const db::DbError &e) {
        if (!e.isUniqueViolation())
            throw;
        result.message = texts::kSendExists;
        return result;
    }
    result.done = true;
    result.message = texts::kSendDone;
    return result;
}

} // namespace tarvelo::accounting::core
