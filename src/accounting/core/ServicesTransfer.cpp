/*
 * Copies a voucher's header and lines from the working database to a second SQLite file, column by
 * column under the same names. Input problems come back as a message with the field to focus, a
 * missing file is thrown, and a voucher already present is recognised by the target's unique key
 * instead of a prior lookup. The source is only read; the writes, including the making of missing
 * tables, go to the target.
 */
#include "accounting/core/ServicesTransfer.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/WriteGrant.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/core/WriteRight.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo::accounting::core {

namespace {
const WriteRight kSendRight{"accounting.ServicesTransfer.send", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};

// Each name is used both to read the source row and to write the target, so it must exist on both
// sides. YearWork is added separately by send, and IdSanad is left out so that the target numbers
// its own rows.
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
    // An existing table is used as it is. In a new one, UNIQUE (YearWork, NumberSanad) is what
    // makes a second send of the same voucher fail. AccSubMaster has no such key and relies on the
    // header being inserted first.
    if (!target.tableExists(lit(u"AccMaster")))
        target.exec(lit(u"CREATE TABLE AccMaster (IdSanad INTEGER PRIMARY KEY AUTOINCREMENT, YearWork INTEGER, NumberSanad INTEGER, "
                         u"DateSanad TEXT, DescriptionSanad TEXT, UserNewSanad TEXT, UserModifySanad TEXT, NoeSabt TEXT, "
                         u"SanadIsMovazeneh INTEGER, CodeUser INTEGER, CodeUserModify INTEGER, DateAndTimeNew TEXT, "
                         u"DateAndTimeLastModify TEXT, R_IS_OLD INTEGER, TypeSanad INTEGER, UNIQUE (YearWork, NumberSanad))"));
    if (!target.tableExists(lit(u"AccSubMaster")))
        target.exec(lit(u"CREATE TABLE AccSubMaster (IdSanad INTEGER PRIMARY KEY AUTOINCREMENT, YearWork INTEGER, R_NumberSanad INTEGER, "
                         u"CodeColSanad TEXT, CodeMoeenSanad TEXT, CodeTafsiliSanad TEXT, CodeMarkazSanad TEXT, DecCodeing TEXT, "
                         u"DescRadif TEXT, DescMarkaz TEXT, Bedehkar REAL, Bestankar REAL, R_IS_OLD INTEGER, Etf TEXT, "
                         u"NumberRadif INTEGER, TypeData INTEGER, FlagGhatee INTEGER, DateAsnad TEXT)"));
}
} // namespace

QString ServicesTransfer::settingKey() { return lit(u"Accounting/ServicesDatabase"); }

QString ServicesTransfer::targetFile(const QString &dataFolder)
{
    const QString set = AppSettings::value(settingKey()).toString();
    // A setting that is missing or empty falls back to the file in the data folder.
    return set.isEmpty() ? QDir(dataFolder).filePath(lit(u"Radirada.db")) : set;
}

ServicesTransfer::ServicesTransfer(const db::Database &source, int year, const AccessLevels &access)
    : m_source(source), m_year(year), m_access(access)
{
}

TransferResult ServicesTransfer::send(const QString &numberText, const QString &targetFile) const
{
    TransferResult result;
    const std::optional<Grant> grant = grantOrRefusal(m_access, kSendRight, result.message);
    if (!grant)
        return result;
    const QString typed = numberText.trimmed();
    if (typed.isEmpty()) {
        result.message = texts::kChooseFirst;
        result.focus = TransferResult::Field::Number;
        return result;
    }
    // Text that gives no number and a number without a voucher in this year end in the same
    // refusal, because the header stays empty in both cases.
    const std::optional<int> number = numbering::typedStoredNumber(typed);
    const auto header = number ? m_source.row(lit(u"SELECT * FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, *number})
                               : std::nullopt;
    if (!header) {
        result.message = texts::kNumberInvalid;
        result.focus = TransferResult::Field::Button;
        return result;
    }
    // Checked before opening, since SQLite by default creates a missing file and the voucher would
    // then land in a new, empty database.
    if (!QFileInfo::exists(targetFile))
        throw AppError(errors::FileNotFound, targetFile);
    const db::Database target = db::Database::open(db::Role::Sibling, db::Location::sqliteFile(targetFile));
    try {
        // Runs before the transaction begins, so tables made here remain even when the copy itself
        // is refused.
        ensureTables(target);
        db::Transaction tx(target, *grant);
        db::ColumnValues head;
        for (const char *c : kHeaderColumns)
            head.push_back({QString::fromLatin1(c), header->value(QString::fromLatin1(c))});
        head.push_back({lit(u"YearWork"), m_year});
        // The header goes first: when the number is already there, the insert fails before a
        // single line is copied.
        target.insert(lit(u"AccMaster"), head);
        // Lines are inserted in row order, with IdSanad deciding between equal NumberRadif values,
        // so the ids the target hands out follow the same order.
        for (const QSqlRecord &line : m_source.rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"),
                                                    {m_year, *number})) {
            db::ColumnValues values;
            for (const char *c : kLineColumns)
                values.push_back({QString::fromLatin1(c), line.value(QString::fromLatin1(c))});
            values.push_back({lit(u"YearWork"), m_year});
            target.insert(lit(u"AccSubMaster"), values);
        }
        tx.commit();
    } catch (const db::DbError &e) {
        // Only a key collision means the voucher was sent before. Other database errors, such as a
        // locked file, go on to the caller. `focus` stays None here.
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
